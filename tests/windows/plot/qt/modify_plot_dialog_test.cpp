// The Modify Plot dialog on screen, tried as a new user would: a double
// click inside the plot rectangle opens it, the last curve's colour and line
// are changed, Apply, then OK.
#include "windows/plot/qt/modify_plot_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QtTest/QTest>

#include "core/qt/palette_colors.h"
#include "files/document_writer.h"
#include "plot/plot_list.h"
#include "plot/qt/painter_canvas.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_paint_device.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zoldoc_plots.h"
#include "windows/plot/qt/plot_form.h"

namespace zol {
namespace {

// The dialog is modal, so the double click does not return until the dialog closes. The steps
// inside it are therefore queued beforehand on a timer, and what it left behind is checked once
// the click has returned.
TEST(ModifyPlotDialogOnScreen, ADoubleClickInsideThePlotOpensIt) {
  test::EnsureQtApplication();
  TPlotForm window;
  test::MakeAxisPlot(3);
  PlotSizeUnits = "in";
  // The chain holds three curves, so two steps from the first reach the last, which the list shows
  // as row 2 counted from 0. The pointer is taken before the dialog opens so that the queued steps
  // can watch the curve itself.
  PlotInfoRec* last = WorkingPlot.PlotWInfo.FirstPlotInfo->next->next;
  window.PlotModel().ShowFocus();
  window.resize(760, 560);
  test::ShowAndSettle(window);
  bool driven = false;
  // A zero timer fires when events are next processed, here in the dialog's own modal loop, so it
  // has to be set before the double click. Without a TModPlot on screen the lambda returns early
  // and driven stays false, which fails the test after the click.
  QTimer::singleShot(0, [&driven, last] {
    auto* d = dynamic_cast<TModPlot*>(QApplication::activeModalWidget());
    if (!d) return;
    driven = true;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Modify Plot 1: Plot 1"));
    EXPECT_EQ(d->PlotListBox->count(), 3);
    EXPECT_EQ(d->PlotListBox->currentRow(), 2);
    EXPECT_EQ(d->WidthUnits->text(), QStringLiteral("in"));
    EXPECT_EQ(d->SymbolBox->count(), 22);
    EXPECT_FALSE(d->SymbolBox->itemIcon(5).isNull()) << "symbols are drawn";
    EXPECT_FALSE(d->GradientBox->isVisible());
    d->ColorBox->setCurrentIndex(4);
    d->LineBox->setCurrentIndex(3);  // "Thick"
    QTest::mouseClick(d->Apply, Qt::LeftButton);
    // Apply has written to the curve while the dialog is still open. Reading the curve before OK
    // is clicked keeps the two buttons' effects apart.
    EXPECT_EQ(last->ColorNo, 4);
    EXPECT_EQ(last->LineNo, 3);
    test::SaveScreenshot(*d, "modify-plot");
    QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    // If OK were refused, the modal loop would go on and the double click would never return.
    // Rejecting the dialog turns such a hang into an ordinary failure.
    if (d->isVisible()) d->reject();
  });
  // Mouse positions count from the client's corner while the plot's own coordinates include the
  // scroll, so the scroll is subtracted. With a scroll of 20 across, plot x = 250 is clicked at
  // 230.
  const QPoint inside(250 - window.Client->Scroll().X, 200 - window.Client->Scroll().Y);
  QTest::mouseDClick(window.Client, Qt::LeftButton, {}, inside);
  ASSERT_TRUE(driven);
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->next->next->LineNo, 3);
  // The undo kind is a set of flags, compared whole: texts, objects and plots have to be covered
  // together, and no further flag may be set.
  EXPECT_EQ(WorkingPlot.UndoType, UPlotText | UPlotObjects | UPlotPlots);
  test::SaveScreenshot(window, "modify-plot-window");

