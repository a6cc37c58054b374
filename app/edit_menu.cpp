/*
 * Sets the Edit and Search menus for the window in front and passes Edit commands to the
 * Calculator or that window. OpenEditMenu resets shared captions, branches on the window's tag
 * using the facts the window reports, and applies the distributable program's limits last.
 * RunEditCommand does not look at the menu state: it decides again by tag whether the window takes
 * the command. A rule changed in one of the two therefore usually needs its match in the other.
 */
#include "app/edit_menu.h"

#include <initializer_list>

#include "core/bookmarks.h"
#include "core/clipboard_formats.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/user_interface.h"
#include "core/window_commands.h"
#include "core/windows/calculator_window.h"
#include "core/windows/window_slots.h"

namespace zol {

namespace {

// The window numbers (Tag) the menus choose by.
constexpr int EquationsTag = EquationsWindowSlot + 1;
// Tags are slot numbers plus one, which leaves 0 free to mean that no window is in front.
constexpr int SolutionTag = SolutionWindowSlot + 1;
constexpr int ResidualsTag = ResidualsWindowSlot + 1;
constexpr int ParametricTag = ParametricTableSlot + 1;
constexpr int FormattedTag = FormattedEquationsSlot + 1;
constexpr int LookupTag = LookupTableSlot + 1;
constexpr int DiagramTag = DiagramWindowSlot + 1;
constexpr int ArraysTag = ArraysTableSlot + 1;
constexpr int PlotTag = PlotWindowSlot + 1;
constexpr int IntegralTag = IntegralTableSlot + 1;
constexpr int ReportTag = ReportWindowSlot + 1;
// This number is fixed rather than derived from a slot, so no slot-based tag may reach it.
constexpr int MacroTag = 99;

bool OneOf(int tag, std::initializer_list<int> tags) {
  for (int t : tags)
    if (t == tag) return true;
  return false;
}

// Both tests are needed: the callers go on to use Calculator() directly, so being active does not
// suffice without an existing window.
bool CalculatorTakesCommands() { return CalculatorActive && Calculator().Exists(); }

// A tag without a window model gets default facts, so the branches can read them without testing
// for null.
EditFacts FactsOf(FrontWindowRef front) {
  return front.window ? front.window->EditState() : EditFacts{};
}

// Only the caption changes here. Assigning a braced pair to an item, as in other places below,
// replaces its enabled state as well.
void Set(MenuItemState& item, int message) { item.caption = GetMessageText(message); }

// The table windows, with the grid's selection.
void TableItems(EditMenuState& menu, int tag, const GridSelection& grid, bool clipboardText) {
  menu.undo.enabled = false;
  menu.selectAll.enabled = true;
  // A column range in order counts as a selection by itself; a row range counts only while the
  // grid has the focus. So left 3, right 2, top 4, bottom 4 enables Copy only in a focused grid.
  const bool some = grid.left <= grid.right || (grid.top <= grid.bottom && grid.focused);
  menu.copy.enabled = menu.cut.enabled = some;
  // Delete stays off unless one of the tests below finds whole rows or whole columns.
  menu.clear.enabled = false;
  if (tag == ParametricTag || tag == LookupTag) {
    menu.undo.enabled = grid.undoCopy;
    // Clicking row headers selects one column past the last.
    if (grid.left <= 1 && grid.right >= grid.columnCount && grid.top >= 1) {
      // With 5 columns, left 1, right 5, top 2 and bottom 4 gives "&Delete Rows"; top and bottom
      // both 2 gives "&Delete Row". Rows are tested first, so a selection that covers the whole
      // grid from row 1 offers to delete rows.
      menu.clear = {grid.top < grid.bottom ? "&Delete Rows" : "&Delete Row", true};
    } else if (grid.top <= 1 && grid.bottom >= grid.rowCount - 1 && grid.left >= 1) {
      // Rows count from 0, so with 11 of them the last is 10. A selection from row 1 to 10 in
      // column 3 alone gives "&Delete Column".
      menu.clear = {grid.left < grid.right ? "&Delete Columns" : "&Delete Column", true};
    }
  }
  menu.paste.enabled = clipboardText && !DistributableMode;
  // The contents of these two tables can be copied but not changed. Undo is already off, so Copy
  // and Select All are what remains.
  if (tag == ArraysTag || tag == IntegralTag)
    menu.cut.enabled = menu.clear.enabled = menu.paste.enabled = false;
  // The keys belong to a cell being edited.
  if (grid.editingCellWithText && grid.left == grid.right && grid.top == grid.bottom) {
    for (MenuItemState* item :
         {&menu.copy, &menu.cut, &menu.clear, &menu.paste, &menu.selectAll, &menu.undo})
      item->enabled = false;
  }
  // Copied last, so that the second Copy item also goes off while a cell is being edited.
  menu.copyWithHeaders.enabled = menu.copy.enabled;
}

// The steps override one another, so their order matters: selection, clipboard formats,
// distributable program, design mode, and finally the in-place editor. That editor can turn Paste
// back on outside design mode, but OpenEditMenu still turns it off afterwards in a distributable
// program.
void DiagramItems(EditMenuState& menu, const EditFacts& facts, bool clipboardText) {
  menu.undo.enabled = facts.canUndo;
  if (!facts.anySelected) {
    Set(menu.copy, MsgMenuCopyDiagram);
    menu.copy.enabled = facts.hasItems;
    menu.cut.enabled = menu.clear.enabled = false;
  } else {
    menu.copy = {"Copy Items", true};
    menu.cut = {"Cut", true};
    menu.clear.enabled = true;
    // A lone text object without text offers nothing to copy or cut, but Delete stays enabled so
    // that the empty object can be removed.
    if (facts.oneTextObject) {
      if (facts.textObjectHoldsText) {
        menu.copy.caption = "Copy Text";
      } else {
        menu.copy = {"Copy", false};
        menu.cut.enabled = false;
      }
    }
  }
  UserInterface& ui = UI();
  menu.paste = {"Paste", false};
  // One matching format is enough; plain text is judged separately below.
  for (const char* format :
       {DiagramObjectsClipboardFormat, DiagramItemsClipboardFormat, DiagramButtonsClipboardFormat,
        MetafileClipboardFormat, BitmapClipboardFormat, DibClipboardFormat})
    if (ui.ClipboardHolds(format)) menu.paste.enabled = true;
  if (DistributableMode) menu.clear.enabled = menu.paste.enabled = false;
  if (facts.designMode) {
    menu.selectAll.enabled = true;
    if (clipboardText) menu.paste.enabled = true;
  } else {
    menu.selectAll.enabled = menu.paste.enabled = false;
    // Outside design mode the second Copy item serves to save the diagram. In design mode it keeps
    // the disabled state OpenEditMenu gave it.
    menu.copyWithHeaders = {"Save Diagram", true};
  }
  if (!menu.paste.enabled && clipboardText && facts.inPlaceEditorActive) menu.paste.enabled = true;
}

// The captions name what a command would act on. With nothing selected, Copy refers to the whole
// plot and Cut is off; one kind of selection is named, in the plural when there are several; texts
// mixed with objects get the plain captions.
void PlotItems(EditMenuState& menu, const EditFacts& facts) {
  menu.undo.enabled = facts.canUndo;
  Set(menu.copy, MsgMenuCopyPlot);
  Set(menu.cut, MsgMenuCut);
  menu.cut.enabled = false;
  const int texts = facts.selectedTexts, objects = facts.selectedObjects;
  if (texts == 0 && objects > 0) {
    Set(menu.copy, MsgMenuCopyObject);
    Set(menu.cut, MsgMenuCutObject);
    if (objects > 1) {
      // The plural is made by appending to the message text, so those messages have to end in the
      // noun. Three selected objects add one "s" to both captions.
      menu.copy.caption += "s";
      menu.cut.caption += "s";
    }
  } else if (texts > 0 && objects > 0) {
    menu.copy.caption = "&Copy";
    menu.cut.caption = "Cut";
  } else if (texts > 0) {
    Set(menu.copy, MsgMenuCopyText);
    Set(menu.cut, MsgMenuCutText);
    if (texts > 1) {
      menu.copy.caption += "s";
      menu.cut.caption += "s";
    }
  }
  if (texts > 0 || objects > 0) menu.cut.enabled = true;
  menu.paste = {"&Paste", false};
  menu.copy.enabled = true;
  if (!DistributableMode) {
    UserInterface& ui = UI();
    if (ui.ClipboardHolds(PlotTextClipboardFormat)) {
      menu.paste.enabled = true;
      Set(menu.paste, MsgMenuPasteText);
    }
    if (ui.ClipboardHolds(PlotObjectsClipboardFormat)) {
      // Paste is enabled at this point only if the clipboard also holds plot texts, and then the
      // neutral caption fits both. The test has to come before the line that enables Paste for
      // objects.
      if (menu.paste.enabled)
        menu.paste.caption = "&Paste";
      else
        Set(menu.paste, MsgMenuPasteObject);
      menu.paste.enabled = true;
    }
    // A picture on the clipboard brings back the neutral caption, whatever the two tests above
    // chose.
    if (ui.ClipboardHolds(MetafileClipboardFormat)) menu.paste = {"&Paste", true};
  }
  menu.clear.enabled = false;
  menu.selectAll.enabled = true;
}

}  // namespace

void OpenEditMenu(EditMenuState& menu, FrontWindowRef front) {
  // These resets remove captions left by an earlier opening, such as "Copy Solution" or "&Delete
  // Rows". Cut and Paste are not reset, so a branch that needs particular captions for them has to
  // set them.
  Set(menu.copy, MsgMenuCopy);
  menu.clear.caption = "&Delete";
  Set(menu.selectAll, MsgMenuSelectAll);
  menu.copyWithHeaders = {"Copy Table with Headers", false};
  // Redo is enabled again only by the Equations window's branch.
  menu.undo.enabled = menu.redo.enabled = false;
  if (front.tag == 0) {
    for (MenuItemState* item :
         {&menu.copy, &menu.paste, &menu.cut, &menu.clear, &menu.selectAll, &menu.arrayEditor})
      item->enabled = false;
    return;
  }
  const bool clipboardText = UI().ClipboardHasText();
  // An active Calculator takes precedence over the window in front. Returning here also skips the
  // distributable rule at the end, so text can be pasted into the Calculator in such a program.
  if (CalculatorTakesCommands()) {
    menu.copy.enabled = menu.cut.enabled = menu.clear.enabled = true;
    menu.paste.enabled = clipboardText;
    menu.undo.enabled = Calculator().EditState().canUndo;
    menu.arrayEditor.enabled = false;
    return;
  }
  menu.arrayEditor.enabled = false;
  const EditFacts facts = FactsOf(front);
  const int tag = front.tag;
  if (tag == EquationsTag) {
    Set(menu.copy, MsgMenuCopy);
    Set(menu.cut, MsgMenuCut);
    Set(menu.paste, MsgMenuPaste);
    menu.selectAll.enabled = true;
    menu.copy.enabled = menu.cut.enabled = menu.clear.enabled = facts.selection;
    menu.paste.enabled = clipboardText && !DistributableMode;
    menu.undo.enabled = facts.canUndo;
    menu.redo.enabled = facts.canRedo;
    if (DistributableMode) menu.copy.enabled = menu.paste.enabled = false;
    // No other window enables the Array Editor, and the last line of this function withdraws it in
    // a distributable program.
    menu.arrayEditor.enabled = true;
  } else if (tag == SolutionTag) {
    menu.copy.caption = "Copy Solution";
    Set(menu.cut, MsgMenuCut);
    Set(menu.paste, MsgMenuPaste);
    Set(menu.selectAll, MsgMenuSelectAll);
    menu.undo.enabled = menu.selectAll.enabled = menu.copy.enabled = true;
    menu.cut.enabled = menu.clear.enabled = false;
  } else if (tag == ResidualsTag) {
    Set(menu.copy, MsgMenuCopy);
    Set(menu.cut, MsgMenuCut);
    Set(menu.paste, MsgMenuPaste);
    Set(menu.selectAll, MsgMenuSelectAll);
    menu.selectAll.enabled = true;
    menu.copy.enabled = facts.selection;
    menu.undo.enabled = menu.cut.enabled = menu.clear.enabled = menu.paste.enabled = false;
  } else if (OneOf(tag, {ParametricTag, LookupTag, ArraysTag, IntegralTag})) {
    Set(menu.copy, MsgMenuCopyTable);
    Set(menu.cut, MsgMenuCutTable);
    Set(menu.paste, MsgMenuPasteTable);
    Set(menu.copyWithHeaders, MsgMenuCopyTableWithHeaders);
    TableItems(menu, tag, facts.grid, clipboardText);
  } else if (tag == FormattedTag) {
    menu.copy.caption = "&Copy as ZOL picture";
    Set(menu.cut, MsgMenuCut);
    Set(menu.paste, MsgMenuPaste);
    Set(menu.selectAll, MsgMenuSelectAllEquations);
    // The second Copy item gets another meaning here, and RunEditCommand passes CopyWithHeaders to
    // this window unchanged to keep the two copies apart.
    menu.copyWithHeaders.caption = "Copy as MathType";
    menu.selectAll.enabled = true;
    menu.copy.enabled = menu.copyWithHeaders.enabled = facts.selection;
    menu.undo.enabled = menu.cut.enabled = menu.clear.enabled = false;
  } else if (tag == DiagramTag) {
    DiagramItems(menu, facts, clipboardText);
  } else if (tag == PlotTag) {
    PlotItems(menu, facts);
  } else if (tag == ReportTag) {
    menu.selectAll.enabled = true;
    menu.cut.enabled = menu.copy.enabled = menu.clear.enabled = facts.selection;
    // Any clipboard format will do here, not just text as in the Equations window.
    menu.paste.enabled = !UI().ClipboardFormats().empty();
    menu.undo.enabled = facts.canUndo;
  } else if (tag == MacroTag) {
    Set(menu.copy, MsgMenuCopy);
    if (facts.activeForm) {
      menu.copy.enabled = menu.cut.enabled = menu.clear.enabled = true;
      menu.paste.enabled = clipboardText;
      menu.undo.enabled = facts.canUndo;
    }
    // Leaves before the distributable rule below, which therefore does not touch Paste for the
    // Macro window.
    return;
  }
  // Has to stay after the branches, since several of them enable Paste without regard to the
  // distributable mode.
  if (DistributableMode) menu.paste.enabled = menu.arrayEditor.enabled = false;
}

// Unlike the Edit menu, this state is built anew at each opening, so nothing carries over from the
// window that was in front before. The Diagram window can be searched in design mode only.
SearchMenuState OpenSearchMenu(FrontWindowRef front) {
  SearchMenuState menu;
  const int tag = front.tag;
  menu.find = menu.next = tag == EquationsTag || tag == ResidualsTag;
  menu.replace = tag == EquationsTag;
  if (tag == MacroTag) menu.find = menu.replace = true;
  if (tag == DiagramTag) {
    const EditFacts facts = FactsOf(front);
    if (facts.designMode) {
      menu.find = true;
      menu.next = facts.canFindNext;
    }
  }
  // Captions and line numbers are copied, so the menu holds no pointers into the bookmark records.
  if (tag == EquationsTag || tag == FormattedTag)
    for (const BookMarkRec* mark : BookmarksByCaption())
      menu.bookmarks.push_back({mark->Caption, mark->LineNo});
  return menu;
}

void RunEditCommand(EditCommand command, FrontWindowRef front) {
  const bool changes = command == EditCommand::Undo || command == EditCommand::Redo ||
                       command == EditCommand::Cut || command == EditCommand::Paste ||
                       command == EditCommand::Delete;
  // The question is put only for commands that change something, because asking it can itself stop
  // a calculation.
  if (changes && !ModelChangeAllowed()) return;
  // Searching is not done here, so these two end before a target is chosen.
  if (command == EditCommand::Find || command == EditCommand::FindNext) return;
  if (CalculatorTakesCommands()) {
    // The Calculator's editor has the rich edit's own single undo, no redo.
    if (command == EditCommand::Redo) return;
    // The Calculator has no table headers, so both Copy items mean a plain copy there.
    Calculator().Edit(command == EditCommand::CopyWithHeaders ? EditCommand::Copy : command);
    return;
  }
  const int tag = front.tag;
  // Other windows (the Debug window) take no Edit command.
  if (front.window == nullptr ||
      !(OneOf(tag, {EquationsTag, SolutionTag, ResidualsTag, ParametricTag, FormattedTag, LookupTag,
                    DiagramTag, ArraysTag, PlotTag, IntegralTag, ReportTag, MacroTag})))
    return;
  const bool table = OneOf(tag, {ParametricTag, LookupTag, ArraysTag, IntegralTag});
  // The Solution, Residuals, Formatted Equations, Arrays and Integral windows are absent from this
  // list, so they never receive Cut, Paste or Delete.
  const bool editable = OneOf(
      tag, {EquationsTag, ParametricTag, LookupTag, DiagramTag, PlotTag, ReportTag, MacroTag});
  bool takes = false;
  // Each case decides whether the window takes the command, and some also replace the command with
  // another.
  switch (command) {
    case EditCommand::Cut:
    case EditCommand::Paste: takes = editable; break;
    case EditCommand::Copy: takes = true; break;
    case EditCommand::CopyWithHeaders:
      // The second Copy item has a meaning of its own in these windows only.
      if (!table && tag != FormattedTag && tag != DiagramTag) command = EditCommand::Copy;
      takes = true;
      break;
    case EditCommand::Delete:
      takes = editable && !(tag == DiagramTag && DistributableMode);
      // The Plot window deletes by cutting.
      if (tag == PlotTag) command = EditCommand::Cut;
      break;
    case EditCommand::Undo:
      takes = OneOf(tag, {EquationsTag, SolutionTag, ParametricTag, LookupTag, DiagramTag, PlotTag,
                          ReportTag});
      break;
    case EditCommand::Redo: takes = tag == EquationsTag; break;
    case EditCommand::SelectAll: takes = tag != MacroTag; break;
    default: break;
  }
  // The window gets the command as translated above: Delete in the Plot window arrives as Cut, and
  // CopyWithHeaders in the Equations window as Copy.
  if (takes) front.window->Edit(command);
}

}  // namespace zol
