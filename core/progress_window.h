// The "Calculation Progress" window as the calculations drive it.  This is
// the window's content and behaviour; the user interface draws it (the Qt
// dialog under core/qt/) and runs without one in headless runs and tests.
// The window redraws itself every 550 ms from the shown block's iteration
// state and, at the end of an interactive calculation, shows a summary and
// waits for Continue.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

struct BlockRec;

// Program-wide flags that decide whether the window draws and waits.
extern bool
    MacroShowsProgress;  // the macro command SHOWWINDOW PROGRESS; cleared when a macro starts
extern bool DDERequestRunning;  // a data-exchange request is being carried out
extern bool HiddenRun;          // started with /SOLVE or /HIDE
extern bool AnimationRunning;   // a diagram animation runs
extern bool SkipProgressWait;   // no end summary wait (diagram animation, macro set-up)

// Tick counts of the calculation clock.
extern std::uint32_t CalcStartTime;
extern std::uint32_t CalcEndTime;

// The clock starts with a calculation and stops once, when the calculation
// ends and before any dialog that follows it (the summary, a failure
// message): the time shown counts the calculation alone.
void StartCalcClock(std::uint32_t startTick);
// Records CalcEndTime, unless the clock stopped already.
void StopCalcClock();

// A label of the window: its text and whether it shows.
struct ProgressLabel {
  std::string Text;
  bool Visible = true;
};

class TProgressDlg {
 public:
  TProgressDlg();

  // What the window shows; the drawing side only reads these.
  std::string Caption = "Calculation Progress";
  ProgressLabel Subprogram, LabelRight, TimeV{"Elapsed time = "}, seconds,
      Residual{"Maximum residual = "}, residualV, VarChange{"Maximum variable change = "},
      VarChangeV, MinMaxVar, MinMaxVal, BlockL{"Block "}, BlockV, Summary,
      FuncCalls{"Function calls = "}, FuncCallsV, IterLabel{"Iteration"};
  bool AbortVisible = true;
  bool ContinueVisible = false;
  bool GridVisible = false;

  bool ShowIt = false;       // show the end summary
  bool AllDone = false;      // the calculation finished
  bool Integrating = false;  // integral stepping runs: no redraw per block

  // The window appears for the first time (or again) in front.
  void FormActivate();
  void FormDeactivate() { isActivated = false; }
  // Redraws from the shown block, unless a macro, data-exchange or hidden
  // run keeps the window away.  During a calculation a draw within
  // DrawIntervalMs of the last one is left out: a table run draws at every
  // run and Newton at every iteration, far more often than a screen shows;
  // the next draw, or the 550 ms timer, shows the state as it is then.
  void Draw();
  static constexpr std::uint32_t DrawIntervalMs = 40;
  void ForceDraw();
  void ProgressTimerTimer() { Draw(); }
  void AbortClick();
  void ContinueClick() { HitContinue = true; }
  // End of the calculation: shows the summary and waits for Continue, Enter,
  // a stop request or 10 seconds.
  void WaitEvent();

  // Kept for the compatibility of older callers: FormActivate.
  void Show() { FormActivate(); }

  bool TimerRunning() const { return timerRunning; }

 private:
  void ShowInFront();
  std::uint32_t Time2 = 0;
  std::uint32_t lastDrawTick = 0;
  bool drawnOnce = false;
  bool HitContinue = false;
  bool isActivated = false;
  bool ClockStarted = false;
  bool timerRunning = false;
};

// The window while it exists; nullptr when none.
extern TProgressDlg* ProgressDlg;

// Creates the window and brings it up when the user interface shows one and
// none exists.
void OpenProgressWindow();
// Hides and releases the window.
void CloseProgressWindow();

// Whether Draw would draw now.
bool ProgressDrawAllowed();

// The block whose state the window shows: the current one, or the main block
// while Ctrl is held down.
BlockRec* ProgressShownBlock();

// Elapsed time in tenths of a second: 4237 ms gives "4.2 sec", 500 ms
// ".5 sec" (DecimalChar before the last digit).
std::string ElapsedTimeText(std::uint32_t milliseconds);

// "N equations in M blocks" for the current block; equations solved before
// blocking (Block below 1) count as one more block.
std::string ProgressSummaryText();

}  // namespace zol
