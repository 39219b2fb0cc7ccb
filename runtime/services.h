#pragma once

// All that a program and its form ask of the system. Whatever fails raises an Error.
// runtime/windows/ implements these; the host tests link a recorder in its place.

#include <memory>
#include <string>
#include <string_view>

#include "runtime/setting.h"

namespace runtime {

// Opaque outside the implementation; shared_ptr, since it can own a type that it cannot see.
class Picture;
struct Cursor;
using PicturePtr = std::shared_ptr<const Picture>;
using CursorPtr = std::shared_ptr<const Cursor>;

enum class WindowStyle { kHidden = 0 };

int DotsPerInch();

// The whole file, as UTF-8 when it is valid UTF-8 and otherwise in the ANSI code page.
std::wstring ReadText(std::wstring_view path);

// An empty path gives null: no picture, and the standard arrow.
PicturePtr ReadPicture(const Setting& path);
CursorPtr ReadCursor(const Setting& path);

// Starts the executable named by the first word, without waiting for it. It is looked for in this
// program's own folder, then in the current directory, and nowhere else.
void StartProcess(std::wstring_view command_line, WindowStyle style);

// The Windows routine of this name, looked up at its first call. Only the look-up can fail.
void sndPlaySoundA(std::wstring_view path, unsigned flags);
inline constexpr unsigned SND_ASYNC = 1;

[[noreturn]] void EndProgram();

}  // namespace runtime
