/*
 * Plots are copied to picture files, to the diagram target and to the clipboard, and the results
 * are read back and compared with what the plot should give. Bitmaps are checked by size and
 * colour; metafiles are checked record by record, and also converted to SVG and drawn next to a
 * PNG of the same plot. The copying works on shared globals, chiefly WorkingPlot, FormatInfo and
 * DiagPlotMetafile, so a test sets these first and then copies. A renderer has to be registered
 * before a copy, which the fixture does, and the fake user interface collects the alerts, sounds
 * and clipboard data.
 */
#include <gtest/gtest.h>
#include <tiffio.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <map>
#include <cstdlib>
#include <filesystem>

#include "core/binary_io.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "files/document_reader.h"
#include "plot/metafile_header.h"
#include "plot/picture_kinds.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_writer.h"
#include "plot/plot_record_codecs.h"
#include "plot/qt/emf_writer.h"
#include "plot/qt/picture_player.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/poppler.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/recording_plot_view.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_plot_bytes.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_picture_copy.h"
#include "plot/qt/plot_picture_export.h"
#include "windows/plot/plot_copy_to_clip.h"
#include "windows/plot/plot_picture_writing.h"

namespace zol {
namespace test {
// Declared inside zol::test because that is the namespace of its definition. The tests read its
// alerts, sounds and clipboardData, and empty the clipboard before a copy so that older entries
// can't pass for new ones.
extern RecordingUserInterface* CurrentFakeUI;
}
namespace {

// Reads a little-endian 32-bit number: the bytes 20 45 4D 46 give 0x464D4520. The last byte is
// widened to unsigned before the shift, as a value of 128 or more would not fit a signed int.
// There is no range check, so the caller must know that four bytes are there.
std::uint32_t At32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

// The records of a metafile: (type, offset).
std::vector<std::pair<std::uint32_t, std::size_t>> Records(const std::vector<std::uint8_t>& b) {
  std::vector<std::pair<std::uint32_t, std::size_t>> records;
  // A record starts with its type and its size in bytes, 32 bits each, and the size leads to the
  // next record. A size under 8 can't hold that start and ends the walk; without this test a size
  // of 0 would loop for ever.
  for (std::size_t at = 0; at + 8 <= b.size() && At32(b, at + 4) >= 8; at += At32(b, at + 4))
    records.emplace_back(At32(b, at), at);
  return records;
}

// Opens a document of three plots, shows the second and registers the Qt renderer. The globals are
// set up anew for each test, so a test may change the working plot freely.
class PlotPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    ASSERT_TRUE(OpenModelFile(false, test::FixturePath("documents/plots.zol")));
    ASSERT_EQ(PlotList.size(), 3u);
    // Fixed, so that the expected sizes don't depend on the screen of the machine.
    ScreenPPI = 96;
    ShowPlot(2);
    PlotPictureRenderers().Set(&renderer);
  }
  // The registry holds a pointer to a member of this fixture, so it has to be cleared before the
  // fixture is destroyed.
  void TearDown() override { PlotPictureRenderers().Set(nullptr); }
  // A plot that draws axes, numbers and a thick red line: X 0..10, Y 0..100
  // on the rectangle (50, 50, 450, 350).
  static void UseDrawnPlot() {
    // Starts from the shared axis plot and sets what the pixel checks rely on: the clip rectangle,
    // a red curve and a thick line. Tests that need more change the curve afterwards.
    test::MakeAxisPlot(1);
    WorkingPlot.PlotWInfo.PlotClipRect = {50, 50, 450, 350};
    PlotInfoRec& curve = *WorkingPlot.PlotWInfo.FirstPlotInfo;
    curve.ColorNo = 2;
    curve.LineNo = 3;
    MPRFreshen(1);
  }
  static std::string PlotBytes() { return test::WorkingPlotBytes(); }
  // The bitmap size that the copy's geometry gives for the shown plot.
  static QSize BitmapSize() {
    // Asks the same geometry class as the copy does, so the files are held against the computed
    // size and not against fixed numbers. The two true arguments choose the bitmap mapping; the
    // metafile tests pass false.
    PlotPictureCopy copy;
    const PictureSize2D s =
        copy.MapForPicture(PictureDrawScale(FormatInfo.PlotCopyRes, 96, true), true);
    return {s.Width, s.Height};
  }
  std::string Path(const std::string& name) const { return folder.Text() + "/" + name; }
  static std::vector<std::string> AlertTexts() {
    std::vector<std::string> texts;
    for (const auto& alert : test::CurrentFakeUI->alerts) texts.push_back(alert.text);
    return texts;
  }
  test::TempFolder folder;
  WindowPlotPictureWriter writer;
  QtPlotPictureRenderer renderer;
};

