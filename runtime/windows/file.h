#pragma once

#include <string>
#include <string_view>

namespace runtime {

// The whole content of a file.
std::string ReadBytes(std::wstring_view path);

}  // namespace runtime
