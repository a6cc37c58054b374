/*
 * Routes Find, Replace and Next by the tag of the front window, which is its slot number plus one.
 * Find and Replace each leave exactly one mode flag set and may take FindText from the selection;
 * Next then reads the flags, FindText and the options kept in the dialog models. The Diagram
 * window does its own searching through Edit, and the macro window is reached through MacroLink.
 */
#include "app/search_commands.h"

#include <string>

#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/windows/window_slots.h"
#include "windows/dialogs/find_replace/find_replace.h"
#include "windows/macro_window_link.h"

namespace zol {

bool FindMode = false;
bool ReplaceMode = false;

namespace {

HandlerSlot<SearchDialogShell> dialogs;

// A reset also clears the dialog shell, so SetSearchDialogShell has to be called again afterwards.
void ResetSearchModes() {
  FindMode = ReplaceMode = false;
  dialogs.Set(nullptr);
}
ZOL_RESET_HOOK(ResetSearchModes)

constexpr int EquationsTag = EquationsWindowSlot + 1;
constexpr int ResidualsTag = ResidualsWindowSlot + 1;
constexpr int FormattedTag = FormattedEquationsSlot + 1;
constexpr int DiagramTag = DiagramWindowSlot + 1;

// A selection of 1 to 99 characters in the Equations window becomes the
// text searched for.
void TakeSelection(FrontWindowRef front) {
  if (front.tag != EquationsTag || front.window == nullptr) return;
  const std::string selected = front.window->SelectedText();
  // An empty selection, or one of 100 characters or more, leaves the earlier FindText in place.
  if (!selected.empty() && selected.size() < 100) FindText = selected;
}

}  // namespace

void SetSearchDialogShell(SearchDialogShell* shell) { dialogs.Set(shell); }

void Find1Click(FrontWindowRef front) {
  if (front.tag == 0) return;
  if (front.tag == DiagramTag) {
    if (front.window) front.window->Edit(EditCommand::Find);
    return;
  }
  // The dialog model has to know its window before the modal call below.
  FindDialog().WindowTag = front.tag;
  TakeSelection(front);
  dialogs.Get().ShowFindDialog();
  FindMode = true;
  ReplaceMode = false;
}

void Replace1Click(FrontWindowRef front) {
  FindMode = false;
  ReplaceMode = true;
  TakeSelection(front);
  dialogs.Get().ShowReplaceDialog();
}

void Next1Click(FrontWindowRef front) {
  const std::string text = FindText.substr(0, MaxNextFindText);
  if ((front.tag == EquationsTag || front.tag == ResidualsTag) && front.window) {
    WindowModel& window = *front.window;
    // A replacement moves past its match itself: stepping on first would
    // drop the match selected, and Next would never replace.
    if (FindMode || front.tag == ResidualsTag) window.CaretOneOn();
    if (FindMode) window.Find(text, FindDialog().RTOptions);
    if (ReplaceMode && front.tag == EquationsTag) {
      // Replacing takes its options from the Replace dialog, not from FindDialog as the search
      // above does.
      const ReplaceDialogModel& replace = ReplaceDialog();
      window.Replace(text, ReplaceText, replace.RTOptions, replace.DoAll);
    }
  } else if (front.tag == DiagramTag) {
    if (front.window) front.window->Edit(EditCommand::FindNext);
  } else if (front.tag == FindInMacro) {
    MacroLink().CaretOneOn();
    MacroLink().Find(text, FindDialog().RTOptions);
  }
}

void BookmarkItemClick(FrontWindowRef front, std::int32_t line) {
  if ((front.tag == EquationsTag || front.tag == FormattedTag) && front.window)
    front.window->GoToBookmark(line);
}

}  // namespace zol
