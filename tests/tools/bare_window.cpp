// The benchmark's yardstick: a centred white window of the launcher's size, and nothing else.

#include <windows.h>

int main() {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  window_class.lpszClassName = L"Bare";
  RegisterClassW(&window_class);
  CreateWindowExW(
      0, L"Bare", L"Bare", WS_POPUP | WS_VISIBLE, (GetSystemMetrics(SM_CXSCREEN) - 640) / 2,
      (GetSystemMetrics(SM_CYSCREEN) - 480) / 2, 640, 480, nullptr, nullptr, nullptr, nullptr);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
}
