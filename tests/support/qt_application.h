// The one application object of a Qt test program.  Widgets need a
// QApplication, so every Qt test makes this one rather than a plainer kind.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>

namespace zol::test {

inline void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "zol_qt_tests";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) new QApplication(argc, argv);
}

// Shows a window and lets it settle (layout, first paint).
inline void ShowAndSettle(QWidget& window) {
  window.show();
  QApplication::processEvents();
  QTest::qWait(20);
}

// A click on the middle of a list's row, as a user picks an item.
inline void ClickListRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
}

// A click on a check box's or radio button's own indicator (a wide box is
// hit only near its text).
inline void ClickBox(QAbstractButton* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Saves a picture as build/screenshots/NAME.png, so that a person can look at
// what a test drew; true when the file was written.
inline bool SaveScreenshot(const QImage& image, const char* name) {
  const QString folder = QStringLiteral(ZOL_BINARY_DIR "/screenshots");
  QDir().mkpath(folder);
  return image.save(folder + "/" + QString::fromLatin1(name) + ".png");
}

// The same for what the widget shows: the window each test drove.
inline bool SaveScreenshot(QWidget& widget, const char* name) {
  return SaveScreenshot(widget.grab().toImage(), name);
}

}  // namespace zol::test