TEST_F(PlotPicturesTest, ExtensionsWriteTheirKindsAndReadBack) {
  const QSize bitmap = BitmapSize();
  // The upper-case extension checks that the kind is found whatever the case of the letters.
  for (const char* name : {"a.JPG", "a.bmp", "a.png", "a.tif", "a.emf", "a.svg", "a.pdf"}) {
    SCOPED_TRACE(name);
    const std::string file = Path(name);
    ASSERT_EQ(writer.WritePlotPicture(2, file, SavedJpegQuality), 0);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(CurrentPlotNo, 2);
    const PictureKind kind = *PictureKindOfFileName(name);
    if (kind == PictureKind::Tiff) {
      // Read with libtiff itself, because Qt reads TIFF only where an add-on image plugin is
      // installed.
      TIFF* tiff = TIFFOpen(file.c_str(), "r");
      ASSERT_NE(tiff, nullptr);
      std::uint32_t w = 0, h = 0;
      TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &w);
      TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &h);
      EXPECT_EQ(QSize(int(w), int(h)), bitmap);
      // One 32-bit value for each pixel, as TIFFReadRGBAImage fills it. The width is widened first
      // so that the product isn't worked out in 32 bits.
      std::vector<std::uint32_t> pixels(std::size_t(w) * h);
      // The call returns 1 when the whole image decodes, so damaged strips are found even where
      // the tags are right.
      EXPECT_EQ(TIFFReadRGBAImage(tiff, w, h, pixels.data(), 0), 1);
      TIFFClose(tiff);
    } else if (IsBitmapPicture(kind)) {
      QImageReader reader(QString::fromStdString(file));
      const QImage image = reader.read();
      ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
      EXPECT_EQ(image.size(), bitmap);
    } else if (kind == PictureKind::Metafile) {
      const std::string bytes = test::ReadFileBytes(file);
      EXPECT_TRUE(MetafileToSvg({bytes.begin(), bytes.end()}).has_value());
    } else if (kind == PictureKind::Svg) {
      EXPECT_TRUE(QSvgRenderer(QString::fromStdString(file)).isValid());
    } else if (!test::PopplerMissing()) {
      const QString info = test::Poppler("pdfinfo", {QString::fromStdString(file)});
      // The line break after the 1 matters: without it 10 or 12 pages would match too.
      EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    }
  }
  // An unsupported extension is refused with an error and must leave no file behind.
  for (const char* name : {"a.wmf", "a.xyz"}) {
    EXPECT_EQ(writer.WritePlotPicture(2, Path(name), 99), ErrPictureTypeUnknown);
    EXPECT_FALSE(std::filesystem::exists(Path(name)));
  }
  // The text belongs to the last failure, a.xyz, and gives the extension in capitals.
  EXPECT_EQ(GetMessageText(ErrPictureTypeUnknown),
            "ZOL cannot write a picture of type XYZ: " + Path("a.xyz") +
                " was not written.  Use .PNG, .JPG, .BMP, .TIF, .EMF, .SVG or .PDF.");
  // The document has three plots, so number 9 finds nothing.
  EXPECT_EQ(writer.WritePlotPicture(9, Path("x.png"), 99), ErrNotFound);
  EXPECT_EQ(GetMessageText(ErrNotFound), "Plot 9 was not found.");
}

// A copy changes the drawing scale and several mode flags while it works. Whatever the mode, and
// also when it falls back or gives up, the plot's bytes and these globals must be as before.
TEST_F(PlotPicturesTest, EveryModeLeavesThePlotAsItWas) {
  // Set before the snapshot is taken, so that this change isn't taken for one made by a copy.
  WorkingPlot.PlotWindowNo = 2;
  const std::string before = PlotBytes();
  const auto same = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(PlotBytes(), before);
    EXPECT_EQ(DrawScale, 1);
    // One test for the four flags: if one of them stayed set, the next drawing would go on in the
    // mode of the copy.
    EXPECT_FALSE(CopyingPicture || DrawingBitmap || doingBitMap || ToClip);
    EXPECT_EQ(LastCopyTextObjectWindow, 2);
  };
  for (const char* name : {"m.jpg", "m.bmp", "m.tif", "m.png", "m.emf", "m.svg", "m.pdf"}) {
    // Put to a value that no plot has, so the check for 2 proves that this very copy set it.
    LastCopyTextObjectWindow = -1;
    EXPECT_EQ(CopyToClip(*PictureKindOfFileName(name), Path(name), 90), 0);
    same(name);
  }
  for (int choice : {0, 1, 2}) {
    FormatInfo.doBitmapPlotCopy = static_cast<std::uint8_t>(choice);
    EXPECT_EQ(CopyToClip(PictureKind::Clipboard, ClipboardTarget, 1), 0);
    same("clipboard");
  }
  EXPECT_EQ(CopyToClip(PictureKind::Metafile, DiagramPlotTarget, 1), 0);
  same("DIAGPLOT");
  // A limit this small turns down the bitmap. The call still returns 0, and the user learns of it
  // from the alert; no PNG is written.
  PictureBitmapMemoryLimit = 1000;
  EXPECT_EQ(CopyToClip(PictureKind::Png, Path("big.png"), 1), 0);
  same("199");
  EXPECT_FALSE(std::filesystem::exists(Path("big.png")));
  EXPECT_EQ(AlertTexts().back(),
            "There is not enough resource memory to copy the plot as a bitmap.  The plot has been "
            "copied as a picture.");
}

