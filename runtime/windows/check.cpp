#include "runtime/windows/check.h"

#include <array>
#include <cwchar>

#include "runtime/windows/language.h"

namespace runtime {
namespace {

std::wstring SystemMessage(DWORD code) {
  constexpr DWORD kFlags =
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
  std::array<wchar_t, 1024> text{};
  for (const LANGID language : {kSpanish, kEnglish, LANGID{LANG_NEUTRAL}}) {
    if (FormatMessageW(kFlags, nullptr, code, language, text.data(), text.size(), nullptr)) {
      return text.data();
    }
  }
  return L"El sistema no da el motivo.";
}

// As each kind is usually written: COM's in hexadecimal, the rest in decimal.
std::wstring CodeText(DWORD code) {
  std::array<wchar_t, 16> text{};
  std::swprintf(text.data(), text.size(), FAILED(code) ? L"0x%08lX" : L"%lu", code);
  return text.data();
}

}  // namespace

std::wstring SystemReason(DWORD code, std::wstring_view subject) {
  std::wstring text = SystemMessage(code);
  text.erase(text.find_last_not_of(L' ') + 1);
  if (const std::size_t gap = text.find(L"%1"); gap != text.npos) text.replace(gap, 2, subject);
  return text + L" (Error " + CodeText(code) + L")";
}

void CheckCom(HRESULT result) {
  if (FAILED(result)) throw Error{SystemReason(static_cast<DWORD>(result))};
}

}  // namespace runtime
