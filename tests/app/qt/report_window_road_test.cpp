// The Report window as a user meets it: opened from the Windows menu over a
// model, a typed text with a live field that F2 brings up to date, a save
// and a reopen that keep it, and an export read back into an empty report.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iterator>

#include "app/qt/main_window.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "core/qt/rich_text_edit.h"
#include "core/windows/window_slots.h"
#include "files/document_reader.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/qt_application.h"
#include "windows/diagram/qt/insert_variable_dialog.h"
#include "windows/report/qt/report_form.h"
#include "windows/report/report_model.h"

namespace zol {
namespace {

std::string CorpusText(const std::string& name) {
  std::ifstream in(std::string(ZOL_SOURCE_DIR) + "/tests/models/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the report shows: its text without the hidden marks.
std::string Shown(TReportForm& form) {
  return PlainText(WithoutFieldMarks(form.Model().Document()));
}

class ReportRoad : public test::WindowedEquations {
 protected:
  TReportForm& ReportInFront() {
    main->Menu().reportWindow->trigger();
    QApplication::processEvents();
    auto* form = dynamic_cast<TReportForm*>(main->FormInSlot(ReportWindowSlot));
    EXPECT_NE(form, nullptr);
    EXPECT_TRUE(form->IsVisible);
    return *form;
  }
  void Open(const std::string& path) {
    ASSERT_TRUE(OpenModelFile(false, path));
    QTest::qWait(20);
    main->Idle();
  }
};

// report_fields.zol: P = 14.696*6.894757 in kPa, 101.325 kPa by python3.
TEST_F(ReportRoad, ANewUserWritesALiveReportThatSurvivesASave) {
  const std::string path = root.Write("report.zol", CorpusText("report_fields.zol"));
  Open(path);
  // Solved once, so that the Insert Variable dialog lists the variables.
  main->Menu().solve->trigger();
  QApplication::processEvents();
  TReportForm& form = ReportInFront();
  form.Editor->selectAll();
  QTest::keyClick(form.Editor, Qt::Key_Delete);
  QTest::keyClicks(form.Editor, "Pressure: ");
  QTimer::singleShot(0, [] {
    auto* dialog = dynamic_cast<TInsertVarintoRTFDlgForm*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const auto found = dialog->VarList()->findItems("P", Qt::MatchStartsWith);
    ASSERT_FALSE(found.empty());
    dialog->VarList()->setCurrentItem(found[0]);
    dialog->NameBox()->setChecked(false);
    dialog->ValueBox()->setChecked(true);
    dialog->UnitsBox()->setChecked(true);
    static_cast<QDialog*>(dialog)->accept();
  });
  form.StandardToolBar->findChild<QAction*>("InsertZOLVarBtn")->trigger();
  form.StandardToolBar->findChild<QAction*>("BoldButton")->trigger();
  QTest::keyClicks(form.Editor, "(design)");
  QTest::keyClick(form.Editor, Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_TRUE(SolveSucceeded);
  ReportInFront();
  EXPECT_EQ(Shown(form), "Pressure: 101.3 [kPa]  (design)");
  EXPECT_TRUE(test::SaveScreenshot(*main, "report-road"));

  // Typed on and saved with Ctrl+S from the editor, then opened again: the
  // same report, its field still live, and the document unchanged by the
  // refresh.
  QTest::keyClicks(form.Editor, " ok");
  // Offscreen, no window manager gives the main window back after the
  // Insert Variable dialog: without an active window no shortcut works.
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
  form.Editor->setFocus();
  QTest::keyClick(form.Editor, Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(DocumentSaved);
  Open(path);
  TReportForm& again = ReportInFront();
  EXPECT_EQ(Shown(again), "Pressure: 101.3 [kPa]  (design) ok");
  EXPECT_TRUE(DocumentSaved);
  CurrentBlock = MainBlock;
  MainBlock->Variable[FindVariable("P")]->Value = 200;
  again.FormActivate();
  EXPECT_EQ(Shown(again).substr(0, 13), "Pressure: 200");

  // Exported and imported into an empty report: the same text, without the
  // marks that export removes.
  const std::string rtf = (root.Path() / "report.rtf").string();
  again.FileExport(rtf);
  again.Editor->selectAll();
  QTest::keyClick(again.Editor, Qt::Key_Delete);
  ASSERT_EQ(Shown(again), "");
  again.FileOpen(rtf);
  EXPECT_EQ(Shown(again).substr(0, 13), "Pressure: 200");
  EXPECT_EQ(again.Model().Text().find("##"), std::string::npos);
}

}  // namespace
}  // namespace zol
