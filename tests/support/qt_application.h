// The one application object of a Qt test program.  Widgets need a
// QApplication, so every Qt test makes this one rather than a plainer kind.
#pragma once

#include <QApplication>
#include <QDir>
#include <QString>
#include <QWidget>

namespace zol::test {

inline void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "zol_qt_tests";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) new QApplication(argc, argv);
}

// Saves what the widget shows as build/screenshots/NAME.png, so that a person
// can look at the window each test drove; true when the file was written.
inline bool SaveScreenshot(QWidget& widget, const char* name) {
  const QString folder = QStringLiteral(ZOL_BINARY_DIR "/screenshots");
  QDir().mkpath(folder);
  return widget.grab().save(folder + "/" + QString::fromLatin1(name) + ".png");
}

}  // namespace zol::test
