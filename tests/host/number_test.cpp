#include "runtime/number.h"

#include <gmock/gmock.h>

#include "tests/host/recorder.h"

namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;

runtime::Number Read(std::wstring_view text) { return runtime::Number({L"a.ini", L"ancho", text}); }

std::wstring Refusal(std::wstring_view text) {
  return ErrorOf([&] { Read(text); });
}

TEST(Number, TakesEitherSeparatorASignAnExponentAndWhiteSpace) {
  const std::pair<const wchar_t*, double> cases[] = {
      {L"01", 1},     {L"12.5", 12.5},   {L"12,5", 12.5},       {L"-10", -10},
      {L"+.5", 0.5},  {L"5.", 5},        {L"1,000", 1},         {L"1e3", 1000},
      {L"1E+2", 100}, {L"2,5e-1", 0.25}, {L" \t\r\n7\r\n ", 7},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Read(text).Value(), value) << text;
}

TEST(Number, RefusesEverythingElse) {
  for (const std::wstring_view text :
       {L" "sv, L"12px"sv, L"0x10"sv, L"nan"sv, L"inf"sv, L"1.000,5"sv, L"1 2"sv, L"- 1"sv,
        L"+-1"sv, L"."sv, L"1e"sv, L"e5"sv, L"1e2.5"sv, L"1\0"sv, L"\u0131"sv}) {
    EXPECT_THAT(Refusal(text), HasSubstr(L"No es un número")) << std::wstring(text);
  }
}

TEST(Number, OverflowRaisesAndUnderflowIsZero) {
  const std::wstring zeros(400, L'0');
  EXPECT_THAT(Refusal(L"-1e999"), HasSubstr(L"demasiado grande"));
  EXPECT_THAT(Refusal(L"1" + zeros + L"e-1"), HasSubstr(L"demasiado grande"));
  EXPECT_EQ(Read(L"1e-999").Value(), 0);
  EXPECT_EQ(Read(L"0." + zeros + L"1e1").Value(), 0);
}

TEST(Number, ReportSaysWhatToMend) {
  EXPECT_EQ(Refusal(L""),
            L"No se pudo usar el valor \"\" (ancho, en a.ini).\n\n"
            L"El ajuste falta, está vacío o no termina en punto y coma.\n"
            L"Debe tener esta forma: ancho=número;");
  EXPECT_THAT(Refusal(L" 3\r\n\0\x1A"sv), HasSubstr(L"\" 3<CR><LF><NUL><#26>\" (ancho"));
  EXPECT_THAT(Refusal(std::wstring(100'000, L'x')),
              HasSubstr(L'"' + std::wstring(100, L'x') + L"...\" (ancho"));
}

}  // namespace
