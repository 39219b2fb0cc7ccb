#include "runtime/windows/folders.h"

#include "runtime/windows/check.h"

namespace runtime {
namespace {

constexpr DWORD kLongestPath = 32'768;

}  // namespace

std::wstring ProgramFolder() {
  std::wstring path(kLongestPath, L'\0');
  path.resize(Check(GetModuleFileNameW(nullptr, path.data(), kLongestPath)));
  return path.substr(0, path.rfind(L'\\'));
}

std::wstring CurrentFolder() {
  std::wstring path(kLongestPath, L'\0');
  path.resize(Check(GetCurrentDirectoryW(kLongestPath, path.data())));
  return path;
}

}  // namespace runtime
