#include <bit>

#include "runtime/services.h"
#include "runtime/windows/check.h"

namespace runtime {
namespace {

using PlayRoutine = BOOL(WINAPI*)(const char* sound, UINT flags);

PlayRoutine LookUpRoutine() {
  // Never freed: the sound plays on inside the library until the process ends.
  HMODULE library = Check(LoadLibraryExW(L"winmm.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  return std::bit_cast<PlayRoutine>(Check(GetProcAddress(library, "sndPlaySoundA")));
}

std::string ToAnsi(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, ansi.data(), size, nullptr, nullptr);
  return ansi;
}

}  // namespace

void sndPlaySoundA(std::wstring_view path, unsigned flags) {
  static const PlayRoutine routine =
      Attempt(L"cargar sndPlaySoundA de \"winmm.dll\"", LookUpRoutine);
  routine(ToAnsi(std::wstring(path)).c_str(), flags);
}

}  // namespace runtime
