#include "launcher/formulario.h"

#include "runtime/number.h"
#include "runtime/services.h"

namespace launcher {
namespace {

using runtime::Number;
using runtime::Setting;

constexpr std::wstring_view kConfigFile = L"config.ini";
constexpr std::wstring_view kEngineCommandLine = L"Malvoro.exe -name Tobrik -map inicio";

// Window units for each unit of a setting. They differ along one axis, and skins rely on that.
constexpr double kHeightFactor = 1.16;
constexpr double kWidthFactor = 17.3;
constexpr double kLeftFactor = 15.7;
constexpr double kTopFactor = 1.14;

}  // namespace

std::wstring_view formulario::GetSubString(std::wstring_view s, std::wstring_view StartDelim,
                                           std::wstring_view EndDelim) {
  const std::size_t found = s.find(StartDelim);
  if (found == s.npos) return {};
  const std::size_t start = found + StartDelim.size();
  const std::size_t end = s.find(EndDelim, start);
  if (end == s.npos) return {};
  return s.substr(start, end - start);
}

// The order matters: the first step that fails is the one reported.
void formulario::Load() {
  const std::wstring config = runtime::ReadText(kConfigFile);
  const auto look_up = [&](const wchar_t* key) {
    return Setting{kConfigFile, key, GetSubString(config, std::wstring(key) + L"=", L";")};
  };
  const Setting imagen_fondo = look_up(L"imagen_fondo");
  const Setting poner_musica = look_up(L"poner_musica");
  const Setting cursor_fondo = look_up(L"cursor_fondo");
  const Setting cursor_boton = look_up(L"cursor_boton");
  const Setting jugar_imagen = look_up(L"jugar_imagen");
  const Setting jugar_left = look_up(L"jugar_left");
  const Setting jugar_top = look_up(L"jugar_top");
  const Setting jugar_height = look_up(L"jugar_height");
  const Setting jugar_width = look_up(L"jugar_width");
  const Setting salir_imagen = look_up(L"salir_imagen");
  const Setting salir_left = look_up(L"salir_left");
  const Setting salir_top = look_up(L"salir_top");
  const Setting salir_height = look_up(L"salir_height");
  const Setting salir_width = look_up(L"salir_width");

  SetCursor(runtime::ReadCursor(cursor_fondo));
  jugar.SetCursor(runtime::ReadCursor(cursor_boton));
  salir.SetCursor(runtime::ReadCursor(cursor_boton));

  SetPicture(runtime::ReadPicture(imagen_fondo));
  jugar.SetPicture(runtime::ReadPicture(jugar_imagen));
  const Number jugar_height_units = Number(jugar_height) * kHeightFactor;
  const Number jugar_width_units = Number(jugar_width) * kWidthFactor;
  salir.SetPicture(runtime::ReadPicture(salir_imagen));
  const Number salir_height_units = Number(salir_height) * kHeightFactor;
  const Number salir_width_units = Number(salir_width) * kWidthFactor;

  jugar.SetHeight(jugar_height_units);
  jugar.SetWidth(jugar_width_units);
  salir.SetHeight(salir_height_units);
  salir.SetWidth(salir_width_units);

  jugar.SetLeft(Number(jugar_left) * kLeftFactor);
  jugar.SetTop(Number(jugar_top) * kTopFactor);
  salir.SetLeft(Number(salir_left) * kLeftFactor);
  salir.SetTop(Number(salir_top) * kTopFactor);

  if (Number(poner_musica).Value() == 1.0) {
    runtime::sndPlaySoundA(look_up(L"musica_fondo").value, runtime::SND_ASYNC);
  }
}

void formulario::ClickJugar() {
  runtime::StartProcess(kEngineCommandLine, runtime::WindowStyle::kHidden);
  runtime::EndProgram();
}

void formulario::ClickSalir() { runtime::EndProgram(); }

}  // namespace launcher