TEST_F(PlotPicturesTest, MetafilesCarryTheirDescriptionCommentAndFrame) {
  DocumentFileName = "/home/user/plots.zol";
  UseDrawnPlot();
  test::CurrentFakeUI->EmptyClipboard();
  ASSERT_EQ(CopyToClip(PictureKind::Metafile, DiagramPlotTarget, 1), 0);
  EXPECT_TRUE(test::CurrentFakeUI->clipboardData.empty()) << "nothing on the clipboard";
  EXPECT_TRUE(folder.Names().empty()) << "no file";
  // The diagram target puts its result in this global instead of on the clipboard or in a file,
  // which the two checks above make sure of.
  const std::vector<std::uint8_t> b = DiagPlotMetafile;
  ASSERT_GT(b.size(), 200u);
  // The first record is the header, type 1. Offset 40 holds the signature, and offset 48 the size
  // of the whole metafile in bytes, which must match what was written.
  EXPECT_EQ(At32(b, 0), 1u);
  EXPECT_EQ(At32(b, 40), 0x464D4520u);  // " EMF"
  EXPECT_EQ(At32(b, 48), b.size());
  // The description, in UTF-16.
  const std::uint32_t chars = At32(b, 60), at = At32(b, 64);
  std::string description;
  // Steps two bytes a character and keeps the low one, which is enough for the plain ASCII
  // expected here.
  for (std::uint32_t i = 0; i < chars; ++i) description += static_cast<char>(b[at + 2 * i]);
  // The length is given because the text has nulls inside: 3 + 1 + 6 + 2 = 12. Without it the
  // string would end after ZOL.
  EXPECT_EQ(description, std::string("ZOL\0Plot 1\0\0", 12));

  const auto records = Records(b);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().first, 14u) << "ends with the end-of-file record";
  int comments = 0;
  for (const auto& [type, offset] : records) {
    // Type 70 is a comment record: its data length is at offset 8 and the data itself starts at
    // 12.
    if (type != 70) continue;
    ++comments;
    const std::string text(b.begin() + offset + 12, b.begin() + offset + 12 + At32(b, offset + 8));
    EXPECT_TRUE(text.starts_with("ZOL|V")) << text;
    EXPECT_NE(text.find("|/home/user/plots.zol|"), std::string::npos) << text;
    // Five bars with the last at the very end make five fields, each closed by a bar; the
    // document's path is one of them.
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 5) << text;
    EXPECT_TRUE(text.ends_with("|"));
  }
  EXPECT_EQ(comments, 1);

  // The frame: the picture's size on the screen times 0.8683, at 96 dpi.
  const QSize size = [] {
    PlotPictureCopy copy;
    const Extended scale = PictureDrawScale(FormatInfo.PlotCopyRes, 96, false);
    // The mapping gives the size in drawing units, so it is divided by the scale to get back to
    // pixels on the screen.
    const PictureSize2D s = copy.MapForPicture(scale, false);
    return QSize(int(s.Width / scale), int(s.Height / scale));
  }();
  // The frame is held in hundredths of a millimetre, 2540 to the inch. A picture 480 pixels wide
  // should come to 480 * 0.8683 / 96 = 4.34 inches; the check allows 1 %.
  const double frameWidth = (At32(b, 32) - At32(b, 24)) / 2540.0;
  const double frameHeight = (At32(b, 36) - At32(b, 28)) / 2540.0;
  EXPECT_NEAR(frameWidth, size.width() * 0.8683 / 96, 0.01 * frameWidth);
  EXPECT_NEAR(frameHeight, size.height() * 0.8683 / 96, 0.01 * frameHeight);

  // The converted drawing holds the axis numbers.
  const std::optional<QByteArray> svg = MetafileToSvg(b);
  ASSERT_TRUE(svg.has_value());
  EXPECT_TRUE(QSvgRenderer(*svg).isValid());
  // The number has to arrive as text, not as drawn outlines, for this string to be in the SVG.
  EXPECT_TRUE(svg->contains("<![CDATA[100]]>")) << "an axis number";
}

