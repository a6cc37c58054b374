// The baseline of the print benchmarks: a Letter page at 600 pixels per inch
// in a PDF file, drawn with bare QPainter calls in Arial.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

struct BarePdf {
  BarePdf(const QString& file, int pixelSize) : writer(file) {
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    painter.begin(&writer);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
  }
  QFontMetrics Metrics() { return QFontMetrics(painter.font(), &writer); }

  QPdfWriter writer;
  QPainter painter;
};
