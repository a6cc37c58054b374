// The one application object of a Qt test program.  Widgets need a
// QApplication, so every Qt test makes this one rather than a plainer kind.
#pragma once

#include <QApplication>

namespace zol::test {

inline void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "zol_qt_tests";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) new QApplication(argc, argv);
}

}  // namespace zol::test