// A metafile comes back at the size it was made for, whatever the screen's
// dots per inch: placed on a plot (DIAGPLOT's picture, a pasted image) it is
// its size on the screen times 0.8683, and an image its own size.
TEST_F(PlotPicturesTest, MetafilesKeepTheirSizeAtTheScreensDotsPerInch) {
  UseDrawnPlot();
  for (const int ppi : {96, 120}) {
    // Both the making and the reading use this value, so an error that cancels out at 96 dots per
    // inch shows at 120.
    ScreenPPI = ppi;
    const QSize screen = [] {
      PlotPictureCopy copy;
      const Extended scale = PictureDrawScale(FormatInfo.PlotCopyRes, ScreenPPI, false);
      const PictureSize2D s = copy.MapForPicture(scale, false);
      return QSize(int(std::lround(s.Width / scale)), int(std::lround(s.Height / scale)));
    }();
    ASSERT_EQ(CopyToClip(PictureKind::Metafile, DiagramPlotTarget, 1), 0);
    const std::optional<MetafileHeader> header = ReadMetafileHeader(DiagPlotMetafile);
    ASSERT_TRUE(header.has_value()) << ppi;
    const PictureSize placed = MetafilePixelSize(*header, ppi);
    // The frame and the pixel size are both rounded, hence a tolerance of a pixel and a half.
    EXPECT_NEAR(placed.Width, screen.width() * 0.8683, 1.5) << ppi;
    EXPECT_NEAR(placed.Height, screen.height() * 0.8683, 1.5) << ppi;

    QImage image(30, 20, QImage::Format_RGB888);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // An image does not go through the plot's mapping, so the factor 0.8683 must not appear and
    // the size has to come back exactly.
    const auto pasted = renderer.ImageToMetafile(png.toStdString());
    ASSERT_TRUE(pasted.has_value());
    const PictureSize own = MetafilePixelSize(*ReadMetafileHeader(*pasted), ppi);
    EXPECT_EQ(own.Width, 30) << ppi;
    EXPECT_EQ(own.Height, 20) << ppi;
  }
}

// A polar curve is cut at its circle: the metafile selects a clip path that
// is the circle, not a rectangle.
TEST_F(PlotPicturesTest, APolarPlotsMetafileClipsToItsCircle) {
  UseDrawnPlot();
  PlotInfoRec& curve = *WorkingPlot.PlotWInfo.FirstPlotInfo;
  curve.PlotType = PlotTypeInd::PolarPlot;
  curve.MaxV[2] = 10;  // the radius 100 runs out of the circle
  // Called after the type and the limit are changed, before the copy draws the curve.
  MPRFreshen(1);
  ASSERT_EQ(CopyToClip(PictureKind::Metafile, Path("polar.emf"), 1), 0);
  const std::string file = test::ReadFileBytes(Path("polar.emf"));
  const std::vector<std::uint8_t> b(file.begin(), file.end());
  // The clip paths: begin path (59), one poly-polygon (8), end path (60),
  // select clip path (67); the circle's is a square of many points.
  const auto records = Records(b);
  int circles = 0;
  // The loop looks three records ahead, so it stops where the last group of four still fits.
  for (std::size_t i = 0; i + 3 < records.size(); ++i) {
    if (records[i].first != 59 || records[i + 1].first != 8 || records[i + 2].first != 60 ||
        records[i + 3].first != 67)
      continue;
    const std::size_t at = records[i + 1].second;
    // The bounds of the polygon record are signed and start at offset 8: left, top, right, bottom.
    // They are converted before subtracting because a circle may reach below zero.
    const auto width = std::int32_t(At32(b, at + 16)) - std::int32_t(At32(b, at + 8));
    const auto height = std::int32_t(At32(b, at + 20)) - std::int32_t(At32(b, at + 12));
    // Offset 28 holds the total number of points. A rectangular clip has only a handful, so more
    // than 16 points in a box that is square to within 2 units is taken as a circle.
    if (At32(b, at + 28) > 16 && std::abs(width - height) <= 2 && width > 0) ++circles;
  }
  EXPECT_GE(circles, 1);
  EXPECT_TRUE(MetafileToSvg(b).has_value());
}

// The image averaged over 3 × 3 pixels: an antialiased line and the same
// line drawn aliased, or a pixel over, average alike.
QImage Averaged(const QImage& image) {
  // One known format first, so that pixel values compare alike whether the image came from a file
  // or from a painter.
  const QImage in = image.convertToFormat(QImage::Format_RGB32);
  QImage out(in.size(), QImage::Format_RGB32);
  for (int row = 0; row < in.height(); ++row)
    for (int column = 0; column < in.width(); ++column) {
      int r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          // Neighbours outside the image are left out and n counts those used: 4 in a corner, 6
          // along an edge, 9 inside. The border is therefore not darkened.
          if (!in.rect().contains(column + dx, row + dy)) continue;
          const QRgb p = in.pixel(column + dx, row + dy);
          r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
        }
      out.setPixel(column, row, qRgb(r / n, g / n, b / n));
    }
  return out;
}

// The share of pixels of the averaged images that differ by more than 48
// levels in a channel (the plot drawing's tolerance).
double DifferingShare(const QImage& a, const QImage& b) {
  // The loops run over the first image only, so both must have the same size; PlayedBack is given
  // the bitmap's size for this reason.
  const QImage x = Averaged(a), y = Averaged(b);
  long long differing = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int column = 0; column < x.width(); ++column) {
      const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
      // A black line one pixel wide on white averages to 170, which is 85 below the white around
      // it, so a line missing from one image is counted. One channel over the limit is enough.
      if (std::abs(qRed(p) - qRed(q)) > 48 || std::abs(qGreen(p) - qGreen(q)) > 48 ||
          std::abs(qBlue(p) - qBlue(q)) > 48)
        ++differing;
    }
  return double(differing) / (double(x.width()) * x.height());
}