  // The whole document saves with its three curves, as `zoldoc plots` lists it.
  test::TempFolder folder;
  const std::string saved = folder.Text() + "/modified.zol";
  ASSERT_TRUE(SaveDocument(saved, false, false));
  test::ExpectZoldocPlots(saved, "modify_plot_plots.txt");
}

// The dialog is shown without a modal loop here, so the test can click and read its widgets in
// turn with no timer. A refused OK leaves the focus in the width field with its text selected,
// ready to be typed over.
TEST(ModifyPlotDialogOnScreen, ARefusedWidthKeepsTheDialogOpen) {
  test::EnsureQtApplication();
  test::MakeAxisPlot(1);
  PlotSizeUnits = "in";
  ModifyPlotForm form;
  TModPlot dialog(form);
  test::ShowAndSettle(dialog);
  dialog.Width->setText(QStringLiteral("0.2"));
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.Width->hasFocus());
  EXPECT_EQ(dialog.Width->selectedText(), QStringLiteral("0.2"));
  // Clicking the unit label switches inches to centimetres and converts the entry as it stands,
  // even one just refused: 0.2 in × 2.54 = 0.508, shown as 0.51.
  QTest::mouseClick(dialog.WidthUnits, Qt::LeftButton);
  EXPECT_EQ(dialog.WidthUnits->text(), QStringLiteral("cm"));
  EXPECT_EQ(dialog.Width->text(), QStringLiteral("0.51"));
  QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  EXPECT_EQ(WorkingPlot.PlotWInfo.PlotClipRect.Right, 500) << "Cancel restores the size";
}

// Opening the symbol list starts it at "None", or at the first fill pattern
// for a curve already filled; "Show every" takes up to three digits and keeps
// within 1 and one less than the number of points.
TEST(ModifyPlotDialogOnScreen, TheSymbolControlsKeepTheirLimits) {
  test::EnsureQtApplication();
  // The curve's symbol number and the row current once the list has opened: symbol 3 opens at row
  // 0, while 17, already a fill pattern, opens at row 16, the first of the patterns.
  struct Case {
    int symbolNo, openedAt;
  };
  for (const Case c : {Case{3, 0}, Case{17, 16}}) {
    test::MakeAxisPlot(1);
    // Ten points put the upper limit of "Show every" at 9. Both coordinate columns get ten values
    // so that they agree with NPts.
    PlotInfoRec& curve = *WorkingPlot.PlotWInfo.FirstPlotInfo;
    curve.NPts = 10;
    curve.XYData[1] = std::vector<Extended>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    curve.XYData[2] = curve.XYData[1];
    curve.SymbolNo = static_cast<SmallInt>(c.symbolNo);
    ModifyPlotForm form;
    TModPlot dialog(form);
    test::ShowAndSettle(dialog);
    // Until the list opens, the box shows the curve's own symbol. It is showPopup that moves the
    // current row, so the row is read on both sides of that call.
    EXPECT_EQ(dialog.SymbolBox->currentIndex(), c.symbolNo);
    dialog.SymbolBox->showPopup();
    EXPECT_EQ(dialog.SymbolBox->currentIndex(), c.openedAt) << c.symbolNo;
    dialog.SymbolBox->hidePopup();

    // What is typed and what the field shows afterwards. 500 falls to 9 and 0 rises to 1, 4 is
    // within the limits and stays, the letter in x7 is dropped, and 1234 keeps no more than three
    // digits, which still exceed 9.
    struct Typed {
      const char* keys;
      QString shown;
    };
    for (const Typed& t : {Typed{"500", "9"}, Typed{"0", "1"}, Typed{"4", "4"}, Typed{"x7", "7"},
                           Typed{"1234", "9"}}) {
      // The field is emptied with real key strokes before each entry, so nothing of the previous
      // case remains and the keys pass through the field's own input checks, which setText could
      // bypass.
      dialog.ShowSymbolEdit->setFocus();
      dialog.ShowSymbolEdit->selectAll();
      QTest::keyClick(dialog.ShowSymbolEdit, Qt::Key_Delete);
      QTest::keyClicks(dialog.ShowSymbolEdit, QString::fromLatin1(t.keys));
      dialog.SpinShowUp->setFocus();  // leaving the edit takes the entry
      EXPECT_EQ(dialog.ShowSymbolEdit->text(), t.shown) << t.keys;
    }
    // The last typed case left the field at 9, already the limit for ten points, so one more step
    // up must not change it.
    QTest::mouseClick(dialog.SpinShowUp, Qt::LeftButton);
    EXPECT_EQ(dialog.ShowSymbolEdit->text(), QStringLiteral("9")) << "never reaches the points";
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  }
}

