// The drawing primitives through the QPainter canvas: the golden sheets of
// symbols, line kinds and objects, the same sheet with text on raster and
// vector devices, and pictures.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <memory>
#include <vector>

#include "plot/formatted_text.h"
#include "plot/line_styles.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_objects.h"
#include "plot/plot_symbols.h"
#include "plot/qt/painter_canvas.h"
#include "tests/support/golden_image.h"
#include "tests/support/metafile_fixture.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

// Red is in the low byte and blue in the high one, the reverse of the usual RRGGBB notation.
constexpr TColor RedTColor = 0x0000FF;
constexpr TColor BlueTColor = 0xFF0000;
constexpr TColor GreenTColor = 0x008000;
constexpr int SheetWidth = 700;
constexpr int SheetHeight = 420;

// A QGuiApplication does for drawing without widgets; an application made
// before by another test of the program serves as well.
void EnsureGuiApplication() {
  // QGuiApplication keeps references to argc and argv, which must stay valid as long as it exists,
  // so they are static and not locals.
  static int argc = 1;
  static char name[] = "zol_qt_tests";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) new QGuiApplication(argc, argv);
}

// Reads DrawScale at each call, so the scale must be set before a sheet is built. Fractions are
// cut off: 15 at a scale of 1.5 gives 22.
int S(int v) { return static_cast<int>(v * DrawScale); }

// Takes the rectangle in unscaled sheet units and scales it here, so callers must not apply S
// themselves.
PlotObjectRec Object(PlotObjecttype type, int lineNo, TRect r, TColor line, TColor fill) {
  PlotObjectRec o;
  o.ObjectType = type;
  o.LineNo = static_cast<SmallInt>(lineNo);
  o.theRect = {static_cast<SmallInt>(S(r.Left)), static_cast<SmallInt>(S(r.Top)),
               static_cast<SmallInt>(S(r.Right)), static_cast<SmallInt>(S(r.Bottom))};
  o.LineColor = line;
  o.FillColor = fill;
  return o;
}

PlotObjectRec Poly(const std::vector<PlotPoint>& points, bool open, bool smooth) {
  // The rectangle stays empty, since the shape is given by the points.
  PlotObjectRec o = Object(PlotObjecttype::PPolyLine, 1, {}, BlueTColor, GreenTColor);
  // Pts has to be created before its elements are written.
  o.Pts.emplace();
  for (std::size_t i = 0; i < points.size(); ++i) (*o.Pts)[i] = {S(points[i].X), S(points[i].Y)};
  o.NPts = static_cast<SmallInt>(points.size());
  // For a polyline SingleArrow carries whether it is open. An open one also gets fill style 0.
  o.SingleArrow = open;
  o.Smooth = smooth;
  o.FillStyleNo = open ? 0 : 1;
  return o;
}

