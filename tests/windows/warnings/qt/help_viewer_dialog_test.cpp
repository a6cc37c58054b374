// TAddHelpDlg as help viewer: a library's listing, scrolled to the line
// searched for, beside the program's Warnings window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "core/folders.h"
#include "core/windows/warnings_window.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace zol {
namespace {

TEST(HelpViewerDialog, ListsALibraryAtTheLineSearchedFor) {
  test::EnsureQtApplication();
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  std::string text = "{$SQUARE Returns the square of x.}\r\n";
  for (int i = 1; i <= 40; ++i) text += "{ line " + std::to_string(i) + " of notes }\r\n";
  text += "FUNCTION Square(x)\r\n  Square := x^2\r\nEND\r\n";
  folder.Write("m.lib", text);

  TAddHelpDlg warnings;
  WindowModel* const warningsWindow = WindowTable[WarningsWindowSlot];
  ASSERT_NE(warningsWindow, nullptr);
  TAddHelpDlg viewer(nullptr, false);
  // The viewer leaves the Warnings window where it was.
  EXPECT_EQ(WindowTable[WarningsWindowSlot], warningsWindow);
  viewer.resize(560, 260);
  viewer.SetupWindow({"m.lib", "SQUARE", "function square", false, true});
  EXPECT_FALSE(viewer.isWindowsHLP);
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Listing of SQUARE"));
  EXPECT_FALSE(viewer.WarningCB->isVisibleTo(&viewer));
  viewer.show();
  EXPECT_EQ(viewer.ViewerMemo->LineText(41), QStringLiteral("FUNCTION Square(x)"));
  // As near the top as the end of the text allows.
  EXPECT_GT(viewer.ViewerMemo->TopLine(), 0);
  EXPECT_LE(viewer.ViewerMemo->TopLine(), 41);
  EXPECT_TRUE(test::SaveScreenshot(viewer, "help-viewer"));
}

// The viewer's own text view: long lines wrap inside the width, the mouse
// selects and Copy copies, and a click on a link opens it.
TEST(HelpViewerDialog, WrapsSelectsCopiesAndOpensLinks) {
  test::EnsureQtApplication();
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  std::string words;
  for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + " ";
  folder.Write("help.txt", "first line\r\n" + words + "\r\nsee https://example.org/help now\r\n");
  TAddHelpDlg viewer(nullptr, false);
  viewer.resize(400, 300);
  viewer.SetupWindow({"help.txt", "F", "", false, false});
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Help for F"));
  viewer.show();
  LinesView& memo = *viewer.ViewerMemo;
  ASSERT_EQ(memo.LineCount(), 4);  // the text ends with a line end
  EXPECT_EQ(memo.LineText(2), QStringLiteral("see https://example.org/help now"));

  // The second line wraps: a point below its first row is still in it.
  const QPoint firstRow(10, memo.fontMetrics().height() * 3 / 2 + 4);
  const QPoint lowerRow(10, memo.fontMetrics().height() * 5 / 2 + 4);
  EXPECT_EQ(memo.LineOf(memo.PositionAt(firstRow)), 1);
  EXPECT_EQ(memo.LineOf(memo.PositionAt(lowerRow)), 1);
  EXPECT_GT(memo.PositionAt(lowerRow), memo.PositionAt(firstRow));

  // Dragging over the first line selects it; Copy copies the selection.
  EXPECT_FALSE(viewer.CopyB->isEnabled());
  const int rowMiddle = memo.fontMetrics().height() / 2 + 4;
  QTest::mousePress(memo.viewport(), Qt::LeftButton, {}, QPoint(1, rowMiddle));
  QMouseEvent drag(QEvent::MouseMove, QPointF(memo.viewport()->width() - 5, rowMiddle),
                   memo.viewport()->mapToGlobal(QPointF(memo.viewport()->width() - 5, rowMiddle)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(memo.viewport(), &drag);
  QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {},
                      QPoint(memo.viewport()->width() - 5, rowMiddle));
  EXPECT_EQ(memo.SelectedText(), QStringLiteral("first line"));
  ASSERT_TRUE(viewer.CopyB->isEnabled());
  QTest::mouseClick(viewer.CopyB, Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("first line"));

  // A click on the link opens it.
  std::vector<std::string> opened;
  viewer.OpenLink = [&](const std::string& link) { opened.push_back(link); };
  EXPECT_EQ(viewer.LinkAt(memo.LineStart(2) + 7), "https://example.org/help");
  EXPECT_EQ(viewer.LinkAt(memo.LineStart(2) + 1), "");
  QPoint onLink(4 + memo.fontMetrics().horizontalAdvance(QStringLiteral("see http")), 0);
  while (onLink.y() < memo.viewport()->height() && memo.LineOf(memo.PositionAt(onLink)) != 2)
    onLink.ry() += 2;
  QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, onLink);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/help"});

  // A selection dragged onto the link leaves it closed; the pointer over
  // a link is a hand.
  const auto move = [&memo](QPoint to, Qt::MouseButtons buttons) {
    QMouseEvent event(QEvent::MouseMove, QPointF(to), memo.viewport()->mapToGlobal(QPointF(to)),
                      Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &event);
  };
  const QPoint lineStart(2, onLink.y());
  QTest::mousePress(memo.viewport(), Qt::LeftButton, {}, lineStart);
  move(onLink, Qt::LeftButton);
  QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {}, onLink);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(memo.SelectedText(), QStringLiteral("see http"));
  move(onLink, Qt::NoButton);
  EXPECT_EQ(memo.viewport()->cursor().shape(), Qt::PointingHandCursor);
  move(lineStart, Qt::NoButton);
  EXPECT_EQ(memo.viewport()->cursor().shape(), Qt::IBeamCursor);
}

