// The Search menu's Find and Next while a Diagram window is in front: Find
// asks for a variable and collects the items that use it, Next shows them
// one at a time, each selected in its window.
#include <algorithm>

#include "core/held_value.h"
#include "core/model.h"
#include "core/sounds.h"
#include "core/types.h"
#include "core/user_interface.h"
#include "core/variable_lookup.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

void DiagramModel::Find() {
  const std::optional<std::string> answer =
      UI().InputBox("Find Variables", "Enter the name of the variable that you wish to locate", "");
  if (!answer || answer->empty()) return;
  FindList.Clear();
  const std::string name = UpperCase(answer->substr(0, FindNameLength));
  if (MainBlock == nullptr) {
    PlayUnexpectedSound();
    return;
  }
  // The Diagram's items name the main program's variables, whichever block
  // the last solve left current.
  const Held<BlockRec*> current(CurrentBlock, MainBlock);
  const std::int32_t varNo = FindVariable(name);
  if (varNo <= 0) {
    PlayUnexpectedSound();
    return;
  }
  FindList = CollectFindItems(name, varNo);
  if (!FindList.Entries.empty()) FindNext();
}

void DiagramModel::FindNext() {
  UnselectAll(main_);
  // The item shown last is no longer selected in its own window either.
  if (FindList.CanGoOn()) {
    if (const auto last = LocateFindEntry(FindList.Entries[FindList.Index - 1]))
      if (DiagramWindowState* window = Window(last->WindowNo); window && window != &main_)
        UnselectAll(*window);
  }
  // Items deleted since the search are passed over.
  for (std::size_t i = FindList.Entries.size(); i-- > 0;) {
    if (LocateFindEntry(FindList.Entries[i])) continue;
    FindList.Entries.erase(FindList.Entries.begin() + static_cast<std::ptrdiff_t>(i));
    if (static_cast<std::int32_t>(i) < FindList.Index) --FindList.Index;
  }
  if (FindList.Entries.empty()) {
    FindList.Index = 0;
    return;
  }
  if (++FindList.Index > static_cast<std::int32_t>(FindList.Entries.size())) FindList.Index = 1;
  const FoundPlace place = *LocateFindEntry(FindList.Entries[FindList.Index - 1]);
  ShowDiagramWindowNo(place.WindowNo);
  DiagramWindowState* window = Window(place.WindowNo);
  if (window && !window->IsMain && !window->ToolBarVisible) HideorShowToolBar(*window);
  *place.Selected = true;
  if (window) Refresh(*window);
  Refresh(main_);
}

}  // namespace zol
