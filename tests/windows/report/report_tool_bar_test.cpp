#include "windows/report/report_tool_bar.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

// What the tool bar shows for the format at the caret or selection: the
// colour list's item, the size in points and the raised or lowered text.
TEST(ReportToolBar, ShowsTheFormatAtTheSelection) {
  struct Case {
    const char* what;
    std::optional<RgbColor> color;
    std::int32_t size, offset;
    bool selection;
    int colorItem, points;
    bool subscript, superscript;
  };
  const Case cases[] = {
      {"automatic colour", std::nullopt, 240, 0, false, 0, 12, false, false},
      {"red", RgbColor{255, 0, 0}, 360, 0, true, 2, 18, false, false},
      {"silver, the list's last", RgbColor{192, 192, 192}, 240, 0, true, 14, 12, false, false},
      // Palette colour 15 has no item in the list.
      {"orange", RgbColor{255, 128, 64}, 240, 0, true, 0, 12, false, false},
      {"no palette colour", RgbColor{1, 2, 3}, 240, 0, true, 0, 12, false, false},
      {"lowered, selected", std::nullopt, 160, -80, true, 0, 8, true, false},
      {"raised, selected", std::nullopt, 160, 80, true, 0, 8, false, true},
      {"raised, only the caret", std::nullopt, 160, 80, false, 0, 8, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CharacterFormat format;
    format.Color = c.color;
    format.Size = c.size;
    format.Offset = c.offset;
    const ReportToolBarState state = ToolBarState(format, {}, false, c.selection);
    EXPECT_EQ(state.ColorItem, c.colorItem);
    EXPECT_EQ(state.Points, c.points);
    EXPECT_EQ(state.Subscript, c.subscript);
    EXPECT_EQ(state.Superscript, c.superscript);
  }
}

TEST(ReportToolBar, HintsSplitAtTheBar) {
  EXPECT_EQ(ShortHint("Font Name|Select font name"), "Font Name");
  EXPECT_EQ(LongHint("Font Name|Select font name"), "Select font name");
  EXPECT_EQ(ShortHint("Insert ZOL variable"), "Insert ZOL variable");
  EXPECT_EQ(LongHint("Insert ZOL variable"), "Insert ZOL variable");
}

}  // namespace
}  // namespace zol
