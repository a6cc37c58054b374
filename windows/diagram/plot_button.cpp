/*
 * Carries a diagram button from the mouse press to its action. In design mode a press selects the
 * button and records the pointer, and each move shifts it by the step since the last event;
 * outside design mode the release runs RunButtonAction. That branches on ButtonType, and a link
 * button branches again on LinkButtonNo. Work for other windows goes through
 * DiagramButtonTargetSlot, and two of the file links store the file the user picks in the button.
 */
#include "windows/diagram/plot_button.h"

#include <algorithm>

#include "core/alerts.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/external_programs.h"
#include "core/folders.h"
#include "core/help_topic.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/drawing_state.h"
#include "core/print_job.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/user_interface.h"
#include "core/windows/plot_window.h"
#include "core/windows/window_slots.h"
#include "diagram/diagram_items.h"
#include "plot/plot_canvas.h"
#include "windows/diagram/diagram_bindings.h"
#include "windows/diagram/diagram_calculate_actions.h"
#include "windows/diagram/diagram_input_file.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/macro_link.h"
#include "windows/diagram/media_player.h"

namespace zol {

namespace {

constexpr std::size_t MaxStatusText = 255;

// The file part of a name, without its folder.
std::string WithoutFolder(const std::string& name) {
  // Both separators count, so "a\b/c.zol" gives "c.zol"; a name that ends in a separator gives "".
  const std::size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string FolderOf(const std::string& name) {
  // The separator itself is left out, so "/x.zol" gives "", the same answer as for a name without
  // a folder.
  const std::size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

void FileNotFound(const std::string& name, int kind) {
  ErrorArgs[1] = name;
  ShowAlert(GetMessageText(ErrFileNotFound), kind, true);
}

std::string LinkStatusText(const DiagramButtonRec& button) {
  static const char* const texts[] = {
      " Run ",        " Run ZOL file ",    " Run distributable file ", " Open child window ",
      " Play macro ", " Open Lookup file "};
  // LinkButtonNo counts from 1 and the array from 0. A number outside 1 to 6 gives no text instead
  // of an index past the array.
  if (button.LinkButtonNo < 1 || button.LinkButtonNo > 6) return {};
  return texts[button.LinkButtonNo - 1] + button.LinkButtonFileName;
}

std::string CalcStatusText(const DiagramButtonRec& button) {
  const std::string table = std::to_string(button.CalcButtonTableID);
  // Tag holds the CalcButtonKind for this type of button; a plot button keeps its plot number in
  // the same field.
  switch (static_cast<CalcButtonKind>(button.Tag)) {
    case CalcButtonKind::Solve: return " Solve ";
    case CalcButtonKind::SolveTable: return " Solve table " + table;
    case CalcButtonKind::MinMax: return "Min/Max ";
    case CalcButtonKind::MinMaxTable: return "Min/Max table " + table;
    case CalcButtonKind::Uncertainty: return "Uncertainty calculation ";
    case CalcButtonKind::UncertaintyTable: return "Uncertainty table " + table;
  }
  // Reached when Tag matches none of the kinds, since a cast to the enum does not check the value.
  return {};
}

std::string KindStatusText(const DiagramButtonRec& button) {
  switch (button.ButtonType) {
    case TButtonType::PlotBButton: return " Show plot " + std::to_string(button.Tag);
    case TButtonType::LinkBButton: return LinkStatusText(button);
    case TButtonType::PrintBButton: return " Print ";
    case TButtonType::MovieBButton: return " Audio-visual: " + button.LinkButtonFileName;
    case TButtonType::CalcBButton: return CalcStatusText(button);
    case TButtonType::HelpBButton: return " Open help file " + button.LinkButtonFileName;
    case TButtonType::SaveBButton: return " Save ";
    case TButtonType::LoadBButton: return " Load ";
  }
  return {};
}

// A whole number read from the link's file field; links 3 and 4 with any
// other text do nothing.
std::optional<std::int32_t> LinkNumber(const DiagramButtonRec& button) {
  std::int32_t n = 0;
  if (!TextToInt(TrimBlanks(button.LinkButtonFileName), n)) return std::nullopt;
  return n;
}

// Filter index 2, 3 or 4 for the first pattern the upper-cased name holds,
// else 1.
int FilterIndexFor(const std::string& name, std::initializer_list<const char*> patterns) {
  const std::string upper = UpperCase(name);
  // With the patterns "TXT" and "*.*", "a.txt" gives 2, "*.*" gives 3 and "a.zol" gives 1. The
  // order of the patterns must follow the filters in the dialog's filter string, whose first entry
  // is the default.
  int index = 2;
  for (const char* pattern : patterns) {
    if (Contains(upper, pattern)) return index;
    ++index;
  }
  return 1;
}

void OpenModelLink(DiagramButtonRec& button) {
  DiagramButtonTargets& targets = DiagramButtonTargetSlot().Get();
  const std::string& name = button.LinkButtonFileName;
  if (LocateFile(name)) {
    if (targets.CanClear()) targets.OpenFileName(name);
    return;
  }
  // A name that starts with "*" is a pattern such as "*.TXT", so it goes straight to the file
  // dialog without the alert.
  if (!name.starts_with("*")) {
    ErrorHelpContext = 0;
    FileNotFound(name, AlertWarning);
  }
  const std::optional<std::string> chosen = UI().ChooseFileToOpen(
      "Open ZOL File",
      "ZOL files (*.ZOL)|*.ZOL|Text Lookup files (*.TXT)|*.TXT|All types (*.*)|*.*",
      FilterIndexFor(name, {"TXT", "*.*"}), name);
  // Cancelling leaves the button's link as it was.
  if (!chosen) return;
  RememberFolder(FolderOf(*chosen));
  // The folder goes to RememberFolder and the button keeps only the file part, cut to MaxItemText.
  // The new link stays in the button even when CanClear then refuses. name refers to this same
  // field, so it changes here too.
  button.LinkButtonFileName = WithoutFolder(*chosen).substr(0, MaxItemText);
  // The chosen file replaces the open document too: it may go only when the
  // user agreed.
  if (targets.CanClear()) targets.OpenFileName(button.LinkButtonFileName);
}

void OpenDistributableLink(const DiagramButtonRec& button) {
  const std::optional<std::int32_t> n = LinkNumber(button);
  if (!n) return;
  // Only in DistributableMode is there a model to switch to by number; elsewhere the user gets a
  // warning and nothing opens.
  if (DistributableMode) {
    DiagramButtonTargetSlot().Get().OpenDistributableModel(*n);
    return;
  }
  ErrorArgs[1] = button.LinkButtonFileName;
  ShowAlert(GetMessageText(MsgDistributableStartsFile), AlertWarning, true);
}

void OpenDiagramWindowLink(DiagramModel& model, const DiagramButtonRec& button) {
  const std::optional<std::int32_t> n = LinkNumber(button);
  // A negative number is taken as window 0.
  if (n) model.ShowDiagramWindowNo(*n < 0 ? 0 : *n);
}

void OpenLookupLink(DiagramButtonRec& button) {
  const std::optional<std::string> chosen = UI().ChooseFileToOpen(
      "Open Lookup File",
      "ZOL Lookup files (*.LKT)|*.LKT|Text Lookup files (*.TXT)|*.TXT|CSV data files "
      "(*.CSV)|*.CSV|All types (*.*)|*.*",
      FilterIndexFor(button.LinkButtonFileName, {"TXT", "CSV", "*.*"}), button.LinkButtonFileName);
  if (!chosen) return;
  RememberFolder(FolderOf(*chosen));
  std::string name = WithoutFolder(*chosen).substr(0, MaxItemText);
  const std::string upper = UpperCase(name);
  // The button stores the name without its extension: "props.lkt" becomes "props". A match also
  // proves that there are at least four characters to cut.
  if (Contains(upper, ".LKT") || Contains(upper, ".TXT") || Contains(upper, ".CSV"))
    name.resize(name.size() - 4);
  button.LinkButtonFileName = name;
  DiagramButtonTargets& targets = DiagramButtonTargetSlot().Get();
  // A table that already has a tab of this name is not read again. The full chosen path is passed
  // on because name no longer has its folder.
  if (!targets.LookupTabNamed(name)) targets.OpenLookupFile(*chosen);
}

void RunLink(DiagramModel& model, DiagramButtonRec& button) {
  // A LinkButtonNo outside LinkAction matches no case, and the click does nothing.
  switch (static_cast<LinkAction>(button.LinkButtonNo)) {
    case LinkAction::RunProgram: RunExternalProgram(button.LinkButtonFileName); return;
    case LinkAction::OpenModel: OpenModelLink(button); return;
    case LinkAction::OpenDistributableModel: OpenDistributableLink(button); return;
    case LinkAction::OpenDiagramWindow: OpenDiagramWindowLink(model, button); return;
    case LinkAction::PlayMacro: {
      // The folder is saved and put back so that a macro that changes CurrentFolder does not leave
      // the change behind.
      const std::string folder = CurrentFolder;
      RunMacroWithArguments(button.LinkButtonFileName);
      CurrentFolder = folder;
      return;
    }
    case LinkAction::OpenLookupFile: OpenLookupLink(button); return;
  }
}

void ShowButtonPlot(const DiagramWindowState& window, const DiagramButtonRec& button) {
  // Plot numbers count from 1. The check is made at the click because the number of plots can have
  // changed since the button was set up.
  if (button.Tag < 1 || button.Tag > WindowOf<PlotWindow>().PlotCount()) return;
  DiagramButtonTargetSlot().Get().ShowPlotFromDiagram(button.Tag, window.DiagramWindowNo());
}

void ShowHelp(const DiagramButtonRec& button) {
  const std::string& name = button.LinkButtonFileName;
  // A help name without a folder sets CurrentFolder to the document's folder, or to DataFolder in
  // DistributableMode, before the file is searched for. The change stays after the call.
  if (FolderOf(name).empty())
    CurrentFolder = DistributableMode ? DataFolder : FolderOf(DocumentFileName);
  if (!LocateFile(name)) {
    FileNotFound(name, AlertError);
    return;
  }
  ShowHelpFile(name, button.Caption);
}

}  // namespace

// The slot is built on the first call, so code that registers a handler during static
// initialisation finds it ready whatever the order of the source files.
HandlerSlot<DiagramButtonTargets>& DiagramButtonTargetSlot() {
  static HandlerSlot<DiagramButtonTargets> slot;
  return slot;
}

bool ButtonLeftButtonDown(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button,
                          const ControlPress& press) {
  bool several = false;
  if (window.DesignMode()) several = SelectControlOnPress(model, window, button, press);
  // A movie button's press plays or pauses its film; in design mode it is
  // dragged like every other kind.
  if (button.ButtonType == TButtonType::MovieBButton) MovieButtonDown(window, button);
  // ButtonMouseMove acts only while MoveButton is set and measures from DownX and DownY. Screen
  // coordinates are used because the button moves under the pointer, and coordinates relative to
  // it would shift with every step.
  button.MoveButton = window.DesignMode();
  button.DownX = press.ScreenX;
  button.DownY = press.ScreenY;
  model.InvalidateAllWindows();
  return several;
}

void ButtonMouseMove(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button,
                     std::int32_t screenX, std::int32_t screenY) {
  if (!window.DesignMode() || !button.MoveButton) return;
  const std::int32_t dx = screenX - button.DownX;
  const std::int32_t dy = screenY - button.DownY;
  // HoldLeft and HoldTop are the place without the scroll, and Left and Top are derived from them.
  // With HoldLeft 300, a step of 5 and ScrollX 100, HoldLeft becomes 305 and Left 205. Changing
  // Left alone would be lost at the next move.
  button.HoldLeft += dx;
  button.HoldTop += dy;
  button.Left = button.HoldLeft - window.ScrollX;
  button.Top = button.HoldTop - window.ScrollY;
  // A move event without any distance must neither shift the other selected items nor mark the
  // document changed.
  if (dx != 0 || dy != 0) {
    MoveOtherSelected(model, window, button, dx, dy, false);
    DocumentSaved = false;
  }
  // The pointer becomes the start of the next step. For a pointer going 100, 103, 105 the steps
  // are 3 and 2; without this the second would add 5 and the button would run ahead.
  button.DownX = screenX;
  button.DownY = screenY;
  if (button.ButtonType == TButtonType::MovieBButton) PositionMediaPlayerButtons(button);
}

void ButtonLeftButtonUp(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  if (button.MoveButton) {
    button.MoveButton = false;
    DocumentSaved = false;
  }
  // Keeps the end of a design-mode drag from running the action. PassClickToButton calls this
  // function directly for a transparent button, so nothing below may rely on an earlier
  // ButtonLeftButtonDown.
  if (window.DesignMode()) return;
  RunButtonAction(model, window, button);
}

void RunButtonAction(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  switch (button.ButtonType) {
    case TButtonType::PlotBButton: ShowButtonPlot(window, button); return;
    case TButtonType::LinkBButton: RunLink(model, button); return;
    case TButtonType::PrintBButton:
      // For a print button LinkButtonNo is the choice of how to print: 0 prints this window at
      // once, and other values go to the Print command.
      if (button.LinkButtonNo == 0) {
        PrintDiagramFromButton(model, window);
      } else {
        DiagramButtonTargetSlot().Get().PrintCommand();
      }
      return;
    case TButtonType::MovieBButton: return;  // the press does the work
    case TButtonType::CalcBButton:
      // The calculation is given the main window, not the window the button stands in.
      doCalcButtonSolve(model, model.MainWindow(), button.Tag, button.CalcButtonTableID,
                        button.SkipCalcButtonConfirms);
      return;
    case TButtonType::HelpBButton: ShowHelp(button); return;
    case TButtonType::SaveBButton: WriteDiagramInputsFile(model, button); return;
    case TButtonType::LoadBButton: LoadDiagramInputsFile(model, button); return;
  }
}

// The pointers are borrowed from Diagram.ButtonList. One of them dangles as soon as RemoveButton
// takes its button, so collect them again after a removal.
std::vector<DiagramButtonRec*> ButtonsOf(const DiagramWindowState& window) {
  std::vector<DiagramButtonRec*> buttons;
  for (auto& button : Diagram.ButtonList)
    if (window.Holds(button->WindowNo)) buttons.push_back(button.get());
  return buttons;
}

void PrintDiagramFromButton(DiagramModel& model, DiagramWindowState& window) {
  UI().SetCalcCursor(CalcCursor::Busy);
  // PreviewMode and Printing are shared state, set before the printer starts so that everything
  // drawn for the job sees them.
  PreviewMode = false;
  Printing = true;
  const std::string title =
      DocumentFileName.empty() ? "(Untitled)" : WithoutFolder(DocumentFileName);
  if (InitPrinter(title, 1)) {
    PrintAdvanceLine(1);
    model.Print(window, true);
  }
  // A job that failed to start is ended too.
  UI().SetCalcCursor(CalcCursor::Arrow);
  FinishPrinting();
  Printing = false;
  // Comes after Printing is false again, so that the windows are redrawn for the screen and not as
  // part of the job.
  model.InvalidateAllWindows();
}

// The address decides, not the name, so buttons with equal contents are kept apart. The caller's
// reference is dead once this returns.
void RemoveButton(const DiagramButtonRec& button) {
  std::erase_if(Diagram.ButtonList, [&](const auto& entry) { return entry.get() == &button; });
}

// The parts are joined first and then cut to MaxStatusText, so a text that is too long loses its
// end, where the button's name stands.
std::string ButtonStatusText(const DiagramButtonRec& button) {
  return (KindStatusText(button) + ControlBaseOfLeftVariable(button.VarNo[0]) + button.Name)
      .substr(0, MaxStatusText);
}

std::int32_t SizeButtonCaption(PlotCanvas& metrics, const std::string& caption, bool withGlyph) {
  constexpr int SansSerifFontNo = 7;
  constexpr int ButtonFontPoints = 8;
  constexpr int Bold = 1;
  metrics.Save();
  // Turns points into pixels at 72 points to the inch: 8 points at 144 dpi give 16. Save and
  // Restore around the measuring give the caller its own font back.
  metrics.SelectFont(SansSerifFontNo, 1.0, ButtonFontPoints * ScreenDpi() / 72, 0, 0, 0, Bold);
  const std::int32_t width = metrics.TextWidth(caption + "    ");
  metrics.Restore();
  return withGlyph ? width + 20 : width;
}

// With 60 typed and 82 needed, FileGlyph keeps 60 and the other faces get 82.
std::int32_t DialogButtonWidth(std::int32_t typed, std::int32_t captionNeeds, std::uint8_t face) {
  return face == FileGlyph ? typed : std::max(typed, captionNeeds);
}

}  // namespace zol
