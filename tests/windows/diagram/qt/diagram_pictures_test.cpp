// The Diagram window's objects drawn offscreen: pictures of both metafile
// kinds and turned, every object kind on the window, the printout on the
// print job's PDF page, and the pictures MakeJPG writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMdiArea>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/drawing_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/print_job.h"
#include "core/progress_window.h"
#include "core/qt/print_targets.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "plot/diagram_objects.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_picture_renderer.h"
#include "plot/qt/painter_canvas.h"
#include "plot/qt/plot_picture_export.h"
#include "tests/support/failing_write.h"
#include "tests/support/golden_image.h"
#include "tests/support/metafile_fixture.h"
#include "tests/support/poppler.h"
#include "tests/support/qt_application.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_object_drawing.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/diagram_picture_export.h"

namespace zol {
namespace {

constexpr std::uint32_t RedColorRef = 0x0000FF;
constexpr std::uint32_t Blue = 0xFF0000;

class DiagramPictures : public test::DiagramFixture {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    DiagramFixture::SetUp();
    DiagramObjects.ObjectList.clear();
    Diagram.TextList.clear();
    SetUserInterface(&ui);
  }
  void TearDown() override {
    SetUserInterface(nullptr);
    DiagramObjects.ObjectList.clear();
    Diagram.TextList.clear();
    Diagram.CheckButtonList.clear();
    Diagram.RadioGroupList.clear();
    Diagram.ButtonList.clear();
    DrawScale = 1;
    DiagramFixture::TearDown();
  }
  // The window's objects drawn on a white image.
  QImage Painted(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas on(painter);
    DrawObjects(Main(), on, false);
    return image;
  }
  // The window printed alone on a page of the PDF target, rendered at 150
  // pixels per inch, a quarter of the page's 600; a null image without
  // poppler.
  QImage PrintedPage() {
    if (test::PopplerMissing()) return {};
    QtPrintTargets targets;
    PrintTargets().Set(&targets);
    // Turned figures reach the page as bitmaps the renderer draws.
    QtPlotPictureRenderer renderer;
    PlotPictureRenderers().Set(&renderer);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("page.pdf");
    PrintFileName = pdf.toStdString();
    EXPECT_TRUE(BeginPrintJob("diagram", 1));
    model.Print(Main(), true);
    EndPrintJob();
    PrintFileName.clear();
    PrintTargets().Set(nullptr);
    PlotPictureRenderers().Set(nullptr);
    const QString root = folder.filePath("page");
    test::Poppler("pdftoppm",
                  {"-png", "-r", "150", "-f", "1", "-l", "1", "-singlefile", pdf, root});
    return QImage(root + ".png");
  }
  // Where a diagram point lies on that image, the diagram's extent starting
  // at extentTop.
  QPoint OnPage(int x, int y, int extentTop) {
    const Extended S = DrawScale;
    return {static_cast<int>(std::lround((x * S + Main().PrintOffsetX) / 4)),
            static_cast<int>(std::lround(((y - extentTop) * S + Main().PrintTop) / 4))};
  }
  RecordingUserInterface ui;
};

TEST_F(DiagramPictures, BothMetafileKindsFillTheirRectangleAndTurn) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    QColor color;
    bool group;
  };
  const Case cases[] = {
      {"enhanced metafile", test::FilledRectangleMetafile(40, 20, RedColorRef), Qt::red, false},
      {"placeable Windows metafile", test::FilledRectanglePlaceableMetafile(40, 20, Blue), Qt::blue,
       false},
      {"group", test::FilledRectangleMetafile(40, 20, RedColorRef), Qt::red, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiagramObjects.ObjectList.clear();
    PlotObjectRec& picture = test::AddObjectItem(PlotObjecttype::PMeta, {20, 20, 120, 70});
    picture.aMeta = c.bytes;
    if (c.group) picture.Group = std::make_shared<ObjectGroup>();
    const QImage flat = Painted(200, 150);
    EXPECT_EQ(flat.pixelColor(70, 45), c.color);
    EXPECT_EQ(flat.pixelColor(110, 30), c.color);
    EXPECT_EQ(flat.pixelColor(70, 80), QColor(Qt::white));
    // Turned by 90 degrees: 50 wide and 100 high about the same centre.
    picture.Angle = 90;
    const QImage turned = Painted(200, 150);
    EXPECT_EQ(turned.pixelColor(70, 45), c.color);
    EXPECT_EQ(turned.pixelColor(70, 2), c.color);
    EXPECT_EQ(turned.pixelColor(70, 90), c.color);
    EXPECT_EQ(turned.pixelColor(25, 45), QColor(Qt::white));
    EXPECT_EQ(turned.pixelColor(115, 45), QColor(Qt::white));
    EXPECT_EQ(*picture.aMeta, c.bytes);
  }
}

