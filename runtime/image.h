#pragma once

#include <functional>

#include "runtime/design.h"
#include "runtime/number.h"
#include "runtime/pixels.h"
#include "runtime/surface.h"
#include "runtime/units.h"

namespace runtime {

// A clickable rectangle on a form, with its picture stretched to fill it.
class Image : public Surface {
 public:
  Image(const ImageDesign& design, const Scale& scale, std::function<void()> on_click);

  // In window units, rounded to a 32-bit float. A negative or enormous size raises.
  void SetLeft(const Number& units);
  void SetTop(const Number& units);
  void SetWidth(const Number& units);
  void SetHeight(const Number& units);

  Rect Bounds() const;

  void Click() const { on_click_(); }

 private:
  ImageDesign twips_;
  Scale scale_;
  std::function<void()> on_click_;
};

}  // namespace runtime
