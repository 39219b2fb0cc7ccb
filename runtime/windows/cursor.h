#pragma once

#include "runtime/services.h"
#include "runtime/windows/owned.h"

namespace runtime {

struct Cursor {
  Owned<HCURSOR, DestroyCursor> handle;
};

// Makes it the mouse cursor; null is the standard arrow.
void UseCursor(const Cursor* cursor);

}  // namespace runtime