// The converted metafile drawn on white at its size on the screen, which is
// the metafile's size over 0.8683.
QImage PlayedBack(const QByteArray& svg, QSize size) {
  QImage drawn(size, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  {
    // The inner block ends the painter before the image is returned.
    QPainter painter(&drawn);
    QSvgRenderer renderer(svg);
    // The drawing is enlarged by 1 / 0.8683 to undo the factor put in when the metafile was made;
    // a default width of 868 becomes about 1000, and lines fall on the same pixels as in the
    // bitmap.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize()) / 0.8683));
  }
  return drawn;
}

TEST_F(PlotPicturesTest, TheMetafileDrawsAsTheBitmapDoes) {
  UseDrawnPlot();
  // The numbers off: a plot without text.
  PlotInfoRec& curve = *WorkingPlot.PlotWInfo.FirstPlotInfo;
  curve.Style = {0, NoShow, NoShow};
  FormatInfo.PlotCopyRes = 1;
  // Both copies are made from the same unchanged working plot, so what differs comes from the two
  // ways of drawing.
  ASSERT_EQ(CopyToClip(PictureKind::Png, Path("same.png"), 1), 0);
  ASSERT_EQ(CopyToClip(PictureKind::Metafile, DiagramPlotTarget, 1), 0);
  const QImage bitmap(QString::fromStdString(Path("same.png")));
  const std::optional<QByteArray> svg = MetafileToSvg(DiagPlotMetafile);
  ASSERT_TRUE(svg.has_value());
  const QImage drawn = PlayedBack(*svg, bitmap.size());
  test::SaveScreenshot(bitmap, "plot-picture-png");
  test::SaveScreenshot(drawn, "plot-picture-emf");
  // The player draws with antialiasing and places lines to a fraction of
  // a pixel: 1 % of the averaged pixels may differ (0.7 % do here).
  EXPECT_LT(DifferingShare(bitmap, drawn), 0.01);
}

// The objects of a metafile as a player keeps them: each slot is made while
// free and within the header's handle table, selected while made, deleted
// while no state (the current one or a saved one) selects it; a restored
// state selects objects that still exist, and every saved state is
// restored.
void ExpectSoundHandles(const std::vector<std::uint8_t>& b) {
  enum : std::uint32_t { SaveDC = 33, RestoreDC = 34, Select = 37, Delete = 40 };
  // The record types that make an object, with the place each kind has in selected. Pens come in
  // two record types that share place 0, since a new pen of either type replaces the one selected.
  const std::map<std::uint32_t, int> made = {
      {38, 0}, {95, 0}, {39, 1}, {82, 2}};  // pen, brush, font
  // A 16-bit count at offset 56 that includes slot 0. That slot is reserved, so with a count of 5
  // the slots to use are 1 to 4.
  const std::uint32_t handles = b[56] | b[57] << 8;
  std::map<std::uint32_t, int> kindOf;
  // Zero stands for nothing selected yet, and it is never a slot that a record makes.
  std::array<std::uint32_t, 3> selected{};
  std::vector<std::array<std::uint32_t, 3>> saved;
  // Looks in the current state and also in the saved ones: an object selected only in a saved
  // state is needed again once that state is restored.
  const auto selects = [&](std::uint32_t slot) {
    if (std::find(selected.begin(), selected.end(), slot) != selected.end()) return true;
    for (const auto& state : saved)
      if (std::find(state.begin(), state.end(), slot) != state.end()) return true;
    return false;
  };
  for (const auto& [type, at] : Records(b)) {
    // Create, select and delete records have the slot right after the type and size. The size test
    // keeps a short last record from being read past the end.
    const std::uint32_t slot = b.size() >= at + 12 ? At32(b, at + 8) : 0;
    if (const auto kind = made.find(type); kind != made.end()) {
      EXPECT_TRUE(slot > 0 && slot < handles) << "slot " << slot << " at " << at;
      EXPECT_FALSE(kindOf.contains(slot)) << "slot " << slot << " made twice at " << at;
      kindOf[slot] = kind->second;
    } else if (type == Select) {
      // Ends the whole check on failure, since the next line would otherwise enter the unknown
      // slot in kindOf. A system stock object fails here as well, because no record makes it.
      ASSERT_TRUE(kindOf.contains(slot)) << "slot " << slot << " selected unmade at " << at;
      selected[kindOf[slot]] = slot;
    } else if (type == Delete) {
      EXPECT_FALSE(selects(slot)) << "slot " << slot << " deleted while selected at " << at;
      // Frees the number, so a later record may make a new object in the same slot.
      kindOf.erase(slot);
    } else if (type == SaveDC) {
      saved.push_back(selected);
    } else if (type == RestoreDC) {
      // Must stop here: taking the last state of an empty list is undefined.
      ASSERT_FALSE(saved.empty()) << "a restore without a save at " << at;
      // Each restore is taken as going back exactly one state; the number held in the record is
      // not read.
      selected = saved.back();
      saved.pop_back();
      for (std::uint32_t s : selected)
        EXPECT_TRUE(s == 0 || kindOf.contains(s)) << "restored slot " << s << " at " << at;
    }
  }
  EXPECT_TRUE(saved.empty()) << "every saved state is restored";
}

TEST_F(PlotPicturesTest, RoundedBoxesAndSavedStatesReadBack) {
  UseDrawnPlot();
  WorkingPlot.PlotWInfo.FirstPlotInfo->Style = {0, NoShow, NoShow};
  auto box = std::make_unique<PlotObjectRec>();
  box->ObjectType = PlotObjecttype::PBox;
  // 100 wide and 60 high, the two sizes looked for in the rounded rectangle record below.
  box->theRect = {100, 100, 200, 160};
  box->Curvature = 20;
  box->FillStyleNo = 1;
  box->FillColor = 0xFF0000;
  WorkingPlot.PlotObjectList->push_back(std::move(box));
  FormatInfo.PlotCopyRes = 1;  // a unit a pixel
  ASSERT_EQ(CopyToClip(PictureKind::Metafile, DiagramPlotTarget, 1), 0);
  const std::vector<std::uint8_t> b = DiagPlotMetafile;

  int rounded = 0, saves = 0;
  for (const auto& [type, at] : Records(b)) {
    saves += type == 33;
    // Type 44 is a rounded rectangle: its box is at offsets 8 to 23, and the corner's width and
    // height are at 24 and 28.
    if (type != 44) continue;
    ++rounded;
    // The box as the device takes it, its right column and bottom row
    // left out, and the corner.
    EXPECT_EQ(std::int32_t(At32(b, at + 16) - At32(b, at + 8)), 100);
    EXPECT_EQ(std::int32_t(At32(b, at + 20) - At32(b, at + 12)), 60);
    EXPECT_EQ(At32(b, at + 24), 20u);
    EXPECT_EQ(At32(b, at + 28), 20u);
  }
  EXPECT_EQ(rounded, 1);
  EXPECT_GT(saves, 0) << "the drawing's saved states";
  ExpectSoundHandles(b);

  // Played back, it draws as the bitmap does: the box filled, the clip of
  // the plot area kept across the restored states.
  ASSERT_EQ(CopyToClip(PictureKind::Png, Path("rounded.png"), 1), 0);
  const QImage bitmap(QString::fromStdString(Path("rounded.png")));
  const std::optional<QByteArray> svg = MetafileToSvg(b);
  ASSERT_TRUE(svg.has_value());
  // The corners' radius is half the corner: 10 pixels, 0.8683 as large.
  const QRegularExpressionMatch radius =
      QRegularExpression(R"re(<rect [^>]*rx="([0-9.]+)")re").match(QString::fromUtf8(*svg));
  // The first rounded rectangle in the SVG is the one measured; without a match there would be no
  // radius to read.
  ASSERT_TRUE(radius.hasMatch());
  EXPECT_NEAR(radius.captured(1).toDouble(), 10 * 0.8683, 0.05);
  const QImage drawn = PlayedBack(*svg, bitmap.size());
  test::SaveScreenshot(bitmap, "plot-picture-rounded-png");
  test::SaveScreenshot(drawn, "plot-picture-rounded-emf");
  // The box's antialiased edges add to the line's 0.7 %: 1.1 % differ here; a box
  // not filled, or clipped away, makes 3 % more.
  EXPECT_LT(DifferingShare(bitmap, drawn), 0.015);
}

TEST_F(PlotPicturesTest, JpegQualityColourAndLimits) {
  UseDrawnPlot();
  ASSERT_EQ(CopyToClip(PictureKind::Jpeg, Path("q99.jpg"), 99), 0);
  ASSERT_EQ(CopyToClip(PictureKind::Jpeg, Path("q10.jpg"), 10), 0);
  // The same plot twice, so only the quality can make the difference in size.
  EXPECT_GT(std::filesystem::file_size(Path("q99.jpg")),
            std::filesystem::file_size(Path("q10.jpg")));
  EXPECT_FALSE(QImage(QString::fromStdString(Path("q99.jpg"))).allGray()) << "in colour";
  // With colour off a JPEG turns grey, while a BMP goes down to one bit a pixel.
  FormatInfo.CopyPlotInColor = false;
  ASSERT_EQ(CopyToClip(PictureKind::Jpeg, Path("grey.jpg"), 99), 0);
  EXPECT_TRUE(QImage(QString::fromStdString(Path("grey.jpg"))).allGray());
  ASSERT_EQ(CopyToClip(PictureKind::Bitmap, Path("mono.bmp"), 99), 0);
  EXPECT_EQ(QImage(QString::fromStdString(Path("mono.bmp"))).depth(), 1);

  // A folder of that name.
  const std::string folderName = folder.MakeFolder("dir.jpg");
  EXPECT_EQ(CopyToClip(PictureKind::Jpeg, folderName, 99), ErrPreparedText);
  EXPECT_EQ(GetMessageText(ErrPreparedText),
            "Can not write to " + folderName + ": It is a folder.");

  // Too wide for the format: a warning, nothing drawn or written.
  WorkingPlot.PlotWInfo.PlotClipRect = {50, 50, 5650, 350};
  FormatInfo.PlotCopyRes = 4;
  EXPECT_EQ(CopyToClip(PictureKind::Jpeg, Path("wide.jpg"), 99), 0);
  EXPECT_FALSE(std::filesystem::exists(Path("wide.jpg")));
  ASSERT_FALSE(test::CurrentFakeUI->alerts.empty());
  EXPECT_EQ(test::CurrentFakeUI->alerts.back().text,
            "Maximum supported image dimension is 65500 pixels.  JPEG file is too large.  Reduce "
            "the JPG quality.");
  EXPECT_EQ(test::CurrentFakeUI->alerts.back().icon, AlertIcon::Warning);
}

// An encoder that fails with a long text of its own.
class FailingEncoder : public PlotPictureRenderer {
 public:
  // Must be true, so that the copy goes as far as asking for the bitmap.
  bool Available() override { return true; }
  EncodedBitmap Bitmap(PictureKind, int, int, bool, int) override {
    // No bytes, an error code and 200 characters. The change from a to b after 100 shows where the
    // text is cut.
    return {{}, ErrJpegUnexpected, std::string(100, 'a') + std::string(100, 'b')};
  }
};

TEST_F(PlotPicturesTest, AnEncoderFailureNamesItsFirst120Characters) {
  FailingEncoder failing;
  // Takes the place of the fixture's renderer; TearDown clears the registry afterwards.
  PlotPictureRenderers().Set(&failing);
  EXPECT_EQ(CopyToClip(PictureKind::Jpeg, Path("failed.jpg"), 99), 0);
  EXPECT_FALSE(std::filesystem::exists(Path("failed.jpg")));
  ASSERT_FALSE(test::CurrentFakeUI->alerts.empty());
  // Cut at 120 characters, the text keeps the 100 a's and the first 20 b's, followed by the
  // message of the error code. As with the size limit, the call itself returns 0.
  EXPECT_EQ(test::CurrentFakeUI->alerts.back().text,
            std::string(100, 'a') + std::string(20, 'b') +
                ".  Unexpected error in generating the JPEG file.  Try reducing the JPG quality.");
  EXPECT_EQ(test::CurrentFakeUI->alerts.back().icon, AlertIcon::Warning);
}

TEST_F(PlotPicturesTest, ClipboardFormatsByChoice) {
  ShowPlot(1);
  // Lists the types in the order they were put on the clipboard, so the comparisons below check
  // the order as well as the set.
  const auto formats = [] {
    std::vector<std::string> f;
    for (const auto& [type, bytes] : test::CurrentFakeUI->clipboardData) f.push_back(type);
    return f;
  };
  const std::vector<std::string> metafile = {"image/x-emf", "image/svg+xml"};
  const std::vector<std::string> all = {"image/x-emf", "image/svg+xml", "image/png"};
  // The choice 0 gives the metafile with its SVG, 1 the bitmap alone, and 2 both, with the bitmap
  // last.
  for (const auto& [choice, expected] : std::vector<std::pair<int, std::vector<std::string>>>{
           {0, metafile}, {1, {"image/png"}}, {2, all}}) {
    FormatInfo.doBitmapPlotCopy = static_cast<std::uint8_t>(choice);
    test::CurrentFakeUI->EmptyClipboard();
    ASSERT_EQ(CopyToClip(PictureKind::Clipboard, ClipboardTarget, 1), 0);
    EXPECT_EQ(formats(), expected) << choice;
  }
  FormatInfo.doBitmapPlotCopy = 0;
  // The choice is still 0, which asks for a metafile, yet a 3-D plot goes as a PNG.
  WorkingPlot.PlotWInfo.FirstPlotInfo->PlotType = PlotTypeInd::Plot3D;
  test::CurrentFakeUI->EmptyClipboard();
  ASSERT_EQ(CopyToClip(PictureKind::Clipboard, ClipboardTarget, 1), 0);
  EXPECT_EQ(formats(), (std::vector<std::string>{"image/png"})) << "3-D: a bitmap only";
}

TEST_F(PlotPicturesTest, SelectedItemsGoAsItemsAndCopiesAreRecorded) {
  ShowPlot(1);
  test::RecordingPlotView view;
  view.toolBarVisible = true;
  // A selected item matters only while the tool bar shows: the copy then takes the item and leaves
  // the picture out, so the clipboard has a single entry.
  WorkingPlot.PlotTextList->front()->Selected = true;
  test::CurrentFakeUI->EmptyClipboard();
  ASSERT_EQ(CopyToClip(PictureKind::Clipboard, ClipboardTarget, 1), 0);
  ASSERT_EQ(test::CurrentFakeUI->clipboardData.size(), 1u);
  EXPECT_EQ(test::CurrentFakeUI->clipboardData[0].first, "application/x-zol-plot-text");

  // With the tool bar hidden the plot goes as a picture, and the copy is
  // recorded.
  view.toolBarVisible = false;
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  WorkingPlot.PlotWindowNo = 1;
  test::CurrentFakeUI->EmptyClipboard();
  ASSERT_EQ(CopyToClip(PictureKind::Clipboard, ClipboardTarget, 1), 0);
  EXPECT_EQ(test::CurrentFakeUI->clipboardData.front().first, "image/x-emf");
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"Copy PlotWindow 1"});
}

