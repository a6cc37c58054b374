// The plot's picture save dialog: a save dialog with "Save Plot in Color"
// and a resolution list below its own controls.  The file type and the
// resolution chosen last are kept for the program run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/user_interface.h"

namespace zol {

extern std::int32_t PlotSaveFilterIndex;
extern std::int32_t PlotSaveResolution;
inline constexpr const char* PlotSaveFilter =
    "PNG (*.png)|*.png|SVG (*.svg)|*.svg|PDF (*.pdf)|*.pdf|"
    "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|TIFF (*.tif)|*.tif|"
    "Picture (enhanced metafile) (*.emf)|*.emf|Picture (*.wmf)|*.wmf";

class TPlotSaveDialog {
 public:
  // The dialog for saving the frames of a time sequence (animate) or one
  // picture, proposing a name made from the plot's tab caption.
  TPlotSaveDialog(bool animate, const std::string& tabCaption);

  // Shows the dialog: the chosen file, or nothing when it was cancelled.
  // Either way the file type and the resolution are remembered.
  std::optional<std::string> Execute();

  // The choices below the dialog's controls, as it closed.
  std::int32_t Resolution = 0;
  bool doColor = false;

 private:
  FileDialogRequest request_;
};

}  // namespace zol
