#include "runtime/windows/cursor.h"

#include "runtime/picture_survey.h"
#include "runtime/windows/check.h"
#include "runtime/windows/file.h"

namespace runtime {

CursorPtr ReadCursor(const Setting& path) {
  if (path.value.empty()) return nullptr;
  return Attempt(L"cargar el cursor " + path.Describe(), [&] {
    SurveyCursor(ReadBytes(path.value));
    const std::wstring name(path.value);
    auto cursor = std::make_shared<Cursor>();
    cursor->handle.reset(static_cast<HCURSOR>(
        LoadImageW(nullptr, name.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE)));
    // The system leaves no error code for a file that it cannot decode.
    if (!cursor->handle) throw Error{kDamagedFile};
    return cursor;
  });
}

void UseCursor(const Cursor* cursor) {
  SetCursor(cursor ? cursor->handle.get() : LoadCursorW(nullptr, IDC_ARROW));
}

}  // namespace runtime
