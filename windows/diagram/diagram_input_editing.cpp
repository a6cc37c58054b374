// Typed input of a diagram window in use mode: the in-place editor laid
// over an input item's value, the commit of what was typed into the item
// and its variable, and the Tab key's walk over the input items.
#include <algorithm>
#include <cstdlib>

#include "core/alerts.h"
#include "core/check_summary.h"
#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/ticks.h"
#include "core/variable_services.h"
#include "diagram/diagram_input_lines.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_variables.h"
#include "plot/plot_canvas.h"
#include "plot/recording_canvas.h"
#include "windows/diagram/diagram_drop_down.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/media_player.h"

namespace zol {

namespace {

// An input refused again within this time is refused silently.
constexpr std::uint32_t QuietRefusalMs = 1000;

// A bound exists unless it is the "no bound" code or an infinity marker.
bool IsBound(Extended bound) {
  return bound != UnsetGuess && bound > -InfinityValue && bound < InfinityValue;
}

bool IsInput(const DiagramTextRec& item) { return item.TextType == DiagTextType::inputvar; }

// An input item of this window that is not hidden, stored or by its hide
// variable: the items Tab and a click in use mode may move to.
bool ShownInput(const DiagramWindowState& window, const DiagramTextRec& item) {
  if (!IsInput(item) || !window.Holds(item.WindowNo) || item.Hidden) return false;
  Extended hide = 0;
  return item.HideVarNo < 1 || !ShownHideValue(item.HideVarNo, hide) || hide <= 0.99L;
}

bool RectContains(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

}  // namespace

PlotCanvas& DiagramModel::Metrics(DiagramWindowState& window) {
  if (window.WindowCanvas) return *window.WindowCanvas;
  if (!metrics_) metrics_ = std::make_unique<RecordingCanvas>();
  // Only its measures are of use.
  static_cast<RecordingCanvas&>(*metrics_).Lines.clear();
  return *metrics_;
}

void DiagramModel::EditorChanged(DiagramWindowState& window) {
  if (view_) view_->EditorChanged(window);
}

TRect DiagramModel::ItemPlace(const DiagramWindowState& window, const DiagramTextRec& item) const {
  TRect r{item.theRect.Left, item.theRect.Top, item.theRect.Right, item.theRect.Bottom};
  if (window.DesignMode()) return r;
  if (const auto left = RoundedVariable(item.VarNo_Left)) {
    r.Right += static_cast<std::int32_t>(*left) - r.Left;
    r.Left = static_cast<std::int32_t>(*left);
  }
  if (const auto top = RoundedVariable(item.VarNo_Top)) {
    r.Bottom += static_cast<std::int32_t>(*top) - r.Top;
    r.Top = static_cast<std::int32_t>(*top);
  }
  return r;
}

void DiagramModel::LoadShow(DiagramWindowState& window) {
  window.ETextPtr = window.SelectedText;
  DiagramTextRec* item = window.ETextPtr;
  if (!item) return;
  if (item->DropDown) {
    // The list takes the input: no editor.
    if (item->DropDown->ItemIndex >= 0) item->SetText(item->DropDown->ChosenText());
    TDropDown(*this, window, *item).SetFont();
    return;
  }
  const TRect place = ItemPlace(window, *item);
  PlotCanvas& canvas = Metrics(window);
  canvas.SelectFont(item->FontNo, 1.0, item->SizeNo, item->Angle,
                    static_cast<int>(item->Orientation), 0, item->StyleNo);
  const int w = std::max(canvas.TextWidth(item->theText), 5);
  const int h = canvas.TextHeight("Hg");
  const int blank = canvas.TextWidth(" ");
  window.EditText = item->theText;
  const std::int32_t left = place.Left + item->VarNameWidth - window.ScrollX;
  const std::int32_t top = place.Top - window.ScrollY;
  window.EditRect = myInflateRect({left, top, left + w + 5, top + h}, 3, 3);
  window.EditRect.Right += blank / 2;
  window.EditEnabled = window.InputEnabled();
  window.EditVisible = window.EditEnabled;
  window.EditSelectAll = false;
  if (window.EditVisible) {
    window.SelectedText = item;
    window.ActiveControl = nullptr;
  }
  EditorChanged(window);
}

void DiagramModel::ShowInputError(DiagramWindowState& window, const std::string& text) {
  ShowAlert(text, AlertError, true);
  Show(window, true);
  if (!window.ETextPtr) window.ETextPtr = window.LastETextPtr;
  window.EditVisible = true;
  window.EditSelectAll = true;
  window.HasError = true;
  EditorChanged(window);
}

bool DiagramModel::UnloadHide(DiagramWindowState& window) {
  DiagramTextRec* item = window.ETextPtr;
  if (!item) return true;
  window.LastETextPtr = item;
  if ((!window.EditVisible && !item->DropDown) || !IsInput(*item)) return true;
  if (item->DropDown) {
    // A choice is committed into the item alone.
    const std::string chosen = item->DropDown->ChosenText();
    item->Value = InternString(chosen);
    item->SetText(chosen);
    return true;
  }
  if (ValidMainVarNo(item->VarNo)) {
    VariableRec& var = *MainBlock->Variable[item->VarNo];
    const std::string text = window.EditText.substr(0, MaxItemText);
    // A refusal says why once a second; within that it is refused silently.
    const std::uint32_t now = TickCount();
    const bool speak = !window.LastErrorTime ||
                       static_cast<std::uint32_t>(now - *window.LastErrorTime) > QuietRefusalMs;
    Extended value = 0;
    if (var.isStringVar) {
      value = InternString(text);
      var.Guess = value;
      item->SetText(text);
    } else {
      if (!TextToNumber(text, value)) {
        RefusedMessage = ErrIllegalInput;
        if (speak) {
          window.LastErrorTime = now;
          SetErrorArg(1, var.Name);
          ShowInputError(window, GetMessageText(ErrIllegalInput));
        }
        return false;
      }
      const bool low = IsBound(var.Lower) && value < var.Lower;
      const bool high = IsBound(var.Upper) && value > var.Upper;
      if (low || high) {
        RefusedMessage = ErrValueBetween;
        if (speak) {
          window.LastErrorTime = now;
          SetErrorArg(1, var.Name);
          SetErrorArg(2, ValueToText(var.DisplayF, var.Lower));
          SetErrorArg(3, ValueToText(var.DisplayF, var.Upper));
          ShowInputError(window, GetMessageText(ErrValueBetween));
        }
        CalcsDone = false;
        return false;
      }
      item->SetText(ValueToTextPlain(var.DisplayF, value));
    }
    // Accepted: the next refusal speaks at once.
    window.LastErrorTime.reset();
    window.HasError = false;
    item->Value = value;
    var.Value = value;
    PlotCanvas& canvas = Metrics(window);
    const int width = std::max(canvas.TextWidth(item->theText), 5);
    item->theRect.Right =
        static_cast<SmallInt>(item->theRect.Left + width + item->VarNameWidth + item->UnitsWidth);
    item->theRect.Bottom = static_cast<SmallInt>(item->theRect.Top + canvas.TextHeight("Hg"));
  }
  if (window.HasError) {
    PlayErrorSound();
  } else {
    window.LastETextPtr = item;
    window.ETextPtr = nullptr;
    window.EditVisible = false;
    window.EditSelectAll = false;
  }
  DocumentSaved = false;
  CalcsDone = false;
  EditorChanged(window);
  Refresh(window);
  return true;
}

void DiagramModel::RespondtoTabKey(DiagramWindowState& window) {
  if (window.DesignMode()) return;
  bool found = false;
  std::size_t next = 0;
  const std::vector<std::unique_ptr<DiagramTextRec>>& items = Diagram.TextList;
  for (std::size_t r = 0; r < items.size(); ++r) {
    DiagramTextRec& item = *items[r];
    if (!ShownInput(window, item)) continue;
    if (item.DropDown || item.Slider) {
      // A list or slider has the focus, or nothing does (not the editor).
      const bool focused =
          window.ActiveControl == &item || (window.ActiveControl == nullptr && !window.EditVisible);
      if (!found && focused) {
        found = true;
        next = r + 1;
      } else if (found) {
        FocusInput(window, item);
        return;
      }
    } else if (&item == window.SelectedText) {
      // A refused input keeps the focus.
      if (!UnloadHide(window)) return;
      found = true;
      next = r + 1;
    } else if (found) {
      FocusInput(window, item);
      return;
    }
  }
  if (!found) return;
  // Past the last shown input: the next input item of the window.
  for (std::size_t r = next; r < items.size(); ++r) {
    DiagramTextRec& item = *items[r];
    if (IsInput(item) && window.Holds(item.WindowNo) && &item != window.SelectedText) {
      FocusInput(window, item);
      return;
    }
  }
}

void DiagramModel::FocusInput(DiagramWindowState& window, DiagramTextRec& item) {
  window.SelectedText = &item;
  if (item.DropDown || item.Slider) {
    window.ActiveControl = &item;
    window.EditVisible = false;
    EditorChanged(window);
    if (item.DropDown) TDropDown(*this, window, item).DoEnter();
    return;
  }
  window.ActiveControl = nullptr;
  LoadShow(window);
}

bool DiagramModel::SelectTextAt(DiagramWindowState& window, std::int32_t x, std::int32_t y) {
  if (window.DesignMode() || !UnloadHide(window)) return false;
  // The item drawn last lies on top; hidden, unmeasured and non-input items
  // let the click through to the items beneath.
  for (auto it = Diagram.TextList.rbegin(); it != Diagram.TextList.rend(); ++it) {
    DiagramTextRec& item = **it;
    if (!ShownInput(window, item)) continue;
    if (item.theRect.Right == NotMeasured || item.theRect.Bottom == NotMeasured) continue;
    if (!RectContains(ItemPlace(window, item), x + window.ScrollX, y + window.ScrollY)) continue;
    window.SelectedText = &item;
    LoadShow(window);
    return true;
  }
  return false;
}

void DiagramModel::theEditChange(DiagramWindowState& window, const std::string& text) {
  window.EditText = text.substr(0, MaxItemText);
  if (CalcsDone) {
    CalcsDone = false;
    InvalidateAllWindows();
  }
  DocumentSaved = false;
  // The editor grows with its text, keeping room for one more character.
  PlotCanvas& canvas = Metrics(window);
  const int width = canvas.TextWidth(window.EditText) + canvas.TextWidth("G");
  if (window.EditRect.Right - window.EditRect.Left < width + 5) {
    window.EditRect.Right = window.EditRect.Left + width + 10;
    EditorChanged(window);
  }
}

void DiagramModel::theEditExit(DiagramWindowState& window) {
  // Leaving the editor stops a running animation.
  if (AnimationRunning) ErrorState = ErrUserCancelled;
  UnloadHide(window);
}

void DiagramModel::FormActivate(DiagramWindowState& window) {
  if (CalcInProgress) return;
  SetCurrentMovieButton(nullptr);
  if (!Printing) MovieButtonsActivated(window);
  // The pictures of plots follow the plots, which may have changed since.
  if (!Printing) UpdateDiagPlots();
  bool changed = false;
  for (const auto& entry : Diagram.TextList) {
    DiagramTextRec& item = *entry;
    if (!IsInput(item) || !window.Holds(item.WindowNo) || !ValidMainVarNo(item.VarNo)) continue;
    // A list's item shows its chosen entry.
    if (item.DropDown) continue;
    const VariableRec& var = *MainBlock->Variable[item.VarNo];
    std::string text = item.theText;
    if (var.isStringVar) {
      text = GetPoolString(static_cast<std::int32_t>(var.Value));
    } else if (MainVariableHasValue(item.VarNo)) {
      text = ValueToTextPlain(var.DisplayF, var.Value);
    }
    if (text == item.theText) continue;
    item.SetText(text);
    changed = true;
  }
  if (changed) Refresh(window);
}

void DiagramModel::InvalidateAllWindows() {
  for (DiagramWindowState* window : AllWindows()) {
    if (view_) view_->LiveValuesChanged(*window);
    Refresh(*window);
  }
}

bool DiagramModel::CompilingInputs() { return CompilingDiagramInput; }

std::int32_t DiagramModel::VisibleInputItems() {
  if (!IsVisible()) return 0;
  return static_cast<std::int32_t>(std::count_if(Diagram.TextList.begin(), Diagram.TextList.end(),
                                                 [](const auto& item) { return IsInput(*item); }));
}

std::int32_t DiagramModel::ShownInputItems() { return UseDiagramInput ? VisibleInputItems() : 0; }

bool DiagramModel::UnloadHide() {
  bool accepted = true;
  for (DiagramWindowState* window : AllWindows())
    if (window->ETextPtr && !UnloadHide(*window)) accepted = false;
  return accepted;
}

}  // namespace zol
