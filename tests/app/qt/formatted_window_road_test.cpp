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

Extended Value(const char* name) {
  CurrentBlock = MainBlock;
  return MainBlock->Variable[FindVariable(name)]->Value;
}

TEST_F(FormattedRoad, CtrlFShowsTheCompiledModelAndKeepsTheSolution) {
  SetText("x^2 = 9\ny = x + 1\n");
  main->Menu().solve->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(SolveSucceeded);
  const Extended x = Value("x"), y = Value("y");
  equations->SetCaret(static_cast<std::int32_t>(EquationsText.find("y =")) + 1);
  test::RecordedMacroLines recorded;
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
  form->Canvas->verticalScrollBar()->setValue(0);
  form->Canvas->viewport()->repaint();
  QTest::qWait(150);
  ASSERT_FALSE(FirstFormatHndl.empty());
  const FormatRec first = FirstFormatHndl[0];
  const QPoint at((first.theBox.Left + first.theBox.Right) / 2,
                  (first.theBox.Top + first.theBox.Bottom) / 2);
  QTest::mouseClick(form->Canvas->viewport(), Qt::LeftButton, {}, at);
  form->PreparePopup(at);
  test::SaveScreenshot(*form, "formatted-new-user");
  form->CopyasLaTeX1->trigger();
  const std::string latex = test::FakeUI().ClipboardText().value_or("");
  EXPECT_NE(latex.find("\\dot {Q}"), std::string::npos) << latex;

  // Put at the end of the Equations text, as a paste inserts plain text.
  equations->ShowInFront();
  QApplication::processEvents();
  WindowOf<EquationsWindow>().SetCaret(static_cast<std::int32_t>(EquationsText.size()));
  WindowOf<EquationsWindow>().InsertAtCaret(latex);
  EXPECT_NE(EquationsText.find("\\dot {Q}"), std::string::npos);
}

}  // namespace
}  // namespace zol
