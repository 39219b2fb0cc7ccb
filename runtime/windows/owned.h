#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace runtime {

template <auto Close>
struct Closer {
  void operator()(auto* handle) const { Close(handle); }
};

// A handle that is closed when its scope ends.
template <typename Handle, auto Close>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

using OwnedHandle = Owned<HANDLE, CloseHandle>;

}  // namespace runtime
