/*
 * Registers one static window object whose Print override goes straight to PrintFormattedView;
 * being static, it stays alive as long as the slot points to it.
 */
#include "windows/formatted/formatted_headless_window.h"

#include "core/windows/formatted_equations_window.h"
#include "windows/formatted/formatted_print.h"

namespace zol {

namespace {

class HeadlessFormattedWindow : public FormattedEquationsWindow {
 public:
  void Print() override { PrintFormattedView(); }
};

}  // namespace

void InstallHeadlessFormattedWindow() {
  static HeadlessFormattedWindow window;
  SetWindow<FormattedEquationsWindow>(&window);
}

}  // namespace zol
