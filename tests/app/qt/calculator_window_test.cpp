// The Calculator window as a user meets it: opened from the Windows menu,
// lines typed and ended with Enter, the values written below them.
#include <QTest>
#include <QTextBlock>

#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "tests/app/qt/windowed_fixture.h"
#include "windows/calculator/qt/calculator_form.h"

namespace zol {
namespace {

using CalculatorWindowTest = test::WindowedEquations;

void TypeLine(TCalculator& calculator, const char* line) {
  QTest::keyClicks(calculator.Editor, QString::fromLatin1(line));
  QTest::keyClick(calculator.Editor, Qt::Key_Return);
}

QTextBlock Line(TCalculator& calculator, int n) {
  return calculator.Editor->document()->findBlockByNumber(n);
}

TEST_F(CalculatorWindowTest, EvaluatesTypedLinesAndClosesWithItsVariables) {
  FormatInfo.SFontNo = 3;
  FormatInfo.SFontSizeNo = 4;
  SetText("T = 300\nx = T/3\n");
  main->Solve1Click();
  const std::int32_t modelVars = MainBlock->NVars;
  main->Menu().calculator->trigger();
  auto* calculator = static_cast<TCalculator*>(main->findChild<QDialog*>(TCalculator::ObjectName));
  ASSERT_NE(calculator, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(calculator, 30000));
  EXPECT_EQ(calculator->windowTitle(), QStringLiteral("Calculator"));
  EXPECT_EQ(calculator->HelpContext, 419);
  EXPECT_TRUE(calculator->windowFlags() & Qt::Tool);  // above the main window
  EXPECT_TRUE(CalculatorActive);
  EXPECT_EQ(calculator->Editor->font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(calculator->Editor->font().pointSize(), 14);
  // The instructions, with the caret after them.
  EXPECT_TRUE(Line(*calculator, 0).text().startsWith(QStringLiteral("{This window evaluates")));
  EXPECT_EQ(Line(*calculator, 6).text(), QStringLiteral("}"));
  EXPECT_EQ(calculator->Editor->textCursor().blockNumber(), 7);

  TypeLine(*calculator, "?2+3");
  const QTextBlock result = Line(*calculator, 8);
  EXPECT_EQ(result.text(), QStringLiteral("5.000000"));
  const QTextCharFormat shown = result.begin().fragment().charFormat();
  EXPECT_EQ(shown.foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(shown.fontWeight(), QFont::Bold);
  // Typing goes on below the value, in black.
  EXPECT_EQ(calculator->Editor->textCursor().blockNumber(), 9);
  EXPECT_EQ(calculator->Editor->currentCharFormat().foreground().color(), QColor(Qt::black));
  TypeLine(*calculator, "Q=4");
  TypeLine(*calculator, "?Q*x");
  EXPECT_EQ(Line(*calculator, 11).text(), QStringLiteral("400.000000"));
  test::SaveScreenshot(*calculator, "calculator");

  TypeLine(*calculator, "exit");
  EXPECT_FALSE(calculator->isVisible());
  CurrentBlock = MainBlock;
  EXPECT_EQ(FindVariable("Q"), 0);
  EXPECT_EQ(MainBlock->NVars, modelVars);

  // Closing hid the window; shown again, it keeps its lines until CLEAR.
  main->Menu().calculator->trigger();
  EXPECT_TRUE(calculator->isVisible());
  calculator->Editor->moveCursor(QTextCursor::End);
  TypeLine(*calculator, "clear");
  EXPECT_TRUE(calculator->Editor->document()->isEmpty());
}

}  // namespace
}  // namespace zol
