#pragma once

#include <functional>
#include <list>

#include "runtime/design.h"
#include "runtime/image.h"

namespace runtime {

// A window as a program sees it: a background, images on top of it, and their events.
class Form : public Surface {
 public:
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  // Raised once, before the window is shown.
  virtual void Load() = 0;

  const FormDesign& Design() const { return design_; }
  Rect Bounds() const;

  // From the lowest to the uppermost.
  const std::list<Image>& Images() const { return images_; }

  const Cursor* CursorAt(Point point) const;

  // The left button. Pressed and released on the same image, it raises that image's Click.
  void Press(Point point);
  void Release(Point point);
  void CancelPress();

 protected:
  explicit Form(const FormDesign& design);

  // The new image lies over the earlier ones.
  Image& AddImage(const ImageDesign& design, std::function<void()> on_click);

 private:
  const Image* ImageAt(Point point) const;

  FormDesign design_;
  Scale scale_;
  std::list<Image> images_;
  const Image* pressed_ = nullptr;
};

}  // namespace runtime
