// The working copy's plot drawn into pictures: a bitmap, an SVG or PDF
// file, or an enhanced metafile, once the picture copy has mapped the plot
// onto the picture (windows/plot/plot_picture_copy.h) and set DrawScale.
// Bitmaps are encoded as BMP, JPEG, PNG or TIFF files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "plot/picture_kinds.h"

namespace zol {

// The plot on a white bitmap of that size: 24-bit colour, or black and
// white (1 bit) without colour.
QImage DrawPlotBitmap(QSize size, bool color);

// Writes the bitmap as the kind (Bitmap, Jpeg, Png or Tiff) to fileName;
// JPEG at quality and in grey unless color.  Answers the message number, 0
// when written, with the message's first argument in errorText (615: the
// encoder's own words).
int WriteBitmapPicture(const QImage& bitmap, PictureKind kind, const std::string& fileName,
                       int quality, bool color, std::string& errorText);

// The plot as an SVG drawing or a one-page PDF of that size in logical
// units, unitsPerPixel of them to a screen pixel.
QByteArray DrawPlotSvg(QSize size, double unitsPerPixel, const QString& title);
QByteArray DrawPlotPdf(QSize size, double unitsPerPixel, const QString& title);

// The plot as an enhanced metafile, its description "ZOL", the title, and
// the comment record's text after the drawing.
std::vector<std::uint8_t> DrawPlotMetafile(QSize size, double unitsPerPixel, const QString& title,
                                           const std::string& comment);

}  // namespace zol
