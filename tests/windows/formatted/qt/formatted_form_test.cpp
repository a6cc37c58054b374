// The Formatted Equations window driven offscreen: painting, scrolling,
// clicks and drags, the pop-up menu and the copies.
#include "windows/formatted/qt/formatted_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPainter>
#include <QTest>

#include "compiler/comments.h"
#include "core/bookmarks.h"
#include "core/clipboard_formats.h"
#include "core/distributable_switches.h"
#include "core/equation_fonts.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "core/windows/equations_window.h"
#include "windows/formatted/qt/formatted_painter.h"
#include "tests/support/fake_property_family.h"
#include "tests/support/fixture.h"
#include "tests/support/golden_image.h"
#include "tests/support/qt_application.h"
#include "tests/support/solve_text.h"
#include "tests/support/units_table.h"

namespace zol {
namespace {

// Drives the real form with Qt mouse and key events, while the clipboard is the fake user
// interface's list, which Types and Data read back. Tests call Open first, since clicks need a
// painted window with current boxes.
class FormattedForm : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    test::LoadShippedUnitsTable();
  }
  void Open(const std::vector<std::string>& lines) {
    test::CheckLines(lines);
    ASSERT_EQ(ErrorState, 0);
    // A fixed size keeps the layout and scroll ranges repeatable. Pending events are then handled
    // and the viewport is repainted at once, so the boxes are ready before a test uses them.
    form.resize(640, 420);
    WindowOf<FormattedEquationsWindow>().ShowFocus();
    QApplication::processEvents();
    form.Canvas->viewport()->repaint();
    // Clicks within 100 ms of the activation are ignored.
    QTest::qWait(150);
  }
  // Boxes are in the coordinates of the whole drawing, mouse events in those of the viewport, so
  // the scroll positions are subtracted. A box from 100 to 200 with the bar at 40 is hit at 150 -
  // 40 = 110.
  QPoint Middle(const FormatRec& record, int dx = 0, int dy = 0) const {
    return {(record.theBox.Left + record.theBox.Right) / 2 + dx -
                form.Canvas->horizontalScrollBar()->value(),
            (record.theBox.Top + record.theBox.Bottom) / 2 + dy -
                form.Canvas->verticalScrollBar()->value()};
  }
  // The move event is built by hand so that it reports the left button as held while no button
  // caused the event. The repaint at the end makes the new offsets take effect on screen before
  // the next step.
  void Drag(QPoint from, QPoint to) {
    QWidget* viewport = form.Canvas->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    viewport->repaint();
  }
  // The order of clipboardData is kept, so the tests check the sequence of the formats as well as
  // their presence.
  std::vector<std::string> Types() const {
    std::vector<std::string> types;
    for (const auto& [type, bytes] : test::FakeUI().clipboardData) types.push_back(type);
    return types;
  }
  // A missing type gives an empty string, in which no text is ever found. A check that something
  // is absent therefore means little unless another check shows that the data is there.
  std::string Data(const std::string& type) const {
    for (const auto& [t, bytes] : test::FakeUI().clipboardData)
      if (t == type) return bytes;
    return {};
  }

  // The application exists before the window is made.
  struct Application {
    Application() { test::EnsureQtApplication(); }
  } application_;
  // Members are built in the order of their declaration and before SetUp runs, so the form has to
  // stay below application_: Qt aborts when a widget is made without a QApplication.
  TFormattedForm form;
};

