// The Debug window reached through the program: the degrees-of-freedom
// question of Solve, Check Units (F8) and a solve that leaves an equation
// constrained; clicks on the window move the Equations window's selection.
#include <QMdiArea>
#include <QScrollBar>
#include <QTest>

#include "core/equations_text.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/ticks.h"
#include "core/variable_lookup.h"
#include "core/windows/debug_window.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "windows/debug/qt/debug_form.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/residuals/qt/residual_form.h"

namespace zol {
namespace {

class DebugWindowRoad : public test::WindowedEquations {
 protected:
  void TearDown() override {
    SetUserInterface(test::CurrentFakeUI);
    WindowedProgram::TearDown();
  }
  void Press(Qt::Key key) { QTest::keyClick(equations->Editor, key); }
  // The Debug window in slot 10, or null.
  TDebugForm* Debug() {
    if (WindowTable[DebugWindowSlot] == nullptr) return nullptr;
    for (QMdiSubWindow* window : main->ClientArea().subWindowList())
      if (auto* form = dynamic_cast<TDebugForm*>(window)) return form;
    return nullptr;
  }
  // A click on a row of the listing, as long after the activation as asked.
  void ClickRow(TDebugForm& form, int row, std::uint32_t msAfterActivation) {
    main->ClientArea().setActiveSubWindow(&form);
    form.ActivateTime = TickCount() - msAfterActivation;
    const int y = row * form.Listing.LineHeight + 2 - form.Canvas->verticalScrollBar()->value();
    QTest::mouseClick(form.Canvas->viewport(), Qt::LeftButton, {}, QPoint(12, y));
  }
  std::string Selected() { return equations->Editor->textCursor().selectedText().toStdString(); }
  std::vector<RecordingUserInterface::Alert>& Alerts() { return test::FakeUI().alerts; }
};

TEST_F(DebugWindowRoad, MissingEquationOpensTheDebugListing) {
  SetText("x+y=3\n");
  test::FakeUI().answers.push_back(mrYes);
  Press(Qt::Key_F2);
  ASSERT_FALSE(Alerts().empty());
  const std::string question = Alerts()[0].text;
  EXPECT_EQ(" Show Debug information?",
            question.substr(question.size() - std::string(" Show Debug information?").size()));
  TDebugForm* form = Debug();
  ASSERT_NE(nullptr, form);
  EXPECT_EQ(DebugModeType::DebugMode, form->Listing.Mode);
  EXPECT_EQ(MainBlock, DebugWindowBlock);
  EXPECT_EQ(QStringLiteral("Debug"), form->windowTitle());
  QApplication::processEvents();
  EXPECT_EQ(form, FrontWindow);
  test::SaveScreenshot(*form, "debug-window");

  // The once-only list names x and y; a click on x selects it in the text,
  // but not the click that activates the window.
  const DebugListing& listing = form->Listing;
  const int xRow = listing.VP_OnceStart;
  ASSERT_EQ("x", listing.RowText(xRow));
  equations->Editor->moveCursor(QTextCursor::End);
  ClickRow(*form, xRow, 20);
  EXPECT_EQ("", Selected());
  ClickRow(*form, xRow, 1000);
  EXPECT_EQ(DebugHit::JumpToVariable, form->LastHit.What);
  EXPECT_EQ("x", Selected());
  EXPECT_EQ(0, equations->Editor->textCursor().selectionStart());

  // An edit of the text releases the window, which drops the compiled model.
  main->ClientArea().setActiveSubWindow(equations);
  equations->Editor->setFocus();
  equations->Editor->moveCursor(QTextCursor::End);
  QTest::keyClick(equations->Editor, Qt::Key_A);
  EXPECT_EQ(nullptr, WindowTable[DebugWindowSlot]);
  EXPECT_EQ(nullptr, MainBlock->FirstEqnHndl.get());
}

TEST_F(DebugWindowRoad, RedundantEquationRowsSelectTheirLines) {
  SetText("x+y=3\nx-y=1\nX+Y=3\n");
  test::FakeUI().answers.push_back(mrYes);
  Press(Qt::Key_F2);
  TDebugForm* form = Debug();
  ASSERT_NE(nullptr, form);
  QApplication::processEvents();
  ASSERT_EQ("X+Y=3", form->Listing.RowText(3));
  ClickRow(*form, 3, 1000);
  EXPECT_EQ("X+Y=3\u2029", Selected());  // the whole line with its break
  // The Residuals link shows the Residuals window.
  const TRect link = form->Listing.ResidualRect;
  main->ClientArea().setActiveSubWindow(form);
  form->ActivateTime = TickCount() - 1000;
  QTest::mouseClick(form->Canvas->viewport(), Qt::LeftButton, {},
                    QPoint(link.Left + 2, link.Top + 2));
  EXPECT_EQ(DebugHit::ShowResiduals, form->LastHit.What);
  EXPECT_TRUE(main->FormInSlot(ResidualsWindowSlot)->IsVisible);
}

TEST_F(DebugWindowRoad, CheckUnitsListsTheProblemsAndDisablesChecking) {
  SetText("y = 2\nx = y + 3\n");
  Press(Qt::Key_F2);
  ASSERT_TRUE(SolveSucceeded);
  for (const char* name : {"x", "y"}) {
    CurrentBlock = MainBlock;
    MainBlock->Variable[FindVariable(name)]->Units = "m";
  }
  Press(Qt::Key_F8);
  TDebugForm* form = Debug();
  ASSERT_NE(nullptr, form);
  EXPECT_EQ(DebugModeType::ChkUnitsMode, form->Listing.Mode);
  EXPECT_EQ(QStringLiteral("Check Units"), form->windowTitle());
  QApplication::processEvents();
  test::SaveScreenshot(*form, "check-units-window");
  const std::vector<std::string> rows = form->Listing.RowTexts();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_NE(std::string::npos, rows[1].find("y+3")) << rows[1];
  EXPECT_EQ("The dimensions of y [m] and 3 [dim] are inconsistent.", rows[2]);

  // The equation's pop-up menu: "Disable Unit Checking".
  ClickRow(*form, 1, 1000);
  ASSERT_EQ(DebugHit::EquationMenu, form->LastHit.What);
  EquationRec* eqn = form->EqnHndl;
  ASSERT_NE(nullptr, eqn);
  // The Variable Information dialog sets the units of a main-program equation.
  EXPECT_TRUE(form->SetVariableUnits1->isEnabled());
  form->UnitCheckPopUp->hide();
  UncheckedEquations.clear();
  form->Dontcheckthisequation1->trigger();
  EXPECT_FALSE(eqn->DoCheckUnits);
  EXPECT_EQ(1u, UncheckedEquations.size());
  // "Jump to Equations Window" selects the equation's text.
  form->JumptoEquationsWindow1->trigger();
  EXPECT_EQ("x = y + 3", Selected());
  // Releasing the unit-check window keeps the compiled model.
  WindowOf<DebugWindow>().Hide();
  EXPECT_EQ(nullptr, WindowTable[DebugWindowSlot]);
  EXPECT_NE(nullptr, MainBlock->FirstEqnHndl.get());
}

TEST_F(DebugWindowRoad, ConstrainedSolveOffersTheConstrainedListing) {
  // x may not go above 2, so the pair cannot be met.
  SetText("x + y = 1\nx - y = 5\n");
  QTest::keyClick(equations->Editor, Qt::Key_K, Qt::ControlModifier);
  CurrentBlock = MainBlock;
  VariableRec& x = *MainBlock->Variable[FindVariable("x")];
  x.Upper = 2;
  x.Guess = 1;
  test::FakeUI().answers.push_back(mrYes);
  Press(Qt::Key_F2);
  TDebugForm* form = Debug();
  ASSERT_NE(nullptr, form);
  EXPECT_EQ(DebugModeType::ConstrainedMode, form->Listing.Mode);
  EXPECT_EQ(QStringLiteral("Constrained Variable Information"), form->windowTitle());
  QApplication::processEvents();
  // The equations left with a residual; the first one's pop-up menu.
  const std::vector<std::string> rows = form->Listing.RowTexts();
  const auto head = std::find(rows.begin(), rows.end(), "CONSTRAINED EQUATIONS");
  ASSERT_NE(rows.end(), head);
  const int row = static_cast<int>(head - rows.begin()) + 1;
  ClickRow(*form, row, 1000);
  ASSERT_EQ(DebugHit::EquationMenu, form->LastHit.What);
  form->ConstrainedPopup->hide();
  const EquationRec& eqn = *form->EqnHndl;
  EXPECT_EQ(row, eqn.ExtraER);
  form->JumptoResidualsWindow1->trigger();
  auto* residuals = static_cast<TResidualForm*>(main->FormInSlot(ResidualsWindowSlot));
  EXPECT_TRUE(residuals->IsVisible);
  EXPECT_EQ(eqn.ResPVPos, residuals->ResDisplay->textCursor().blockNumber());
  EXPECT_TRUE(residuals->ResDisplay->textCursor().hasSelection());
  form->MenuItem1->trigger();
  EXPECT_EQ("x + y = 1", Selected());  // its characters in the text
}

}  // namespace
}  // namespace zol
