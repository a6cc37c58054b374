// "Set Variable Units" of the Debug window on an equation of a Function:
// the grid of its variables, captioned with the equation, and OK.
#include "windows/debug/qt/routine_units_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "core/model.h"
#include "core/program_flags.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/solve_text.h"
#include "windows/debug/qt/debug_form.h"

namespace zol {
namespace {

TEST(RoutineUnitsDialog, SetVariableUnitsOnAFunctionsEquation) {
  test::EnsureQtApplication();
  // P reaches F through $COMMON, so its row shows the main program's kPa, while the parameter T
  // starts with no units for the dialog to fill in.
  test::SolveText("FUNCTION F(T)\r\n$COMMON P\r\nF = T*P\r\nEND\r\nP = 2 [kPa]\r\nY = F(3)");
  std::int32_t f = 0;
  // The search starts at index 1 and skips null entries, so f still being 0 afterwards means F was
  // not found.
  for (std::size_t n = 1; n < UserFunctions.size(); ++n)
    if (UserFunctions[n] && UserFunctions[n]->UCName == "F") f = static_cast<std::int32_t>(n);
  ASSERT_GT(f, 0);
  EquationRec* eqn = UserFunctions[f]->FirstEqnHndl;
  while (eqn && eqn->PEqn.find("T*P") == std::string::npos) eqn = eqn->NextEqn;
  ASSERT_NE(nullptr, eqn);

  TDebugForm debug;
  debug.Open(DebugModeType::ChkUnitsMode, MainBlock);
  // What a click on the equation's row leaves for the menu.
  debug.EqnHndl = eqn;
  debug.FuncNo = f;
  bool checked = false;
  // Set up before the menu call because the dialog is modal: its checks and the OK click have to
  // run from this callback. Setting checked first makes later calls return early, so the edit and
  // the click happen once.
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFuncProcUnits*>(&modal);
    if (!dialog || checked) return;
    checked = true;
    EXPECT_EQ(QString::fromStdString(eqn->PEqn), dialog->windowTitle());
    // Rows are F, P and T in that order, so row 2 is the parameter edited below.
    ASSERT_EQ(3, dialog->Grid->rowCount());
    EXPECT_EQ("VARIABLE", dialog->Grid->horizontalHeaderItem(0)->text());
    EXPECT_EQ("P", dialog->Grid->item(1, 0)->text());
    EXPECT_EQ("kPa", dialog->Grid->item(1, 1)->text());
    EXPECT_EQ("T", dialog->Grid->item(2, 0)->text());
    EXPECT_FALSE(dialog->Grid->verticalScrollBar()->isVisible());
    EXPECT_FALSE(dialog->Grid->item(0, 0)->flags() & Qt::ItemIsSelectable);
    dialog->Grid->item(2, 1)->setText("K");
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "routine-units"));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  // Starts as true so that the false expected afterwards shows that OK stored a change, here T
  // going from blank to K.
  DocumentSaved = true;
  debug.SetVariableUnits1Click();
  // Without this, a dialog that never opened would skip the callback's checks unnoticed.
  ASSERT_TRUE(checked);
  EXPECT_FALSE(DocumentSaved);
  const ParRec* t = UserFunctions[f]->FirstParHndl;
  while (t && t->Name != "T") t = t->next;
  ASSERT_NE(nullptr, t);
  EXPECT_EQ("K", t->Units);
}

}  // namespace
}  // namespace zol
