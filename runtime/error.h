#pragma once

#include <new>
#include <string>
#include <string_view>

namespace runtime {

// A run-time error. It travels up to Run, which shows the text and ends the program.
struct Error {
  // `action` completes the sentence "No se pudo ...".
  static Error Failed(const std::wstring& action, const std::wstring& reason) {
    return {L"No se pudo " + action + L".\n\n" + reason};
  }

  std::wstring text;
};

inline constexpr const wchar_t* kOutOfMemory = L"No hay memoria suficiente.";

// A failing step knows why it failed, its caller what it was for: this puts both in one error.
template <typename Step>
auto Attempt(const std::wstring& action, Step step) {
  try {
    return step();
  } catch (const Error& error) {
    throw Error::Failed(action, error.text);
  } catch (const std::bad_alloc&) {
    throw Error::Failed(action, kOutOfMemory);
  }
}

// Outside text, fit for a report: in quotes, control characters spelled out, cut short when long.
std::wstring Quote(std::wstring_view text);

}  // namespace runtime
