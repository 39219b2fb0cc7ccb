#include "runtime/error.h"

namespace runtime {
namespace {

// Shows an ordinary path whole, and keeps the report within a small screen.
constexpr std::size_t kLongestQuote = 100;

std::wstring Visible(wchar_t character) {
  switch (character) {
    case L'\0':
      return L"<NUL>";
    case L'\t':
      return L"<TAB>";
    case L'\n':
      return L"<LF>";
    case L'\r':
      return L"<CR>";
    default:
      return character < L' ' ? L"<#" + std::to_wstring(character) + L">" : std::wstring{character};
  }
}

}  // namespace

std::wstring Quote(std::wstring_view text) {
  std::wstring shown;
  for (; !text.empty() && shown.size() < kLongestQuote; text.remove_prefix(1)) {
    shown += Visible(text.front());
  }
  return L'"' + shown + (text.empty() ? L"\"" : L"...\"");
}

}  // namespace runtime
