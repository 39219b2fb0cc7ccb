#pragma once

#include <windows.h>

namespace runtime {

// The language asked of the system for its share of a report, and the second choice.
inline constexpr LANGID kSpanish = 0x0C0A;
inline constexpr LANGID kEnglish = 0x0409;

}  // namespace runtime
