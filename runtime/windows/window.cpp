#include "runtime/windows/window.h"

#include <windowsx.h>

#include "runtime/windows/check.h"
#include "runtime/windows/cursor.h"

namespace runtime {
namespace {

constexpr const wchar_t* kClassName = L"Form";

void RegisterFormClass(WNDPROC procedure, int icon) {
  // No brush and no cursor, which the system would flash between ours.
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hIcon = Check(LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(icon)));
  window_class.lpszClassName = kClassName;
  Check(RegisterClassW(&window_class));
}

HWND CreateCentred(const wchar_t* title, const Rect& bounds, HWND owner) {
  const int left = (GetSystemMetrics(SM_CXSCREEN) - bounds.Width()) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - bounds.Height()) / 2;
  return Check(CreateWindowExW(0, kClassName, title, WS_POPUP, left, top, bounds.Width(),
                               bounds.Height(), owner, nullptr, GetModuleHandleW(nullptr),
                               nullptr));
}

}  // namespace

int DotsPerInch() {
  const Owned<HDC, DeleteDC> screen(Check(CreateCompatibleDC(nullptr)));
  return GetDeviceCaps(screen.get(), LOGPIXELSX);
}

Window::Window(Form& form) : form_(form), frame_({form.Bounds().Width(), form.Bounds().Height()}) {
  RegisterFormClass(Procedure, form.Design().icon);
  // A window with a hidden owner has no taskbar button, yet Alt+Tab still finds it.
  owner_.reset(CreateCentred(nullptr, {}, nullptr));
  handle_.reset(CreateCentred(form.Design().title, form.Bounds(), owner_.get()));
  SetWindowLongPtrW(handle_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void Window::Show() {
  frame_.Fill(GetSysColorBrush(COLOR_BTNFACE));
  if (const Picture* background = form_.GetPicture()) {
    frame_.Draw(*background, background->Bounds());
  }
  for (const Image& image : form_.Images()) {
    if (const Picture* picture = image.GetPicture()) frame_.Draw(*picture, image.Bounds());
  }
  ShowWindow(handle_.get(), SW_SHOW);
  UpdateWindow(handle_.get());
}

void Window::RunEventLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  if (failure_) std::rethrow_exception(failure_);
}

HWND Window::VisibleHandle() const {
  return IsWindowVisible(handle_.get()) ? handle_.get() : nullptr;
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT message, WPARAM wparam,
                                   LPARAM lparam) noexcept {
  if (message == WM_CLOSE || (message == WM_ENDSESSION && wparam)) {
    PostQuitMessage(0);
    return 0;
  }
  if (auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA))) {
    switch (message) {
      case WM_PAINT:
        window->Paint();
        return 0;
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
        window->FollowMouse(message, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        return 0;
      case WM_CAPTURECHANGED:
        window->form_.CancelPress();
        return 0;
    }
  }
  return DefWindowProcW(handle, message, wparam, lparam);
}

void Window::Paint() const {
  PAINTSTRUCT paint{};
  frame_.CopyTo(BeginPaint(handle_.get(), &paint));
  EndPaint(handle_.get(), &paint);
}

void Window::FollowMouse(UINT message, Point point) noexcept {
  if (failure_) return;  // No click gets past an error.
  UseCursor(form_.CursorAt(point));

  if (message == WM_LBUTTONDOWN) {
    SetCapture(handle_.get());  // To hear of the release wherever it comes.
    form_.Press(point);
  } else if (message == WM_LBUTTONUP) {
    try {
      form_.Release(point);
    } catch (...) {
      // It must not unwind through the system, so the event loop raises it again.
      failure_ = std::current_exception();
      PostQuitMessage(0);
    }
    ReleaseCapture();
  }
}

}  // namespace runtime
