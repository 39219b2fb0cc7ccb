#include <gtest/gtest.h>

#include "launcher/formulario.h"

namespace {

std::wstring LookUp(std::wstring_view text, const std::wstring& key) {
  return std::wstring(launcher::formulario::GetSubString(text, key + L"=", L";"));
}

TEST(Lookup, TakesTheFirstOccurrenceExactlyAsWritten) {
  constexpr std::wstring_view kUntidy =
      L"; jugar_top=999;\r\n"
      L"jugar_top=300;\r\n"
      L"jugar_left =40;\r\n"
      L"viejo_salir_left=5;\r\n"
      L"salir_left=440;\r\n"
      L"salir_top=300\r\n"
      L"salir_height=64;\r\n"
      L"Salir_width=160;\r\n"
      L"imagen_fondo=;\r\n"
      L"cursor_boton= graficos\\mano.cur ;\r\n";
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"jugar_top", L"999"},   {L"jugar_left", L""},
      {L"salir_left", L"5"},    {L"salir_top", L"300\r\nsalir_height=64"},
      {L"salir_height", L"64"}, {L"salir_width", L""},
      {L"imagen_fondo", L""},   {L"cursor_boton", L" graficos\\mano.cur "},
      {L"poner_musica", L""},
  };
  for (const auto& [key, value] : cases) EXPECT_EQ(LookUp(kUntidy, key), value) << key;
}

TEST(Lookup, IsEmptyWithoutASemicolonAfterTheKey) {
  for (const wchar_t* text : {L"", L"a=", L"b=1;a=2"}) EXPECT_EQ(LookUp(text, L"a"), L"") << text;
}

}  // namespace