TEST_F(DiagramPictures, UnreadableBytesDrawTheGreyFrameAndStayAsTheyWere) {
  std::vector<std::uint8_t> noise(40);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 37 + 11);
  PlotObjectRec& picture = test::AddObjectItem(PlotObjecttype::PMeta, {20, 20, 120, 70});
  picture.aMeta = noise;
  const QImage image = Painted(200, 150);
  EXPECT_EQ(image.pixelColor(20, 40), QColor(128, 128, 128));
  EXPECT_EQ(image.pixelColor(70, 45), QColor(Qt::white));
  EXPECT_EQ(*picture.aMeta, noise);
}

// Every kind of object, in design and in use mode, on the window itself.
TEST_F(DiagramPictures, EveryObjectKindOnTheWindow) {
  QMdiArea area;
  area.resize(700, 520);
  TDiagramForm form;
  area.addSubWindow(&form);
  form.Hide();
  DiagramModel& windowModel = form.Model();
  windowModel.ClearForNewModel();
  BlockList.clear();
  CreateMainBlock();
  DiagramObjects.ObjectList.clear();
  Diagram.TextList.clear();
  int x = 20;
  for (ArrowHeadType kind : {ArrowHeadType::none, ArrowHeadType::Filled, ArrowHeadType::Open,
                             ArrowHeadType::Simple, ArrowHeadType::Stick}) {
    PlotObjectRec& line = test::AddObjectItem(
        PlotObjecttype::PLine, {static_cast<SmallInt>(x), 20, static_cast<SmallInt>(x + 60), 60});
    line.ArrowHead = kind;
    line.Curvature = 10;
    line.SingleArrow = kind == ArrowHeadType::Open;
    line.LineNo = static_cast<SmallInt>(kind == ArrowHeadType::Stick ? 4 : 2);
    x += 80;
  }
  for (SmallInt fill = 0; fill <= 7; ++fill) {
    const auto left = static_cast<SmallInt>(20 + fill * 60);
    PlotObjectRec& shape =
        test::AddObjectItem(fill % 2 ? PlotObjecttype::PCircle : PlotObjecttype::PBox,
                            {left, 90, static_cast<SmallInt>(left + 50), 130});
    shape.FillStyleNo = fill;
    shape.FillColor = 0x00A000;
    shape.LineColor = 0x800000;
    shape.Curvature = static_cast<SmallInt>(fill == 2 ? 16 : 0);
  }
  PlotObjectRec& turned = test::AddObjectItem(PlotObjecttype::PBox, {40, 170, 140, 210});
  turned.Angle = 30;
  turned.FillStyleNo = 1;
  turned.FillColor = 0x0080FF;
  DiagramTextRec& under = test::AddTextItem(DiagTextType::justtext, "Beneath a glass box");
  under.theRect = {180, 180, NotMeasured, NotMeasured};
  PlotObjectRec& glass = test::AddObjectItem(PlotObjecttype::PBox, {170, 170, 330, 210});
  glass.isTransparent = true;
  glass.FillStyleNo = 1;
  glass.FillColor = 0xFFFF00;
  PlotObjectRec& open = test::AddObjectItem(PlotObjecttype::PPolyLine, {});
  open.SingleArrow = true;
  open.Pts.emplace();
  const PlotPoint zigzag[] = {{360, 170}, {390, 220}, {420, 170}, {450, 220}};
  for (int i = 0; i < 4; ++i) (*open.Pts)[i] = zigzag[i];
  open.NPts = 4;
  PlotObjectRec& smooth = test::AddObjectItem(PlotObjecttype::PPolyLine, {});
  smooth.SingleArrow = true;
  smooth.Smooth = true;
  smooth.Pts.emplace();
  const PlotPoint curve[] = {{470, 220}, {490, 160}, {530, 260}, {560, 180}};
  for (int i = 0; i < 4; ++i) (*smooth.Pts)[i] = curve[i];
  smooth.NPts = 4;
  PlotObjectRec& polygon = test::AddObjectItem(PlotObjecttype::PPolyLine, {});
  polygon.Pts.emplace();
  const PlotPoint corners[] = {{20, 260}, {120, 240}, {140, 320}, {40, 330}};
  for (int i = 0; i < 4; ++i) (*polygon.Pts)[i] = corners[i];
  polygon.NPts = 4;
  polygon.FillStyleNo = 4;
  polygon.FillColor = 0x0000C0;
  test::AddObjectItem(PlotObjecttype::PMeta, {170, 250, 270, 300}).aMeta =
      test::FilledRectangleMetafile(40, 20, RedColorRef);
  test::AddObjectItem(PlotObjecttype::PMeta, {290, 250, 390, 300}).aMeta =
      test::FilledRectanglePlaceableMetafile(40, 20, Blue);
  const std::string rtf = "{\\rtf1\\ansi Rich text\\par second line}";
  test::AddObjectItem(PlotObjecttype::PRTF, {410, 250, 560, 320}).RichText =
      std::vector<std::uint8_t>(rtf.begin(), rtf.end());
  DiagramObjects.ObjectList[5]->Selected = true;

  area.show();
  windowModel.Show(windowModel.MainWindow(), true);
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(form, "diagram-objects-design"));
  windowModel.HideorShowToolBar(windowModel.MainWindow());
  QApplication::processEvents();
  const QImage use = form.Canvas()->grab().toImage();
  EXPECT_TRUE(test::SaveScreenshot(use, "diagram-objects"));
  // The turned box is drawn: its centre is orange.
  EXPECT_EQ(use.pixelColor(90, 190), QColor(0xFF, 0x80, 0x00));
  EXPECT_TRUE(test::MatchesGolden(use, "diagram-objects", 0.005, 32));
  area.removeSubWindow(&form);
}

