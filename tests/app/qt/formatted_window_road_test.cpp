// The Formatted Equations window as a user meets it: Ctrl+F after a solve
// shows it without disturbing the Solution, and its LaTeX copy pastes into
// the Equations window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "app/qt/main_window.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "core/variable_lookup.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/recorded_macro_lines.h"
#include "windows/formatted/qt/formatted_form.h"

namespace zol {
namespace {

using FormattedRoad = test::WindowedEquations;

// CurrentBlock is pointed at MainBlock first, because the index found is used on MainBlock's own
// variable table.
Extended Value(const char* name) {
  CurrentBlock = MainBlock;
  return MainBlock->Variable[FindVariable(name)]->Value;
}

TEST_F(FormattedRoad, CtrlFShowsTheCompiledModelAndKeepsTheSolution) {
  SetText("x^2 = 9\ny = x + 1\n");
  main->Menu().solve->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(SolveSucceeded);
  // x^2 = 9 has two roots, so the later checks compare with the values read here rather than with
  // a fixed 3. Exact equality is meant: the values must be left alone, not solved again.
  const Extended x = Value("x"), y = Value("y");
  // find counts from 0; the + 1 makes it a position counted from 1.
  equations->SetCaret(static_cast<std::int32_t>(EquationsText.find("y =")) + 1);
  test::RecordedMacroLines recorded;
  // Recording is on only around the key press, so the list holds what Ctrl+F itself wrote and
  // nothing from the solve.
  MacroRecording = true;
  QTest::keyClick(main.get(), Qt::Key_F, Qt::ControlModifier);
  QApplication::processEvents();
  MacroRecording = false;
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{"ShowWindow Formatted"}));
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_EQ(Value("x"), x);
  EXPECT_EQ(Value("y"), y);
  auto* form = dynamic_cast<TFormattedForm*>(main->FormInSlot(FormattedEquationsSlot));
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->IsVisible);
  EXPECT_EQ(FrontWindow, form);
  // An empty undo ring shows that opening the window made no edit to the equations.
  EXPECT_FALSE(equations->Ring.CanUndo());
}

TEST_F(FormattedRoad, ANewUserCopiesAnEquationAsLatex) {
  for (const char* line : {"Q_dot = m_dot*c_p*(T_out - T_in)", "T_out = 350 [K]", "T_in = 300",
                           "m_dot = 2", "c_p = 4.18"}) {
    QTest::keyClicks(equations->Editor, QString::fromLatin1(line));
    QTest::keyClick(equations->Editor, Qt::Key_Return);
  }
  QTest::keyClick(main.get(), Qt::Key_F, Qt::ControlModifier);
  QApplication::processEvents();
  auto* form = dynamic_cast<TFormattedForm*>(main->FormInSlot(FormattedEquationsSlot));
  ASSERT_NE(form, nullptr);
  // The boxes are in document coordinates. Only with the scroll bar at 0 do they match the
  // viewport points used for the click.
  form->Canvas->verticalScrollBar()->setValue(0);
  // repaint paints at once, unlike update, so the layout records can be read afterwards.
  form->Canvas->viewport()->repaint();
  QTest::qWait(150);
  ASSERT_FALSE(FirstFormatHndl.empty());
  const FormatRec first = FirstFormatHndl[0];
  // The middle of the first equation's box: a box from 10 to 110 across is clicked at (10 + 110) /
  // 2 = 60.
  const QPoint at((first.theBox.Left + first.theBox.Right) / 2,
                  (first.theBox.Top + first.theBox.Bottom) / 2);
  QTest::mouseClick(form->Canvas->viewport(), Qt::LeftButton, {}, at);
  // The popup is prepared at the clicked point, so the copy command acts on that equation without
  // a real context menu, which would wait for the user.
  form->PreparePopup(at);
  test::SaveScreenshot(*form, "formatted-new-user");
  form->CopyasLaTeX1->trigger();
  // An empty clipboard becomes an empty string, so the check below fails with a message instead of
  // reading a missing value.
  const std::string latex = test::FakeUI().ClipboardText().value_or("");
  EXPECT_NE(latex.find("\\dot {Q}"), std::string::npos) << latex;

  // Pasted at the end of the Equations text through the Edit menu.
  equations->ShowInFront();
  QApplication::processEvents();
  equations->Editor->setFocus();
  QTest::keyClick(equations->Editor, Qt::Key_End, Qt::ControlModifier);
  // The Edit menu opened, as the user's click opens it, and its Paste chosen.
  emit main->Menu().edit->aboutToShow();
  ASSERT_TRUE(main->Menu().paste->isEnabled());
  main->Menu().paste->trigger();
  QApplication::processEvents();
  // This check has to stand beside the next one: a failed find returns npos, the largest size_t,
  // which would pass as "greater than" on its own.
  EXPECT_NE(EquationsText.find("\\dot {Q}"), std::string::npos);
  EXPECT_GT(EquationsText.find("\\dot {Q}"), EquationsText.find("c_p = 4.18"));
}