// Symbols, line kinds and objects, positions scaled by DrawScale.
void DrawPrimitives(PlotCanvas& canvas) {
  // Positions go through S, but symbol sizes, line numbers and curvatures are handed over
  // unscaled. Later shapes are painted over earlier ones, so the order of the calls is part of the
  // golden picture.
  PenNormal(canvas);
  std::vector<int> symbols;
  for (int n = 1; n <= 21; ++n) symbols.push_back(n);
  // This makes 22 symbols. At 30 units apart the last one is centred at 650, inside the sheet's
  // width of 700.
  symbols.push_back(99);
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    for (int row = 0; row < 2; ++row) {
      const int x = S(20 + 30 * static_cast<int>(i));
      const int y = S(20 + 30 * row);
      // The remainder keeps the number within 1 .. 15: index 14 gets 15 and index 15 starts again
      // at 1.
      DrawPlotSymbol(canvas, x, y, symbols[i], 1 + static_cast<int>(i % 15), row == 0 ? 8 : 12, 0,
                     {x - S(10), y - S(10), x + S(10), y + S(10)}, 0);
    }
  }
  const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 15, 16};
  for (int j = 0; j < 10; ++j) {
    const int y = 85 + 25 * j;
    const std::vector<PlotPoint> corners = {
        {S(20), S(y)}, {S(110), S(y)}, {S(130), S(y + 15)}, {S(200), S(y + 15)}, {S(260), S(y)}};
    SetPlotPen(canvas, kinds[j], 2 + j % 4);
    // SetPlotPen must come first, because the pen it leaves on the canvas decides the way of
    // drawing: a solid pen takes the whole line at once, other styles go segment by segment.
    if (canvas.Pen().Style == PenStyle::Solid) {
      canvas.PolyLine(corners);
    } else {
      // One state serves all four segments of a line, so the dash pattern can run on round the
      // corners. Each line kind starts with a new one.
      DashState dashes;
      for (std::size_t k = 1; k < corners.size(); ++k)
        DrawDottedLine(canvas, corners[k - 1], corners[k], dashes);
    }
  }
  std::vector<PlotObjectRec> objects;
  for (int k = 1; k <= 4; ++k) {
    PlotObjectRec line = Object(PlotObjecttype::PLine, 2, {300, 70 + 25 * k, 480, 80 + 25 * k},
                                BlueTColor, BlueTColor);
    line.ArrowHead = static_cast<ArrowHeadType>(k);
    line.Curvature = 3;
    // The even lines, 2 and 4, get a single arrow, so the four arrow heads are spread over both
    // settings.
    line.SingleArrow = k % 2 == 0;
    objects.push_back(line);
  }
  // One box for each fill style from 0 to 7, 40 wide with gaps of 8, the last ending at 676.
  for (int f = 0; f < 8; ++f) {
    PlotObjectRec box = Object(PlotObjecttype::PBox, 1, {300 + 48 * f, 210, 340 + 48 * f, 240},
                               BlackTColor, RedTColor);
    box.FillStyleNo = static_cast<SmallInt>(f);
    objects.push_back(box);
  }
  PlotObjectRec rounded =
      Object(PlotObjecttype::PBox, 2, {300, 255, 380, 295}, BlueTColor, GreenTColor);
  rounded.Curvature = 16;
  rounded.FillStyleNo = 1;
  objects.push_back(rounded);
  PlotObjectRec ellipse =
      Object(PlotObjecttype::PCircle, 3, {400, 255, 480, 295}, RedTColor, BlueTColor);
  ellipse.FillStyleNo = 4;
  objects.push_back(ellipse);
  objects.push_back(Poly({{500, 260}, {560, 250}, {600, 290}, {530, 300}}, false, false));
  objects.push_back(
      Poly({{500, 310}, {530, 340}, {560, 300}, {590, 340}, {620, 310}, {650, 340}, {680, 310}},
           true, true));
  // A solid box and a transparent one over it.
  PlotObjectRec solid =
      Object(PlotObjecttype::PBox, 1, {300, 320, 360, 370}, BlackTColor, RedTColor);
  solid.FillStyleNo = 1;
  objects.push_back(solid);
  // Overlaps the solid box in columns 330 to 360 and rows 340 to 370. The tests below read (345,
  // 360) in the overlap and (380, 380) where this box lies on white, so moving either box means
  // moving those points too.
  PlotObjectRec transparent =
      Object(PlotObjecttype::PBox, 1, {330, 340, 400, 390}, BlackTColor, BlueTColor);
  transparent.FillStyleNo = 1;
  transparent.isTransparent = true;
  objects.push_back(transparent);
  for (const PlotObjectRec& o : objects) DrawObject(canvas, o, false);
  PenNormal(canvas);
}

// Scales the position like Object, but returns the item to its caller instead of adding it to
// WorkingPlot.
std::unique_ptr<PlotTextRec> Text(const std::string& text, int left, int top,
                                  OrientationType orientation = OrientationType::Horizontal) {
  auto item = std::make_unique<PlotTextRec>();
  item->theText = text;
  item->theRect = {static_cast<SmallInt>(S(left)), static_cast<SmallInt>(S(top)), 999, 999};
  item->SizeNo = 15;
  item->FontNo = 1;
  item->ColorNo = 1;
  item->Orientation = orientation;
  return item;
}

