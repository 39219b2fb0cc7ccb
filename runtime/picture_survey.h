#pragma once

// The system's decoders fill in what a short file lacks, and allocate whatever a header claims
// before they can be asked its size. So a file's framing is checked before they see it.

#include <string_view>

#include "runtime/pixels.h"

namespace runtime {

inline constexpr const wchar_t* kDamagedFile = L"El archivo está incompleto o dañado.";

// Which of a file's frames to show, and where. The offset always lies inside the size:
// DecodePicture relies on that to stay within its pixels.
struct Layout {
  Size size;
  unsigned frame = 0;  // An icon's best.
  Point offset = {};   // A GIF's first frame may cover only some of the picture.
};

// Both raise if the file is of another format, is cut short, claims an absurd size or has nothing
// to draw.
Layout SurveyPicture(std::string_view file);
void SurveyCursor(std::string_view file);

}  // namespace runtime
