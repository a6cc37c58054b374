/*
 * Prepares a picture save dialog and turns its answer into a file name, a colour choice and a
 * resolution index. The constructor fills request_ from the preferences and from two globals that
 * hold the last choices. Execute passes it to UI() and copies the answer into doColor and
 * Resolution, which are the user's choices only once it has returned a name.
 */
#include "windows/dialogs/tab_info/plot_save_dialog.h"

#include "core/folders.h"
#include "core/global_reset.h"
#include "core/settings.h"
#include "plot/picture_save_names.h"

namespace zol {

std::int32_t PlotSaveFilterIndex = 1;
std::int32_t PlotSaveResolution = 0;

namespace {

// Repeats the initial values above: filter indexes count from 1, so 1 is PNG, and resolution 0 is
// "Default".
void ResetPlotSaveChoices() {
  PlotSaveFilterIndex = 1;
  PlotSaveResolution = 0;
}
ZOL_RESET_HOOK(ResetPlotSaveChoices)

}  // namespace

TPlotSaveDialog::TPlotSaveDialog(bool animate, const std::string& tabCaption) {
  request_.title = animate ? "Save Each Frame in a Separate File for a Movie" : "Save Plot as";
  request_.filter = PlotSaveFilter;
  request_.filterIndex = PlotSaveFilterIndex;
  request_.initialName = ProposedPictureName(tabCaption);
  request_.defaultExtension = "png";
  request_.confirmOverwrite = true;
  // A name without a folder starts in the first folder of the preferences.
  if (!PreferenceFolders.empty() && request_.initialName.find('/') == std::string::npos)
    request_.startFolder = PreferenceFolders.front();
  doColor = FormatInfo.CopyPlotInColor;
  Resolution = PlotSaveResolution;
  request_.checkBoxes = {{"Save Plot in Color", doColor}};
  request_.lists = {
      {"Resolution:", {"Default", "100 dpi", "300 dpi", "600 dpi", "1200 dpi"}, Resolution}};
  // Captures nothing and writes only the globals, so the callback does not depend on this object's
  // lifetime.
  request_.onClose = [](int filterIndex, const std::vector<int>& chosen) {
    PlotSaveFilterIndex = filterIndex;
    if (!chosen.empty()) PlotSaveResolution = chosen.front();
  };
}

std::optional<std::string> TPlotSaveDialog::Execute() {
  const auto answer = UI().SaveFileDialog(request_);
  if (!answer || answer->files.empty()) return std::nullopt;
  // An answer without check boxes counts as unchecked, and one without lists as resolution 0.
  doColor = !answer->checked.empty() && answer->checked.front();
  Resolution = answer->chosen.empty() ? 0 : answer->chosen.front();
  return answer->files.front();
}

}  // namespace zol