TEST_F(FormattedForm, SelectsDragsAndOffersItsMenu) {
  Open({"MODULE m(a : b)", "b = 2*a", "END", "\"the note\"", "CALL m(1 : z)", "y = 2*x",
        "x = 3 [m]", "$BOOKMARK Zeta", "w = x^2/(1 + x)", "$BOOKMARK Alpha", "v = sqrt(w)"});
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Formatted Equations"));
  EXPECT_EQ(form.Tag(), FormattedEquationsSlot + 1);
  EXPECT_EQ(form.Tag(), 5);
  EXPECT_EQ(TFormattedForm::HelpContext, 10);
  ASSERT_GE(FirstFormatHndl.size(), 6u);

  // The search text is written without blanks, as PEqn holds it. The first match wins, and null
  // means that no equation contains the text.
  const auto recordOf = [](const char* text) -> EquationRec* {
    for (const FormatRec& record : FirstFormatHndl)
      if (record.theEqn && test::JoinLines({record.theEqn->PEqn}).find(text) != std::string::npos)
        return record.theEqn;
    return nullptr;
  };
  // Returns a copy of the record as it stands at the time of the call, or an empty record if the
  // equation has none.
  const auto boxOf = [](const EquationRec* eqn) {
    for (const FormatRec& record : FirstFormatHndl)
      if (record.theEqn == eqn) return record;
    return FormatRec{};
  };
  EquationRec* y = recordOf("y=2*x");
  ASSERT_NE(y, nullptr);

  // A click selects, a drag of (30, 12) moves.
  QTest::mouseClick(form.Canvas->viewport(), Qt::LeftButton, {}, Middle(boxOf(y)));
  EXPECT_TRUE(y->FormatEqnSelected);
  // Both ends of the drag are computed from this one copy, so their distance is exactly (30, 12).
  const FormatRec before = boxOf(y);
  Drag(Middle(before), Middle(before, 30, 12));
  EXPECT_EQ(y->OffsetX, 30);
  EXPECT_EQ(y->OffsetY, 12);

  // A comment dragged.
  CommentInfoRec* note = nullptr;
  // The last comment shown in the window is taken.
  for (CommentInfoRec* c = FirstComment; c; c = c->next)
    if (c->ShowinFormat) note = c;
  ASSERT_NE(note, nullptr);
  const QPoint onNote(note->Box.Left + 3,
                      note->Box.Top + 3 - form.Canvas->verticalScrollBar()->value());
  Drag(onNote, onNote + QPoint(40, 6));
  EXPECT_EQ(note->OffsetX, 40);
  EXPECT_EQ(note->OffsetY, 6);
  test::SaveScreenshot(form, "formatted-equations");

  // The pop-up menu over an equation.
  form.PreparePopup(Middle(boxOf(recordOf("sqrt"))));
  std::vector<std::string> captions;
  // Separators have no useful caption and are written as "-", so one comparison covers the
  // grouping and the order of the entries too.
  for (QAction* action : form.PopupMenu1->actions())
    captions.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Jump to Equation Window", "-", "Display Comments",
                                      "Display Units for Constants", "Display Units for Variables",
                                      "-", "Copy as ZOL picture", "Copy as LaTeX",
                                      "Copy as MathType", "-", "ALPHA", "ZETA"}));
  EXPECT_TRUE(form.JumptoEquationWindow1->isEnabled());
  EXPECT_TRUE(form.CopyPic->isEnabled());  // y stays selected
  EXPECT_TRUE(form.DisplayComments1->isChecked());
  EXPECT_FALSE(form.DisplayUnitsforVariables1->isChecked());
  form.PopupMenu1->adjustSize();
  test::SaveScreenshot(*form.PopupMenu1, "formatted-menu");
  // This point lies on no equation. The count of 12 is the same as in the list above, so preparing
  // the menu again replaces the bookmark entries instead of adding them a second time.
  form.PreparePopup({5, 400});
  EXPECT_FALSE(form.JumptoEquationWindow1->isEnabled());
  EXPECT_EQ(form.PopupMenu1->actions().size(), 12);

  // A bookmark scrolls to its place.
  form.resize(640, 120);
  QApplication::processEvents();
  form.Canvas->viewport()->repaint();
  // Entry 11 is the last one. ZETA comes last in the sorted menu but is entry 0 of BookMarkList,
  // because it stands first in the text.
  form.PopupMenu1->actions()[11]->trigger();  // "ZETA"
  // A scroll bar cuts its value off at its maximum, so a bookmark near the end cannot come to the
  // top and the expected value is limited in the same way.
  EXPECT_EQ(form.Canvas->verticalScrollBar()->value(),
            std::min(form.Model.BookmarkVPos(BookMarkList[0].LineNo),
                     form.Canvas->verticalScrollBar()->maximum()));

  // Keys scroll by the equation line height.
  QScrollBar* v = form.Canvas->verticalScrollBar();
  QTest::keyClick(form.Canvas, Qt::Key_Home);
  EXPECT_EQ(v->value(), 0);
  QTest::keyClick(form.Canvas, Qt::Key_Down);
  // One step is at least 1 even if the line height is 0, and it stops at the maximum when less
  // than a line is left.
  EXPECT_EQ(v->value(), std::min(std::max(EquationLineHeight, 1), v->maximum()));
  QTest::keyClick(form.Canvas, Qt::Key_End);
  EXPECT_EQ(v->value(), v->maximum());

  // Select All takes equations and headers, no comment; Copy follows it.
  EXPECT_TRUE(form.Model.IsSelected(false));
  // y is still selected from the first click. Clearing it makes sure that the flags checked below
  // were set by Select All.
  form.Model.UnselectAll();
  EXPECT_FALSE(form.Model.IsSelected(false));
  WindowOf<FormattedEquationsWindow>().Edit(EditCommand::SelectAll);
  EXPECT_TRUE(WindowOf<FormattedEquationsWindow>().EditState().selection);
  EXPECT_TRUE(y->FormatEqnSelected);
  EXPECT_TRUE(test::BlockNamed("m").FormatHeaderSelected);
  EXPECT_FALSE(note->FormatSelected);
}