// The primitives with formatted text in every orientation, accents, Greek
// letters and a legend.
void DrawSheetWithText(PlotCanvas& canvas) {
  DrawPrimitives(canvas);
  // A local record, linked into WorkingPlot so that the legend can find curve 1. The link must be
  // cleared before this function returns, or it would point to a record that no longer exists.
  PlotInfoRec curve;
  curve.PlotNo = 1;
  curve.LineNo = 7;
  curve.SymbolNo = 3;
  curve.SymbolSize = 8;
  curve.ColorNo = 3;
  WorkingPlot.PlotWInfo.FirstPlotInfo = &curve;
  std::vector<std::unique_ptr<PlotTextRec>> items;
  const char* const texts[] = {"x_1", "x_1_2", "f_(a)", "g_1)", "a\\ub\\n c", "AB\\mC"};
  for (int i = 0; i < 6; ++i)
    items.push_back(Text(texts[i], 20 + 90 * (i % 3), 340 + 35 * (i / 3)));
  // A hex escape takes in every hex digit after it. With the literal split after \x01 any letter
  // may follow, whereas an unsplit \x01a would be the single character 0x1A.
  items.push_back(
      Text("\\sa\\n\\sb\\n = \\\x01"
           "v\\_ + \\\x01"
           "y\\^ + \\\x01"
           "T\\.",
           560, 80));
  items.push_back(Text("\\bBold\\b \\iitalic\\i \\fn2\\fc04Times", 520, 110));
  auto legend = Text("legend", 600, 140);
  // Must equal the PlotNo given to the curve above.
  legend->LegendPlotNo = 1;
  legend->Box = true;
  items.push_back(std::move(legend));
  items.push_back(Text("T_sat [\\sa]", 660, 300, OrientationType::Vertical));
  // Plain and formatted inclined items, rising and falling: each pair starts
  // on one line.
  const struct {
    const char* Text;
    int Left, Top, Angle;
  } inclined[] = {{"rising", 520, 190, 30},
                  {"ri_1sing", 600, 190, 30},
                  {"falling", 415, 360, -30},
                  {"fa_1lling", 520, 360, -30}};
  for (const auto& i : inclined) {
    auto item = Text(i.Text, i.Left, i.Top, OrientationType::Inclined);
    item->Angle = static_cast<SmallInt>(i.Angle);
    items.push_back(std::move(item));
  }
  auto opaque = Text("opaque_1", 320, 300);
  opaque->Opaque = true;
  items.push_back(std::move(opaque));
  for (auto& item : items) DrawFormattedText(canvas, false, *item);
  WorkingPlot.PlotWInfo.FirstPlotInfo = nullptr;
}

