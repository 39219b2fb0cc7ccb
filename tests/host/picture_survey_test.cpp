#include "runtime/picture_survey.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "tests/host/recorder.h"

namespace {

using testing::FieldsAre;
using testing::HasSubstr;

// Drawn by make_skin, each 32 by 32.
constexpr const char* kPictures[] = {"quarters.bmp",    "packed.bmp",   "quarters.jpg",
                                     "progressive.jpg", "quarters.gif", "inset.gif",
                                     "outgrown.gif",    "quarters.png", "quarters.ico"};

std::string Content(const char* name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::wstring Refusal(std::string_view file) {
  return ErrorOf([&] { runtime::SurveyPicture(file); });
}

TEST(PictureSurvey, TakesAWholeFileButNoShorterOne) {
  for (const char* name : kPictures) {
    SCOPED_TRACE(name);
    const std::string file = Content(name);
    EXPECT_THAT(runtime::SurveyPicture(file).size, FieldsAre(32, 32));
    EXPECT_EQ(Refusal(file + "trailing bytes"), L"");
    for (std::size_t length = 0; length < file.size(); ++length) {
      ASSERT_NE(Refusal(file.substr(0, length)), L"") << length;
    }
  }
}

TEST(PictureSurvey, RefusesAnAbsurdSize) {
  // A mark in the file, and how far beyond it the width and height begin.
  const std::tuple<const char*, std::string_view, std::size_t, std::size_t> cases[] = {
      {"quarters.bmp", "BM", 18, 8},  {"quarters.jpg", "\xFF\xC0", 5, 4},
      {"quarters.gif", "GIF", 6, 4},  {"inset.gif", ",", 5, 4},
      {"quarters.png", "IHDR", 4, 8}, {"quarters.ico", "(", 4, 8},
  };
  for (const auto& [name, mark, distance, length] : cases) {
    std::string file = Content(name);
    file.replace(file.find(mark) + distance, length, length, '\x7F');
    EXPECT_THAT(Refusal(file), HasSubstr(L"Dice medir")) << name;
  }
}

TEST(PictureSurvey, RefusesAGifWhoseFirstFrameCannotBeDrawn) {
  for (const char* name : {"no_table.gif", "no_rows.gif", "no_columns.gif"}) {
    EXPECT_EQ(Refusal(Content(name)), runtime::kDamagedFile) << name;
  }
  EXPECT_EQ(Refusal(Content("bad_tail.gif")), L"");
}

// The sanitizers judge the reads. A file that is accepted must have its offset inside its size.
TEST(PictureSurvey, StaysInsideADamagedFile) {
  for (const char* name : kPictures) {
    SCOPED_TRACE(name);
    std::string file = Content(name);
    for (char& byte : file) {
      const char original = byte;
      for (const char damage : {'\x00', '\x80', '\xFF'}) {
        byte = damage;
        ErrorOf([&] {
          const runtime::Layout layout = runtime::SurveyPicture(file);
          const runtime::Rect picture{0, 0, layout.size.width, layout.size.height};
          EXPECT_TRUE(picture.Contains(layout.offset)) << "byte " << &byte - file.data();
        });
      }
      byte = original;
    }
  }
}

}  // namespace