TEST_F(FormattedForm, ClicksRightAfterActivationAndTheCloseBox) {
  Open({"y = 2*x", "x = 3"});
  // Open has already waited out the 100 ms, so the window is activated afresh and clicked without
  // a wait. The click must leave the equation unselected.
  form.Model.Activate();
  WindowOf<FormattedEquationsWindow>().ShowFocus();
  QTest::mouseClick(form.Canvas->viewport(), Qt::LeftButton, {}, Middle(FirstFormatHndl[0]));
  EXPECT_FALSE(FirstFormatHndl[0].theEqn->FormatEqnSelected);
  form.close();
  EXPECT_FALSE(form.IsVisible);
  // The window stays in its slot, hidden.
  EXPECT_NE(WindowTable[FormattedEquationsSlot], nullptr);
}

// In a distributable program the right button offers the menu only for a
// model that shows its equations.
TEST_F(FormattedForm, RightButtonOffersNoMenuWhenTheEquationsAreHidden) {
  Open({"y = 2*x", "x = 3"});
  DistributableMode = true;
  for (const std::uint8_t shown : {0, 1}) {
    // Each pass starts from the default rows, so the two passes differ only in whether the
    // equations are visible: with 0 the right button opens nothing, with 1 it opens the menu.
    SwitchRows rows = DefaultSwitchRows;
    rows[static_cast<int>(SwitchRow::EquationsVisible)] = shown;
    SetModelSwitches(1, rows);
    QTest::mouseClick(form.Canvas->viewport(), Qt::RightButton, {}, Middle(FirstFormatHndl[0]));
    EXPECT_EQ(form.PopupMenu1->isVisible(), shown == 1);
    // Closes the menu, so that it is not still open when the form is destroyed.
    form.PopupMenu1->hide();
  }
}

