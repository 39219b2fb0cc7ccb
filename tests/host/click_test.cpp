#include <gmock/gmock.h>

#include "tests/host/sample.h"

namespace {

using runtime::Point;
using Calls = std::vector<std::wstring>;

// jugar covers 36 to 196 across and 299 to 364 down. salir begins under it, and overhangs the form.
constexpr const wchar_t* kOverlapping = L"salir_left=200;salir_width=600;";
constexpr Point kJugar{100, 330};
constexpr Point kSalir{400, 330};
constexpr Point kBackground{10, 10};

Calls Drag(Point from, Point to) {
  const auto form = LoadSample(kOverlapping);
  recorder.calls.clear();
  form->Press(from);
  try {
    form->Release(to);
  } catch (const ProgramEnded&) {
  }
  return recorder.calls;
}

TEST(Click, LandsOnTheUppermostImageUnderTheMouse) {
  const Calls play{L"start Malvoro.exe -name Tobrik -map inicio, style 0", L"end"};
  const Calls quit{L"end"};
  const std::pair<Point, Calls> cases[] = {
      {{36, 299}, play}, {{195, 363}, play}, {{196, 363}, quit}, {{639, 330}, quit},
      {{35, 299}, {}},   {{36, 298}, {}},    {{100, 364}, {}},   {{640, 330}, {}},
  };
  for (const auto& [point, calls] : cases) {
    EXPECT_EQ(Drag(point, point), calls) << point.x << ", " << point.y;
  }
}

TEST(Click, NeedsThePressAndTheReleaseOnOneImage) {
  const std::pair<Point, Point> drags[] = {
      {kJugar, kSalir}, {kJugar, kBackground}, {kBackground, kJugar}};
  for (const auto& [from, to] : drags) EXPECT_EQ(Drag(from, to), Calls{});

  const auto form = LoadSample(kOverlapping);
  form->Press(kSalir);
  form->CancelPress();
  EXPECT_NO_THROW(form->Release(kSalir));
}

}  // namespace
