// The Calculate menu's commands of the main window: the menu items, and the
// main window's document windows as the commands (app/calculate_commands.h)
// arrange them.
#include <QAction>
#include <QScrollBar>
#include <optional>

#include "app/analysis_commands.h"
#include "app/calculate_commands.h"
#include "app/qt/main_window.h"
#include "compiler/minmax_dialog_handler.h"
#include "compiler/solve_command.h"
#include "core/windows/diagram_window.h"
#include "core/macro_recording.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/qt/idle_hold.h"
#include "platform/qt/qt_text.h"
#include "tables/table_store.h"
#include "windows/calculator/qt/calculator_form.h"
#include "windows/dialogs/minmax/qt/minmax_dialog.h"
#include "windows/dialogs/uncertainty/qt/uncertainty_dialog.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/tables/qt/table_dialogs.h"

namespace zol {

namespace {

// Reaches each document window by its slot through the main window. A slot whose form does not
// exist is passed over, so the commands need not ask first. It holds nothing but the reference, so
// each command makes its own on the stack.
class MainWindowDocuments : public CalculateWindows {
 public:
  explicit MainWindowDocuments(TZOL_D& main) : main_(main) {}

  int FrontSlot() override {
    // No front window counts as the Equations window. The test has to come before the loop, where
    // a null FrontWindow would equal the first slot without a form.
    if (!FrontWindow) return EquationsWindowSlot;
    for (int slot = 0; slot < WindowSlotCount; ++slot)
      if (main_.FormInSlot(slot) == FrontWindow) return slot;
    // A form is in front but fills none of the slots.
    return -1;
  }
  bool Visible(WindowSlot slot) override {
    const TGForm* form = main_.FormInSlot(slot);
    return form && form->IsVisible;
  }
  void Show(WindowSlot slot) override {
    if (TGForm* form = main_.FormInSlot(slot)) form->Show();
  }
  void Hide(WindowSlot slot) override {
    if (TGForm* form = main_.FormInSlot(slot)) form->Hide();
  }
  void ShowInFront(WindowSlot slot) override {
    if (TGForm* form = main_.FormInSlot(slot)) form->ShowInFront();
  }
  void CloseResiduals() override {
    // Unlike hide(), close() sends the form a close event, so its own closing steps run.
    if (TGForm* form = main_.FormInSlot(ResidualsWindowSlot)) form->close();
  }
  void SetSolutionCaption(const std::string& caption) override {
    if (TGForm* form = main_.FormInSlot(SolutionWindowSlot))
      form->setWindowTitle(ToQString(caption));
  }
  // The spacing is set while the whole text is selected. The cursor copied before that holds both
  // the position and the user's selection, and putting it back restores the two; updates stay off
  // meanwhile so that the selected text is not painted.
  void ResetEquationsLineSpacing() override {
    TOwnerDrawMemo& editor = *main_.EquationForm()->Editor;
    editor.setUpdatesEnabled(false);
    const QTextCursor kept = editor.textCursor();
    editor.selectAll();
    editor.SetLineSpacing(0);
    editor.setTextCursor(kept);
    editor.setUpdatesEnabled(true);
  }

 private:
  TZOL_D& main_;
};

// The solve step's Min/Max dialog, while the Min/Max command runs: macros,
// clients, animations, Diagram buttons that skip confirmations and
// distributable programs use the stored settings.
class MinMaxDialogShown : public MinMaxDialogHandler {
 public:
  // The object is the registered handler for exactly its lifetime. The destructor sets null and
  // not an earlier handler, so two of these must not overlap.
  explicit MinMaxDialogShown(QWidget* parent) : parent_(parent) { SetMinMaxDialogHandler(this); }
  ~MinMaxDialogShown() override { SetMinMaxDialogHandler(nullptr); }
  // A copy's destructor would take away the registration of the original.
  MinMaxDialogShown(const MinMaxDialogShown&) = delete;
  MinMaxDialogShown& operator=(const MinMaxDialogShown&) = delete;
  MinMaxDialogResult ChooseMinMaxSettings() override {
    // One of these flags is enough. NoDialog is kept apart from Cancelled, which is returned only
    // when the user leaves the dialog without accepting it.
    if (MacroRunning || MacroWindowRun || DDECommandRunning || AnimationRunning ||
        SkipConfirmations || DistributableMode || HiddenRun)
      return MinMaxDialogResult::NoDialog;
    // False asks for the plain dialog; AnalysisDialogsShown passes true for the table's.
    return ShowMinMaxDialog(false, parent_) ? MinMaxDialogResult::Chosen
                                            : MinMaxDialogResult::Cancelled;
  }

