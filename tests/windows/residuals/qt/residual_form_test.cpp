#include "windows/residuals/qt/residual_form.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextLayout>

#include "core/equation_fonts.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "core/windows/equations_window.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/solve_text.h"
#include "tests/support/units_table.h"
#include "windows/dialogs/var_info/qt/var_info_dialog.h"

namespace zol {
namespace {

TEST(ResidualForm, ListsTheSolveAndChangesOneUnitsField) {
  test::EnsureQtApplication();
  test::SolveText(test::JoinLines({"x^2+y^2 = -1", "x - y = 0"}));
  TResidualForm form;
  EXPECT_EQ(QRect(10, 25, 630, 400), form.geometry());
  form.show();
  QTextDocument& text = *form.ResDisplay->document();
  EXPECT_EQ(QStringLiteral("There are a total of 2 equations in 1 block."),
            text.findBlockByNumber(0).text());
  EXPECT_TRUE(text.findBlockByNumber(2).text().endsWith(QStringLiteral("x^2+y^2=-1")));
  EXPECT_TRUE(text.findBlockByNumber(3).text().endsWith(QStringLiteral("x-y=0")));
  // The variables a block determines are bold in its lines.
  bool bold = false;
  // Bold is looked for in the format ranges of the line's layout, which are kept apart from the
  // character formats of the document itself.
  for (const QTextLayout::FormatRange& range : text.findBlockByNumber(3).layout()->formats())
    bold = bold || range.format.fontWeight() == QFont::Bold;
  EXPECT_TRUE(bold);
  test::SaveScreenshot(form, "residuals-window");

  // The pop-up items follow the clicked line.
  form.MouseDownOnLine(0, false, {});
  EXPECT_FALSE(form.Comment1->isEnabled());
  form.MouseDownOnLine(3, false, {});
  EXPECT_TRUE(form.Comment1->isEnabled());
  EXPECT_FALSE(form.CheckUnits1->isEnabled());  // units agree
  const QString other = text.findBlockByNumber(2).text();
  // Set to true so that the false found below can come only from the toggle.
  DocumentSaved = true;
  form.ToggleUnitChecking();
  EXPECT_TRUE(text.findBlockByNumber(3).text().contains(QStringLiteral("\t X \t")));
  EXPECT_EQ(other, text.findBlockByNumber(2).text());
  EXPECT_EQ(std::vector<std::string>{"x-y=0"}, UncheckedEquations);
  EXPECT_FALSE(DocumentSaved);
  form.MouseDownOnLine(3, false, {});
  EXPECT_EQ(QStringLiteral("Enable Unit Checking"), form.IgnoreUnitConversionErrors1->text());
  form.ToggleUnitChecking();
  EXPECT_TRUE(UncheckedEquations.empty());

  // "Check Units" without findings says so quietly.
  form.CheckUnits();
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ("No unit problems were detected.", test::FakeUI().alerts.back().text);

  form.MouseOverLine(3);
  EXPECT_TRUE(form.Statusbar->text().startsWith(QStringLiteral(" x=")));
  EXPECT_TRUE(form.Find(QStringLiteral("x-y")));
  EXPECT_EQ(QStringLiteral("x-y"), form.ResDisplay->textCursor().selectedText());
  EXPECT_FALSE(form.Find(QStringLiteral("no such text")));

  // A second press on a line within 200 ms jumps to its equation.
  struct Selecting : EquationsWindow {
    std::vector<std::int32_t> lines;
    void SelectEquation(std::int32_t, std::int32_t, std::int32_t lineNo) override {
      lines.push_back(lineNo);
    }
  } equations;
  SetWindow<EquationsWindow>(&equations);
  form.MouseDownOnLine(2, false, {});
  form.MouseDownOnLine(3, false, {});
  form.MouseDownOnLine(3, false, {});
  EXPECT_EQ(std::vector<std::int32_t>{2}, equations.lines);
  // equations is a local, so it is taken out as the registered window before it goes out of scope.
  SetWindow<EquationsWindow>(nullptr);

  // The status bar's pop-up switches the units.
  EXPECT_EQ(QStringLiteral("Hide Units"), form.ShowUnits1->text());
  // The caption names what the next click will do, so it reads "Hide Units" while the units are
  // shown.
  form.ShowUnits1->trigger();
  EXPECT_EQ(QStringLiteral("Show Units"), form.ShowUnits1->text());

  // Closing empties the window; showing it again lists anew.
  form.close();
  EXPECT_TRUE(text.isEmpty());
  form.show();
  EXPECT_FALSE(form.ResDisplay->document()->isEmpty());
}

// "Check Units" offers Variable Information on the equation's variables;
// units set right there and confirmed with OK are checked again at once.
TEST(ResidualForm, UnitsSetInVariableInformationAreCheckedAgain) {
  test::EnsureQtApplication();
  test::LoadShippedUnitsTable();
  test::SolveText(test::JoinLines({"x = 3", "y = 2*x"}));
  CurrentBlock = MainBlock;
  const std::int32_t x = FindVariable("x");
  const std::int32_t y = FindVariable("y");
  // Metres against seconds makes y=2*x a finding; setting y to m further down settles it.
  MainBlock->Var(x)->Units = "m";
  MainBlock->Var(y)->Units = "s";
  TResidualForm form;
  form.show();
  QTextDocument& text = *form.ResDisplay->document();
  // Stays -1 when no line matches, which the assertion after the loop catches before it is used as
  // a line number.
  int line = -1;
  for (int i = 0; i < text.blockCount(); ++i)
    if (text.findBlockByNumber(i).text().endsWith(QStringLiteral("y=2*x"))) line = i;
  ASSERT_GE(line, 0);
  form.MouseDownOnLine(line, false, {});
  // Queued before CheckUnits runs, since that call asks its question and shows the dialog before
  // it returns.
  test::FakeUI().answers.push_back(mrYes);
  int shown = 0;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TVarInfoDlg*>(&modal);
    if (dialog != nullptr) {
      ++shown;
      auto& model = dynamic_cast<VarInfoModel&>(VarInfoDialog().Get());
      EXPECT_EQ(model.NVarNoArray(), 2);
      model.SetUnits(model.RowOfVariable(y), "m");
      QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    } else {
      // A modal window other than Variable Information is closed uncounted, so that it does not
      // keep CheckUnits waiting.
      modal.close();
    }
  });
  form.CheckUnits();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(text.findBlockByNumber(line).text().contains(QStringLiteral("\tOK \t")))
      << text.findBlockByNumber(line).text().toStdString();
  EXPECT_EQ(MainBlock->Var(y)->Units, "m");
}

