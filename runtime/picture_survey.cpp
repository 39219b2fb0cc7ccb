#include "runtime/picture_survey.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "runtime/error.h"

namespace runtime {
namespace {

using namespace std::string_view_literals;

// Wide enough that no sum or product of the fields below overflows.
using Field = std::int64_t;

constexpr Field kMostMegapixels = 50;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kIcoSignature = "\0\0\1\0"sv;
constexpr std::string_view kCurSignature = "\0\0\2\0"sv;

[[noreturn]] void RaiseDamaged() { throw Error{kDamagedFile}; }

void RequireLength(std::string_view bytes, Field length) {
  if (std::ssize(bytes) < length) RaiseDamaged();
}

std::string_view Slice(std::string_view bytes, Field at, Field count) {
  RequireLength(bytes, at + count);
  return bytes.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(count));
}

Field Byte(std::string_view bytes, Field at) {
  return static_cast<unsigned char>(Slice(bytes, at, 1).front());
}

Field Little16(std::string_view b, Field at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
Field Little32(std::string_view b, Field at) { return Little16(b, at) | Little16(b, at + 2) << 16; }
Field Big16(std::string_view b, Field at) { return Byte(b, at) << 8 | Byte(b, at + 1); }
Field Big32(std::string_view b, Field at) { return Big16(b, at) << 16 | Big16(b, at + 2); }

Size SaneSize(Field width, Field height) {
  if (width <= 0 || height <= 0) RaiseDamaged();
  if (width > kMostMegapixels * 1'000'000 / height) {
    throw Error{L"Dice medir " + std::to_wstring(width) + L" por " + std::to_wstring(height) +
                L" píxeles, y el máximo son " + std::to_wstring(kMostMegapixels) +
                L" millones en total."};
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

// The header that BMP files and icons share.
struct BitmapHeader {
  Field width;
  Field height;
  Field bits_per_pixel;
  std::optional<Field> compressed_length = {};

  Field PixelsLength(Size size) const {
    return compressed_length.value_or((size.width * bits_per_pixel + 31) / 32 * 4 * size.height);
  }
};

BitmapHeader ReadBitmapHeader(std::string_view bytes, Field at) {
  const bool short_form = Little32(bytes, at) == 12;
  if (short_form) {
    return {Little16(bytes, at + 4), Little16(bytes, at + 6), Little16(bytes, at + 10)};
  }
  const Field signed_height = static_cast<std::int32_t>(Little32(bytes, at + 8));
  BitmapHeader header{Little32(bytes, at + 4), std::abs(signed_height), Little16(bytes, at + 14)};
  const Field compression = Little32(bytes, at + 16);
  const bool plain_rows = compression == 0 || compression == 3;
  if (!plain_rows) header.compressed_length = Little32(bytes, at + 20);
  return header;
}

// A file header that says where the pixels begin, then the bitmap's own.
Layout SurveyBmp(std::string_view file) {
  const BitmapHeader header = ReadBitmapHeader(file, 14);
  const Size size = SaneSize(header.width, header.height);
  RequireLength(file, Little32(file, 10) + header.PixelsLength(size));
  return {size};
}

// Chunks of length, type, data and checksum, up to the closing one.
Layout SurveyPng(std::string_view file) {
  const Size size = SaneSize(Big32(file, 16), Big32(file, 20));
  for (Field at = 8;;) {
    const std::string_view chunk = Slice(file, at, 12 + Big32(file, at));
    if (chunk.substr(4, 4) == "IEND") return {size};
    at += std::ssize(chunk);
  }
}

// Markers, most with a segment after them and some with coded data, up to the closing one.
Layout SurveyJpeg(std::string_view file) {
  std::optional<Size> size;
  for (Field at = 2;; ++at) {
    if (Byte(file, at) != 0xFF) continue;
    const Field marker = Byte(file, at + 1);
    if (marker == 0xD9) break;
    const bool has_segment = marker >= 0xC0 && marker != 0xFF && (marker < 0xD0 || marker > 0xD8);
    if (!has_segment) continue;
    const bool starts_frame = marker < 0xD0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (starts_frame) size = SaneSize(Big16(file, at + 7), Big16(file, at + 5));
    at += 1 + Big16(file, at + 2);
  }
  if (!size) RaiseDamaged();
  return {*size};
}

// Frames and extensions, each ending in a chain of short blocks, up to the closing byte.
Layout SurveyGif(std::string_view file) {
  const auto palette_length = [](Field flags) { return flags & 0x80 ? 6 << (flags & 7) : 0; };
  const Field global_palette = palette_length(Byte(file, 10));
  std::optional<Layout> first;
  for (Field at = 13 + global_palette; Byte(file, at) != ';'; ++at) {
    if (Byte(file, at) == ',') {
      const Field left = Little16(file, at + 1);
      const Field top = Little16(file, at + 3);
      const Field width = Little16(file, at + 5);
      const Field height = Little16(file, at + 7);
      const Field local_palette = palette_length(Byte(file, at + 9));
      const Size size = SaneSize(std::max(Little16(file, 6), left + width),
                                 std::max(Little16(file, 8), top + height));
      if (!first) {
        // Only this frame is shown. It needs an area, and colours: a decoder may crash on none.
        if (width == 0 || height == 0 || global_palette + local_palette == 0) RaiseDamaged();
        first = {.size = size, .offset = {static_cast<int>(left), static_cast<int>(top)}};
      }
      at += 11 + local_palette;
    } else {
      at += 2;
    }
    while (const Field length = Byte(file, at)) at += 1 + length;
  }
  if (!first) RaiseDamaged();
  return *first;
}

// An icon's frame is a PNG, or a bitmap whose height counts its mask as well.
Size SurveyIconFrame(std::string_view frame) {
  if (frame.starts_with(kPngSignature)) return SurveyPng(frame).size;
  const BitmapHeader header = ReadBitmapHeader(frame, 0);
  const Size size = SaneSize(header.width, header.height / 2);
  RequireLength(frame, Little32(frame, 0) + header.PixelsLength(size));
  return size;
}

// A directory of frames. The best is the widest, and of those the one with the most colours.
Layout SurveyIcon(std::string_view file) {
  Layout best;
  Field best_depth = 0;
  for (unsigned frame = 0; frame < Little16(file, 4); ++frame) {
    const std::string_view entry = Slice(file, 6 + Field{16} * frame, 16);
    const Size size = SurveyIconFrame(Slice(file, Little32(entry, 12), Little32(entry, 8)));
    const Field depth = Little16(entry, 6);
    if (std::pair(size.width, depth) > std::pair(best.size.width, best_depth)) {
      best = {size, frame};
      best_depth = depth;
    }
  }
  if (best.size.width == 0) RaiseDamaged();
  return best;
}

}  // namespace

Layout SurveyPicture(std::string_view file) {
  if (file.starts_with("BM")) return SurveyBmp(file);
  if (file.starts_with("\xFF\xD8\xFF")) return SurveyJpeg(file);
  if (file.starts_with("GIF8")) return SurveyGif(file);
  if (file.starts_with(kPngSignature)) return SurveyPng(file);
  if (file.starts_with(kIcoSignature)) return SurveyIcon(file);
  throw Error{L"No es una imagen BMP, JPEG, GIF, PNG ni ICO."};
}

void SurveyCursor(std::string_view file) {
  if (!file.starts_with(kCurSignature) && !file.starts_with(kIcoSignature)) {
    throw Error{L"No es un cursor CUR ni un icono ICO."};
  }
  SurveyIcon(file);
}

}  // namespace runtime