TEST_F(FormattedRoad, CtrlFScrollsToTheEquationAtTheCaret) {
  std::string text;
  // Eighty equations are meant to overfill the window, so the seventieth comes into view only by
  // scrolling.
  for (int k = 1; k <= 80; ++k) text += "x_" + std::to_string(k) + " = " + std::to_string(k) + "\n";
  SetText(text);
  equations->SetCaret(static_cast<std::int32_t>(EquationsText.find("x_70 =")) + 1);
  QTest::keyClick(main.get(), Qt::Key_F, Qt::ControlModifier);
  QApplication::processEvents();
  auto* form = dynamic_cast<TFormattedForm*>(main->FormInSlot(FormattedEquationsSlot));
  ASSERT_NE(form, nullptr);
  form->Canvas->viewport()->repaint();
  const int top = form->Canvas->verticalScrollBar()->value();
  EXPECT_GT(top, 0);
  const FormatRec* seventieth = nullptr;
  // The equation is typed as "x_70 = 70" but searched without spaces, since PEqn holds it that
  // way. The pointer leads into FirstFormatHndl and is good only while that list is unchanged.
  for (const FormatRec& record : FirstFormatHndl)
    if (record.theEqn && record.theEqn->PEqn.find("x_70=") != std::string::npos)
      seventieth = &record;
  ASSERT_NE(seventieth, nullptr);
  // The two checks ask for overlap with the visible part, not for full view. With top at 900 and a
  // viewport of 400, a box from 1290 to 1310 passes though its lower edge is cut off.
  EXPECT_GE(seventieth->theBox.Bottom, top);
  EXPECT_LE(seventieth->theBox.Top, top + form->Canvas->viewport()->height());
}

TEST_F(FormattedRoad, ALayoutErrorClosesTheWindowAndShowsTheEquations) {
  SetText("a = 1\nb = 2\nc = 3\n");
  QTest::keyClick(main.get(), Qt::Key_F, Qt::ControlModifier);
  QApplication::processEvents();
  auto* form = dynamic_cast<TFormattedForm*>(main->FormInSlot(FormattedEquationsSlot));
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->IsVisible);
  // The third equation's code is damaged.
  EquationRec* third = MainBlock->FirstEqnHndl->NextEqn->NextEqn;
  // Only the compiled code of c = 3 is replaced; its text and the two equations before it stay
  // whole, so the failure comes from laying out this one.
  third->PolArray.assign(4, 0);
  third->PolArray[0] = 199;
  third->NPols = 1;
  // Alerts are counted beforehand, so an earlier one cannot pass for the layout error.
  const size_t alerts = test::FakeUI().alerts.size();
  form->Model.MaxVPos = 0;
  form->Canvas->viewport()->repaint();
  // Closed once the paint is over.
  EXPECT_TRUE(form->IsVisible);
  // The close waits in the event queue, because hiding the form in the middle of its own paint
  // would pull it away from under the painter. This pass carries it out.
  QApplication::processEvents();
  EXPECT_FALSE(form->IsVisible);
  EXPECT_GT(test::FakeUI().alerts.size(), alerts);
  EXPECT_EQ(FrontWindow, equations);
}

}  // namespace
}  // namespace zol
