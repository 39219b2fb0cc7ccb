#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "runtime/error.h"

namespace runtime {

// The system's words for an error code, and the code. Some of them name a `subject`.
std::wstring SystemReason(DWORD code, std::wstring_view subject = L"El archivo");

// For a call that gives zero or null when it fails.
template <typename Result>
Result Check(Result result) {
  if (!result) throw Error{SystemReason(GetLastError())};
  return result;
}

// For a COM call.
void CheckCom(HRESULT result);

}  // namespace runtime
