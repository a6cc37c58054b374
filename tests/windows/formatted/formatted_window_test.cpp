// The Formatted Equations window's model: selection and dragging, the
// pop-up menu's state, the jump to the Equations window, and what the copy
// commands take.
#include "windows/formatted/formatted_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/comments.h"
#include "core/bookmarks.h"
#include "core/clipboard_formats.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/recording_user_interface.h"
#include "reports/mtef_equation.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_formatted_canvas.h"
#include "tests/support/solve_text.h"
#include "tests/support/units_table.h"

namespace zol {
namespace {

// The Equations window's selection as the jump sets it.
struct SelectingEquationsWindow : EquationsWindow {
  // The -1 start values show that no jump has happened: cast to size_t for substr, a start of -1
  // lies past the end of any text and makes substr throw instead of quietly matching.
  std::int32_t start = -1, length = -1;
  int focused = 0;
  void ShowFocus() override { ++focused; }
  void SetSelection(std::int32_t s, std::int32_t l) override { start = s, length = l; }
};

// The model works on globals such as FirstFormatHndl and FirstComment, so a test opens its lines
// first and then reads the records and flags straight from those globals.
class FormattedWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadShippedUnitsTable();
    SetWindow<EquationsWindow>(&equations);
  }
  // The window table holds a pointer to the fixture's own member, so the slot has to be cleared
  // before the fixture is destroyed, or it would dangle into the next test.
  void TearDown() override { SetWindow<EquationsWindow>(nullptr); }

  // A failed ASSERT_EQ in here returns from Open only, and the test body carries on. The paint
  // comes last so that records and boxes belong to these lines when a test starts to click.
  void Open(const std::vector<std::string>& lines) {
    test::CheckLines(lines);
    ASSERT_EQ(ErrorState, 0);
    model.Activate();
    model.Paint(canvas, {0, 0, 800, 600}, false, 800);
  }
  // The box does not include the offset left by a drag. After an equation has moved by (30, 12), a
  // test has to add those amounts itself to hit it.
  FormattedPoint Inside(const FormatRec& record) const {
    return {(record.theBox.Left + record.theBox.Right) / 2,
            (record.theBox.Top + record.theBox.Bottom) / 2};
  }
  // Makes one press, one move and a release at the move's end point. The distance alone decides
  // the outcome: with (1, 1) an equation is selected, with (30, 12) it is moved.
  void Click(FormattedPoint at, int dx = 0, int dy = 0) {
    model.MouseDown(at);
    model.MouseMove({at.X + dx, at.Y + dy});
    model.MouseUp({at.X + dx, at.Y + dy});
  }

  SelectingEquationsWindow equations;
  test::RecordingFormattedCanvas canvas;
  FormattedWindowModel model;
};

