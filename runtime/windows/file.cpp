#include "runtime/windows/file.h"

#include "runtime/services.h"
#include "runtime/windows/check.h"
#include "runtime/windows/folders.h"
#include "runtime/windows/owned.h"

namespace runtime {
namespace {

// Room for the largest picture that is taken, uncompressed.
constexpr LONGLONG kMostMegabytes = 256;

OwnedHandle Open(const std::wstring& path) {
  // The system would stop at the NUL and open another file.
  if (path.find(L'\0') != path.npos) throw Error{L"La ruta contiene un carácter nulo."};

  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const std::wstring reason = SystemReason(GetLastError());
    throw Error{reason + L"\nCarpeta actual: " + CurrentFolder()};
  }
  return OwnedHandle(file);
}

std::wstring Decode(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int count = static_cast<int>(bytes.size());
  const bool is_utf8 =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), count, nullptr, 0) != 0;

  std::wstring text(bytes.size(), L'\0');  // No character is longer than its bytes.
  const int length = Check(
      MultiByteToWideChar(is_utf8 ? CP_UTF8 : CP_ACP, 0, bytes.data(), count, text.data(), count));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

std::string ReadBytes(std::wstring_view path) {
  const OwnedHandle file = Open(std::wstring(path));
  LARGE_INTEGER size{};
  Check(GetFileSizeEx(file.get(), &size));
  if (size.QuadPart > kMostMegabytes << 20) {
    throw Error{L"El archivo ocupa más de " + std::to_wstring(kMostMegabytes) + L" MB."};
  }

  std::string bytes(size.LowPart, '\0');
  DWORD count = 0;
  Check(ReadFile(file.get(), bytes.data(), size.LowPart, &count, nullptr));
  bytes.resize(count);
  return bytes;
}

std::wstring ReadText(std::wstring_view path) {
  return Attempt(L"leer " + Quote(path), [&] { return Decode(ReadBytes(path)); });
}

}  // namespace runtime
