#pragma once

// The runtime's services for the host: they touch nothing, and note each call.

#include <string>
#include <vector>

#include "runtime/error.h"
#include "runtime/services.h"

namespace runtime {

class Picture {
 public:
  std::wstring path;
};

struct Cursor {
  std::wstring path;
};

}  // namespace runtime

// A picture or cursor of this path fails to load.
inline constexpr const wchar_t* kBad = L"bad";

// Thrown by EndProgram, which must not return.
struct ProgramEnded {};

struct Recorder {
  std::wstring config;
  int dots_per_inch = 96;
  std::vector<std::wstring> calls = {};
};

inline Recorder recorder;

// The text of the error that `action` raises; empty when it raises none.
std::wstring ErrorOf(auto action) {
  try {
    action();
  } catch (const runtime::Error& error) {
    return error.text;
  }
  return {};
}