TEST_F(FormattedWindow, AClickSelectsAndADragMovesEquationsHeadersAndComments) {
  Open({"MODULE m(a : b)", "b = 2*a", "END", "\"note\"", "CALL m(1 : z)", "y = z + 1"});
  // This is a copy, so the boxes stay those of the first paint and the iterator below survives the
  // later paints. The theEqn pointers still lead to the live equations whose flags are checked.
  const std::vector<FormatRec> records = FirstFormatHndl;
  ASSERT_GE(records.size(), 4u);
  // PEqn holds the equation without its blanks, so "y = z + 1" is searched for as "y=".
  const auto eqnRecord = std::find_if(records.begin(), records.end(), [](const FormatRec& r) {
    return r.theEqn && r.theEqn->PEqn.find("y=") != std::string::npos;
  });
  ASSERT_NE(eqnRecord, records.end());
  EquationRec& eqn = *eqnRecord->theEqn;

  Click(Inside(*eqnRecord), 1, 1);
  EXPECT_TRUE(eqn.FormatEqnSelected);
  EXPECT_TRUE(model.IsSelected(true));
  // Drops the calls recorded by earlier paints, so that an Invert found below must come from
  // painting the selected equation.
  canvas.Calls.clear();
  model.Paint(canvas, {0, 0, 800, 600}, false, 800);
  EXPECT_FALSE(canvas.Of(test::FormattedCall::Kind::Invert).empty());
  Click(Inside(*eqnRecord));
  EXPECT_FALSE(eqn.FormatEqnSelected);

  // A drag of (30, 12) moves the equation; the next paint draws it there.
  Click(Inside(*eqnRecord), 30, 12);
  // The equation was unselected before the drag, and dragging must not select it as a click would.
  EXPECT_EQ(eqn.OffsetX, 30);
  EXPECT_EQ(eqn.OffsetY, 12);
  EXPECT_FALSE(eqn.FormatEqnSelected);
  model.Paint(canvas, {0, 0, 800, 600}, false, 800);
  // The press lands at the old middle plus the offset, which proves that hits follow the moved
  // equation. One pixel of movement already makes Dragging true, yet the release still counts as a
  // click and selects.
  model.MouseDown({Inside(*eqnRecord).X + 30, Inside(*eqnRecord).Y + 12});
  model.MouseMove({Inside(*eqnRecord).X + 31, Inside(*eqnRecord).Y + 12});
  EXPECT_TRUE(model.Dragging());
  model.MouseUp({Inside(*eqnRecord).X + 31, Inside(*eqnRecord).Y + 12});
  EXPECT_TRUE(eqn.FormatEqnSelected);

  // The Module's header and footer.
  BlockRec& block = test::BlockNamed("m");
  // Records without an equation are the Module's header and footer. Each is dragged once, and the
  // block keeps a separate offset for each of them.
  for (const FormatRec& record : FirstFormatHndl) {
    if (record.theEqn) continue;
    Click(Inside(record), 30, 12);
  }
  EXPECT_EQ(block.HeaderOffsetX, 30);
  EXPECT_EQ(block.FooterOffsetY, 12);

  // A comment: click toggles, drag moves.
  CommentInfoRec* note = nullptr;
  // The list is walked to its end, so note becomes the last comment that is shown in the window.
  for (CommentInfoRec* c = FirstComment; c; c = c->next)
    if (c->ShowinFormat) note = c;
  ASSERT_NE(note, nullptr);
  const FormattedPoint onNote{note->Box.Left + 2, note->Box.Top + 2};
  Click(onNote, 1, 0);
  EXPECT_TRUE(note->FormatSelected);
  // The comment is selected here. The check fails only if IsSelected(true) reports a selection
  // while the equation has none, so a selected comment alone must not count for it.
  EXPECT_FALSE(model.IsSelected(true) && !eqn.FormatEqnSelected);
  Click({onNote.X + 1, onNote.Y}, 30, 12);
  // The click's single pixel was kept as movement: 1 + 30 gives 31 across, and 0 + 12 gives 12
  // down. That is also why the drag starts one pixel to the right of onNote.
  EXPECT_EQ(note->OffsetX, 31);
  EXPECT_EQ(note->OffsetY, 12);

  // A click on nothing clears every selection.
  Click({5000, 5000});
  EXPECT_FALSE(model.IsSelected(false));
}

TEST_F(FormattedWindow, DragOffsetsStopAtTheirSixteenBitLimit) {
  Open({"x = 1"});
  EquationRec& eqn = *MainBlock->FirstEqnHndl;
  // The offset starts 7 below the limit, so the drag of 30 would reach 32790. It has to stop at
  // 32767 rather than wrap to a negative number.
  eqn.OffsetX = 32760;
  const FormattedPoint at = Inside(FirstFormatHndl[0]);
  Click({at.X + 32760, at.Y}, 30, 0);
  EXPECT_EQ(eqn.OffsetX, 32767);
}

TEST_F(FormattedWindow, ThePopupMenuFollowsTheSelectionAndThePlace) {
  Open({"y = 2*x", "x = 3", "$BOOKMARK Zeta", "z = 1", "$BOOKMARK Alpha", "w = 2"});
  const FormatRec first = FirstFormatHndl[0];
  FormattedPopup popup = model.OpenPopup(Inside(first));
  EXPECT_TRUE(popup.jumpEnabled);
  EXPECT_EQ(popup.jumpEquation, first.theEqn);
  // Nothing is selected yet. The jump depends on what lies under the pointer, the picture copy on
  // the selection, and the two calls at (5000, 5000) below separate these conditions.
  EXPECT_FALSE(popup.copyPictureEnabled);
  EXPECT_TRUE(popup.displayComments);
  EXPECT_TRUE(popup.unitsForConstants);
  EXPECT_FALSE(popup.unitsForVariables);
  // Zeta comes first in the text, but the menu lists the bookmarks sorted and in capitals. The
  // second member of each pair is what BookmarkVPos takes to find the place.
  ASSERT_EQ(popup.bookmarks.size(), 2u);
  EXPECT_EQ(popup.bookmarks[0].first, "ALPHA");
  EXPECT_EQ(popup.bookmarks[1].first, "ZETA");
  EXPECT_GT(model.BookmarkVPos(popup.bookmarks[0].second), 0);
  EXPECT_FALSE(model.OpenPopup({5000, 5000}).jumpEnabled);
  first.theEqn->FormatEqnSelected = true;
  EXPECT_TRUE(model.OpenPopup({5000, 5000}).copyPictureEnabled);

  // The jump selects the equation's text.
  model.JumpToEquation(popup.jumpEquation);
  EXPECT_EQ(equations.focused, 1);
  // The selection is a zero-based start and a length within EquationsText, and for this equation
  // the length must be 7.
  EXPECT_EQ(EquationsText.substr(static_cast<size_t>(equations.start),
                                 static_cast<size_t>(equations.length)),
            "y = 2*x");
}

