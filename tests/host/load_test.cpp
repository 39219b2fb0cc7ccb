#include <gmock/gmock.h>

#include "tests/host/sample.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::wstring LoadError(const std::wstring& changes) {
  return ErrorOf([&] { LoadSample(changes); });
}

TEST(Load, DressesTheWindowInOrder) {
  const auto form = LoadSample();
  EXPECT_THAT(recorder.calls,
              ElementsAre(L"text config.ini", L"cursor graficos\\flecha.cur",
                          L"cursor graficos\\mano.cur", L"cursor graficos\\mano.cur",
                          L"picture graficos\\fondo.bmp", L"picture graficos\\jugar.bmp",
                          L"picture graficos\\salir.bmp", L"sound sonido\\tema.wav, flags 1"));

  const auto dress = [](const runtime::Surface& surface) {
    return surface.GetPicture()->path + L" " + surface.GetCursor()->path;
  };
  EXPECT_EQ(dress(*form), L"graficos\\fondo.bmp graficos\\flecha.cur");
  EXPECT_EQ(dress(form->jugar), L"graficos\\jugar.bmp graficos\\mano.cur");
  EXPECT_EQ(dress(form->salir), L"graficos\\salir.bmp graficos\\mano.cur");
  EXPECT_THAT(form->jugar.Bounds(), FieldsAre(36, 299, 196, 364));
  EXPECT_THAT(form->salir.Bounds(), FieldsAre(399, 299, 559, 364));
}

TEST(Load, ReportsOnlyTheFirstStepThatFails) {
  // A size is worked out (no number) well before it is applied (negative).
  const std::pair<std::wstring, std::wstring> steps[] = {
      {L"cursor_fondo", kBad},  {L"cursor_boton", kBad}, {L"imagen_fondo", kBad},
      {L"jugar_imagen", kBad},  {L"jugar_height", L"x"}, {L"jugar_width", L"x"},
      {L"salir_imagen", kBad},  {L"salir_height", L"x"}, {L"salir_width", L"x"},
      {L"jugar_height", L"-1"}, {L"jugar_width", L"-1"}, {L"salir_height", L"-1"},
      {L"salir_width", L"-1"},  {L"jugar_left", L"x"},   {L"jugar_top", L"x"},
      {L"salir_left", L"x"},    {L"salir_top", L"x"},    {L"poner_musica", L""},
  };
  // From the last step to the first, each fault joins all the later ones.
  std::wstring faults;
  for (auto step = std::rbegin(steps); step != std::rend(steps); ++step) {
    const auto& [key, value] = *step;
    faults.insert(0, key + L"=" + value + L";");
    EXPECT_THAT(LoadError(faults), HasSubstr(L'"' + value + L"\" (" + key + L", en config.ini)"));
    EXPECT_THAT(recorder.calls, Not(Contains(StartsWith(L"sound"))));
  }
}

TEST(Geometry, EachKindOfSettingHasItsOwnFactor) {
  const std::wstring place = L"jugar_left=100;jugar_top=200;jugar_width=150;jugar_height=50;";
  EXPECT_THAT(LoadSample(place)->jugar.Bounds(), FieldsAre(91, 199, 241, 250));

  // At this resolution a pixel is a twip.
  const auto fine = LoadSample(place, 1440);
  EXPECT_THAT(fine->jugar.Bounds(), FieldsAre(1361, 2992, 3612, 3754));
  EXPECT_THAT(fine->salir.Bounds(), FieldsAre(5991, 4489, 8391, 5463));
}

TEST(Geometry, TakesAnyFinitePlaceAndASizeOfZero) {
  const auto form = LoadSample(L"jugar_left=-10;jugar_width=0;salir_left=1e30;salir_top=-1e30;");
  EXPECT_THAT(form->jugar.Bounds(), FieldsAre(-9, 299, -9, 364));
  EXPECT_GT(form->salir.Bounds().left, 640);
  EXPECT_LT(form->salir.Bounds().bottom, 0);
}

TEST(Geometry, RefusesWhatIsOutOfRange) {
  const std::tuple<std::wstring, std::wstring, const wchar_t*> cases[] = {
      {L"jugar_width", L"1.1e307", L"demasiado grande"},  // The product.
      {L"jugar_height", L"3e38", L"demasiado grande"},    // The 32-bit float.
      {L"jugar_left", L"2.2e37", L"demasiado grande"},
      {L"salir_top", L"-3e38", L"demasiado grande"},
      {L"salir_width", L"-0.01", L"negativo"},
      {L"salir_height", L"32300", L"32767 píxeles"},
  };
  for (const auto& [key, value, reason] : cases) {
    EXPECT_THAT(LoadError(key + L"=" + value + L";"), AllOf(HasSubstr(key), HasSubstr(reason)));
  }
  // A product overflows where it is worked out, before the next picture is loaded.
  EXPECT_THAT(LoadError(L"jugar_width=1.1e307;salir_imagen=bad;"), HasSubstr(L"jugar_width"));
}

TEST(Music, PlaysOnlyForExactlyOne) {
  const std::pair<const wchar_t*, const wchar_t*> last_calls[] = {
      {L"poner_musica= 01,0 ;", L"sound sonido\\tema.wav, flags 1"},
      {L"poner_musica=1;musica_fondo= a.wav ;", L"sound  a.wav , flags 1"},
      {L"poner_musica=1;musica_fondo=;", L"sound , flags 1"},
      {L"poner_musica=0;", L"picture graficos\\salir.bmp"},
      {L"poner_musica=-1;", L"picture graficos\\salir.bmp"},
      {L"poner_musica=1.00000001;", L"picture graficos\\salir.bmp"},
  };
  for (const auto& [changes, last_call] : last_calls) {
    LoadSample(changes);
    EXPECT_EQ(recorder.calls.back(), last_call) << changes;
  }
}

}  // namespace
