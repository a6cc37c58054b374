// Smaller commands of a diagram window: its resize, saving it as a picture,
// the tool bars of all diagram windows, and a few key and mouse details.
#include <algorithm>

#include "core/program_flags.h"
#include "core/user_interface.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_picture_writer.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

constexpr int PictureQuality = 90;
// An auto-sized rich-text item spans the client area less this margin.
constexpr std::int32_t RichTextMargin = 10;

}  // namespace

void DiagramModel::FormResize(DiagramWindowState& window) {
  PlaceNavButtons(window);
  SetScrolls(window);
  if (!window.MoveObject) {
    const std::int32_t right = window.ClientWidth() - RichTextMargin;
    for (PlotObjectRec* object : RichTextObjects(window)) {
      if (!object->AutoSizeRTF || object->theRect.Right == right) continue;
      object->theRect.Right = static_cast<SmallInt>(right);
    }
  }
  Refresh(window);
}

void DiagramModel::SaveasJPG() {
  const std::optional<std::string> name =
      UI().ChooseFileToSave("Save Diagram Window", "JPEG (*.jpg)|.jpg|Bitmap (*.bmp)|.bmp", "jpg");
  if (!name) return;
  // The writer tells of a picture it cannot make itself.
  DiagramPictureWriters().Get().MakeJPG(*name, PictureQuality);
}

void DiagramModel::doToolBars(bool show) {
  if (zol::FrontWindow == nullptr) return;
  if (DistributableMode) show = false;
  std::vector<DiagramWindowState*> windows{&main_};
  for (std::size_t n = 1; n <= Diagram.HotAreaList.size(); ++n)
    if (DiagramWindowState* child = Window(static_cast<std::int32_t>(n)))
      if (std::find(windows.begin(), windows.end(), child) == windows.end())
        windows.push_back(child);
  // The mode switch enables the drop-downs for the new mode and clears the
  // selection.
  for (DiagramWindowState* window : windows) {
    if (window->ToolBarVisible != show) {
      HideorShowToolBar(*window);
    } else {
      UnselectAll(*window);
    }
  }
}

void DiagramModel::FormKeyUp(DiagramWindowState& window, int key) {
  if (key == KeyAlt) {
    window.ShowCursorXY = false;
    window.CursorPanel = "    ";
  }
  if ((key == KeyControl || key == KeyShift) && window.ShowHotAreas) {
    window.ShowHotAreas = false;
    Refresh(window);
  }
  window.LastHA = -1;
  window.LastKeyDown = 0;
}

void DiagramModel::theEditMouseDown(DiagramWindowState& window) {
  if (window.ETextPtr == nullptr) window.ETextPtr = window.LastETextPtr;
}

}  // namespace zol
