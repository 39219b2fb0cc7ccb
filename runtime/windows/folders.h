#pragma once

#include <string>

namespace runtime {

std::wstring ProgramFolder();
std::wstring CurrentFolder();

}  // namespace runtime
