#pragma once

#include <string_view>

#include "launcher/design.h"
#include "runtime/form.h"

namespace launcher {

// The launcher's one window.
class formulario final : public runtime::Form {
 public:
  formulario() : Form(kFormularioDesign) {}

  // In this order, jugar lies over salir.
  runtime::Image& salir = AddImage(kSalirDesign, ClickSalir);
  runtime::Image& jugar = AddImage(kJugarDesign, ClickJugar);

  // What stands in `s` between the first StartDelim and the next EndDelim; empty without either.
  static std::wstring_view GetSubString(std::wstring_view s, std::wstring_view StartDelim,
                                        std::wstring_view EndDelim);

 private:
  void Load() override;
  static void ClickJugar();
  static void ClickSalir();
};

}  // namespace launcher
