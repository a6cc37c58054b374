/*
 * Turns the Diagram's state in memory into text lines in a fixed order: main window, text items,
 * hot areas, objects, buttons, then a line of totals. DiagramListing builds one string, and
 * ListObjects appends to that same string, calling itself for groups. The content comes from
 * global state, with the window's own header settings preferred to the main record where they
 * exist.
 */
#include "files/diagram_listing.h"

#include <cstdio>

#include "core/windows/diagram_window.h"
#include "diagram/diagram_items.h"
#include "files/document_diagram_controls.h"
#include "files/kept_diagram_records.h"
#include "files/plot_listing.h"
#include "plot/diagram_objects.h"

namespace zol {

namespace {

// Formats one piece of a line; snprintf cuts it at 511 characters. The values pass through C
// varargs, so strings must come as c_str() and each value's type must match its specifier.
std::string Format(const char* format, auto... values) {
  char line[512];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

const char* TypeName(DiagTextType type) {
  switch (type) {
    case DiagTextType::justtext: return "plain";
    case DiagTextType::inputvar: return "input";
    case DiagTextType::outputvar: return "output";
    default: return "other";
  }
}

// Each level of grouping adds two spaces, so a member of a group inside a group starts four spaces
// in.
void ListObjects(const ObjectItemList& objects, const std::string& indent, std::string& text) {
  for (const auto& o : objects) {
    const SmallRect& r = o->theRect;
    text += Format("%sobject %s window %d rect %d %d %d %d hide %d", indent.c_str(),
                   ObjectKind(o->ObjectType), o->WindowNo, r.Left, r.Top, r.Right, r.Bottom,
                   o->HideVarNo);
    if (o->ObjectType == PlotObjecttype::PPolyLine) text += Format(" points %d", o->NPts);
    if (o->aMeta) text += Format(" picture %zu", o->aMeta->size());
    // A group's line has to end before its members are listed, so this branch writes its newline
    // ahead of the recursion.
    if (o->Group) {
      text +=
          Format(" group %zu texts %zu\n", o->Group->Objects.size(), o->Group->TextRecords.size());
      ListObjects(o->Group->Objects, indent + "  ", text);
    } else {
      text += "\n";
    }
  }
}

}  // namespace

std::string DiagramListing() {
  const DiagramWindowRec& main = Diagram.MainWindow;
  // There may be no header settings to ask for. Then the toolbar flag comes from the main record,
  // and the animation bar is listed at 10 10 and hidden.
  const auto header = WindowOf<DiagramWindow>().MainHeaderSettings();
  const bool toolBarShown = header ? header->ToolBarVisible : main.ToolBarShown;
  std::string text =
      Format("main toolbar %d %d %s grid %d %d colour %d %s animation %d %d %s\n", main.ToolBarLeft,
             main.ToolBarTop, toolBarShown ? "shown" : "hidden", main.DiagramGridSpacing[0],
             main.DiagramGridSpacing[1], main.DiagramGridColorNo, main.DrawGrid ? "on" : "off",
             header ? header->AnimationBar.X : 10, header ? header->AnimationBar.Y : 10,
             header && header->AnimationBarVisible ? "shown" : "hidden");
  for (const auto& item : Diagram.TextList) {
    text += Format("text %s window %d var %d at %d %d size %d '%s'", TypeName(item->TextType),
                   item->WindowNo, item->VarNo, item->theRect.Left, item->theRect.Top, item->SizeNo,
                   item->theText.c_str());
    // The drop-down and slider parts continue the item's line, so the newline is added after both.
    if (item->DropDown)
      text += Format(" dropdown %zu chosen %d", item->DropDown->Entries.size(),
                     item->DropDown->ItemIndex);
    if (item->Slider) text += Format(" slider %d", item->Slider->Width);
    text += "\n";
  }
  for (const auto& area : Diagram.HotAreaList) {
    const TRect& r = area->theRect;
    // The window number, home caption and home position come from the child window's record, not
    // from the hot area.
    const DiagramWindowRec& child = *area->theForm;
    text += Format("hotarea '%s' in %d child %d rect %d %d %d %d %s home '%s' at %d %d\n",
                   area->Name.c_str(), area->inWindowNo, child.DiagramWindowNo, r.Left, r.Top,
                   r.Right, r.Bottom, area->Enabled ? "enabled" : "disabled",
                   child.GotoCaption.c_str(), child.GotoDRect.Left, child.GotoDRect.Top);
  }
  ListObjects(DiagramObjects.ObjectList, "", text);
  for (const auto& button : Diagram.ButtonList)
    text += Format("button kind %d window %d at %d %d size %d %d '%s' file '%s'\n",
                   static_cast<int>(button->ButtonType), button->WindowNo, button->Left,
                   button->Top, button->Width, button->Height, button->Caption.c_str(),
                   button->LinkButtonFileName.c_str());
  // The report figure is 0 both when no report text is kept and when the kept text is empty.
  text += Format("buttons %zu controls %d report %zu\n", Diagram.ButtonList.size(),
                 DiagramControlEntries(),
                 KeptDiagramRecords.ReportText ? KeptDiagramRecords.ReportText->size() : 0);
  return text;
}

}  // namespace zol
