#pragma once

#include <functional>
#include <memory>

#include "runtime/form.h"

namespace runtime {

// The whole life of a program: makes its form, raises Load, shows the window and delivers its
// events. An error ends it with a report under `title`. Gives the exit status.
int Run(const wchar_t* title, const std::function<std::unique_ptr<Form>()>& make_form);

}  // namespace runtime