QImage DrawnImage(void (*draw)(PlotCanvas&)) {
  // The image grows with DrawScale, so the whole sheet fits: 700 by 420 at scale 1 and 1400 by 840
  // at scale 2.
  QImage image(S(SheetWidth), S(SheetHeight), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  draw(canvas);
  return image;
}

TEST(PlotDrawingSheet, PrimitivesMatchTheirGoldens) {
  EnsureGuiApplication();
  EXPECT_TRUE(test::MatchesGolden(DrawnImage(DrawPrimitives), "plot-primitives-scale1"));
  // Has to be set before the second drawing, since both the image size and the positions are
  // computed from it during the call.
  DrawScale = 2;
  EXPECT_TRUE(test::MatchesGolden(DrawnImage(DrawPrimitives), "plot-primitives-scale2"));
}

TEST(PlotDrawingSheet, RasterAndVectorDevicesWithoutAWindow) {
  EnsureGuiApplication();
  const QImage image = DrawnImage(DrawSheetWithText);
  EXPECT_TRUE(test::SaveScreenshot(image, "plot-text-symbols"));
  // Transparent over solid: NOT (blue XOR red) is green; over white, blue.
  EXPECT_EQ(image.pixelColor(345, 360), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(380, 380), QColor(0, 0, 255));

  const QString folder = QStringLiteral(ZOL_BINARY_DIR "/screenshots");
  const QString svgPath = folder + "/plot-text-symbols.svg";
  {
    // The generator completes its document when painting ends, so the block must close before the
    // renderer loads the file.
    QSvgGenerator svg;
    svg.setFileName(svgPath);
    svg.setSize(QSize(SheetWidth, SheetHeight));
    // View box and size agree, so one drawing unit is one pixel and the points checked on the
    // raster image can be checked again at the same places.
    svg.setViewBox(QRect(0, 0, SheetWidth, SheetHeight));
    QPainter painter(&svg);
    PainterCanvas canvas(painter);
    DrawSheetWithText(canvas);
  }
  QSvgRenderer renderer(svgPath);
  ASSERT_TRUE(renderer.isValid());
  QImage fromSvg(SheetWidth, SheetHeight, QImage::Format_RGB32);
  fromSvg.fill(Qt::white);
  {
    QPainter painter(&fromSvg);
    renderer.render(&painter);
  }
  // No raster operations: the transparent box is its outline only.
  EXPECT_EQ(fromSvg.pixelColor(345, 360), QColor(255, 0, 0));
  EXPECT_EQ(fromSvg.pixelColor(380, 380), QColor(255, 255, 255));

  const QString pdfPath = folder + "/plot-text-symbols.pdf";
  {
    // The writer and its painter are gone when the block closes, so the file is complete before it
    // is opened for reading.
    QPdfWriter pdf(pdfPath);
    QPainter painter(&pdf);
    PainterCanvas canvas(painter);
    DrawSheetWithText(canvas);
  }
  QFile pdf(pdfPath);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // Only the signature at the start and a minimum size are checked, not the drawn contents.
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_GT(pdf.size(), 1000);
}

TEST(PlotDrawingSheet, PicturesDrawScaledOrFramedInGrey) {
  EnsureGuiApplication();
  DrawScale = 2;
  PlotObjectRec picture;
  picture.ObjectType = PlotObjecttype::PMeta;
  // Written straight into the record without S. At scale 2 the 100 by 50 picture covers (20, 30)
  // to (220, 130): (215, 125) lies just inside, (230, 80) to its right and (120, 140) below it.
  picture.theRect = {20, 30, 120, 80};
  picture.aMeta = test::FilledRectangleMetafile(100, 50, 0x0000FF);
  // A copy to compare with afterwards, since drawing must leave the stored picture unchanged.
  const std::vector<std::uint8_t> bytes = *picture.aMeta;
  // Captures the record by reference, so the second call draws the bytes as changed in between.
  const auto draw = [&picture] {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    DrawObject(canvas, picture, false);
    return image;
  };
  QImage image = draw();
  EXPECT_EQ(image.pixelColor(25, 35), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(215, 125), QColor(255, 0, 0)) << "200 by 100 at scale 2";
  EXPECT_EQ(image.pixelColor(230, 80), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(120, 140), QColor(Qt::white));
  EXPECT_EQ(*picture.aMeta, bytes);

  (*picture.aMeta)[bytes.size() - 16] = 0xFF;  // the end record's size
  // Taken after the change, so the last check shows that a picture that can't be played is left as
  // it was, too.
  const std::vector<std::uint8_t> damaged = *picture.aMeta;
  image = draw();
  // Framed in grey over its rectangle, which a scaled drawing has mapped
  // already: it is not scaled again.
  EXPECT_EQ(image.pixelColor(20, 50), QColor(128, 128, 128)) << "framed in grey";
  EXPECT_EQ(image.pixelColor(70, 55), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(20, 100), QColor(Qt::white)) << "not scaled twice";
  EXPECT_EQ(*picture.aMeta, damaged);
}

}  // namespace
}  // namespace zol
