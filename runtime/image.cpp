#include "runtime/image.h"

namespace runtime {
namespace {

constexpr int kLongestSide = 32'767;

double SideInTwips(const Number& units, const Axis& axis) {
  const double twips = axis.ToTwips(units.ToFloat());
  if (twips < 0) units.Refuse(L"Un tamaño no puede ser negativo.");
  if (axis.ToPixels(twips) > kLongestSide) {
    units.Refuse(L"Un tamaño no puede pasar de " + std::to_wstring(kLongestSide) + L" píxeles.");
  }
  return twips;
}

}  // namespace

Image::Image(const ImageDesign& design, const Scale& scale, std::function<void()> on_click)
    : twips_(design), scale_(scale), on_click_(std::move(on_click)) {}

void Image::SetLeft(const Number& units) { twips_.left = scale_.across.ToTwips(units.ToFloat()); }
void Image::SetTop(const Number& units) { twips_.top = scale_.down.ToTwips(units.ToFloat()); }
void Image::SetWidth(const Number& units) { twips_.width = SideInTwips(units, scale_.across); }
void Image::SetHeight(const Number& units) { twips_.height = SideInTwips(units, scale_.down); }

// Each edge is rounded by itself, so that the errors of a place and a size do not add up.
Rect Image::Bounds() const {
  return {.left = scale_.across.ToPixels(twips_.left),
          .top = scale_.down.ToPixels(twips_.top),
          .right = scale_.across.ToPixels(twips_.left + twips_.width),
          .bottom = scale_.down.ToPixels(twips_.top + twips_.height)};
}

}  // namespace runtime