TEST_F(PlotPicturesTest, CopyingWithoutAClipboardGives105) {
  // The default writer, as a run without pictures has it.
  PlotPictureWriter none;
  EXPECT_EQ(none.CopyPlotToClipboard(1), ErrCannotWriteFile);
  EXPECT_EQ(GetMessageText(ErrCannotWriteFile),
            "Can not write to CLIPBOARD.  Check the file name and ensure the disk is not "
            "write-protected.");
}

TEST_F(PlotPicturesTest, APastedImageBecomesAPictureObject) {
  QImage image(30, 20, QImage::Format_RGB888);
  image.fill(QColor(200, 10, 10));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // Pasting goes through the registered writer to turn the image into a metafile. It is a member
  // of the fixture, so it is taken out again right after the paste.
  PlotPictureWriters().Set(&writer);
  test::CurrentFakeUI->EmptyClipboard();
  test::CurrentFakeUI->CopyDataToClipboard("image/png", png.toStdString());
  const std::size_t objects = WorkingPlot.PlotObjectList->size();
  PasteItems(false);
  PlotPictureWriters().Set(nullptr);
  ASSERT_EQ(WorkingPlot.PlotObjectList->size(), objects + 1);
  const PlotObjectRec& picture = *WorkingPlot.PlotObjectList->back();
  ASSERT_TRUE(picture.aMeta.has_value());
  // The object has the image's own 30 by 20 pixels; a pasted image is not reduced by 0.8683.
  EXPECT_EQ(picture.theRect.Right - picture.theRect.Left, 30);
  EXPECT_EQ(picture.theRect.Bottom - picture.theRect.Top, 20);
  const std::optional<QByteArray> svg = MetafileToSvg(*picture.aMeta);
  ASSERT_TRUE(svg.has_value());
  // The image element may be written with a namespace prefix, so both spellings are accepted. The
  // start of the SVG is printed on failure.
  EXPECT_TRUE(svg->contains("<image") || svg->contains(":image")) << svg->left(400).toStdString();

  // Bytes that are no image paste nothing and sound the error.
  PlotPictureWriters().Set(&writer);
  test::CurrentFakeUI->EmptyClipboard();
  // The type says PNG but the bytes do not decode, so the failure has to be found when the image
  // is read, not from the type.
  test::CurrentFakeUI->CopyDataToClipboard("image/png", "not a picture");
  const std::size_t sounds = test::CurrentFakeUI->sounds.size();
  PasteItems(false);
  PlotPictureWriters().Set(nullptr);
  EXPECT_EQ(WorkingPlot.PlotObjectList->size(), objects + 1);
  EXPECT_GT(test::CurrentFakeUI->sounds.size(), sounds);
}

