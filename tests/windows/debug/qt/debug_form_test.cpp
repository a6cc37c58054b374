#include "windows/debug/qt/debug_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "core/equation_fonts.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/ticks.h"
#include "core/windows/debug_window.h"
#include "solver/blocking.h"
#include "tests/support/qt_application.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

TEST(DebugForm, PaintsScrollsAndKeepsItsPlace) {
  test::EnsureQtApplication();
  // A model one equation short, long enough to scroll.
  std::vector<std::string> lines;
  for (int i = 1; i <= 60; ++i)
    lines.push_back("x" + std::to_string(i) + "+x" + std::to_string(i + 1) + "=" +
                    std::to_string(i));
  test::CheckLines(lines);
  BlockEquations(nullptr);  // as the degrees-of-freedom question's Yes does
  TDebugForm form;
  EXPECT_EQ(QRect(30, 60, 670, 450), form.geometry());
  form.Open(DebugModeType::DebugMode, MainBlock);
  EXPECT_EQ(QStringLiteral("Debug"), form.windowTitle());
  const DebugListing& listing = form.Listing;
  // Rows and columns are the result windows' own.
  EXPECT_EQ(std::max(EquationCharWidth, 1), listing.CharWidth);
  EXPECT_EQ(std::max(EquationLineHeight, 1), listing.LineHeight);
  form.Relayout();  // as the paint does, now that the window is shown
  QScrollBar* v = form.Canvas->verticalScrollBar();
  EXPECT_EQ(
      std::max(0, (listing.Rows + 1) * listing.LineHeight - form.Canvas->viewport()->height()),
      v->maximum());
  test::SaveScreenshot(form, "debug-window-long");

  // Keys scroll by lines and pages.
  QTest::keyClick(form.Canvas, Qt::Key_Down);
  EXPECT_EQ(listing.LineHeight, v->value());
  QTest::keyClick(form.Canvas, Qt::Key_End);
  EXPECT_EQ(v->maximum(), v->value());
  QTest::keyClick(form.Canvas, Qt::Key_Home);
  EXPECT_EQ(0, v->value());
  QTest::keyClick(form.Canvas, Qt::Key_PageDown);
  const int page = form.Canvas->viewport()->height() - listing.LineHeight;
  EXPECT_EQ(std::min(v->maximum(), page), v->value());
  QTest::keyClick(form.Canvas, Qt::Key_PageDown);
  QTest::keyClick(form.Canvas, Qt::Key_PageUp);
  EXPECT_EQ(std::min(v->maximum(), 2 * page) - page, v->value());
  // Across: the widest text + 10, by characters.
  QScrollBar* h = form.Canvas->horizontalScrollBar();
  EXPECT_EQ(std::max(0, listing.Widest + 10 - form.Canvas->viewport()->width()), h->maximum());
  form.resize(200, 300);
  form.Relayout();
  QTest::keyClick(form.Canvas, Qt::Key_Right);
  EXPECT_EQ(listing.CharWidth, h->value());
  QTest::keyClick(form.Canvas, Qt::Key_Left);
  EXPECT_EQ(0, h->value());
  // The wheel moves by its delta.
  QTest::keyClick(form.Canvas, Qt::Key_Home);
  QWheelEvent wheel(QPointF(50, 50), form.Canvas->mapToGlobal(QPointF(50, 50)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(form.Canvas->viewport(), &wheel);
  EXPECT_EQ(std::min(v->maximum(), 120), v->value());
  EXPECT_TRUE(wheel.isAccepted());

  // Clicks act only while the window is the front window.
  const int row = listing.VP_OnceStart;
  const QPoint onRow(12, row * listing.LineHeight + 2 - v->value());
  form.ActivateTime = TickCount() - 1000;
  FrontWindow = nullptr;
  QTest::mouseClick(form.Canvas->viewport(), Qt::LeftButton, {}, onRow);
  EXPECT_EQ(DebugHit::Nothing, form.LastHit.What);
  FrontWindow = &form;
  QTest::mouseClick(form.Canvas->viewport(), Qt::LeftButton, {}, onRow);
  EXPECT_EQ(DebugHit::JumpToVariable, form.LastHit.What);
  FrontWindow = nullptr;

  // During a calculation the window shows what it listed last.
  const std::int32_t rows = listing.Rows;
  form.Listing.Rows = -5;
  CalcInProgress = true;
  form.Canvas->viewport()->grab();
  EXPECT_EQ(-5, listing.Rows);
  CalcInProgress = false;
  form.Canvas->viewport()->grab();
  EXPECT_EQ(rows, listing.Rows);

  // Closing only hides the window and keeps its place.
  form.setGeometry(40, 70, 500, 300);
  form.close();
  EXPECT_FALSE(form.IsVisible);
  TDebugForm next;
  EXPECT_EQ(QRect(40, 70, 500, 300), next.geometry());

  form.Open(DebugModeType::ConstrainedMode, MainBlock);
  EXPECT_EQ(QStringLiteral("Constrained Variable Information"), form.windowTitle());
}

TEST(DebugForm, OpenersMakeTheWindowAndReleasingDestroysIt) {
  test::EnsureQtApplication();
  test::CheckLines({"x+y=3"});
  BlockEquations(nullptr);
  TDebugForm::Maker maker;
  SetDebugWindowMaker(&maker);
  OpenDebugWindow().ShowBlock(MainBlock);
  ASSERT_NE(nullptr, WindowTable[DebugWindowSlot]);
  EXPECT_EQ(MainBlock, DebugWindowBlock);
  // The "Error" dialog's Traceback button reaches the same window.
  OpenDebugWindow().ShowTraceback();
  TDebugForm* form = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* debug = dynamic_cast<TDebugForm*>(widget);
        debug && debug->Model() == WindowTable[DebugWindowSlot])
      form = debug;
  ASSERT_NE(nullptr, form);
  EXPECT_EQ(DebugModeType::TraceBackMode, form->Listing.Mode);
  EXPECT_EQ(QStringLiteral("Traceback Information"), form->windowTitle());
  // An edit releases the window: it goes.
  WindowOf<DebugWindow>().Hide();
  EXPECT_EQ(nullptr, WindowTable[DebugWindowSlot]);
  SetDebugWindowMaker(nullptr);
}

}  // namespace
}  // namespace zol
