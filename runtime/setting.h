#pragma once

#include <string>
#include <string_view>

#include "runtime/error.h"

namespace runtime {

// A value that knows where it was written, so that a report can say what to mend.
struct Setting {
  std::wstring_view file;
  std::wstring_view key;
  std::wstring_view value;

  std::wstring Describe() const {
    return Quote(value) + L" (" + std::wstring(key) + L", en " + std::wstring(file) + L")";
  }
};

}  // namespace runtime