TEST_F(FormattedWindow, SelectAllTakesEquationsAndHeadersButNoComment) {
  Open({"FUNCTION f(a)", "f := 2*a", "END", "\"note\"", "y = f(3)"});
  model.SelectAll(canvas);
  // Records without an equation are skipped here, and the function's header and footer are checked
  // through its UserFunctions entry instead.
  for (const FormatRec& record : FirstFormatHndl) {
    if (record.theEqn) {
      EXPECT_TRUE(record.theEqn->FormatEqnSelected);
    }
  }
  EXPECT_TRUE(UserFunctions[1]->FormatHeaderSelected);
  EXPECT_TRUE(UserFunctions[1]->FormatFooterSelected);
  for (CommentInfoRec* c = FirstComment; c; c = c->next) EXPECT_FALSE(c->FormatSelected);
  const std::string text = model.GetSelectedText();
  EXPECT_NE(text.find("FUNCTION f(a)\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("y = f(3)"), std::string::npos) << text;
  // Taking the text also clears the selection, so a test that wants a second text must select
  // again first.
  EXPECT_FALSE(model.IsSelected(false));
}

TEST_F(FormattedWindow, SelectedTextsAsTheCopiesHandThem) {
  Open({"DUPLICATE i = 1, 10", "a[i] = i", "END", "x = 5 [m] + y[2]", "y[2] = 1"});
  model.SelectAll(canvas);
  std::string text = model.GetSelectedText();
  EXPECT_NE(text.find("    for i=1 to 10"), std::string::npos) << text;
  EXPECT_NE(text.find("x = 5 [m] + y[2]"), std::string::npos) << text;

  // This is a global setting. It is put back at the end of the test, which is always reached from
  // here because the EXPECT between does not return on failure.
  DisplayUnitsForConstants = false;
  model.SelectAll(canvas);
  text = model.GetSelectedText();
  // Only the unit goes: the blanks on both sides of [m] remain, which leaves two before the plus
  // sign, and the subscript in y[2] is not mistaken for a unit.
  EXPECT_NE(text.find("x = 5  + y[2]"), std::string::npos) << text;
  DisplayUnitsForConstants = true;
}

TEST_F(FormattedWindow, AOneLineIfIsCopiedWithEachBranchOnce) {
  Open({"FUNCTION f(a)", "b := 0", "If a > 1 Then b := 2 Else b := 3", "If a > 5 Then b := 4",
        "f := b + 1", "END", "y = f(3)"});
  model.SelectAll(canvas);
  const std::string text = model.GetSelectedText();
  // Counts the places where part starts, moving on by one character after each hit, so overlapping
  // hits would count too.
  const auto count = [&text](const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  // Without an Else, the statement after the If is its Else target and
  // still has to be copied.
  for (const char* line :
       {"If a > 1 Then b := 2 Else b := 3", "If a > 5 Then b := 4", "f := b + 1", "y = f(3)"})
    EXPECT_EQ(count(line), 1u) << line << "\n" << text;
  // A branch copied again on a line of its own would leave the count of the full If line at 1, so
  // the branches are counted by themselves as well.
  for (const char* branch : {"b := 2", "b := 3", "b := 4"})
    EXPECT_EQ(count(branch), 1u) << branch << "\n" << text;
}

TEST_F(FormattedWindow, TheEquationEditorCopyPutsOneEquationInItsBinaryForm) {
  Open({"y = 2*x", "x = 3"});
  FirstFormatHndl[0].theEqn->FormatEqnSelected = true;
  model.CopyForEquationEditor();
  auto& ui = test::FakeUI();
  const auto binary = ui.ClipboardData(EquationPictureClipboardFormat);
  ASSERT_TRUE(binary.has_value());
  const std::vector<std::uint8_t> preamble = MtefPreamble();
  // Guards the comparison below, which would otherwise read past the end of a shorter buffer.
  ASSERT_GE(binary->size(), preamble.size());
  EXPECT_EQ(std::string(binary->begin(), binary->begin() + static_cast<long>(preamble.size())),
            std::string(preamble.begin(), preamble.end()));
  EXPECT_TRUE(ui.ClipboardText().has_value());
  ASSERT_EQ(ui.alerts.size(), 1u);
  EXPECT_EQ(ui.alerts[0].text, GetMessageText(MsgEquationsCopiedForEditor));

  // Dereferencing theEqn without a check works because this text has no function or module, and so
  // no header records.
  for (const FormatRec& record : FirstFormatHndl) record.theEqn->FormatEqnSelected = true;
  model.CopyForEquationEditor();
  // With two equations selected the binary form must be gone, including the one left by the first
  // copy. Only the text remains, and the alert count rises to 2.
  EXPECT_FALSE(ui.ClipboardData(EquationPictureClipboardFormat).has_value());
  EXPECT_TRUE(ui.ClipboardText().has_value());
  EXPECT_EQ(ui.alerts.size(), 2u);
}

}  // namespace
}  // namespace zol
