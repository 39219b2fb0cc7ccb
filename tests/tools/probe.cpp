// Looks at the desktop from the Windows side, for the tests.
//   probe windows   describes each visible window; a message box with its text
//   probe close     closes them, as the system would
//   probe programs  names each running program
//   probe idle      does nothing, for ever, and so keeps Wine warm

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// This one needs windows.h before it.
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string Text(HWND window) {
  wchar_t wide[4096] = {};
  SendMessageW(window, WM_GETTEXT, std::size(wide), reinterpret_cast<LPARAM>(wide));
  char utf8[3 * std::size(wide)] = {};
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
  return utf8;
}

BOOL CALLBACK Describe(HWND window, LPARAM) {
  if (!IsWindowVisible(window)) return TRUE;

  constexpr int kMessageText = 0xFFFF;
  if (HWND message = GetDlgItem(window, kMessageText)) {
    std::printf("report \"%s\": %s\n", Text(window).c_str(), Text(message).c_str());
    return TRUE;
  }

  RECT place{};
  GetWindowRect(window, &place);
  const bool framed = GetWindowLongW(window, GWL_STYLE) & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  const LONG extended = GetWindowLongW(window, GWL_EXSTYLE);
  HWND owner = GetWindow(window, GW_OWNER);
  const bool only_in_alt_tab =
      owner && !IsWindowVisible(owner) && !(extended & (WS_EX_APPWINDOW | WS_EX_TOOLWINDOW));
  std::printf("window \"%s\": %ldx%ld+%ld+%ld%s%s%s\n", Text(window).c_str(),
              place.right - place.left, place.bottom - place.top, place.left, place.top,
              framed ? "" : " borderless", only_in_alt_tab ? " off-taskbar" : "",
              IsWindowEnabled(window) ? "" : " disabled");
  return TRUE;
}

BOOL CALLBACK Close(HWND window, LPARAM) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

void ListPrograms() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    std::printf("%ls\n", entry.szExeFile);
  }
  CloseHandle(snapshot);
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  const std::string_view command = argc == 2 ? argv[1] : "";
  if (command == "windows") {
    EnumWindows(Describe, 0);
  } else if (command == "close") {
    EnumWindows(Close, 0);
  } else if (command == "programs") {
    ListPrograms();
  } else if (command == "idle") {
    GetDesktopWindow();  // Starts the desktop, which is the slow part.
    std::puts("ready");
    std::fflush(stdout);
    Sleep(INFINITE);
  } else {
    return EXIT_FAILURE;
  }
}