// A transparent box turned by 30 degrees over a red one, on a raster image,
// in SVG and on the printed page: it looks as the same box unturned does on
// that target (not-xor on a raster, its outline alone elsewhere), and the
// corners of its bitmap leave the red as it was.
TEST_F(DiagramPictures, TurnedTransparentBoxLeavesWhatLiesBeneath) {
  PlotObjectRec& under = test::AddObjectItem(PlotObjecttype::PBox, {20, 20, 180, 140});
  under.FillStyleNo = 1;
  under.FillColor = RedColorRef;
  under.LineColor = RedColorRef;
  PlotObjectRec& glass = test::AddObjectItem(PlotObjecttype::PBox, {60, 60, 140, 100});
  glass.isTransparent = true;
  glass.FillStyleNo = 1;
  glass.FillColor = 0x00FFFF;
  const auto raster = [this] { return Painted(200, 160); };
  const auto svg = [this] {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    {
      QSvgGenerator generator;
      generator.setOutputDevice(&buffer);
      generator.setSize({200, 160});
      generator.setViewBox(QRect(0, 0, 200, 160));
      QPainter painter(&generator);
      PainterCanvas on(painter);
      DrawObjects(Main(), on, false);
    }
    QImage image(200, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(bytes).render(&painter);
    return image;
  };
  struct Target {
    const char* name;
    std::function<QImage()> draw;
    // Maps a diagram point onto the image.
    std::function<QPoint(int, int)> at;
  };
  const auto same = [](int x, int y) { return QPoint(x, y); };
  const Target targets[] = {
      {"raster", raster, same},
      {"svg", svg, same},
      {"pdf", [this] { return PrintedPage(); }, [this](int x, int y) { return OnPage(x, y, 20); }},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    glass.Angle = 0;
    const QImage flat = t.draw();
    if (flat.isNull()) continue;  // no poppler
    glass.Angle = 30;
    const QImage turned = t.draw();
    const QColor centre = flat.pixelColor(t.at(100, 80));
    EXPECT_EQ(turned.pixelColor(t.at(100, 80)), centre);
    if (std::string_view(t.name) != "raster") {
      EXPECT_EQ(centre, QColor(Qt::red));
    }
    // The turned bitmap starts at (56, 43): its corner lies outside the box.
    EXPECT_EQ(turned.pixelColor(t.at(59, 47)), QColor(Qt::red));
    // Its outline crosses the row through its centre left of the centre.
    bool outlined = false;
    for (int x = 56; x < 100; ++x) outlined |= turned.pixelColor(t.at(x, 80)) != QColor(Qt::red);
    EXPECT_TRUE(outlined);
  }
}

TEST_F(DiagramPictures, PrintsScaledCentredAndMovesThePrintLine) {
  if (test::PopplerMissing()) GTEST_SKIP() << "poppler-utils is not installed";
  QtPrintTargets targets;
  PrintTargets().Set(&targets);
  QTemporaryDir folder;
  const QString pdf = folder.filePath("diagram.pdf");
  PrintFileName = pdf.toStdString();
  const SmallInt y = AddVariable("y", 1.327L);
  // Solved: the output shows its value.
  CalcsDone = true;
  DiagramTextRec& output = AddText(DiagTextType::outputvar, "", y);
  output.theRect = {20, 200, NotMeasured, NotMeasured};
  PlotObjectRec& wide = test::AddObjectItem(PlotObjecttype::PBox, {0, 0, 800, 300});
  wide.FillStyleNo = 1;
  wide.FillColor = 0x00C000;
  wide.LineColor = 0x0000FF;
  wide.Selected = true;
  // Controls print through their renderers: a check box where its
  // variables put it in use mode.
  auto box = std::make_unique<DiagramCheckBoxRec>();
  box->HoldLeft = 20;
  box->VarNo = {AddVariable("box.left", 300), AddVariable("box.top", 40)};
  auto group = std::make_unique<DiagramRadioGroupRec>();
  group->HoldLeft = 500;
  group->HoldTop = 100;
  group->Width = 200;
  group->Height = 120;
  group->NativeColor = 0x80FFFF;
  auto button = std::make_unique<DiagramButtonRec>();
  button->Caption = "Calculate";
  button->HoldLeft = 40;
  button->HoldTop = 40;
  Diagram.CheckButtonList.push_back(std::move(box));
  Diagram.RadioGroupList.push_back(std::move(group));
  Diagram.ButtonList.push_back(std::move(button));
  UseMode(Main());
  FormatInfo.PrintColor = true;
  ASSERT_TRUE(BeginPrintJob("diagram", 1));
  ASSERT_EQ(OutputPPI, 600);
  ASSERT_EQ(PrintPageWidth - PrintLeftMargin - PrintRightMargin, 4500);
  const int lineBefore = CurrentLine;
  model.Print(Main(), false);
  // 800 wide at 6.25 would be 5000: fitted by 0.9, centred at 300.
  EXPECT_NEAR(static_cast<double>(DrawScale), 5.625, 1e-12);
  EXPECT_EQ(Main().PrintOffsetX, 300);
  EXPECT_EQ(Main().PrintTop, (lineBefore + 1) * PrintLineHeight);
  EXPECT_EQ(CurrentLine, lineBefore + 1 + 1688 / PrintLineHeight + 3);
  // Stored places are back.
  EXPECT_EQ(wide.theRect.Right, 800);
  EXPECT_EQ(output.theRect.Left, 20);

  // One that fits prints at 6.25; n of LinesPerPage - 7 starts a new page
  // unless printed alone.
  // Its height takes LinesPerPage - 10 whole print lines and half of one.
  wide.theRect = {
      0, 0, 400,
      static_cast<SmallInt>(((LinesPerPage - 10) * PrintLineHeight + PrintLineHeight / 2) / 6.25)};
  const int page = PageNumber;
  model.Print(Main(), true);
  EXPECT_NEAR(static_cast<double>(DrawScale), 6.25, 1e-12);
  // Too tall for the rest of the first page, it starts on a new one and
  // ends above that page's foot; printed alone, nothing follows it.
  EXPECT_EQ(PageNumber, page + 1);
  EXPECT_LE(Main().PrintTop + (LinesPerPage - 10) * PrintLineHeight + PrintLineHeight / 2,
            (LinesPerPage - 3) * PrintLineHeight);
  // With more to come a new page follows it (the print line stayed where
  // the one printed alone started, so it starts on a page of its own too).
  model.Print(Main(), false);
  EXPECT_EQ(PageNumber, page + 3);
  EndPrintJob();
  CalcsDone = false;
  PrintFileName.clear();
  PrintTargets().Set(nullptr);

  const QString words = test::Poppler("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(words.contains("y = 1.327")) << words.toStdString();
  QDir().mkpath(QStringLiteral(ZOL_BINARY_DIR "/screenshots"));
  test::Poppler("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile", pdf,
                             QStringLiteral(ZOL_BINARY_DIR "/screenshots/diagram-print")});
  EXPECT_TRUE(QFile::exists(QStringLiteral(ZOL_BINARY_DIR "/screenshots/diagram-print.png")));
}

// On the printed page a selected box shows no selection marks, and without
// colour printing a box's outline prints black and its solid fill white.
TEST_F(DiagramPictures, PrintedPageLeavesOutMarksAndPrintsBlackWithoutColour) {
  PlotObjectRec& chosen = test::AddObjectItem(PlotObjecttype::PBox, {0, 0, 100, 60});
  chosen.LineColor = RedColorRef;
  chosen.LineNo = 2;
  chosen.Selected = true;
  PlotObjectRec& filled = test::AddObjectItem(PlotObjecttype::PBox, {140, 0, 240, 60});
  filled.FillStyleNo = 1;
  filled.FillColor = 0x00C000;
  filled.LineColor = RedColorRef;
  filled.LineNo = 2;
  struct Case {
    bool color;
    QColor fill;
    QColor outline;
  };
  const Case cases[] = {{true, QColor(0, 0xC0, 0), Qt::red}, {false, Qt::white, Qt::black}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color ? "colour" : "black and white");
    FormatInfo.PrintColor = c.color;
    const QImage page = PrintedPage();
    if (page.isNull()) GTEST_SKIP() << "poppler-utils is not installed";
    const auto near = [](QColor a, QColor b) {
      return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
             std::abs(a.blue() - b.blue()) < 40;
    };
    EXPECT_TRUE(near(page.pixelColor(OnPage(190, 30, 0)), c.fill));
    EXPECT_TRUE(near(page.pixelColor(OnPage(190, 0, 0)), c.outline));
    if (!c.color) continue;
    // Around each handle of the selected box only white, red and their
    // blends: a black mark would darken the red.
    for (const PlotPoint& handle : {PlotPoint{0, 0}, PlotPoint{50, 0}, PlotPoint{100, 30},
                                    PlotPoint{100, 60}, PlotPoint{0, 30}}) {
      const QPoint at = OnPage(handle.X, handle.Y, 0);
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
          EXPECT_GT(page.pixelColor(at + QPoint(dx, dy)).red(), 200)
              << handle.X << "," << handle.Y << " " << dx << "," << dy;
    }
  }
  FormatInfo.PrintColor = true;
}

