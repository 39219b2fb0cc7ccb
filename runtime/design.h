#pragma once

namespace runtime {

// A form is always borderless, fixed, centred on the screen and off the taskbar.
struct FormDesign {
  const wchar_t* title;
  double width;  // Twips.
  double height;
  float twips_per_unit_across;
  float twips_per_unit_down;
  int icon;  // Resource numbers.
  int picture;
};

// In twips, from the top-left corner of the form.
struct ImageDesign {
  double left;
  double top;
  double width;
  double height;
};

}  // namespace runtime
