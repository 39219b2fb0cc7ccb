#pragma once

#include <memory>
#include <string>

#include "launcher/formulario.h"
#include "tests/host/recorder.h"

inline constexpr const wchar_t* kSampleConfig =
    L"imagen_fondo=graficos\\fondo.bmp;\r\n"
    L"poner_musica=1;\r\n"
    L"musica_fondo=sonido\\tema.wav;\r\n"
    L"cursor_fondo=graficos\\flecha.cur;\r\n"
    L"cursor_boton=graficos\\mano.cur;\r\n"
    L"jugar_imagen=graficos\\jugar.bmp;\r\n"
    L"jugar_left=40;\r\n"
    L"jugar_top=300;\r\n"
    L"jugar_width=160;\r\n"
    L"jugar_height=64;\r\n"
    L"salir_imagen=graficos\\salir.bmp;\r\n"
    L"salir_left=440;\r\n"
    L"salir_top=300;\r\n"
    L"salir_width=160;\r\n"
    L"salir_height=64;\r\n";

// The form after Load, from a fresh recorder. `changes` go before the sample, and so win.
inline std::unique_ptr<launcher::formulario> LoadSample(const std::wstring& changes = {},
                                                        int dots_per_inch = 96) {
  recorder = {.config = changes + kSampleConfig, .dots_per_inch = dots_per_inch};
  auto form = std::make_unique<launcher::formulario>();
  static_cast<runtime::Form&>(*form).Load();
  return form;
}
