#include <cstdlib>

#include "runtime/services.h"
#include "runtime/windows/check.h"
#include "runtime/windows/folders.h"
#include "runtime/windows/owned.h"

namespace runtime {
namespace {

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Left to itself, CreateProcess would also search the system's folders and PATH.
std::wstring FindExecutable(const std::wstring& name) {
  const std::wstring own = ProgramFolder();
  const std::wstring current = CurrentFolder();
  for (const std::wstring& path : {own + L'\\' + name, current + L'\\' + name}) {
    if (IsFile(path)) return path;
  }
  throw Error{SystemReason(ERROR_FILE_NOT_FOUND) + L"\nSe buscó en: " + own +
              (current == own ? L"" : L"\ny en: " + current)};
}

}  // namespace

void StartProcess(std::wstring_view command_line, WindowStyle style) {
  const std::wstring name(command_line.substr(0, command_line.find(L' ')));
  Attempt(L"iniciar " + Quote(name), [&] {
    const std::wstring executable = FindExecutable(name);
    std::wstring writable_line(command_line);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(style);

    PROCESS_INFORMATION started{};
    if (!CreateProcessW(executable.c_str(), writable_line.data(), nullptr, nullptr,
                        /*bInheritHandles=*/FALSE, 0, nullptr, nullptr, &startup, &started)) {
      throw Error{SystemReason(GetLastError(), name)};
    }
    const OwnedHandle process(started.hProcess);
    const OwnedHandle thread(started.hThread);
  });
}

void EndProgram() { ExitProcess(EXIT_SUCCESS); }

}  // namespace runtime