TEST_F(DiagramPictures, MakeJPGWritesBitmapsAndJpegsAtItsScale) {
  QTemporaryDir folder;
  PlotObjectRec& box = test::AddObjectItem(PlotObjecttype::PBox, {10, 10, 50, 30});
  box.FillStyleNo = 1;
  box.FillColor = 0x00C000;
  struct Case {
    const char* file;
    QByteArray format;
    bool color;
    bool animation;
    TRect extent;
    QSize size;
  };
  const Case cases[] = {
      {"d.bMp", "bmp", true, false, {10, 10, 50, 30}, {120, 60}},
      {"d.jpg", "jpeg", true, false, {10, 10, 50, 30}, {120, 60}},
      {"d.png", "jpeg", false, false, {10, 10, 50, 30}, {120, 60}},
      {"a.jpg", "jpeg", true, true, {10, 10, 50, 30}, {40, 20}},
      {"wide.jpg", "jpeg", true, false, {0, 0, 6000, 100}, {6000, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    FormatInfo.CopyPlotInColor = c.color;
    AnimationRunning = c.animation;
    Main().MinMax = c.extent;
    const std::string path = folder.filePath(c.file).toStdString();
    EXPECT_EQ(MakeJPG(model, Main(), path, 90), 0);
    AnimationRunning = false;
    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), c.format);
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), c.size);
    if (c.format == "jpeg" && c.size.width() == 120) {
      EXPECT_EQ(image.isGrayscale(), !c.color);
      const QColor centre = image.pixelColor(60, 30);
      if (c.color) {
        EXPECT_GT(centre.green(), 150);
      }
    }
    EXPECT_EQ(box.theRect.Left, 10);
    EXPECT_EQ(box.theRect.Right, 50);
  }
  FormatInfo.CopyPlotInColor = true;
  Main().MinMax = {0, 0, 20000, 100};
  const std::string none = folder.filePath("none.jpg").toStdString();
  EXPECT_EQ(MakeJPG(model, Main(), none, 90), 199);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(none)));
  ASSERT_EQ(ui.alerts.size(), 1u);
  EXPECT_NE(ui.alerts[0].text.find("not enough resource memory"), std::string::npos);
}

