/*
 * Joins the animation bar to the Diagram model in both directions. The bar calls the host, which
 * passes table runs, solving, repainting and frame writing on to the windows and services
 * concerned. In the other direction the model's methods hand speed, texts and button states to and
 * from animation_. The dialog's settings live partly in Diagram.Animation and partly in the
 * model's AnimationBarPlace, and are loaded and stored together.
 */
#include "windows/diagram/diagram_animation.h"

#include <algorithm>

#include "core/held_value.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/solution_window.h"
#include "core/windows/window_slots.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_picture_writer.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"
#include "tables/table_store.h"
#include "tables/table_view.h"
#include "windows/diagram/animation_dialogs.h"
#include "windows/diagram/diagram_calculate_actions.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_shell.h"

namespace zol {

namespace {

// JPEG frames are written at this quality.
constexpr int MovieJpegQuality = 80;

// Holds the model by reference, so the model must outlive the host.
class DiagramAnimationHost : public AnimationHost {
 public:
  explicit DiagramAnimationHost(DiagramModel& model) : model_(model) {}

  bool DesignMode() override { return model_.MainWindow().DesignMode(); }
  std::int32_t ParametricTabs() override {
    const TableForm* table = TableWindows[ParametricKind];
    // -1 means there is no Parametric table form at all, as distinct from a form with 0 tabs.
    return table ? static_cast<std::int32_t>(table->Tabs.size()) : -1;
  }
  void RunTable(std::int32_t tab) override {
    // tab counts from 1 and SelectTab from 0, so tab 3 selects index 2. The selection has to come
    // first because the run is not told which tab to use.
    WindowOf<ParametricTableWindow>().SelectTab(tab - 1);
    RunTableFromDiagram(false);
  }
  void Solve() override { DiagramShells().Get().Solve(); }
  void RepaintWindows() override {
    DiagramWindowState& main = model_.MainWindow();
    for (DiagramWindowState* window : model_.AllWindows()) {
      // The main window is left out of the loop and painted last, after the other windows shown.
      if (window != &main && model_.Shown(*window)) model_.RepaintNow(*window);
    }
    if (model_.Shown(main)) model_.RepaintNow(main);
  }
  void RepaintResultWindows() override {
    for (const int kind : {IntegralKind, ArraysKind}) {
      // Either the form or its screen may not exist yet, so both are tested before the grid is
      // used.
      TableScreen* grid = TableWindows[kind] ? TableWindows[kind]->Screen : nullptr;
      if (grid && grid->Visible()) grid->Repaint();
    }
    // It draws only while shown.
    WindowOf<SolutionWindow>().Repaint();
  }
  void WriteFrame(const std::string& fileName, std::int32_t type) override {
    DiagramPictureWriter& writer = DiagramPictureWriters().Get();
    // Type 0 writes a metafile; every other value falls through to JPEG.
    if (type == 0) {
      writer.SaveDiagramFrameAsMetafile(fileName);
      return;
    }
    DiagramWindowState& main = model_.MainWindow();
    // The bounds are taken from the client area for each JPEG frame, so a window resized during a
    // movie is measured anew.
    main.MinMax = {0, 0, main.ClientWidth(), main.ClientHeight()};
    // The setting is held for as long as this object lives, so it must stay a named local declared
    // before MakeJPG.
    const Held<bool> colour(FormatInfo.CopyPlotInColor, true);
    writer.MakeJPG(fileName, MovieJpegQuality);
  }
  void ProcessEvents() override { UI().ProcessMessages(); }
  void BarChanged() override { model_.AnimationBarChanged(); }

 private:
  DiagramModel& model_;
};

}  // namespace

std::unique_ptr<AnimationHost> MakeDiagramAnimationHost(DiagramModel& model) {
  return std::make_unique<DiagramAnimationHost>(model);
}

std::vector<std::string> ParametricTabCaptions() {
  const TableForm* table = TableWindows[ParametricKind];
  return table ? table->Tabs : std::vector<std::string>{};
}

std::int32_t ParametricTabShown() {
  const TableForm* table = TableWindows[ParametricKind];
  return table ? table->TabIndex : -1;
}

std::int32_t DiagramModel::AnimationSpeed() { return animation_->IntervalPosition(); }

void DiagramModel::SetAnimationSpeed(std::int32_t speed) { animation_->IntervalChange(speed); }

void DiagramModel::SetRunText(const std::string& text) {
  // The text is written straight into the bar's field, so the change has to be announced
  // separately.
  animation_->RunText = text;
  AnimationBarChanged();
}

void DiagramModel::SetLoopText(const std::string& text) {
  animation_->LoopText = text;
  AnimationBarChanged();
}

bool DiagramModel::StepButtonDown() { return animation_->Down() == AnimationButton::Step; }

bool DiagramModel::StopButtonDown() { return animation_->Down() == AnimationButton::Stop; }

void DiagramModel::AnimateInvalidate() { animation_->AnimateInvalidate(); }

void DiagramModel::ShowAnimationBar() {
  // Keeps the bar at least 10 from the left and top: a place of 0, 40 becomes 10, 40.
  AnimationBarPlace.X = std::max(AnimationBarPlace.X, 10);
  AnimationBarPlace.Y = std::max(AnimationBarPlace.Y, 10);
  AnimationBarVisible = true;
  animation_->StopClick();
  DisposeBackup();
  DocumentSaved = false;
  Refresh(main_);
}

void LoadAnimationSettings(TAnimButtonDlg& dialog, const DiagramModel& model) {
  dialog.theAction = Diagram.Animation.Action;
  dialog.TableID = Diagram.Animation.Table;
  dialog.LB = model.AnimationBarPlace.X;
  dialog.TB = model.AnimationBarPlace.Y;
}

void DiagramModel::AnimationSettingsClosed(const TAnimButtonDlg& dialog, int result) {
  // Delete hides the bar and ends looping and running, but leaves the stored action, table and
  // place for a later showing. A result that is neither Delete nor 1 changes no setting and only
  // refreshes.
  if (result == TAnimButtonDlg::DeleteResult) {
    AnimationBarVisible = false;
    animation_->LoopClick(false);
    AnimationRunning = false;
  } else if (result == 1) {
    DocumentSaved = false;
    Diagram.Animation.Action = static_cast<SmallInt>(dialog.theAction);
    Diagram.Animation.Table = static_cast<SmallInt>(dialog.TableID);
    AnimationBarPlace = {dialog.LB, dialog.TB};
    main_.SkipCalcButtonConfirms = true;
  }
  Refresh(main_);
}

}  // namespace zol
