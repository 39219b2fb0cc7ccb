#include "runtime/run.h"

#include <cstdlib>
#include <optional>

#include "runtime/windows/check.h"
#include "runtime/windows/decoder.h"
#include "runtime/windows/language.h"
#include "runtime/windows/window.h"

namespace runtime {
namespace {

std::string_view Resource(int number) {
  HRSRC resource = Check(FindResourceW(nullptr, MAKEINTRESOURCEW(number), RT_RCDATA));
  const void* bytes = LockResource(Check(LoadResource(nullptr, resource)));
  return {static_cast<const char*>(bytes), SizeofResource(nullptr, resource)};
}

}  // namespace

int Run(const wchar_t* title, const std::function<std::unique_ptr<Form>()>& make_form) {
  // Outside the try, so that a window that is up stays up behind the report.
  std::unique_ptr<Form> form;
  std::optional<Window> window;

  const auto report = [&](const wchar_t* text) {
    MessageBoxExW(window ? window->VisibleHandle() : nullptr, text, title,
                  MB_OK | MB_ICONERROR | MB_SETFOREGROUND, kSpanish);
    return EXIT_FAILURE;
  };

  try {
    Attempt(L"crear la ventana", [&] {
      form = make_form();
      form->SetPicture(DecodePicture(Resource(form->Design().picture)));
      window.emplace(*form);
    });
    form->Load();
    Attempt(L"mostrar la ventana", [&] { window->Show(); });
    window->RunEventLoop();
    return EXIT_SUCCESS;
  } catch (const Error& error) {
    return report(error.text.c_str());
  } catch (const std::bad_alloc&) {
    return report(kOutOfMemory);
  }
}

}  // namespace runtime