 private:
  QWidget* parent_;
};

// Gives the analysis commands their dialogs with the main window as parent. The result is the
// dialog's own: false means that the user did not go on.
class AnalysisDialogsShown : public AnalysisDialogs {
 public:
  explicit AnalysisDialogsShown(QWidget* parent) : parent_(parent) {}
  bool ShowUncertainty(bool table) override { return ShowUncertaintyDialog(table, parent_); }
  bool ShowMinMaxTable() override { return ShowMinMaxDialog(true, parent_); }

 private:
  QWidget* parent_;
};

}  // namespace

void TZOL_D::ConnectCalculateCommands() {
  // The member pointer is captured by value, as the connection outlives this call. Only commands
  // without parameters fit it; Min/Max and Uncertainty take a sender and are connected by lambdas
  // of their own.
  const auto bind = [this](QAction* action, void (TZOL_D::*command)()) {
    connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
  };
  bind(menu_.solve, &TZOL_D::Solve1Click);
  bind(menu_.checkFormat, &TZOL_D::CheckFormat1Click);
  bind(menu_.solveTable, &TZOL_D::SolveTable1Click);
  bind(menu_.checkUnits, &TZOL_D::CheckUnitsClick);
  bind(menu_.updateGuesses, &TZOL_D::UpdateGuesses1Click);
  bind(menu_.resetGuesses, &TZOL_D::ResetGuesses1Click);
  bind(menu_.resetLimits, &TZOL_D::ResetLimits1Click);
  connect(menu_.minMax, &QAction::triggered, this, [this] { MinMax1Click(); });
  bind(menu_.minMaxTable, &TZOL_D::MinMaxTable1Click);
  connect(menu_.uncertainty, &QAction::triggered, this, [this] { UncertaintyPropagation1Click(); });
  bind(menu_.uncertaintyTable, &TZOL_D::UncertaintyPropagationTable1Click);
  // The Calculator is made on first use and hidden, not freed, when closed.
  connect(menu_.calculator, &QAction::triggered, this, [this] { Calculator1Click(); });
}

void TZOL_D::Solve1Click() {
  if (!StartSolve()) return;
  const IdleHold calculation;
  MainWindowDocuments windows(*this);
  SolveArrangingWindows(windows);
}

void TZOL_D::CheckFormat1Click() {
  // While CalcInProgress is set, a Calculate command counts as a request to stop the running
  // calculation and does nothing else. The test stands before anything is set up, here and in the
  // commands below that make it.
  if (CalculateStopRequested()) return;
  const IdleHold calculation;
  MainWindowDocuments windows(*this);
  CheckFormatArrangingWindows(windows);
}

void TZOL_D::SolveTable1Click() {
  if (!SolveTableAllowed()) return;
  MainWindowDocuments windows(*this);
  // A failed preparation still passes through EndSolveTable, with the same windows object.
  if (!PrepareSolveTable()) return EndSolveTable(windows);
  bool showUnitWarnings = false;
  {
    // The inner block ends the hold before FinishSolveTable runs. CalcInProgress is set for the
    // table's run only, so that a command given meanwhile is taken as a stop request.
    const IdleHold calculation;
    CalcInProgress = true;
    OpenSolveTable(this, showUnitWarnings);
    CalcInProgress = false;
  }
  // The table is looked up again after the run, because the finishing step needs one.
  if (!TableWindows[ParametricKind]) return;
  FinishSolveTable(showUnitWarnings, windows);
}

void TZOL_D::MinMax1Click(CommandSender sender) {
  if (CalculateStopRequested()) return;
  const IdleHold calculation;
  MainWindowDocuments windows(*this);
  std::optional<MinMaxDialogShown> dialog;
  // A Diagram sender leaves the optional empty, so no handler is registered here. Otherwise the
  // dialog handler stays registered until the command returns, and goes before windows does.
  if (sender != CommandSender::Diagram) dialog.emplace(this);
  MinMaxArrangingWindows(windows, sender);
}

void TZOL_D::MinMaxTable1Click() {
  if (!SolveTableAllowed()) return;
  const IdleHold calculation;
  MainWindowDocuments windows(*this);
  AnalysisDialogsShown dialogs(this);
  MinMaxTableArrangingWindows(windows, dialogs);
}

void TZOL_D::UncertaintyPropagation1Click(CommandSender sender) {
  if (CalculateStopRequested()) return;
  const IdleHold calculation;
  MainWindowDocuments windows(*this);
  AnalysisDialogsShown dialogs(this);
  UncertaintyArrangingWindows(windows, dialogs, sender);
}

void TZOL_D::UncertaintyPropagationTable1Click() {
  // The stop request is tested first, so it is taken even when there is no Parametric table.
  if (CalculateStopRequested() || !TableWindows[ParametricKind]) return;
  const IdleHold calculation;
  MainWindowDocuments windows(*this);
  AnalysisDialogsShown dialogs(this);
  UncertaintyTableArrangingWindows(windows, dialogs);
}

void TZOL_D::CheckUnitsClick() {
  if (CalculateStopRequested()) return;
  const IdleHold calculation;
  CheckUnitsArrangingWindows();
}

void TZOL_D::UpdateGuesses1Click() {
  if (!CalculateStopRequested()) UpdateGuessesCommand();
}

void TZOL_D::ResetGuesses1Click() { ResetGuessesCommand(); }

void TZOL_D::ResetLimits1Click() {
  if (!CalculateStopRequested()) ResetLimitsCommand();
}

void TZOL_D::DiagramCommands::CheckShowWindow() {
  MainWindowDocuments windows(main_);
  ShowRequestedWindows(windows);
}

void TZOL_D::DiagramCommands::CheckHideWindow() { HideRequestedWindows(); }

int TZOL_D::DiagramCommands::FrontSlot() { return MainWindowDocuments(main_).FrontSlot(); }

// A slot without a form is left alone. The update queues a repaint even when the form was in front
// already.
void TZOL_D::DiagramCommands::BringToFront(int slot) {
  if (TGForm* form = main_.FormInSlot(slot)) {
    form->ShowInFront();
    form->update();
  }
}

void TZOL_D::DiagramCommands::RestartEquationsUndo() { main_.EquationForm()->RestartUndo(); }

void TZOL_D::DoDiagramUpdate() {
  // The left test decides first: while a model is being read, UnloadHide is not called at all.
  if (ReadingModel || !WindowOf<DiagramWindow>().UnloadHide()) return;
  const IdleHold calculation;
  TOwnerDrawMemo& editor = *EquationForm()->Editor;
  // The cursor and the scroll position are taken before UpdateDiagramValues, which can change the
  // text under them. The kept cursor is tied to the document, so Qt moves it along with edits made
  // before it.
  const QTextCursor kept = editor.textCursor();
  const int topLine = editor.verticalScrollBar()->value();
  UpdateDiagramValues();
  // Comes after the update, so the undo history starts from the text with the new values.
  EquationForm()->RestartUndo();
  QTextCursor start(editor.document());
  editor.setTextCursor(start);
  editor.verticalScrollBar()->setValue(topLine);
  editor.setTextCursor(kept);
  editor.verticalScrollBar()->setValue(topLine);
}

}  // namespace zol