TEST_F(FormattedForm, CopiesOneEquationAsPicturesAndSeveralAsADocument) {
  Open({"FUNCTION f(a) {the header}", "f := 2*a", "END", "MODULE m(c : d)", "d = 3*c", "END",
        "CALL m(1 : z)", "y = f(x) + z", "x = 3"});
  auto& ui = test::FakeUI();
  EquationRec* y = nullptr;
  // Takes the first equation that belongs to neither a function nor a module. Without the test on
  // y, the last such equation would be taken.
  for (const FormatRec& record : FirstFormatHndl)
    if (record.theEqn && record.FuncNo == 0 && record.BlockNo == 0 && !y) y = record.theEqn;
  ASSERT_NE(y, nullptr);
  y->FormatEqnSelected = true;
  // Empties the clipboard so that Types lists only what the next copy puts there.
  ui.EmptyClipboard();
  WindowOf<FormattedEquationsWindow>().Edit(EditCommand::Copy);
  EXPECT_EQ(Types(), (std::vector<std::string>{MetafileClipboardFormat, SvgClipboardFormat,
                                               BitmapClipboardFormat}));
  // An enhanced metafile carries its signature at byte 40, after the type and size of 4 bytes each
  // and two rectangles of 16 bytes each.
  EXPECT_EQ(Data(MetafileClipboardFormat).substr(40, 4), " EMF");
  // The copy ends by clearing the selection, so a second copy needs a new one.
  EXPECT_FALSE(y->FormatEqnSelected);

  // Two equations, or a header: the document.
  WindowOf<FormattedEquationsWindow>().Edit(EditCommand::SelectAll);
  ui.EmptyClipboard();
  form.CopytoClip();
  EXPECT_EQ(Types(), (std::vector<std::string>{RtfClipboardFormat, HtmlClipboardFormat,
                                               TextClipboardFormat}));
  const std::string rtf = Data(RtfClipboardFormat);
  size_t pictures = 0;
  // Counts the picture groups in the RTF text. At least two are expected, since several equations
  // are selected.
  for (size_t at = rtf.find("\\pict"); at != std::string::npos; at = rtf.find("\\pict", at + 1))
    ++pictures;
  EXPECT_GE(pictures, 2u);
  // The blank after the parenthesis is the one that stood before the comment: the header keeps it,
  // while the comment itself is left out. This find also proves that the text is not empty, which
  // the next check relies on.
  EXPECT_NE(Data(TextClipboardFormat).find("FUNCTION f(a) "), std::string::npos);
  EXPECT_EQ(Data(TextClipboardFormat).find("the header"), std::string::npos);
  // Closing lines carry the routine's or block's name and a blank line.
  EXPECT_NE(Data(TextClipboardFormat).find("End f\r\n\r\n"), std::string::npos);
  EXPECT_NE(Data(TextClipboardFormat).find("end m\r\n\r\n"), std::string::npos);
  EXPECT_NE(rtf.find("End f"), std::string::npos);
  EXPECT_FALSE(form.Model.IsSelected(false));
}

// Each equation drawn alone in picture mode with the fonts of the set-up,
// compared with its golden picture within the plots' tolerance.
TEST(FormattedGolden, EquationsLookAsTheyDid) {
  test::EnsureQtApplication();
  test::LoadShippedUnitsTable();
  test::InstallFakeFluid(1);
  // The name serves three purposes: it labels a failure, names the saved screenshot and selects
  // the golden picture.
  const struct {
    const char* name;
    const char* equation;
  } cases[] = {
      {"formatted-fraction-root", "y = sqrt((a + b)/(c - d))"},
      {"formatted-sum", "s = sum(x[i]^2, i=1, 10)"},
      {"formatted-integral", "z = integral(t^2, t, 0, 1)"},
      {"formatted-property", "h = enthalpy(Steam, T=300, P=100)"},
      {"formatted-greek", "alpha_dot = DELTA*omega_2 + theta_bar"},
      // A Greek letter followed by an accented letter on the baseline.
      {"formatted-greek-accent", "y = DELTAT_bar + DELTAT"},
      {"formatted-exponent", "q = 1.5E-07 [W]*k"},
  };
  // An equation that does not check ends the whole test, because ASSERT_EQ returns from it. A
  // picture that differs is only reported, and the remaining cases still run.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::CheckLines({c.equation});
    ASSERT_EQ(ErrorState, 0);
    FormattedWindowModel model;
    QImage image(360, 90, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled with white before anything is drawn.
    image.fill(Qt::white);
    {
      // The inner block ends the painter before the image is read below. The canvas is declared
      // after the painter it uses and is therefore destroyed before it.
      QPainter painter(&image);
      PainterFormattedCanvas canvas(painter);
      model.DrawWhole(canvas, DrawTarget::Picture);
    }
    // Anything drawn at 360 or beyond would be cut off at the image's right edge, and the
    // comparison would then cover only part of the equation.
    EXPECT_LT(model.MaxXPos, 360);
    // The picture is saved before it is compared, so it is there to look at when the comparison
    // fails.
    test::SaveScreenshot(image, c.name);
    EXPECT_TRUE(test::MatchesGolden(image, c.name, 0.005, 48));
  }
}

}  // namespace
}  // namespace zol
