// The windowed program's printer seam answers as the platform's printer list
// does, and a document's "L" cannot turn a missing printer to landscape.
#include "core/qt/qt_printer_orientation.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>

#include "tests/support/qt_application.h"

namespace zol {
namespace {

TEST(QtPrinterOrientation, FollowsThePrinterList) {
  test::EnsureQtApplication();
  QtPrinterOrientation printer;
  const bool installed = !QPrinterInfo::availablePrinterNames().isEmpty();
  EXPECT_EQ(printer.PrinterInstalled(), installed);
  printer.SetLandscape(true);
  EXPECT_EQ(printer.Landscape(), installed);
  printer.SetLandscape(false);
  EXPECT_FALSE(printer.Landscape());
}

}  // namespace
}  // namespace zol
