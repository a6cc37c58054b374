/*
 * Records QPainter drawing as the records of an enhanced metafile held in memory. EmfDevice is the
 * surface to paint on and passes the work to its EmfPaintEngine. The painter's pen, brush and font
 * are only noted in updateState and become metafile objects when a figure or text first needs
 * them. Drawing methods map their points by the painter's transform, round them to whole units and
 * hand finished records to Append. A Selection remembers what the records have set so far, for
 * skipping repeats and for SaveDC and RestoreDC. The constructor writes the header before its
 * totals are known, so Finish must come last to fill them in.
 */
#include "plot/qt/emf_writer.h"

#include <uemf.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace zol {

namespace {

// The reference device: a screen of 1920 by 1080 pixels, at the screen's
// logical dots per inch.
constexpr int ReferenceWidth = 1920, ReferenceHeight = 1080;
constexpr double MillimetresPerInch = 25.4;
// Where the header patches its totals.
constexpr std::size_t HeaderBytesAt = 48, HeaderRecordsAt = 52, HeaderHandlesAt = 56;

// The limits lie inside the 32-bit range, so a caller may still add a little to the result, as
// FigureBox adds 1, without overflow.
std::int32_t ClampedRound(double v) {
  return static_cast<std::int32_t>(std::clamp(std::lround(v), -2000000000L, 2000000000L));
}

// The reference device's size in millimetres, as its header states it.
std::int32_t ReferenceMillimetres(int pixels, int screenDpi) {
  // At 96 dots per inch 1920 pixels give 508 mm exactly, but 1080 pixels give 285.75, stated as
  // 286. AnimationFrameScale makes up for this rounding.
  return ClampedRound(pixels * MillimetresPerInch / screenDpi);
}

// A metafile colour has no alpha, so a pen's or brush's transparency is dropped here.
U_COLORREF Color(const QColor& c) { return colorref3_set(c.red(), c.green(), c.blue()); }

U_RECTL Bounds(const QRectF& r) {
  return rectl_set(point32_set(ClampedRound(r.left()), ClampedRound(r.top())),
                   point32_set(ClampedRound(r.right()), ClampedRound(r.bottom())));
}

// Rounds to whole logical units; the polygon must already be mapped by the painter's transform. An
// empty polygon gives an empty list, which the callers test for.
std::vector<U_POINTL> Points(const QPolygonF& polygon) {
  std::vector<U_POINTL> points;
  for (const QPointF& p : polygon)
    points.push_back(point32_set(ClampedRound(p.x()), ClampedRound(p.y())));
  return points;
}

// No closing zero is added: the header's description and the font's face name append their own,
// while a text run goes with its length.
std::vector<std::uint16_t> Utf16(const QString& text) {
  std::vector<std::uint16_t> units(text.utf16(), text.utf16() + text.size());
  return units;
}

}  // namespace

// Two sets of state live here: what the painter wants (pen_, brush_, font_) and what the records
// written so far have put in force (selection_). The Use methods compare the two and write only
// the difference, so every figure must call them before its own record.
class EmfPaintEngine : public QPaintEngine {
  // What the device context holds: the objects selected (their slots, 0
  // before the first is made) and what they were made from, the raster
  // mode and the text colour.  A saved state keeps a copy.
  struct Selection {
    // A slot of 0 makes the Use methods create an object even when the wanted one equals the
    // default-constructed pen, brush or font below.
    std::uint32_t Pen = 0, Brush = 0, Font = 0;
    QPen MadePen;
    QBrush MadeBrush;
    QFont MadeFont;
    double MadeAngle = 0;
    // Copying is the mode a fresh device context starts in, so no record is needed until another
    // mode is asked for.
    std::uint32_t Rop = U_R2_COPYPEN;
    QRgb TextColor = 0xFFFFFFFF;
  };

 public:
  // The features named here are the ones Qt leaves to this engine. The header and the mapping are
  // written at once, so they precede whatever is drawn.
  EmfPaintEngine(QSize size, EmfScale scale, int screenDpi, const QString& program,
                 const QString& title)
      : QPaintEngine(QPaintEngine::PrimitiveTransform | QPaintEngine::PatternBrush |
                     QPaintEngine::PainterPaths | QPaintEngine::RasterOpModes |
                     QPaintEngine::PixmapTransform),
        size_(size),
        scale_(scale),
        screenDpi_(screenDpi) {
    // The description is two zero-ended strings with one more zero closing the list: "A" and "B"
    // become A 0 B 0 0, five units.
    description_ = Utf16(program);
    description_.push_back(0);
    const std::vector<std::uint16_t> caption = Utf16(title);
    description_.insert(description_.end(), caption.begin(), caption.end());
    description_.push_back(0);
    description_.push_back(0);
    Start();
  }

