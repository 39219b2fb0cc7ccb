// A stand-in for Malvoro.exe: it notes in engine.log, in the current directory, how it was started.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main() {
  STARTUPINFOA startup{};
  GetStartupInfoA(&startup);
  char executable[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, executable, MAX_PATH);

  std::FILE* log = std::fopen("engine.log", "ab");
  if (!log) return EXIT_FAILURE;
  std::fprintf(log, "command line: %s\nwindow style: %d\nexecutable: %s\n", GetCommandLineA(),
               startup.dwFlags & STARTF_USESHOWWINDOW ? startup.wShowWindow : SW_SHOWDEFAULT,
               executable);
  std::fclose(log);

  // Lets a test see that the engine outlives the launcher.
  while (GetFileAttributesA("engine.hold") != INVALID_FILE_ATTRIBUTES) Sleep(20);
}