// An image with see-through pixels (a turned picture's corners) lets what
// lies beneath show through when the metafile is played back.
TEST(MetafileImages, SeeThroughPixelsKeepTheBackground) {
  QImage turned(40, 40, QImage::Format_ARGB32);
  turned.fill(Qt::transparent);
  {
    // Both painters in this test work in a block of their own: the first must be done before the
    // image is used, the second before Finish closes the metafile.
    QPainter inside(&turned);
    inside.fillRect(10, 10, 20, 20, Qt::blue);
  }
  EmfDevice device(QSize(80, 80), 1, 96, "ZOL", "turned");
  {
    QPainter painter(&device);
    painter.fillRect(0, 0, 80, 80, Qt::red);
    // The image covers 20 to 60 both ways, and its blue middle covers 30 to 50. So (24, 24) lies
    // in the image where it is see-through, and (40, 40) in the blue.
    painter.drawImage(QRect(20, 20, 40, 40), turned);
  }
  const std::vector<std::uint8_t> b = device.Finish();
  int blends = 0;
  // Type 114 is the alpha-blending record; a plain bitmap record would carry no transparency and
  // would cover the red.
  for (const auto& [type, at] : Records(b)) blends += type == 114;
  EXPECT_EQ(blends, 1) << "one alpha-blended bitmap";
  const std::optional<QByteArray> svg = MetafileToSvg(b);
  ASSERT_TRUE(svg.has_value());
  const QImage drawn = PlayedBack(*svg, QSize(80, 80));
  test::SaveScreenshot(drawn, "metafile-see-through-image");
  EXPECT_EQ(drawn.pixelColor(24, 24), QColor(Qt::red)) << "a see-through corner";
  EXPECT_EQ(drawn.pixelColor(40, 40), QColor(Qt::blue)) << "the image's own pixels";
}

}  // namespace
}  // namespace zol
