// The program's one enhanced-metafile writer: a Qt paint device whose paint
// engine records every drawing call as metafile records (through libuemf),
// so that anything drawn through QPainter, the plot canvas first of all,
// becomes a metafile.  Lines, poly-lines, polygons, rectangles, rounded
// rectangles, ellipses and Béziers keep their kind; text runs keep their
// font's face name and are placed at the baseline; clips are rectangles or
// any path (an ellipse); the mask and not-xor raster modes are kept; images
// become one bitmap record each.  Rounded rectangles and the saving and
// restoring of the device context are asked for by the plot canvas, as a
// painter passes neither to its device.
//
// The device's coordinates are the drawing's logical units, unitsPerPixel
// of them to one screen pixel at the screen's logical dots per inch, which
// the reference device has too; the metafile maps them
// anisotropically so that the picture is its size on the screen times
// PictureFudge (a plot placed in a document keeps its printed size), or,
// for an animation frame, its size on the screen.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zol {

// The picture is this much smaller than its size on the screen.
inline constexpr double PictureFudge = 0.8683;

class EmfPaintEngine;

// The metafile's logical units to one pixel of its reference device, across
// and down: the window extent is 10000 times these, the viewport extent
// 10000 by 10000.
struct EmfScale {
  double x = 1;
  double y = 1;
};

// An animation frame's scale: the logical pixels of a screen of screenDpi
// dots per inch over the reference device's own pixels per inch (its pixels
// over its size in millimetres), so the frame keeps its size on the screen.
EmfScale AnimationFrameScale(int screenDpi);

// The type its paint engine answers.
inline constexpr QPaintEngine::Type EmfEngineType =
    static_cast<QPaintEngine::Type>(QPaintEngine::User + 1);

class EmfDevice : public QPaintDevice {
 public:
  // A picture size.width() by size.height() logical units, for a screen of
  // screenDpi logical dots per inch; description is the header's two-part
  // description (the program, the picture's name).
  EmfDevice(QSize size, double unitsPerPixel, int screenDpi, const QString& program,
            const QString& title);
  // The same with the mapping's scale given for each axis.
  EmfDevice(QSize size, EmfScale scale, int screenDpi, const QString& program,
            const QString& title);
  ~EmfDevice() override;
  EmfDevice(const EmfDevice&) = delete;
  EmfDevice& operator=(const EmfDevice&) = delete;

  // A comment record holding the 8-bit text, after what was drawn so far.
  void AddComment(const std::string& text);
  // While a painter is active on the device: the device context's state is
  // saved (the painter's settings so far included), and restored.  Pair
  // them with the painter's own save() and restore().
  void SaveDC();
  void RestoreDC();
  // While a painter is active: a rounded-rectangle record with the
  // painter's pen and brush, the corners quarters of an ellipse of
  // cornerWidth by cornerHeight.
  void DrawRoundedRect(const QRectF& rect, double cornerWidth, double cornerHeight);
  // The metafile: the header, the records, the end-of-file record.  Call it
  // once, after painting has ended.
  std::vector<std::uint8_t> Finish();

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize size_;
  int screenDpi_;
  std::unique_ptr<EmfPaintEngine> engine_;
};

}  // namespace zol
