/*
 * Edits one hot area of the diagram and removes hot areas together with what hangs on them. The
 * dialog copies the area's fields into text boxes, and OK reads each box back through
 * ReadHotAreaBox, which stores either a number or a variable binding. Delete goes to
 * RemoveHotArea, which first works out the areas and windows that go, then erases their contents,
 * notes the link buttons, erases the areas and renumbers what stays. That order matters, because
 * window numbers and link texts refer to places in the hot-area list that shift once areas are
 * erased.
 */
#include "windows/diagram/hot_area_dialog.h"

#include <algorithm>
#include <map>
#include <set>

#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/dialog_state.h"
#include "core/held_value.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/window_places.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/plot_button.h"

namespace zol {

namespace {

template <class List, class Gone>
void EraseIf(List& list, Gone gone) {
  // The entries that stay keep their order, which the hot-area list needs because window numbers
  // follow from places in it.
  list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
}

// The hot areas to remove with area areaNo: it, and when its child window
// goes, every area lying in a window that goes.
std::set<const DiagramWindowRec*> WindowsToFree(std::int32_t areaNo,
                                                std::set<const HotAreaRec*>& areas) {
  // Works through a list of pending areas. If area 1 shows window 1 and area 3 lies in window 1,
  // removing area 1 also takes area 3 and, unless shared, its window.
  std::set<const DiagramWindowRec*> windows;
  std::vector<const HotAreaRec*> pending{Diagram.HotAreaList[areaNo - 1].get()};
  while (!pending.empty()) {
    const HotAreaRec* area = pending.back();
    pending.pop_back();
    // An area already handled is skipped, so the loop ends even if areas lead back to each other.
    if (!areas.insert(area).second) continue;
    // Only areas not yet marked as going count here. When two areas that both go show one window,
    // the first finds it shared and the second frees it.
    const bool shared =
        std::any_of(Diagram.HotAreaList.begin(), Diagram.HotAreaList.end(), [&](const auto& other) {
          return !areas.count(other.get()) && other->theForm == area->theForm;
        });
    if (shared || !windows.insert(area->theForm.get()).second) continue;
    for (const auto& other : Diagram.HotAreaList)
      if (other->inWindowNo == area->theForm->DiagramWindowNo) pending.push_back(other.get());
  }
  return windows;
}

// A link button that opens the child window of a hot area names the area's
// place in the list.  It follows the area, or the area's window when the
// area goes and another area still shows that window.
struct ChildWindowLink {
  DiagramButtonRec* Button;
  const HotAreaRec* Area;  // nullptr when the area goes
  // Holding the window keeps it alive after its area is erased, so the later comparison still
  // means the same window.
  std::shared_ptr<DiagramWindowRec> Window;
};

// Must run before the areas are erased, since a button's number is a place in the list as it was.
// A button whose text is no number, or one beyond the list, is not collected and so stays
// unchanged.
std::vector<ChildWindowLink> ChildWindowLinks(const std::set<const HotAreaRec*>& goneAreas) {
  const auto& areas = Diagram.HotAreaList;
  std::vector<ChildWindowLink> links;
  for (const auto& button : Diagram.ButtonList) {
    if (button->ButtonType != TButtonType::LinkBButton ||
        button->LinkButtonNo != static_cast<std::int32_t>(LinkAction::OpenDiagramWindow))
      continue;
    std::int32_t n = 0;
    if (!TextToInt(TrimBlanks(button->LinkButtonFileName), n) || n < 1 ||
        n > static_cast<std::int32_t>(areas.size()))
      continue;
    const HotAreaRec* area = areas[static_cast<std::size_t>(n - 1)].get();
    links.push_back({button.get(), goneAreas.count(area) ? nullptr : area, area->theForm});
  }
  return links;
}

// After the removal: each link names the new place of its area, else of the
// first area that shows its window; a link whose window is gone goes too.
void FollowChildWindowLinks(const std::vector<ChildWindowLink>& links) {
  const auto& areas = Diagram.HotAreaList;
  std::set<const DiagramButtonRec*> orphans;
  for (const ChildWindowLink& link : links) {
    // With the first of three areas removed, a link to the third finds it at index 1 and becomes
    // "2". A null Area matches nothing, which leads to the search by window.
    auto found = std::find_if(areas.begin(), areas.end(),
                              [&](const auto& area) { return area.get() == link.Area; });
    if (found == areas.end())
      found = std::find_if(areas.begin(), areas.end(),
                           [&](const auto& area) { return area->theForm == link.Window; });
    if (found == areas.end()) {
      orphans.insert(link.Button);
      continue;
    }
    const std::string place = std::to_string(found - areas.begin() + 1);
    if (TrimBlanks(link.Button->LinkButtonFileName) != place)
      link.Button->LinkButtonFileName = place;
  }
  // The orphans are erased after the loop, so the button pointers in links stay valid while it
  // runs.
  EraseIf(Diagram.ButtonList, [&](const auto& button) { return orphans.count(button.get()) > 0; });
}

}  // namespace

bool ReadHotAreaBox(const std::string& box, std::int32_t limit, SmallInt& binding,
                    std::int32_t& field) {
  // A text that starts like a number is read only as a number. Other text is looked up as a
  // variable name, and tried as a number if no variable results. Binding a name leaves field as it
  // was.
  const std::string text = TrimBlanks(box);
  // Blanks and quotes inside a box make no name either.
  if (text.empty() || text.find_first_of(NameDelimitersNoBrackets + " '\"") != std::string::npos)
    return false;
  const auto readNumber = [&] {
    binding = 0;
    return TextToInt(text, field);
  };
  if (NumberStartChars.find(text[0]) != std::string::npos) return readNumber();
  if (MainBlock == nullptr) CreateMainBlock();
  // The name is looked up with the main block as the current block, whichever block was current
  // before.
  const Held<BlockRec*> current(CurrentBlock, MainBlock);
  const std::int32_t count = MainBlock->NVars;
  const std::int32_t varNo = FindOrAddVariable(CutName(text), 0, 0);
  if (varNo <= 0) return readNumber();
  binding = static_cast<SmallInt>(varNo);
  // A grown count means the variable was made just now. An existing one keeps its value; a new one
  // takes the field's, so 1300 with a limit of 1270 starts at 1270.
  if (MainBlock->NVars > count)
    MainBlock->Variable[varNo]->Value = std::clamp<std::int32_t>(field, 0, limit);
  return true;
}

void RemoveHotArea(DiagramModel& model, std::int32_t areaNo) {
  auto& areas = Diagram.HotAreaList;
  if (areaNo < 1 || areaNo > static_cast<std::int32_t>(areas.size())) return;
  model.DisposeBackup();
  std::set<const HotAreaRec*> goneAreas;
  const auto goneWindows = WindowsToFree(areaNo, goneAreas);
  // The numbers are copied while the windows still exist; the erasing below goes by number alone.
  std::set<std::int32_t> goneNumbers;
  for (const DiagramWindowRec* window : goneWindows) goneNumbers.insert(window->DiagramWindowNo);
  const auto inGone = [&](std::int32_t windowNo) { return goneNumbers.count(windowNo) > 0; };

  EraseIf(Diagram.TextList, [&](const auto& item) { return inGone(item->WindowNo); });
  EraseIf(DiagramObjects.ObjectList, [&](const auto& object) { return inGone(object->WindowNo); });
  // Buttons of a removed window go with it, its links to child windows too.
  EraseIf(Diagram.ButtonList, [&](const auto& button) { return inGone(button->WindowNo); });
  EraseIf(Diagram.CheckButtonList, [&](const auto& box) { return inGone(box->WindowNo); });
  EraseIf(Diagram.RadioGroupList, [&](const auto& group) { return inGone(group->WindowNo); });
  // The buttons of removed windows are already gone here, so no link points to an erased button,
  // while the areas are still in their old places.
  const std::vector<ChildWindowLink> links = ChildWindowLinks(goneAreas);
  EraseIf(areas, [&](const auto& area) { return goneAreas.count(area.get()) > 0; });

  // Window n belongs to the hot area at place n: a window shared by several
  // areas takes the place of the first that remains.
  std::map<std::int32_t, std::int32_t> renumbered{{0, 0}};
  // Running from the back lets the first area win: for a window shown at places 1 and 3, the entry
  // 3 is overwritten by 1. The main window stays 0.
  for (std::size_t i = areas.size(); i-- > 0;)
    renumbered[areas[i]->theForm->DiagramWindowNo] = static_cast<std::int32_t>(i + 1);
  // A number without an entry in the map is returned unchanged.
  const auto newNumber = [&](std::int32_t windowNo) {
    const auto found = renumbered.find(windowNo);
    return found == renumbered.end() ? windowNo : found->second;
  };
  for (auto& item : Diagram.TextList)
    item->WindowNo = static_cast<SmallInt>(newNumber(item->WindowNo));
  for (auto& object : DiagramObjects.ObjectList)
    object->WindowNo = static_cast<SmallInt>(newNumber(object->WindowNo));
  for (auto& button : Diagram.ButtonList) button->WindowNo = newNumber(button->WindowNo);
  for (auto& box : Diagram.CheckButtonList) box->WindowNo = newNumber(box->WindowNo);
  for (auto& group : Diagram.RadioGroupList) group->WindowNo = newNumber(group->WindowNo);
  for (auto& area : areas) {
    area->inWindowNo = newNumber(area->inWindowNo);
    area->theForm->InWindowNo = newNumber(area->theForm->InWindowNo);
  }
  for (auto& area : areas)
    area->theForm->DiagramWindowNo = newNumber(area->theForm->DiagramWindowNo);
  FollowChildWindowLinks(links);
  DocumentSaved = false;
  model.ForgetGoneChildren();
  model.InvalidateAllWindows();
}

TModifyHotAreaDlg::TModifyHotAreaDlg(DiagramModel& model, std::int32_t areaNo)
    : model_(model), areaNo_(areaNo) {
  DialogActive = true;
  ScreenWidth = Places().ScreenWidth();
  // A number outside the list leaves aHotArea null. FormActivate, HomeButtonCBClick and OKBtnClick
  // use it unchecked, so they need a valid area.
  if (areaNo >= 1 && areaNo <= static_cast<std::int32_t>(Diagram.HotAreaList.size()))
    aHotArea = Diagram.HotAreaList[static_cast<std::size_t>(areaNo - 1)].get();
}

TModifyHotAreaDlg::~TModifyHotAreaDlg() { DialogActive = false; }

void TModifyHotAreaDlg::FormActivate() {
  HotAreaRec& area = *aHotArea;
  NameBox = area.Name;
  if (area.inWindowNo != 0) HomeButtonCaption = "Show navigation buttons";
  EnabledRB = area.Enabled;
  LeftBox = std::to_string(area.theRect.Left);
  TopBox = std::to_string(area.theRect.Top);
  WidthBox = std::to_string(area.theRect.Right - area.theRect.Left);
  HeightBox = std::to_string(area.theRect.Bottom - area.theRect.Top);
  // The order matches VarNo: left 0, top 1, width 2, height 3, the indexes that OKBtnClick passes.
  std::string* boxes[] = {&LeftBox, &TopBox, &WidthBox, &HeightBox};
  for (std::size_t i = 0; i < area.VarNo.size(); ++i) {
    // An invalid binding is cleared in the area itself, so the box keeps showing the number.
    if (!ValidMainVarNo(area.VarNo[i])) area.VarNo[i] = 0;
    if (area.VarNo[i] > 0) *boxes[i] = MainBlock->Variable[area.VarNo[i]]->Name;
  }
  const DiagramWindowState* child = model_.Window(area.theForm->DiagramWindowNo);
  HomeButtonCB = child != nullptr && child->GotoDBtnVisible;
  AccessedFromBox = {{"Main Diagram Window", 0}};
  AccessedFromIndex = 0;
  for (std::size_t i = 0; i < Diagram.HotAreaList.size(); ++i) {
    const HotAreaRec& other = *Diagram.HotAreaList[i];
    // The area itself is left out, so it cannot be placed in its own window through its own entry.
    if (&other == &area) continue;
    const std::int32_t windowNo = other.theForm->DiagramWindowNo;
    // The size before the entry is added is the index it will get. Without a match the main window
    // stays selected.
    if (windowNo == area.inWindowNo)
      AccessedFromIndex = static_cast<std::int32_t>(AccessedFromBox.size());
    AccessedFromBox.emplace_back(other.Name, windowNo);
  }
}

void TModifyHotAreaDlg::HomeButtonCBClick(bool checked) {
  HomeButtonCB = checked;
  DiagramWindowState* child = model_.Window(aHotArea->theForm->DiagramWindowNo);
  if (child == nullptr) return;
  // The open window and its record are both set, and this takes effect without OK. A negative
  // button position is replaced by 20 from the top or 10 from the left.
  child->GotoDBtnVisible = checked;
  DiagramWindowRec& record = *child->Record;
  record.GotoDBtnShown = checked;
  if (record.GotoDRect.Top < 0) record.GotoDRect.Top = 20;
  if (record.GotoDRect.Left < 0) record.GotoDRect.Left = 10;
  // The second button shows only in a window nested in another child window, since the main window
  // is number 0.
  child->UpaLevelBtnVisible = checked && record.InWindowNo != 0;
  model_.InvalidateAllWindows();
}

bool TModifyHotAreaDlg::OKBtnClick() {
  HotAreaRec& area = *aHotArea;
  area.Enabled = EnabledRB;
  area.Name = NameBox.substr(0, 255);
  const auto read = [&](const std::string& box, std::int32_t limit, std::size_t binding,
                        std::int32_t& field, HotAreaField which) {
    if (ReadHotAreaBox(box, limit, area.VarNo[binding], field)) return true;
    Focus = which;
    PlayErrorSound();
    return false;
  };
  TRect& r = area.theRect;
  // The limit bounds only the starting value of a newly made variable; a typed number is stored as
  // it is.
  if (!read(LeftBox, ScreenWidth - 10, 0, r.Left, HotAreaField::Left)) return false;
  if (!read(TopBox, ScreenHeight - 10, 1, r.Top, HotAreaField::Top)) return false;
  if (!read(WidthBox, ScreenWidth, 2, r.Right, HotAreaField::Width)) return false;
  // The box holds a width but the rectangle a right edge: left 50 and width 200 give 250, so the
  // left box must be read first. With a variable bound nothing was read into the field, so nothing
  // is added.
  if (area.VarNo[2] == 0) r.Right += r.Left;
  if (!read(HeightBox, ScreenHeight, 3, r.Bottom, HotAreaField::Height)) return false;
  if (area.VarNo[3] == 0) r.Bottom += r.Top;
  area.theForm->Caption = area.Name;
  if (AccessedFromIndex >= 0 &&
      AccessedFromIndex < static_cast<std::int32_t>(AccessedFromBox.size())) {
    const std::int32_t windowNo =
        AccessedFromBox[static_cast<std::size_t>(AccessedFromIndex)].second;
    // The area and its child window both record the parent window, so they are changed together.
    if (windowNo != area.inWindowNo) area.inWindowNo = area.theForm->InWindowNo = windowNo;
  }
  DocumentSaved = false;
  return true;
}

void TModifyHotAreaDlg::DeleteClick() {
  RemoveHotArea(model_, areaNo_);
  // The area was erased from the list, so the pointer must not be used again.
  aHotArea = nullptr;
}

}  // namespace zol