  // Starting or ending a painter adds no records and resets nothing; the constructor and Finish
  // write the metafile's two ends.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return EmfEngineType; }

  // Pen, brush and font are only stored, so settings that no figure uses cost no records. Raster
  // mode and clip are written at once. The transform must be taken over before the clip, which is
  // mapped with it.
  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen) pen_ = state.pen();
    if (dirty & DirtyBrush) brush_ = state.brush();
    if (dirty & DirtyFont) font_ = state.font();
    if (dirty & DirtyTransform) transform_ = state.transform();
    if (dirty & DirtyCompositionMode) SetRasterMode(state.compositionMode());
    // When a new clip arrives in the same update, this writes the old one first; the later SetClip
    // then replaces it entirely, so the last one holds.
    if (dirty & DirtyClipEnabled) {
      clipOn_ = state.isClipEnabled();
      SetClip();
    }
    if (dirty & DirtyClipPath) {
      // The clip is stored already mapped, so a later change of the transform leaves it where it
      // was set.
      clip_ = transform_.map(state.clipPath());
      clipOn_ = true;
      SetClip();
    } else if (dirty & DirtyClipRegion) {
      QPainterPath path;
      path.addRegion(state.clipRegion());
      clip_ = transform_.map(path);
      clipOn_ = true;
      SetClip();
    }
  }

  // Each line becomes a poly-line record of two points.
  void drawLines(const QLineF* lines, int count) override {
    UsePen(true);
    UseBrush(false);
    for (int i = 0; i < count; ++i) {
      const QPolygonF line = transform_.map(QPolygonF({lines[i].p1(), lines[i].p2()}));
      PolyRecord(U_EMRPOLYLINE_set, line);
    }
  }

  // An open poly-line takes the empty brush and ends early. The fill mode is not part of
  // Selection, so it is written again before every closed polygon.
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    const QPolygonF polygon = transform_.map(QPolygonF(QList<QPointF>(points, points + count)));
    UsePen(true);
    if (mode == PolylineMode) {
      UseBrush(false);
      PolyRecord(U_EMRPOLYLINE_set, polygon);
      return;
    }
    UseBrush(true);
    Append(U_EMRSETPOLYFILLMODE_set(mode == WindingMode ? U_WINDING : U_ALTERNATE));
    PolyRecord(U_EMRPOLYGON_set, polygon);
  }

  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      // A rectangle record can only hold an upright box, so a scaled, turned or sheared one goes
      // out as a path instead.
      if (transform_.type() > QTransform::TxTranslate) {
        QPainterPath path;
        path.addRect(rects[i]);
        drawPath(path);
        continue;
      }
      // FigureBox runs before the rectangle's record is appended, so the pen and brush records it
      // may write come first, as they must to take effect.
      Append(U_EMRRECTANGLE_set(FigureBox(rects[i])));
    }
  }

  // A rounded rectangle, its corners quarters of an ellipse of
  // cornerWidth by cornerHeight.
  void DrawRoundedRect(const QRectF& rect, double cornerWidth, double cornerHeight) {
    // The path takes radii while the record below takes the corner ellipse's full size: a
    // cornerWidth of 10 is a radius of 5 here.
    if (transform_.type() > QTransform::TxTranslate) {
      QPainterPath path;
      path.addRoundedRect(rect, cornerWidth / 2, cornerHeight / 2, Qt::AbsoluteSize);
      drawPath(path);
      return;
    }
    Append(U_EMRROUNDRECT_set(FigureBox(rect),
                              sizel_set(ClampedRound(cornerWidth), ClampedRound(cornerHeight))));
  }

  // The device context's state is kept: its objects, raster mode, text
  // colour and clip.
  void SaveDC() {
    // Only the Selection is copied. The painter's own wishes, such as pen_ and clip_, are
    // untouched and must come back through the painter's own restore.
    Append(U_EMRSAVEDC_set());
    saved_.push_back(selection_);
  }

  // The state kept last comes back; the objects made since are deleted
  // unless an outer saved state still selects them.
  void RestoreDC() {
    // A restore without a matching save writes nothing.
    if (saved_.empty()) return;
    Append(U_EMRRESTOREDC_set(-1));
    // The order matters: the restore record deselects the inner objects before they are deleted,
    // and saved_ is popped first because Release spares slots found there. With pen 1 saved and
    // pen 2 made since, the restore selects 1 again and then deletes 2.
    const Selection inner = selection_;
    selection_ = saved_.back();
    saved_.pop_back();
    for (std::uint32_t Selection::*kind : {&Selection::Pen, &Selection::Brush, &Selection::Font})
      if (inner.*kind != selection_.*kind) Release(inner.*kind);
  }

  void drawEllipse(const QRectF& rect) override {
    if (transform_.type() > QTransform::TxTranslate) {
      QPainterPath path;
      path.addEllipse(rect);
      drawPath(path);
      return;
    }
    Append(U_EMRELLIPSE_set(FigureBox(rect)));
  }

  // An unfilled path made of curves alone keeps them as Béziers. Every other path is flattened:
  // filled, it becomes one record of several polygons; unfilled, one poly-line for each part.
  // Mapping comes before flattening, so the pieces suit the final size.
  void drawPath(const QPainterPath& source) override {
    const QPainterPath path = transform_.map(source);
    const bool filled = brush_.style() != Qt::NoBrush;
    UsePen(true);
    if (!filled && IsBezier(path)) {
      UseBrush(false);
      QPolygonF points;
      // Qt stores a curve as control, control and end point, the very order the record wants, so
      // the elements are copied as they stand.
      for (int i = 0; i < path.elementCount(); ++i) points << QPointF(path.elementAt(i));
      PolyRecord(U_EMRPOLYBEZIER_set, points);
      return;
    }
    UseBrush(true);
    Append(U_EMRSETPOLYFILLMODE_set(path.fillRule() == Qt::WindingFill ? U_WINDING : U_ALTERNATE));
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    // All parts go into one record because the fill mode works across them: a ring's inner circle
    // stays a hole under the alternate rule, but would be painted over if each part were filled
    // alone.
    if (filled) {
      std::vector<U_POINTL> points;
      std::vector<std::uint32_t> counts;
      for (const QPolygonF& polygon : polygons) {
        const std::vector<U_POINTL> own = Points(polygon);
        points.insert(points.end(), own.begin(), own.end());
        counts.push_back(static_cast<std::uint32_t>(own.size()));
      }
      if (points.empty()) return;
      Append(U_EMRPOLYPOLYGON_set(Bounds(path.boundingRect()),
                                  static_cast<std::uint32_t>(counts.size()), counts.data(),
                                  static_cast<std::uint32_t>(points.size()), points.data()));
      return;
    }
    for (const QPolygonF& polygon : polygons) PolyRecord(U_EMRPOLYLINE_set, polygon);
  }

  // Text is coloured by the painter's pen, not its brush. The colour has its own record, written
  // only when it differs from the one in force.
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const QString text = item.text();
    if (text.isEmpty()) return;
    // A turned run: the font's escapement turns it.
    const double angle = std::atan2(transform_.m12(), transform_.m11()) * 180 / std::numbers::pi;
    // Qt counts a turn clockwise on the page and a font's escapement counter-clockwise, hence the
    // minus sign: a painter turned by 30 degrees gives -30.
    UseFont(item.font(), -angle);
    if (selection_.TextColor != pen_.color().rgb()) {
      selection_.TextColor = pen_.color().rgb();
      Append(U_EMRSETTEXTCOLOR_set(Color(pen_.color())));
    }
    const QPointF p = transform_.map(at);
    const std::vector<std::uint16_t> units = Utf16(text);
    // Each character's advance, so that the run keeps the measured width.
    const QFontMetricsF metrics(item.font());
    std::vector<std::uint32_t> advances;
    // Each advance is measured from the rounded place reached so far, so rounding errors do not
    // add up. With characters 7.4 wide the ends lie at 7.4, 14.8 and 22.2, and the advances are 7,
    // 8 and 7, together 22.
    double placed = 0;
    for (int i = 0; i < text.size(); ++i) {
      const double next = metrics.horizontalAdvance(text.left(i + 1));
      // The record's advances are unsigned, so a character that would step back gets 0.
      advances.push_back(static_cast<std::uint32_t>(std::max(0L, std::lround(next - placed))));
      placed += advances.back();
    }
    const QRectF box(p.x(), p.y() - metrics.ascent(), placed, metrics.height());
    char* run = emrtext_set(
        point32_set(ClampedRound(p.x()), ClampedRound(p.y())), static_cast<U_NUM_STR>(units.size()),
        2, const_cast<std::uint16_t*>(units.data()), 0, rectl_set({0, 0}, {0, 0}), advances.data());
    if (!run) return;
    Append(U_EMREXTTEXTOUTW_set(Bounds(box), U_GM_COMPATIBLE, 1, 1,
                                reinterpret_cast<PU_EMRTEXT>(run)));
    // Append frees the records it is given but not the blocks they were built from, so this block
    // is released here.
    std::free(run);
  }

  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
    drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
  }

  void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags) override {
    const QImage part = image.copy(source.toRect());
    if (part.isNull()) return;
    // An image with see-through pixels (a turned picture's corners) is
    // blended over what lies beneath; a plain copy would paint them black.
    if (HasSeeThroughPixels(part)) {
      DrawBlendedImage(r, part);
      return;
    }
    const QImage rgb = part.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height();
    // Rows of a bitmap are padded to a multiple of four bytes: 5 pixels take 15 bytes and a stride
    // of 16. The padding stays zero from the vector's fill.
    const int stride = ((3 * w + 3) / 4) * 4;
    // Bottom row first, blue, green, red.
    std::vector<char> pixels(std::size_t(stride) * h, 0);
    for (int y = 0; y < h; ++y) {
      const uchar* row = rgb.constScanLine(h - 1 - y);
      char* out = &pixels[std::size_t(y) * stride];
      for (int x = 0; x < w; ++x) {
        out[3 * x] = static_cast<char>(row[3 * x + 2]);
        out[3 * x + 1] = static_cast<char>(row[3 * x + 1]);
        out[3 * x + 2] = static_cast<char>(row[3 * x]);
      }
    }
    U_BITMAPINFOHEADER header = bitmapinfoheader_set(
        w, h, 1, 24, U_BI_RGB, static_cast<std::uint32_t>(pixels.size()), 0, 0, 0, 0);
    // With 24 bits a pixel the colours stand in the pixels themselves, so there is no colour table
    // to pass.
    PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
    const QRectF to = transform_.mapRect(r);
    Append(U_EMRSTRETCHDIBITS_set(Bounds(to),
                                  point32_set(ClampedRound(to.left()), ClampedRound(to.top())),
                                  point32_set(ClampedRound(to.width()), ClampedRound(to.height())),
                                  point32_set(0, 0), point32_set(w, h), U_DIB_RGB_COLORS, U_SRCCOPY,
                                  info, static_cast<std::uint32_t>(pixels.size()), pixels.data()));
    std::free(info);
  }

  // Having an alpha channel is not enough: an image whose pixels are all opaque is still sent as a
  // plain copy. The search stops at the first pixel that is not.
  static bool HasSeeThroughPixels(const QImage& image) {
    if (!image.hasAlphaChannel()) return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      for (int x = 0; x < argb.width(); ++x)
        if (qAlpha(row[x]) != 255) return true;
    }
    return false;
  }

  // A 32-bit bitmap with premultiplied alpha, blended by its own alpha.
  void DrawBlendedImage(const QRectF& r, const QImage& image) {
    // Blending by the source's alpha expects colours already multiplied by it; plain ARGB would
    // come out too bright at half-transparent edges.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = argb.width(), h = argb.height();
    // Bottom row first, blue, green, red, alpha: the little-endian bytes of
    // a premultiplied ARGB32 pixel.
    std::vector<char> pixels(std::size_t(4) * w * h);
    // Four bytes a pixel already make each row a multiple of four, so no padding is needed as it
    // is for 24 bits.
    for (int y = 0; y < h; ++y)
      std::memcpy(&pixels[std::size_t(4) * w * y], argb.constScanLine(h - 1 - y),
                  std::size_t(4) * w);
    U_BITMAPINFOHEADER header = bitmapinfoheader_set(
        w, h, 1, 32, U_BI_RGB, static_cast<std::uint32_t>(pixels.size()), 0, 0, 0, 0);
    PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
    const QRectF to = transform_.mapRect(r);
    // The constant alpha of 255 leaves the pixels' own alpha unchanged.
    const U_BLEND blend{0, 0, 255, U_AC_SRC_ALPHA};  // source over, by the pixels' alpha
    Append(U_EMRALPHABLEND_set(
        Bounds(to), point32_set(ClampedRound(to.left()), ClampedRound(to.top())),
        point32_set(ClampedRound(to.width()), ClampedRound(to.height())), point32_set(0, 0),
        point32_set(w, h), xform_set(1, 0, 0, 1, 0, 0), colorref_set(0, 0, 0), U_DIB_RGB_COLORS,
        blend, info, static_cast<std::uint32_t>(pixels.size()), pixels.data()));
    std::free(info);
  }

  void AddComment(const std::string& text) {
    Append(U_EMRCOMMENT_set(static_cast<U_CBDATA>(text.size()), text.data()));
  }

  std::vector<std::uint8_t> Finish() {
    EMFTRACK track{};
    // The closing record goes in before the bytes are copied, so both the size and the record
    // count patched below include it.
    Append(U_EMREOF_set(0, nullptr, &track));
    std::vector<std::uint8_t> bytes(records_.begin(), records_.end());
    // Writes the lowest byte first whatever the machine's own order: 0x1234 is stored as 34 12 00
    // 00.
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
      for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put32(HeaderBytesAt, static_cast<std::uint32_t>(bytes.size()));
    put32(HeaderRecordsAt, count_);
    // The handle table's size, its entry 0 included.
    const auto handles = static_cast<std::uint16_t>(slotUsed_.size());
    bytes[HeaderHandlesAt] = static_cast<std::uint8_t>(handles);
    bytes[HeaderHandlesAt + 1] = static_cast<std::uint8_t>(handles >> 8);
    return bytes;
  }

 private:
  // The header, the mapping, and the settings every picture starts with.
  void Start() {
    // A picture 1000 units wide at one unit a pixel has a scale of 1 / 0.8683, about 1.1517, and
    // so 868 device pixels. At least one pixel keeps the bounds below from turning negative.
    const int deviceWidth = std::max(1, ClampedRound(size_.width() / scale_.x));
    const int deviceHeight = std::max(1, ClampedRound(size_.height() / scale_.y));
    const double hundredthsPerPixel = MillimetresPerInch * 100 / screenDpi_;
    // The bounds include their last pixel, hence the 1 taken off, while the frame is the full size
    // in hundredths of a millimetre: 868 pixels at 96 dots per inch are 22966.
    const U_RECTL bounds = rectl_set({0, 0}, {deviceWidth - 1, deviceHeight - 1});
    const U_RECTL frame = rectl_set({0, 0}, {ClampedRound(deviceWidth * hundredthsPerPixel),
                                             ClampedRound(deviceHeight * hundredthsPerPixel)});
    Append(U_EMRHEADER_set(bounds, frame, nullptr, static_cast<U_CBSTR>(description_.size()),
                           description_.data(), sizel_set(ReferenceWidth, ReferenceHeight),
                           sizel_set(ReferenceMillimetres(ReferenceWidth, screenDpi_),
                                     ReferenceMillimetres(ReferenceHeight, screenDpi_)),
                           0));
    Append(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    // Extents are whole numbers, so the factor 10000 keeps four decimals of the scale: 1.15168
    // becomes 11517 to 10000.
    Append(U_EMRSETWINDOWEXTEX_set(
        sizel_set(ClampedRound(10000 * scale_.x), ClampedRound(10000 * scale_.y))));
    Append(U_EMRSETVIEWPORTEXTEX_set(sizel_set(10000, 10000)));
    Append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    // Qt places a text item by its baseline, so with this setting drawTextItem can pass the point
    // on unchanged.
    Append(U_EMRSETTEXTALIGN_set(U_TA_BASELINE));
  }

  // Takes ownership of the record and frees it after copying. The length comes from the record
  // itself. A null record is passed over and not counted, which keeps the header's record count
  // true.
  void Append(char* record) {
    if (!record) return;
    const auto* emr = reinterpret_cast<const U_EMR*>(record);
    records_.append(record, emr->nSize);
    ++count_;
    std::free(record);
  }

  // The maker of the record is a parameter because poly-lines, polygons and Béziers share this
  // shape. Fewer than two points draw nothing and are skipped.
  template <class Make>
  void PolyRecord(Make make, const QPolygonF& polygon) {
    const std::vector<U_POINTL> points = Points(polygon);
    if (points.size() < 2) return;
    Append(make(Bounds(polygon.boundingRect()), static_cast<std::uint32_t>(points.size()),
                points.data()));
  }

  // One start point and whole groups of three give 4, 7, 10 and so on elements. The count is not
  // enough, as a closed triangle also has 4, so each group must begin with a curve; this also
  // rules out a second start point.
  static bool IsBezier(const QPainterPath& path) {
    if (path.elementCount() < 4 || !path.elementAt(0).isMoveTo()) return false;
    if ((path.elementCount() - 1) % 3 != 0) return false;
    for (int i = 1; i < path.elementCount(); i += 3)
      if (path.elementAt(i).type != QPainterPath::CurveToElement) return false;
    return true;
  }

  // The box of a figure drawn with the pen and the brush, which are made
  // ready.  The device leaves out the box's right column and bottom row, so
  // an outlined figure's box takes one more of each.
  U_RECTL FigureBox(const QRectF& rect) {
    UsePen(true);
    UseBrush(true);
    const QRectF r = transform_.mapRect(rect);
    // An outlined box from 10 to 20 is written as 10 to 21, so that its right edge is drawn at 20.
    // Without a pen the box stays as it is.
    const int extra = pen_.style() == Qt::NoPen ? 0 : 1;
    return rectl_set(
        point32_set(ClampedRound(r.left()), ClampedRound(r.top())),
        point32_set(ClampedRound(r.right()) + extra, ClampedRound(r.bottom()) + extra));
  }

  // The lowest free entry of the handle table (entry 0 is the
  // metafile's own).
  std::uint32_t TakeSlot() {
    const auto free = std::find(slotUsed_.begin() + 1, slotUsed_.end(), false);
    // The number is worked out before push_back, which may invalidate the iterator.
    const auto slot = static_cast<std::uint32_t>(free - slotUsed_.begin());
    if (free == slotUsed_.end())
      slotUsed_.push_back(true);
    else
      *free = true;
    return slot;
  }

  // Deletes the object in the slot unless a saved state still selects it,
  // which then deletes it when it is restored.
  void Release(std::uint32_t slot) {
    // Slot 0 means that nothing was made yet. Otherwise the slot must no longer be selected when
    // it gets here, since its number becomes free for the next object.
    if (slot == 0) return;
    for (const Selection& kept : saved_)
      if (kept.Pen == slot || kept.Brush == slot || kept.Font == slot) return;
    Append(U_EMRDELETEOBJECT_set(slot));
    slotUsed_[slot] = false;
  }

  // Makes the object in a free slot, selects it and releases the one it
  // replaced.
  void Replace(std::uint32_t Selection::*kind, char* (*create)(std::uint32_t, const void*),
               const void* object) {
    // The new object is selected before the old one is deleted, as a selected object must not be.
    // Both exist for a moment, so their slots differ: with pen 1 and brush 2 in use, the next pen
    // takes 3 and frees 1, and the one after takes 1 again.
    const std::uint32_t slot = TakeSlot();
    Append(create(slot, object));
    Append(U_EMRSELECTOBJECT_set(slot));
    Release(selection_.*kind);
    selection_.*kind = slot;
  }

  void UsePen(bool drawn) {
    const QPen pen = drawn ? pen_ : QPen(Qt::NoPen);
    if (selection_.Pen != 0 && pen == selection_.MadePen) return;
    selection_.MadePen = pen;
    std::uint32_t style = U_PS_SOLID;
    switch (pen.style()) {
      case Qt::NoPen: style = U_PS_NULL; break;
      case Qt::DotLine: style = U_PS_DOT; break;
      case Qt::DashLine: style = U_PS_DASH; break;
      case Qt::DashDotLine: style = U_PS_DASHDOT; break;
      default: break;
    }
    // A pen of width 0, Qt's thinnest line, is written as width 1.
    const int width = std::max(1, ClampedRound(pen.widthF() * transform_.m11()));
    // Only solid wide pens take the extended record, the one that can state caps and joins; dotted
    // and dashed ones of any width use the simple record below.
    if (width > 1 && style == U_PS_SOLID) {
      // A wide pen is geometric, with the caps and joins of the drawing.
      std::uint32_t ends = U_PS_ENDCAP_SQUARE;
      if (pen.capStyle() == Qt::FlatCap) ends = U_PS_ENDCAP_FLAT;
      if (pen.capStyle() == Qt::RoundCap) ends = U_PS_ENDCAP_ROUND;
      std::uint32_t joins = U_PS_JOIN_MITER;
      if (pen.joinStyle() == Qt::BevelJoin) joins = U_PS_JOIN_BEVEL;
      if (pen.joinStyle() == Qt::RoundJoin) joins = U_PS_JOIN_ROUND;
      PU_EXTLOGPEN wide = extlogpen_set(U_PS_GEOMETRIC | U_PS_SOLID | ends | joins,
                                        static_cast<std::uint32_t>(width), U_BS_SOLID,
                                        Color(pen.color()), 0, 0, nullptr);
      Replace(
          &Selection::Pen,
          [](std::uint32_t slot, const void* p) {
            return U_EMREXTCREATEPEN_set(slot, nullptr, 0, nullptr,
                                         static_cast<PU_EXTLOGPEN>(const_cast<void*>(p)));
          },
          wide);
      std::free(wide);
      return;
    }
    const U_LOGPEN logPen = logpen_set(style, point32_set(width, 0), Color(pen.color()));
    Replace(
        &Selection::Pen,
        [](std::uint32_t slot, const void* p) {
          return U_EMRCREATEPEN_set(slot, *static_cast<const U_LOGPEN*>(p));
        },
        &logPen);
  }

  // Unfilled figures need a real empty brush selected, or the brush of the figure before would
  // fill them. Styles not listed below are written as solid in the brush's colour.
  void UseBrush(bool filled) {
    const QBrush brush = filled ? brush_ : QBrush(Qt::NoBrush);
    if (selection_.Brush != 0 && brush == selection_.MadeBrush) return;
    selection_.MadeBrush = brush;
    std::uint32_t style = U_BS_SOLID;
    std::int32_t hatch = 0;
    switch (brush.style()) {
      case Qt::NoBrush: style = U_BS_NULL; break;
      case Qt::HorPattern: style = U_BS_HATCHED, hatch = U_HS_HORIZONTAL; break;
      case Qt::VerPattern: style = U_BS_HATCHED, hatch = U_HS_VERTICAL; break;
      case Qt::FDiagPattern: style = U_BS_HATCHED, hatch = U_HS_FDIAGONAL; break;
      case Qt::BDiagPattern: style = U_BS_HATCHED, hatch = U_HS_BDIAGONAL; break;
      case Qt::CrossPattern: style = U_BS_HATCHED, hatch = U_HS_CROSS; break;
      case Qt::DiagCrossPattern: style = U_BS_HATCHED, hatch = U_HS_DIAGCROSS; break;
      default: break;
    }
    const U_LOGBRUSH logBrush = logbrush_set(style, Color(brush.color()), hatch);
    Replace(
        &Selection::Brush,
        [](std::uint32_t slot, const void* b) {
          return U_EMRCREATEBRUSHINDIRECT_set(slot, *static_cast<const U_LOGBRUSH*>(b));
        },
        &logBrush);
  }

  void UseFont(const QFont& font, double angle) {
    // The angle is part of the comparison because a metafile font carries its own direction: the
    // same face at another angle is another object.
    if (selection_.Font != 0 && font == selection_.MadeFont && angle == selection_.MadeAngle)
      return;
    selection_.MadeFont = font;
    selection_.MadeAngle = angle;
    // The face field has a fixed length that includes the closing zero, so the name is cut one
    // unit short of it.
    std::vector<std::uint16_t> face = Utf16(font.family().left(U_LF_FACESIZE - 1));
    face.push_back(0);
    // Qt gives a pixel size of -1 for a font set in points, which is then converted: 12 points at
    // 96 dots per inch are 16 pixels.
    const double pixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * screenDpi_ / 72;
    // The font's direction is stated in tenths of a degree, so 90 degrees become 900.
    const std::int32_t tenths = ClampedRound(angle * 10);
    // A negative height asks for the height of the characters themselves; a positive one would
    // include the space above them and give smaller letters.
    const U_LOGFONT logFont =
        logfont_set(-ClampedRound(pixels), 0, tenths, tenths, font.bold() ? U_FW_BOLD : U_FW_NORMAL,
                    font.italic(), font.underline(), font.strikeOut(), U_DEFAULT_CHARSET, 0, 0, 0,
                    0, face.data());
    std::uint16_t none[1] = {0};
    const U_LOGFONT_PANOSE full =
        logfont_panose_set(logFont, none, none, 0, panose_set(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    Replace(
        &Selection::Font,
        [](std::uint32_t slot, const void* f) {
          return U_EMREXTCREATEFONTINDIRECTW_set(slot, nullptr, static_cast<const char*>(f));
        },
        &full);
  }

  // Modes other than these two are written as plain copying. The mode is held in Selection, so
  // RestoreDC brings the remembered value back along with the device context's.
  void SetRasterMode(QPainter::CompositionMode mode) {
    std::uint32_t rop = U_R2_COPYPEN;
    if (mode == QPainter::RasterOp_SourceAndDestination) rop = U_R2_MASKPEN;
    if (mode == QPainter::RasterOp_NotSourceXorDestination) rop = U_R2_NOTXORPEN;
    if (rop == selection_.Rop) return;
    selection_.Rop = rop;
    Append(U_EMRSETROP2_set(rop));
  }

  // The clip as a path selected as the clip region; without a clip, the
  // whole picture.
  void SetClip() {
    QPainterPath path = clip_;
    // Each clip replaces the one before, so lifting it means selecting the whole picture. The
    // rectangle needs no mapping, as clips are kept in device units.
    if (!clipOn_) {
      path = QPainterPath();
      path.addRect(QRectF(QPointF(0, 0), QSizeF(size_)));
    }
    // Between the begin and end records a polygon is added to the path instead of being drawn, so
    // the pen and brush in force do not matter here.
    Append(U_EMRBEGINPATH_set());
    std::vector<U_POINTL> points;
    std::vector<std::uint32_t> counts;
    for (const QPolygonF& polygon : path.toFillPolygons()) {
      const std::vector<U_POINTL> own = Points(polygon);
      points.insert(points.end(), own.begin(), own.end());
      counts.push_back(static_cast<std::uint32_t>(own.size()));
    }
    if (!points.empty())
      Append(U_EMRPOLYPOLYGON_set(Bounds(path.boundingRect()),
                                  static_cast<std::uint32_t>(counts.size()), counts.data(),
                                  static_cast<std::uint32_t>(points.size()), points.data()));
    Append(U_EMRENDPATH_set());
    Append(U_EMRSELECTCLIPPATH_set(U_RGN_COPY));
  }

  QSize size_;
  EmfScale scale_;
  int screenDpi_;
  std::vector<std::uint16_t> description_;
  std::string records_;
  std::uint32_t count_ = 0;
  // What the painter asks for.
  QPen pen_;
  QBrush brush_;
  QFont font_;
  QTransform transform_;
  QPainterPath clip_;
  bool clipOn_ = false;

  // What the records written so far have put in force, as against the painter's wishes above.
  Selection selection_;
  std::vector<Selection> saved_;
  // Which entries of the handle table hold an object.
  std::vector<bool> slotUsed_{true};
};

// At 96 dots per inch the width is exactly 508 mm, so x is 1; the height, rounded to 286 mm, gives
// 95.92 pixels an inch and y about 0.9991. Taking both from the rounded millimetres matches what
// the header states. The lower limit of 1 prevents a division by zero.
EmfScale AnimationFrameScale(int screenDpi) {
  screenDpi = std::max(screenDpi, 1);
  const double across =
      ReferenceWidth / double(ReferenceMillimetres(ReferenceWidth, screenDpi)) * MillimetresPerInch;
  const double down = ReferenceHeight / double(ReferenceMillimetres(ReferenceHeight, screenDpi)) *
                      MillimetresPerInch;
  const double x = across / screenDpi;
  return {x, x * down / across};
}

// Dividing by PictureFudge puts more units on each device pixel, which makes the picture smaller
// by that factor.
EmfDevice::EmfDevice(QSize size, double unitsPerPixel, int screenDpi, const QString& program,
                     const QString& title)
    : EmfDevice(size, EmfScale{unitsPerPixel / PictureFudge, unitsPerPixel / PictureFudge},
                screenDpi, program, title) {}

// The engine is given the limited screenDpi_, not the raw argument, because it divides by it; this
// relies on screenDpi_ being declared before engine_.
EmfDevice::EmfDevice(QSize size, EmfScale scale, int screenDpi, const QString& program,
                     const QString& title)
    : size_(size),
      screenDpi_(std::max(screenDpi, 1)),
      engine_(std::make_unique<EmfPaintEngine>(size, scale, screenDpi_, program, title)) {}

// Defined here because the header only names EmfPaintEngine, and deleting it through the
// unique_ptr needs the full class.
EmfDevice::~EmfDevice() = default;

void EmfDevice::AddComment(const std::string& text) { engine_->AddComment(text); }

// Qt holds changed settings back until the next drawing call. Handing them over first puts their
// records before the save; written after it, they would be undone by the matching restore.
void EmfDevice::SaveDC() {
  engine_->syncState();
  engine_->SaveDC();
}

void EmfDevice::RestoreDC() { engine_->RestoreDC(); }

void EmfDevice::DrawRoundedRect(const QRectF& rect, double cornerWidth, double cornerHeight) {
  // This call bypasses the painter, which would otherwise bring the engine's pen, brush and
  // transform up to date before drawing.
  engine_->syncState();
  engine_->DrawRoundedRect(rect, cornerWidth, cornerHeight);
}

std::vector<std::uint8_t> EmfDevice::Finish() { return engine_->Finish(); }

QPaintEngine* EmfDevice::paintEngine() const { return engine_.get(); }

// Sizes in millimetres follow from the screen's dots per inch: 960 units at 96 give 254 mm.
// Reporting the same resolution for logical and physical dots keeps fonts set in points at their
// screen size.
int EmfDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    case PdmWidthMM: return ClampedRound(size_.width() * MillimetresPerInch / screenDpi_);
    case PdmHeightMM: return ClampedRound(size_.height() * MillimetresPerInch / screenDpi_);
    case PdmNumColors: return 0x7FFFFFFF;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return screenDpi_;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return 0;
  }
}

}  // namespace zol
