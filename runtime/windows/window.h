#pragma once

#include <exception>

#include "runtime/form.h"
#include "runtime/windows/owned.h"
#include "runtime/windows/picture.h"

namespace runtime {

// Puts a form on the screen and hands it the mouse.
class Window {
 public:
  // Hidden at first.
  explicit Window(Form& form);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Draws the form once and for all: nothing changes it after Load.
  void Show();

  // Returns when the system closes the window, and raises what a handler raised.
  void RunEventLoop();

  // Null until the window is shown.
  HWND VisibleHandle() const;

 private:
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wparam,
                                    LPARAM lparam) noexcept;
  void Paint() const;
  void FollowMouse(UINT message, Point point) noexcept;

  Form& form_;
  Picture frame_;
  std::exception_ptr failure_;
  Owned<HWND, DestroyWindow> owner_;
  Owned<HWND, DestroyWindow> handle_;
};

}  // namespace runtime
