#pragma once

#include <string_view>

#include "runtime/services.h"

namespace runtime {

// The picture in the content of a BMP, JPEG, GIF, PNG or ICO file.
PicturePtr DecodePicture(std::string_view file);

}  // namespace runtime