// The x at which each field of the line starts.
std::vector<int> FieldStarts(QPlainTextEdit& display, int lineNo) {
  const QTextBlock line = display.document()->findBlockByNumber(lineNo);
  std::vector<int> starts;
  const QString text = line.text();
  // indexOf gives -1 after the last tab, so at becomes 0 and the loop ends: "a\tb" yields the
  // starts of offsets 0 and 2, and an empty line yields one start.
  for (int at = 0;;) {
    QTextCursor cursor(line);
    cursor.setPosition(line.position() + at);
    starts.push_back(display.cursorRect(cursor).left());
    at = text.indexOf(QLatin1Char('\t'), at) + 1;
    if (at == 0) return starts;
  }
}

// Two blocks at several sizes of the equation font: each heading starts
// where its column does, and no field runs into the next one.
TEST(ResidualForm, HeadingsSitOverTheirColumnsAtAnyFontSize) {
  test::EnsureQtApplication();
  test::SolveText(test::JoinLines({"x + y = 3", "x - y = 1", "z*w = x*10", "z - w = y^3+3"}));
  // The first two equations settle x and y; z and w need both of the others, which form the second
  // block.
  ASSERT_EQ(2, MainBlock->Blocks);
  for (int points : {7, 10, 16, 28}) {
    EquationFontPoints = points;
    TResidualForm form;
    form.resize(900, 400);
    form.show();
    QTextDocument& text = *form.ResDisplay->document();
    ASSERT_EQ(QStringLiteral("There are a total of 4 equations in 2 blocks."),
              text.findBlockByNumber(0).text());
    const std::vector<int> heading = FieldStarts(*form.ResDisplay, 1);
    ASSERT_EQ(6u, heading.size());
    for (int lineNo = 2; lineNo <= 5; ++lineNo) {
      const std::vector<int> line = FieldStarts(*form.ResDisplay, lineNo);
      EXPECT_EQ(heading, line) << points << " pt, line " << lineNo;
    }
    // Each field ends before the next column starts.
    const QFontMetrics metrics(form.ResDisplay->font());
    const QStringList titles = text.findBlockByNumber(1).text().split(QLatin1Char('\t'));
    // Stops one short of the last column, which has no next one to run into.
    for (int column = 0; column + 1 < static_cast<int>(heading.size()); ++column)
      EXPECT_LT(heading[column] + metrics.horizontalAdvance(titles[column]), heading[column + 1])
          << points << " pt, " << titles[column].toStdString();
    if (points == 10) test::SaveScreenshot(form, "residuals-two-blocks");
    if (points == 28) test::SaveScreenshot(form, "residuals-large-font");
  }
}

}  // namespace
}  // namespace zol
