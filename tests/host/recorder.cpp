#include "tests/host/recorder.h"

namespace runtime {
namespace {

template <typename Loaded>
std::shared_ptr<const Loaded> Read(const std::wstring& kind, const Setting& path) {
  recorder.calls.push_back(kind + L" " + std::wstring(path.value));
  if (path.value == kBad) throw Error{path.Describe()};
  return std::make_shared<Loaded>(Loaded{std::wstring(path.value)});
}

}  // namespace

int DotsPerInch() { return recorder.dots_per_inch; }

std::wstring ReadText(std::wstring_view path) {
  recorder.calls.push_back(L"text " + std::wstring(path));
  return recorder.config;
}

PicturePtr ReadPicture(const Setting& path) { return Read<Picture>(L"picture", path); }

CursorPtr ReadCursor(const Setting& path) { return Read<Cursor>(L"cursor", path); }

void StartProcess(std::wstring_view command_line, WindowStyle style) {
  recorder.calls.push_back(L"start " + std::wstring(command_line) + L", style " +
                           std::to_wstring(static_cast<int>(style)));
}

void sndPlaySoundA(std::wstring_view path, unsigned flags) {
  recorder.calls.push_back(L"sound " + std::wstring(path) + L", flags " + std::to_wstring(flags));
}

void EndProgram() {
  recorder.calls.emplace_back(L"end");
  throw ProgramEnded{};
}

}  // namespace runtime
