#pragma once

#include <utility>

#include "runtime/services.h"

namespace runtime {

// What a form and an image have in common: a picture, and the cursor that shows over it.
class Surface {
 public:
  void SetPicture(PicturePtr picture) { picture_ = std::move(picture); }
  void SetCursor(CursorPtr cursor) { cursor_ = std::move(cursor); }

  const Picture* GetPicture() const { return picture_.get(); }
  const Cursor* GetCursor() const { return cursor_.get(); }

 private:
  PicturePtr picture_;
  CursorPtr cursor_;
};

}  // namespace runtime
