#pragma once

#include <algorithm>
#include <cmath>

namespace runtime {

// The measures along one direction. A design is given in twips, a running program sets window
// units, and the screen shows pixels.
struct Axis {
  static constexpr double kTwipsPerInch = 1440;

  float twips_per_unit;
  int dots_per_inch;

  double ToTwips(float units) const { return double{units} * twips_per_unit; }

  int ToPixels(double twips) const {
    // Any place beyond this is as far out of sight, and would not fit the system's coordinates.
    constexpr double kFarAway = 1'000'000;
    const double pixels = twips * dots_per_inch / kTwipsPerInch;
    return static_cast<int>(std::lround(std::clamp(pixels, -kFarAway, kFarAway)));
  }
};

struct Scale {
  Axis across;
  Axis down;
};

}  // namespace runtime
