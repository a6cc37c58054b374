// The Report window driven offscreen: typing, a live field, the status
// line, the font list, the activation's refresh and the tab-stop dialog.
#include "windows/report/qt/report_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "core/program_flags.h"
#include "core/qt/rich_text_edit.h"
#include "core/recording_user_interface.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_shell.h"
#include "windows/report/qt/set_tabs_form.h"
#include "windows/report/report_model.h"

namespace zol {
namespace {

// What the report shows: its text without the hidden marks.
std::string Shown(ReportModel& model) { return PlainText(WithoutFieldMarks(model.Document())); }

class ReportWindowTest : public ::testing::Test {
 protected:
  SmallInt p = 0;
  void SetUp() override {
    test::EnsureQtApplication();
    BlockList.clear();
    CreateMainBlock();
    p = test::AddMainVariable("P", 14.696L * 6.894757L, "kPa");
    MainBlock->Variable[p]->DisplayF = {FixedDecimal, 1};
  }
};

TEST_F(ReportWindowTest, TypedTextAndALiveFieldFollowTheModel) {
  TReportForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Report Window"));
  EXPECT_EQ(form.Tag(), 12);
  EXPECT_EQ(WindowTable[ReportWindowSlot], &form.Model());
  EXPECT_EQ(form.geometry().left(), 20);
  EXPECT_EQ(form.geometry().top(), 40);
  EXPECT_EQ(form.geometry().width(), 745);
  test::ShowAndSettle(form);

  DocumentSaved = true;
  QTest::keyClicks(form.Editor, "Pressure: ");
  EXPECT_FALSE(DocumentSaved);
  form.InsertVariable(2, p);
  form.StandardToolBar->findChild<QAction*>("BoldButton")->trigger();
  QTest::keyClicks(form.Editor, "(design)");
  EXPECT_EQ(Shown(form.Model()), "Pressure: 101.3 [kPa]  (design)");
  EXPECT_EQ(form.Editor->textCursor().charFormat().fontWeight(), QFont::Bold);

  // A solve changes P; activation refreshes the field, and the document is
  // not changed by that.
  DocumentSaved = true;
  MainBlock->Variable[p]->Value = 200;
  form.FormActivate();
  EXPECT_EQ(Shown(form.Model()), "Pressure: 200.0 [kPa]  (design)");
  EXPECT_TRUE(DocumentSaved);

  // The caret inside the field names its variable.
  QTextCursor cursor = form.Editor->textCursor();
  cursor.setPosition(10 + 7 + 2);
  form.Editor->setTextCursor(cursor);
  EXPECT_EQ(form.StatusPanels[3]->text(), QStringLiteral(" P = 200.0 [kPa]"));

  // Line 3, column 12.
  cursor.movePosition(QTextCursor::End);
  form.Editor->setTextCursor(cursor);
  cursor.insertBlock();
  cursor.insertBlock();
  form.Editor->setTextCursor(cursor);
  QTest::keyClicks(form.Editor, "eleven char");
  EXPECT_EQ(form.StatusPanels[0]->text(), QStringLiteral(" Line:   3   Col:  12"));
  EXPECT_EQ(form.StatusPanels[1]->text(), QStringLiteral("Insert"));
  test::SaveScreenshot(form, "report-window");

  // The Edit menu's facts.
  EXPECT_FALSE(form.Model().EditState().selection);
  EXPECT_TRUE(form.Model().EditState().canUndo);
  form.Editor->selectAll();
  EXPECT_TRUE(form.Model().EditState().selection);
}

TEST_F(ReportWindowTest, TheSeparatorOfTheFontListCannotBeChosen) {
  RecordingUserInterface& ui = test::FakeUI();
  TReportForm form;
  const int separator = form.FontName->findText(QString(48, QLatin1Char('-')));
  ASSERT_EQ(separator, 4);
  EXPECT_EQ(form.FontName->itemText(0), QStringLiteral("Arial"));
  form.FontName->setCurrentIndex(separator);
  emit form.FontName->activated(separator);
  EXPECT_NE(form.FontName->currentIndex(), separator);
  EXPECT_EQ(ui.sounds.size(), 1u);
}

TEST_F(ReportWindowTest, DistributableReportIsReadOnly) {
  TReportForm form;
  DistributableMode = true;
  form.FormActivate();
  EXPECT_TRUE(form.Editor->isReadOnly());
  DistributableMode = false;
}

struct RecordingShell : DiagramShell {
  int solves = 0;
  void Solve() override { ++solves; }
};

TEST_F(ReportWindowTest, LinksShowUnderlinedAndAClickRunsThem) {
  RecordingShell shell;
  DiagramShells().Set(&shell);
  TReportForm form;
  test::ShowAndSettle(form);
  QTest::keyClicks(form.Editor, "Run \\ZOL_Solve now");
  const QTextBlock line = form.Editor->document()->firstBlock();
  std::vector<std::pair<int, int>> underlined;
  for (const QTextLayout::FormatRange& range : line.layout()->formats())
    if (range.format.fontUnderline()) underlined.emplace_back(range.start, range.length);
  EXPECT_EQ(underlined, (std::vector<std::pair<int, int>>{{4, 10}}));
  test::SaveScreenshot(form, "report-links");

  const auto clickAt = [&](int position) {
    QTextCursor cursor(form.Editor->document());
    cursor.setPosition(position);
    QTest::mouseClick(form.Editor->viewport(), Qt::LeftButton, {},
                      form.Editor->cursorRect(cursor).center() + QPoint(2, 0));
  };
  clickAt(1);  // "Run": no link
  EXPECT_EQ(shell.solves, 0);
  clickAt(8);
  EXPECT_EQ(shell.solves, 1);
  DiagramShells().Set(nullptr);
}

TEST_F(ReportWindowTest, SetTabPositionsDialog) {
  TSetTabsDlg model({36, 72});
  TSetTabsForm dialog(model);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set Tab Positions"));
  EXPECT_FALSE(dialog.AddButton->isEnabled());
  EXPECT_FALSE(dialog.RemoveButton->isEnabled());
  QTest::mouseClick(dialog.Units, Qt::LeftButton);
  ASSERT_EQ(dialog.ListBox1->count(), 2);
  EXPECT_EQ(dialog.ListBox1->item(0)->text(), QStringLiteral("1.27"));
  EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("2.54"));
  QTest::keyClicks(dialog.Edit1, "2");
  EXPECT_TRUE(dialog.AddButton->isEnabled());
  QTest::mouseClick(dialog.AddButton, Qt::LeftButton);
  EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("2"));
  test::ShowAndSettle(dialog);
  test::SaveScreenshot(dialog, "set-tabs");
}

}  // namespace
}  // namespace zol
