#pragma once

#include <cstdint>
#include <span>

#include "runtime/pixels.h"
#include "runtime/windows/owned.h"

namespace runtime {

// Pixels in memory that the system can draw from and on: premultiplied BGRA, top row first.
class Picture {
 public:
  // Wholly transparent at first.
  explicit Picture(Size size);

  Rect Bounds() const { return {.right = size_.width, .bottom = size_.height}; }
  std::span<std::uint32_t> Pixels();

  void Fill(HBRUSH brush);

  // Stretches `picture` into `place`. What is here shows through its transparent pixels.
  void Draw(const Picture& picture, const Rect& place);

  void CopyTo(HDC target) const;

 private:
  Size size_;
  void* pixels_ = nullptr;
  Owned<HBITMAP, DeleteObject> bitmap_;
  Owned<HDC, DeleteDC> context_;  // Goes first: a bitmap cannot be deleted while selected.
};

}  // namespace runtime