// A line without end is held in pieces, each laid out on its own; the
// text and its selection stay as they were.
TEST(HelpViewerDialog, HoldsALongLineInPieces) {
  test::EnsureQtApplication();
  LinesView view;
  view.resize(300, 200);
  const QString longLine(10000, QLatin1Char('a'));
  view.SetText(longLine + QStringLiteral("\nx"));
  ASSERT_EQ(view.LineCount(), 4);
  EXPECT_EQ(view.LineStart(1), LinesView::MaxLineLength);
  EXPECT_EQ(view.LineEnd(2), 10000);
  EXPECT_EQ(view.LineText(3), QStringLiteral("x"));
  EXPECT_EQ(view.LineOf(9999), 2);
  view.Select(4000, 10002);
  EXPECT_EQ(view.SelectedText(), QString(6000, QLatin1Char('a')) + QStringLiteral("\nx"));
}

// A piece of a long line wraps to far more rows than the view holds: the
// scroll bar steps through it a row at a time, down to the last line and
// back, and no row is passed over.
TEST(HelpViewerDialog, ScrollsThroughALongLineRowByRow) {
  test::EnsureQtApplication();
  LinesView view;
  view.resize(300, 200);
  view.SetText(QString(10000, QLatin1Char('a')) + QStringLiteral("\nx"));
  view.show();
  QScrollBar& bar = *view.verticalScrollBar();
  const QPoint topLeft(5, 8);
  std::vector<int> tops{view.PositionAt(topLeft)};
  while (bar.value() < bar.maximum() && tops.size() < 2000) {
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    tops.push_back(view.PositionAt(topLeft));
  }
  ASSERT_GT(tops.size(), 100u);
  const int rowLength = tops[1] - tops[0];
  ASSERT_GT(rowLength, 0);
  for (std::size_t i = 1; i < tops.size(); ++i) {
    EXPECT_GT(tops[i], tops[i - 1]) << i;
    EXPECT_LE(tops[i] - tops[i - 1], rowLength) << i;
  }
  // At the end the last line is the last in sight.
  const auto lastLineInSight = [&view] {
    QPoint at(5, view.viewport()->height() - 1);
    while (at.y() > 0 && view.PositionAt(at) < 0) --at.ry();
    return view.LineOf(view.PositionAt(at));
  };
  EXPECT_EQ(lastLineInSight(), 3);
  const int lastTopRow = view.TopRow();
  bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(view.TopLine(), 2);
  EXPECT_EQ(view.TopRow(), lastTopRow - 1);
  // Home and End go the whole way.
  bar.triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(view.PositionAt(topLeft), 0);
  view.ScrollToLine(3);
  EXPECT_EQ(lastLineInSight(), 3);
}

// Dragging below the view selects to the last row in sight, not to the
// end of the text, and scrolls while the mouse stays there.
TEST(HelpViewerDialog, DragsPastTheBottomEdge) {
  test::EnsureQtApplication();
  LinesView view;
  view.resize(300, 200);
  QString text;
  for (int i = 0; i < 200; ++i) text += QStringLiteral("line %1\n").arg(i);
  view.SetText(text);
  view.show();
  QWidget& port = *view.viewport();
  const auto drag = [&port](QPoint to) {
    QMouseEvent move(QEvent::MouseMove, QPointF(to), port.mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&port, &move);
  };
  QTest::mousePress(&port, Qt::LeftButton, {}, QPoint(5, 8));
  drag(QPoint(5, port.height() + 40));
  const int lastInSight = view.LineOf(view.PositionAt(QPoint(5, port.height() - 1)));
  EXPECT_EQ(view.LineOf(view.SelectedText().size()), lastInSight);
  EXPECT_LT(lastInSight, 30);
  QTest::qWait(400);
  EXPECT_GT(view.TopLine(), 0);
  EXPECT_GT(view.LineOf(view.SelectedText().size()), lastInSight);
  QTest::mouseRelease(&port, Qt::LeftButton, {}, QPoint(5, port.height() + 40));
  const int top = view.TopLine();
  QTest::qWait(200);
  EXPECT_EQ(view.TopLine(), top);
}

}  // namespace
}  // namespace zol
