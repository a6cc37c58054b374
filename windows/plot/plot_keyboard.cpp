#include "windows/plot/plot_keyboard.h"

#include <algorithm>

#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/program_flags.h"
#include "core/ticks.h"
#include "core/user_interrupt.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"
#include "windows/plot/plot_animation.h"
#include "windows/plot/plot_items.h"

namespace zol {

namespace {

// A nudge within this many milliseconds of the last one is a key repeat.
constexpr std::uint32_t RepeatWindow = 3000;
constexpr int RepeatStep = 5;

bool IsArrow(int key) { return key >= VkLeft && key <= VkDown; }

}  // namespace

void PlotKeyboard::KeyDown(int key, PlotModifiers mods, PlotPoint pointer) {
  // The crosshair of Ctrl and Shift takes every key until one is released.
  if (Printing || editor_.KeyCrossHair()) return;
  const bool nothingSelected = NTextItemsSelected() + NObjectItemsSelected() == 0;
  if (IsArrow(key)) {
    if (!nothingSelected) {
      Nudge(key, mods.Ctrl);
      return;
    }
    PlotWInfoRec& settings = WorkingPlot.PlotWInfo;
    const bool vertical = key == VkUp || key == VkDown;
    if (mods.Ctrl && (vertical ? X2ScaleExists() : Y2ScaleExists())) {
      const int by = key == VkUp || key == VkLeft ? -1 : 1;
      SmallInt& shift = settings.ShiftAxis[vertical ? 0 : 3];
      shift = static_cast<SmallInt>(shift + by);
      MPRFreshen(WorkingPlot.PlotWindowNo);
      PlotView().Repaint();
      return;
    }
    if (vertical) return;
    const std::int32_t count = static_cast<std::int32_t>(PlotList.size());
    if (key == VkLeft && PlotTabIndex > 0) ShowPlot(PlotTabIndex);
    if (key == VkRight && PlotTabIndex + 1 < count) ShowPlot(PlotTabIndex + 2);
    return;
  }
  if (key == VkEscape) {
    if (CalcInProgress) {
      // The running calculation stops at its next poll.
      InterruptRequested = true;
    } else {
      // A running animation ends at its next tick.
      HitEscape = true;
      ErrorState = 0;
      InterruptRequested = false;
    }
  } else if (key == VkDelete) {
    CutWithUndo();
  }
  CtrlShiftCrossHair(mods, pointer);
}

void PlotKeyboard::CtrlShiftCrossHair(PlotModifiers mods, PlotPoint pointer) {
  if (!mods.Shift || !mods.Ctrl || mods.Alt || mods.MouseButton) return;
  if (view_.CrossHairsButtonDown() || editor_.KeyCrossHair()) return;
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (!first || first->PlotType == PlotTypeInd::Plot3D) return;
  editor_.StartKeyCrossHair(pointer);
}

void PlotKeyboard::Nudge(int key, bool ctrl) {
  PlotWorkingCopy& w = WorkingPlot;
  DocumentSaved = false;
  // A run of nudges is undone in one step; any other command or an Undo in
  // between starts a new run, so that Undo never goes back past it.
  const UndoTypeInd needed =
      static_cast<UndoTypeInd>(UPlotText | (NObjectItemsSelected() > 0 ? UPlotObjects : 0));
  const bool sameRun =
      runSerial_ == UndoSerial && runPlot_ == w.PlotWindowNo && (w.UndoType & needed) == needed;
  if (!sameRun) {
    StartUndo(needed);
    runSerial_ = UndoSerial;
    runPlot_ = w.PlotWindowNo;
  }
  const std::uint32_t now = TickCount();
  const int step = LastKeyDown != 0 && now - LastKeyDown < RepeatWindow && !ctrl ? RepeatStep : 1;
  const int dx = key == VkLeft ? -step : key == VkRight ? step : 0;
  const int dy = key == VkUp ? -step : key == VkDown ? step : 0;
  const auto move = [dx, dy](SmallRect& r) {
    r.Left = static_cast<SmallInt>(r.Left + dx);
    r.Right = static_cast<SmallInt>(r.Right + dx);
    r.Top = static_cast<SmallInt>(r.Top + dy);
    r.Bottom = static_cast<SmallInt>(r.Bottom + dy);
  };
  for (auto& text : *w.PlotTextList) {
    if (!text->Selected) continue;
    move(text->theRect);
    if (text->PointNo < 1) text->PointOffsetX = text->PointOffsetY = 0;
  }
  for (auto& object : *w.PlotObjectList) {
    // A locked object stays, as it does when the mouse drags the selection.
    if (!object->Selected || object->Locked) continue;
    if (object->ObjectType == PlotObjecttype::PPolyLine && object->Pts) {
      const int n = std::clamp<int>(object->NPts, 0, MaxPolyPoints);
      for (int i = 0; i < n; ++i) {
        PlotPoint& p = (*object->Pts)[static_cast<std::size_t>(i)];
        p = {p.X + dx, p.Y + dy};
      }
      UpdatePolyBounds(*object);
    } else {
      move(object->theRect);
    }
  }
  PlotView().Repaint();
  LastKeyDown = now == 0 ? 1 : now;
}

void PlotKeyboard::FocusLost() {
  // The key releases go elsewhere now.
  editor_.EndKeyCrossHair();
  LastKeyDown = 0;
}

void PlotKeyboard::KeyUp(int key, PlotModifiers /*mods*/) {
  editor_.EndKeyCrossHair();
  if (key == VkControl) SetCaption(WorkingPlot.UserCaption);
  LastKeyDown = 0;
}

}  // namespace zol