// Every kind /SAVEDIAGRAM writes is made in memory and put in place whole:
// when the write fails the old file stays byte for byte and the message
// names the file and the cause; a read-only file is never replaced.
TEST_F(DiagramPictures, AFailedWriteKeepsTheOldFileOfEveryKind) {
  QTemporaryDir folder;
  test::AddObjectItem(PlotObjecttype::PBox, {10, 10, 50, 30});
  QtPrintTargets targets;
  PrintTargets().Set(&targets);
  QtDiagramPictureWriter writer;
  const std::string old = "OLD CONTENT\n";
  for (const char* name : {"d.png", "d.bmp", "d.jpg", "d.tif", "d.svg", "d.emf", "d.pdf"}) {
    SCOPED_TRACE(name);
    const std::string path = folder.filePath(name).toStdString();
    const auto content = [&] {
      std::ifstream in(path, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    { std::ofstream(path, std::ios::binary) << old; }
    ui.alerts.clear();
    int message = 0;
    {
      const test::FileSizeLimit limit(64);
      message = writer.WriteDiagramPicture(path);
    }
    EXPECT_EQ(content(), old);
    // The PDF's print job shows its failure itself.
    const std::string shown = message == ErrUserCancelled && !ui.alerts.empty()
                                  ? ui.alerts.back().text
                                  : GetMessageText(message);
    EXPECT_EQ(shown, "Can not write to " + path +
                         ": The file would exceed the size limit.  The old file is unchanged.");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    ui.alerts.clear();
    message = writer.WriteDiagramPicture(path);
    EXPECT_NE(message, 0);
    EXPECT_EQ(content(), old);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(writer.WriteDiagramPicture(path), 0);
    EXPECT_NE(content(), old);
  }
  PrintTargets().Set(nullptr);
}

}  // namespace
}  // namespace zol