// The symbol list's entries: a symbol for 1 to 15, a framed fill pattern
// for 16 to 21.
TEST(ModifyPlotDialogOnScreen, TheSymbolListDrawsItsEntries) {
  test::EnsureQtApplication();
  test::MakeAxisPlot(1);
  ModifyPlotForm form;
  // No dialog stands around the form in this test, so the test makes the activating call itself
  // before drawing and ends with the form's Cancel.
  form.FormActivate();
  // A fresh device for each entry keeps the recorded items of one entry apart from those of the
  // next. The painter is ended before the items are read.
  const auto drawn = [&form](int entry) {
    test::RecordingPaintDevice device;
    QPainter painter(&device);
    PainterCanvas canvas(painter);
    form.DrawSymbolEntry(canvas, entry, {0, 0, 60, 20});
    painter.end();
    return device.Items();
  };
  for (int symbol = 1; symbol <= 15; ++symbol) EXPECT_FALSE(drawn(symbol).empty()) << symbol;
  // The fill expected for entries 16 to 21, in order: entry 16 takes index 0, solid, and entry 21
  // takes index 5, no fill, which leaves only the frame.
  const Qt::BrushStyle patterns[] = {Qt::SolidPattern, Qt::DiagCrossPattern, Qt::BDiagPattern,
                                     Qt::FDiagPattern, Qt::CrossPattern,     Qt::NoBrush};
  for (int entry = 16; entry <= 21; ++entry) {
    const auto items = drawn(entry);
    ASSERT_FALSE(items.empty()) << entry;
    // Only the last item drawn is checked for the pattern, so an entry may draw other things
    // before its polygon.
    EXPECT_EQ(items.back().What, test::DrawnItem::Kind::Polygon) << entry;
    EXPECT_EQ(items.back().Brush.style(), patterns[entry - 16]) << entry;
  }
  form.CancelBtnClick();
}

// The line list's samples: entry n is the curve line kind n, thick kinds
// two pixels wide, dotted and dashed kinds with their dashes; the colour
// lists' samples are swatches framed in white.
TEST(ModifyPlotDialogOnScreen, TheLineAndColourListsDrawTheirSamples) {
  test::EnsureQtApplication();
  // Runs one drawing function on its own recording device in a 60 by 20 rectangle. The parameter
  // is generic so that line and colour samples, with their different captures, share it.
  const auto drawn = [](auto draw) {
    test::RecordingPaintDevice device;
    QPainter painter(&device);
    draw(painter, QRect(0, 0, 60, 20));
    painter.end();
    return device.Items();
  };
  // A line kind with the pen expected for it. Kind 3 is solid and two pixels wide, kind 2 is one
  // pixel wide and dashed, and kind 5 is both wide and dashed.
  struct LineCase {
    int kind, width;
    bool dashed;
  };
  for (const LineCase c :
       {LineCase{1, 1, false}, LineCase{2, 1, true}, LineCase{3, 2, false}, LineCase{4, 1, true},
        LineCase{5, 2, true}, LineCase{6, 2, true}, LineCase{7, 1, true}, LineCase{8, 2, true}}) {
    SCOPED_TRACE(ModifyPlotForm::LineNames()[static_cast<std::size_t>(c.kind)]);
    const auto items =
        drawn([&c](QPainter& p, const QRect& r) { TModPlot::DrawLineSample(p, c.kind, r); });
    ASSERT_FALSE(items.empty());
    const test::DrawnItem& line = items.back();
    EXPECT_EQ(line.What, test::DrawnItem::Kind::Line);
    EXPECT_EQ(line.Pen.width(), c.width);
    // Dashed kinds must use a pen with its own dash pattern. One of Qt's ready-made styles, such
    // as Qt::DashLine, would count as not dashed here.
    EXPECT_EQ(line.Pen.style() == Qt::CustomDashLine, c.dashed);
    EXPECT_EQ(line.Points[0].y(), line.Points[1].y()) << "a level line";
  }
  const auto none = drawn([](QPainter& p, const QRect& r) { TModPlot::DrawLineSample(p, 0, r); });
  // Kind 0 draws its name and nothing else, so exactly one item is allowed and a stray line beside
  // the word would fail.
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].What, test::DrawnItem::Kind::Text);
  EXPECT_EQ(none[0].Text, QStringLiteral("None"));

  for (const int colorNo : {0, 4, 15}) {
    const auto items =
        drawn([colorNo](QPainter& p, const QRect& r) { TModPlot::DrawColorSample(p, colorNo, r); });
    // The order of the two items matters: the swatch is filled first and the frame drawn over it.
    // The frame has no brush, since a filled one would cover the colour.
    ASSERT_EQ(items.size(), 2u) << colorNo;
    EXPECT_EQ(items[0].Brush.color(), colorNo == 0 ? QColor(Qt::black) : ColorNoToColor(colorNo))
        << colorNo;
    EXPECT_EQ(items[1].What, test::DrawnItem::Kind::Rect);
    EXPECT_EQ(items[1].Pen.color(), QColor(Qt::white)) << "framed in white";
    EXPECT_EQ(items[1].Brush.style(), Qt::NoBrush);
  }
}

}  // namespace
}  // namespace zol
