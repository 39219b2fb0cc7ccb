#include "runtime/windows/picture.h"

#include "runtime/windows/check.h"

namespace runtime {

Picture::Picture(Size size) : size_(size) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = size.width;
  format.bmiHeader.biHeight = -size.height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  bitmap_.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels_, nullptr, 0));
  if (!bitmap_) throw std::bad_alloc();
  context_.reset(Check(CreateCompatibleDC(nullptr)));
  Check(SelectObject(context_.get(), bitmap_.get()));
}

std::span<std::uint32_t> Picture::Pixels() {
  const int count = size_.width * size_.height;
  return {static_cast<std::uint32_t*>(pixels_), static_cast<std::size_t>(count)};
}

void Picture::Fill(HBRUSH brush) {
  const RECT all{0, 0, size_.width, size_.height};
  Check(FillRect(context_.get(), &all, brush));
}

void Picture::Draw(const Picture& picture, const Rect& place) {
  if (!place.Overlaps(Bounds())) return;
  constexpr BLENDFUNCTION kOver{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  Check(GdiAlphaBlend(context_.get(), place.left, place.top, place.Width(), place.Height(),
                      picture.context_.get(), 0, 0, picture.size_.width, picture.size_.height,
                      kOver));
}

// Unchecked: a screen may refuse to be drawn on, as when it is locked, and asks again later.
void Picture::CopyTo(HDC target) const {
  BitBlt(target, 0, 0, size_.width, size_.height, context_.get(), 0, 0, SRCCOPY);
}

}  // namespace runtime
