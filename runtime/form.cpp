#include "runtime/form.h"

#include <utility>

namespace runtime {

Form::Form(const FormDesign& design)
    : design_(design),
      scale_{.across = {design.twips_per_unit_across, DotsPerInch()},
             .down = {design.twips_per_unit_down, DotsPerInch()}} {}

Image& Form::AddImage(const ImageDesign& design, std::function<void()> on_click) {
  return images_.emplace_back(design, scale_, std::move(on_click));
}

Rect Form::Bounds() const {
  return {.right = scale_.across.ToPixels(design_.width),
          .bottom = scale_.down.ToPixels(design_.height)};
}

const Cursor* Form::CursorAt(Point point) const {
  const Image* image = ImageAt(point);
  return image ? image->GetCursor() : GetCursor();
}

void Form::Press(Point point) { pressed_ = ImageAt(point); }

void Form::Release(Point point) {
  const Image* pressed = std::exchange(pressed_, nullptr);
  if (pressed && pressed == ImageAt(point)) pressed->Click();
}

void Form::CancelPress() { pressed_ = nullptr; }

const Image* Form::ImageAt(Point point) const {
  // A held button is followed off the form, where an overhanging image cannot be seen.
  if (!Bounds().Contains(point)) return nullptr;

  const Image* uppermost = nullptr;
  for (const Image& image : images_) {
    if (image.Bounds().Contains(point)) uppermost = &image;
  }
  return uppermost;
}

}  // namespace runtime
