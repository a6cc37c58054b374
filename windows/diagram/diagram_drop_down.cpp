/*
 * Works one item's drop-down list from set-up to choice. Setup, SetFont and SettheWidth fill the
 * look and size in the item's list record, and DoEnter brings in the entries when a file supplies
 * them. DoChange then acts on the chosen entry: plain text becomes the value of the item's
 * variable, while text with a "//" part goes to ApplyEntryCommands, which switches other items of
 * the window between input and output. The mouse methods either let the list act or hand the event
 * to the window in its own coordinates.
 */
#include "windows/diagram/diagram_drop_down.h"

#include <algorithm>
#include <cstdlib>

#include "core/charsets.h"
#include "core/folders.h"
#include "core/font_numbers.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_services.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_variables.h"
#include "diagram/drop_down_entries.h"
#include "plot/plot_canvas.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_shell.h"
#include "windows/diagram/drop_down_drawing.h"

namespace zol {

namespace {

constexpr const char* CommandMark = "//";

bool HasCommands(const std::string& text) { return text.find(CommandMark) != std::string::npos; }

}  // namespace

namespace {

// The pointers refer to items that Diagram.TextList owns, so the result is good only while those
// items stay in the list.
template <class Has>
std::vector<DiagramTextRec*> InputItemsOf(const DiagramWindowState& window, Has has) {
  std::vector<DiagramTextRec*> items;
  for (const auto& item : Diagram.TextList)
    if (window.Holds(item->WindowNo) && item->TextType == DiagTextType::inputvar && has(*item))
      items.push_back(item.get());
  return items;
}

}  // namespace

std::vector<DiagramTextRec*> DropDownItemsOf(const DiagramWindowState& window) {
  return InputItemsOf(window, [](const DiagramTextRec& item) { return item.DropDown.has_value(); });
}

std::vector<DiagramTextRec*> SliderItemsOf(const DiagramWindowState& window) {
  return InputItemsOf(window, [](const DiagramTextRec& item) { return item.Slider.has_value(); });
}

TDropDown::TDropDown(DiagramModel& model, DiagramWindowState& window, DiagramTextRec& item)
    : model_(model), window_(window), item_(item) {
  // State() dereferences the optional without a test, so each handle makes sure here that it is
  // filled.
  if (!item_.DropDown) item_.DropDown.emplace();
}

void TDropDown::Setup() {
  DiagramDropDown& list = State();
  // Cleared first so that SetFont does not derive the height from the font; size and owner drawing
  // are set after it.
  list.OwnerDrawn = false;
  SetFont();
  list.Left = item_.theRect.Left;
  list.Top = item_.theRect.Top;
  list.Width = 200;
  list.Height = 22;
  list.OwnerDrawn = item_.Justification > 0;
  // Replaces the item height SetFont has just worked out: 22 - 6 gives 16.
  list.ItemHeight = list.Height - 6;
  // A file time other than 0 now counts as changed, so the next DoEnter reads the entries.
  list.DateTime = 0;
}

void TDropDown::SetFont() {
  DiagramDropDown& list = State();
  list.TextColor = item_.TextColor;
  // The item's own text colour stays when the variable has no value or cannot be rounded.
  if (MainVariableHasValue(item_.ColorVarNo))
    if (const auto value = RoundedVariable(item_.ColorVarNo))
      list.TextColor = static_cast<TColor>(*value);
  list.FillColor = item_.FillColor;
  // Keeps the lowest three bits of StyleNo: 13 gives 5.
  list.FontStyle = item_.StyleNo & 7;
  FontNoToName(item_.FontNo, list.FontName);
  list.FontHeight = -std::abs(static_cast<std::int32_t>(item_.SizeNo));
  // For SizeNo 12 the font height is -12, so an owner-drawn list becomes 16 high with items of 12.
  if (list.OwnerDrawn) list.Height = -list.FontHeight + 4;
  list.ItemHeight = list.Height - 4;
}

// Uses the style and colour that SetFont stored, so SetFont has to run first.
void TDropDown::SettheWidth(PlotCanvas& scratch) {
  DiagramDropDown& list = State();
  scratch.SelectFont(item_.FontNo, 1.0, item_.SizeNo, 0, 0, 0, list.FontStyle);
  std::int32_t widest = 0;
  const FancyFont font{item_.FontNo, item_.SizeNo, list.FontStyle, list.TextColor};
  for (const std::string& entry : list.Entries) {
    const std::int32_t width = list.OwnerDrawn
                                   ? doFancyDraw(window_, scratch, font, entry, {0, 0, 0, 0})
                                   : scratch.TextWidth(entry);
    widest = std::max(widest, width);
  }
  // With no entries the width is just the 28 pixels of surroundings; a widest entry of 60 gives
  // 88.
  list.Width = widest + DropDownWidthAroundEntries;
  if (list.OwnerDrawn) {
    // "hg" has both a rising and a hanging letter, so the row fits either. A text height of 15
    // gives items of 19 and a list of 27, in place of SetFont's values.
    list.ItemHeight = scratch.TextHeight("hg") + 4;
    list.Height = list.ItemHeight + 8;
  }
}

// The zol:: prefix is needed: inside the class the bare name finds this member, which takes no
// argument.
void TDropDown::LoadtheText() { zol::LoadtheText(item_); }
void TDropDown::UnLoadtheText() { zol::UnLoadtheText(item_); }

void TDropDown::DrawItem(PlotCanvas& canvas, std::int32_t index, const TRect& rect) {
  const DiagramDropDown& list = State();
  if (index < 0 || index >= static_cast<std::int32_t>(list.Entries.size())) return;
  // Without a pen the rectangle is filled but gets no outline.
  canvas.SetPen(list.FillColor, 1, PenStyle::None);
  canvas.SetBrush(BrushStyle::Solid, list.FillColor);
  canvas.Rectangle(rect);
  const FancyFont font{item_.FontNo, item_.SizeNo, list.FontStyle, list.TextColor};
  const TRect inside{rect.Left + 2, rect.Top + 2, rect.Right, rect.Bottom};
  const std::string& entry = list.Entries[static_cast<std::size_t>(index)];
  if (list.OwnerDrawn) {
    doFancyDraw(window_, canvas, font, entry, inside);
  } else {
    canvas.SelectFont(item_.FontNo, 1.0, item_.SizeNo, 0, 0, 0, list.FontStyle);
    canvas.SetTextColor(list.TextColor);
    canvas.Text(inside.Left, inside.Top, entry, TextAlignment{}, false);
  }
}

void TDropDown::DoEnter() {
  DiagramDropDown& list = State();
  if (item_.FileNo > 0) {
    const std::string name = GetPoolString(item_.FileNo);
    const auto path = FoundFilePath(name);
    if (!path) {
      // With FileNo 0 later calls no longer look for the file.
      item_.FileNo = 0;
    } else if (const double time = FoundFileDateTime(name); time != list.DateTime) {
      if (auto entries = ReadDropDownEntriesFile(path->string())) {
        list.Entries = std::move(*entries);
        // The time is stored only after a successful read, so it belongs to the entries now held.
        list.DateTime = time;
      } else {
        item_.FileNo = 0;
      }
    }
  }
  if (list.ItemIndex < 0 && !list.Entries.empty()) list.ItemIndex = 0;
}

// An index outside the entries changes nothing, not even the saved mark.
void TDropDown::DoChange(std::int32_t index) {
  DiagramDropDown& list = State();
  if (index < 0 || index >= static_cast<std::int32_t>(list.Entries.size())) return;
  window_.ETextPtr = &item_;
  CalcsDone = false;
  // A copy, taken before any item is changed, because the old entry's commands must still be known
  // below.
  const std::string oldText = item_.theText;
  list.ItemIndex = index;
  const std::string newText = list.ChosenText();
  const bool commands = HasCommands(oldText) || HasCommands(newText);
  // The old entry is undone before the new one is applied. Going from "Steel//k=?" to "Brass//k=?"
  // turns k's item to output and then to input again; the other order would leave it an output.
  if (HasCommands(oldText)) ApplyEntryCommands(oldText, false);
  if (HasCommands(newText)) ApplyEntryCommands(newText, true);
  model_.UnloadHide(window_);
  DocumentSaved = false;
  if (!commands) {
    // The entry becomes the variable's string value, cut to MaxItemText, only when the item has a
    // valid main variable.
    if (ValidMainVarNo(item_.VarNo)) {
      MainBlock->Var(item_.VarNo)->Value = InternString(newText.substr(0, MaxItemText));
      model_.InvalidateAllWindows();
    }
    return;
  }
  // Reached when either text has commands, so leaving such an entry for a plain one also runs the
  // update, and the plain text is not stored as a value here.
  DiagramShell& shell = DiagramShells().Get();
  shell.DoDiagramUpdate();
  shell.CheckShowWindow();
  model_.InvalidateAllWindows();
}

// For "Steel//k=?" the mark is at 5, the rest from 7 is "k=?", and the name becomes "K" to match
// UCName.
void TDropDown::ApplyEntryCommands(const std::string& text, bool make) {
  const std::size_t mark = text.find(CommandMark);
  if (mark == std::string::npos) return;
  std::string rest = text.substr(mark + 2);
  while (!rest.empty()) {
    std::string command = rest;
    // Refilled only if a separator follows, so the loop ends after the last command and the
    // continue below cannot repeat one.
    rest.clear();
    if (const std::size_t end = command.find(StatementSeparator); end != std::string::npos) {
      rest = command.substr(end + 1);
      TrimLeft(rest);
      command.resize(end);
    }
    RemoveBlanks(command);
    const std::size_t ask = command.find("=?");
    // Statements without "=?", such as "k=45", are passed over.
    if (ask == std::string::npos) continue;
    const std::string name = UpperCase(command.substr(0, ask));
    for (const auto& entry : Diagram.TextList) {
      DiagramTextRec& other = *entry;
      if (!window_.Holds(other.WindowNo) || !ValidMainVarNo(other.VarNo)) continue;
      const VariableRec& var = *MainBlock->Var(other.VarNo);
      if (var.UCName != name) continue;
      // The new input starts from the variable's present value. Only a switched item ends the
      // search, so one that is an input already is passed over and a later one on the same
      // variable can be taken.
      if (make && other.TextType == DiagTextType::outputvar) {
        other.TextType = DiagTextType::inputvar;
        other.SetText(ValueToTextPlain(var.DisplayF, var.Value));
        window_.EditText = other.theText;
        other.Value = var.Value;
        break;
      }
      if (!make && other.TextType == DiagTextType::inputvar) {
        other.TextType = DiagTextType::outputvar;
        break;
      }
    }
  }
}

bool TDropDown::LeftButtonDown(const ControlPress& press) {
  DiagramDropDown& list = State();
  list.Down = true;
  list.DownXY = {static_cast<SmallInt>(press.X), static_cast<SmallInt>(press.Y)};
  if (press.Ctrl && !press.Shift) {
    // The press is relative to the list, so adding Left and Top gives the window's point: 5 in a
    // list at 100 is 105.
    model_.FormMouseDown(window_, MouseButton::Left, {}, press.X + list.Left, press.Y + list.Top);
    return false;
  }
  if (window_.DesignMode()) {
    item_.Selected = !item_.Selected;
    model_.InvalidateAllWindows();
    return false;
  }
  return true;
}

void TDropDown::MouseMove(const ControlPress& press) {
  const DiagramDropDown& list = State();
  if (press.Ctrl && !press.Shift)
    model_.FormMouseMove(window_, {}, press.X + list.Left, press.Y + list.Top);
}

void TDropDown::LeftButtonUp(const ControlPress& press) {
  DiagramDropDown& list = State();
  if (press.Ctrl && !press.Shift)
    model_.FormMouseUp(window_, MouseButton::Left, {}, press.X + list.Left, press.Y + list.Top);
  // Cleared on each release, whether or not the window was told of it.
  list.Down = false;
}

void TDropDown::RightButtonDown() {
  if (!window_.DesignMode()) return;
  model_.UnloadHide(window_);
  model_.OpenTextItemDialog(window_, item_);
}

}  // namespace zol
