/*
 * Saves where the document's windows stand and puts them back when a document is opened. Writing
 * takes each record from a table form, from the live screen window or, failing both, from the
 * record kept at the last read, so a run without windows hands the stored places on. Reading first
 * checks the size and clears the earlier state, then applies the records in order and ends with
 * the front window number. The records also carry values that have nothing to do with places, such
 * as run range, run options, plot shown, tab sizes and condition-number limit, packed into A to D
 * with a meaning that depends on the window and the version.
 */
#include "files/document_window_positions.h"

#include <algorithm>
#include <cstdlib>

#include "core/global_reset.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/window_places.h"
#include "core/windows/diagram_window.h"
#include "files/windows_after_open.h"
#include "plot/plot_list.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"
#include "tables/table_store.h"

namespace zol {

// Records as read, indexed by window number with entry 0 unused. An empty entry means that no
// record of that number was read.
std::array<std::optional<WindowRecord>, WindowRecordCount + 1> KeptWindowRecords;
std::optional<std::int16_t> KeptFrontWindowNo;
// Records 9 to 19 of documents before 5.507, in file order.
std::vector<WindowRecord> OldPlotWindowRecords;

namespace {

// The plot the document names as shown becomes the current plot, with or
// without a window.
void SelectStoredPlot(int plot) {
  // A number that names no plot leaves the current plot as it is.
  if (plot < 1 || plot > static_cast<int>(PlotList.size())) return;
  ShowPlot(plot);
  Places().SelectPlotTab(plot);
}

constexpr int EquationsNo = 1, SolutionNo = 2, ResidualsNo = 3, ParametricNo = 4, FormattedNo = 5,
              DiagramNo = 7, PlotNo = 9, DebugNo = 11, ReportNo = 12;
// Records with higher numbers, which older documents can hold, are applied as this one.
constexpr int LargestWindowNo = 12;

void ForgetKeptRecords() {
  KeptWindowRecords.fill(std::nullopt);
  KeptFrontWindowNo.reset();
  OldPlotWindowRecords.clear();
}
ZOL_RESET_HOOK(ForgetKeptRecords)
ZOL_MODEL_RESET_HOOK(ForgetKeptRecords)

SmallInt Small(int value) { return static_cast<SmallInt>(std::clamp(value, -32768, 32767)); }

// Null for a number that is not a table window's, and also while the table window has not been
// built.
TableForm* TableWindowOf(int windowNo) {
  const int kind = WindowNoToTableKind(windowNo);
  return kind == 0 ? nullptr : TableWindows[kind];
}

// A document window with a screen window of its own exists (the table
// windows have none).
bool ScreenWindowsExist() {
  if (!WindowPlacesInstalled()) return false;
  for (int slot = 0; slot < WindowSlotCount; ++slot)
    if (WindowTable[slot] && WindowNoToTableKind(slot + 1) == 0) return true;
  return false;
}

// The record of a window about which nothing is known: the default place, with the other fields as
// a new record has them.
WindowRecord MissingWindowRecord() {
  WindowRecord record;
  record.Bounds = StoredWindowPlace{}.Bounds;
  return record;
}

// Packs three switches into one number. Updating guesses and using the diagram input without
// stopping on errors gives 1 + 4 = 5; ApplyParametricRecord takes it apart again.
SmallInt RunOptions() {
  return static_cast<SmallInt>((UpdateGuessesOption ? 1 : 0) + (StopOnErrorOption ? 2 : 0) +
                               (UseDiagramInput ? 4 : 0));
}

WindowRecord TableWindowRecord(int windowNo) {
  const TableForm* table = TableWindowOf(windowNo);
  if (!table) return MissingWindowRecord();
  WindowRecord record;
  record.Bounds = table->Place.Bounds;
  record.Shown = table->Place.Shown;
  record.Order = table->Place.Order;
  if (windowNo == ParametricNo) {
    record.A = Small(FirstRun);
    record.B = Small(LastRun);
    record.D = RunOptions();
  }
  return record;
}

// Turns the live window's screen coordinates into ones relative to the main window, with the tool
// bar's height taken off when it is shown, so that a stored place does not depend on either.
WindowRecord ScreenWindowRecord(int windowNo) {
  WindowPlaces& places = Places();
  WindowRecord record;
  const bool visible = places.IsVisible(windowNo);
  record.Order = Small(visible ? WindowZOrderPosition(windowNo) : 0);
  ScreenRect bounds = places.Bounds(windowNo);
  // With another tab in front the window's own bounds belong to that tab, so the first tab's size
  // replaces them. Tab 2 goes into C and D and tab 3 into A and B, the layout ApplySolutionRecord
  // expects.
  if (windowNo == SolutionNo && places.SolutionTabIndex() > 0) {
    // A tab other than the first: the first tab's size, and those of tabs 2
    // and 3 in the spare values.
    const SolutionTabSizes sizes = places.TabSizes();
    bounds.Right = bounds.Left + sizes.Width[1];
    bounds.Bottom = bounds.Top + sizes.Height[1];
    if (sizes.Width[2] > 0) {
      record.C = Small(sizes.Width[2]);
      record.D = Small(sizes.Height[2]);
    }
    if (sizes.Width[3] > 0) {
      record.A = Small(sizes.Width[3]);
      record.B = Small(sizes.Height[3]);
    }
  }
  if (!FormatInfo.HideSpeedbar) {
    bounds.Top -= places.ToolBarHeight();
    bounds.Bottom -= places.ToolBarHeight();
  }
  bounds.Left -= places.MainLeft();
  bounds.Right -= places.MainLeft();
  bounds.Top -= places.MainTop();
  bounds.Bottom -= places.MainTop();
  // A window on a second monitor to the right comes back onto the first.
  const int screenWidth = places.ScreenWidth();
  // On a screen 1920 wide, a window from 2000 to 2600 is stored as 80 to 680. A window whose left
  // edge is still on the first screen is left alone.
  if (screenWidth < bounds.Left) {
    bounds.Left -= screenWidth;
    if (bounds.Right > screenWidth) bounds.Right -= screenWidth;
  }
  record.Bounds = {Small(bounds.Left), Small(bounds.Top), Small(bounds.Right),
                   Small(bounds.Bottom)};
  // The Solution and Formatted windows are never stored as shown, and Residuals only after a
  // successful solve.
  record.Shown = visible && windowNo != SolutionNo && windowNo != FormattedNo &&
                 (windowNo != ResidualsNo || SolveSucceeded);
  if (windowNo == DiagramNo) {
    const SmallPoint offset = places.DiagramOffset();
    record.A = offset.X;
    record.B = offset.Y;
  }
  if (windowNo == PlotNo) record.D = Small(CurrentPlotNo);
  return record;
}

// A negative number means the window is maximized, so a maximized Plot window is stored as -9.
// Numbers other than 1 to 9 and 12 become 1, as does the Plot window when there are no plots.
// Without screen windows the number kept from the last read goes out again.
std::int16_t FrontWindowNumber() {
  if (!ScreenWindowsExist()) return KeptFrontWindowNo.value_or(1);
  int number = Places().FrontWindowNo();
  if (number == 0) number = 1;
  if (number == PlotNo && PlotCount() == 0) number = 1;
  if ((number < 1 || number > PlotNo) && number != ReportNo) number = 1;
  return static_cast<std::int16_t>(Places().IsMaximized(number) ? -number : number);
}

// The run range and the run options of the Parametric record.
void ApplyParametricRecord(const WindowRecord& record, double version) {
  // The table's row count must already be known here, since it bounds the run range. With 10 rows,
  // a stored range of 3 to 15 becomes 3 to 10. Before 5.155 the first run stood in D and no last
  // run was stored, so LastRun stays as it is.
  const std::int32_t rows = TableNR[ParametricKind];
  FirstRun = version < 5.155 ? record.D : record.A;
  if (FirstRun < 1 || FirstRun > rows) FirstRun = 1;
  if (version >= 5.155) {
    LastRun = record.B;
    if (LastRun < FirstRun || LastRun > rows) LastRun = rows;
  }
  if (!TableWindows[ParametricKind]) return;
  // The switches are taken off from the highest down, each subtracted before the next test. A 5
  // sets the diagram input, leaves 1, and so sets updating guesses but not stopping on errors.
  // Before 6.745 stopping on errors is switched on whatever was stored.
  int options = record.D;
  UseDiagramInput = options >= 4;
  if (UseDiagramInput) options -= 4;
  StopOnErrorOption = options >= 2 || version < 6.745;
  if (options >= 2) options -= 2;
  UpdateGuessesOption = options > 0;
}

// The first tab's size comes from the bounds, the other two from the spare values that
// ScreenWindowRecord filled.
void ApplySolutionRecord(const WindowRecord& record) {
  SolutionTabSizes sizes;
  sizes.Width[1] = record.Bounds.Right - record.Bounds.Left;
  sizes.Height[1] = record.Bounds.Bottom - record.Bounds.Top;
  sizes.Width[2] = record.C;
  sizes.Height[2] = record.D;
  sizes.Width[3] = record.A;
  sizes.Height[3] = record.B;
  Places().SetTabSizes(sizes);
}

void ApplyWindowRecord(int i, const WindowRecord& record, double version, bool kindLetter) {
  WindowPlaces& places = Places();
  const int windowNo = std::min(i, LargestWindowNo);
  const bool exists = WindowTable[windowNo - 1] != nullptr;
  // An open window is closed before its place is set. Its stored order goes into OpenedWindows
  // whether or not the window exists.
  if (exists) places.Close(windowNo);
  OpenedWindows.Order[windowNo] = record.Order;
  if (windowNo == ParametricNo) ApplyParametricRecord(record, version);
  if (windowNo == PlotNo && version >= 5.507) {
    int plot = record.D;
    if (plot < 1 || plot > PlotCount()) plot = 1;
    SelectStoredPlot(plot);
  }
  if (exists && windowNo == DiagramNo) places.SetDiagramOffset({record.A, record.B});
  // The Diagram window's shown state and size are handed over even when it has no screen window;
  // only the offset above needs one.
  if (windowNo == DiagramNo) {
    WindowOf<DiagramWindow>().SetStoredShown(record.Shown);
    const int width = record.Bounds.Right - record.Bounds.Left;
    const int height = record.Bounds.Bottom - record.Bounds.Top;
    if (kindLetter && width > 50 && height > 50)
      WindowOf<DiagramWindow>().SetStoredSize(width, height);
  }
  if (exists && windowNo == SolutionNo) ApplySolutionRecord(record);
  // A table form takes the stored place unchanged, while a screen window goes through
  // PlaceStoredWindow, which converts it. The Debug window is not placed.
  if (exists && windowNo != DebugNo) {
    if (TableForm* table = TableWindowOf(windowNo))
      table->Place = {record.Bounds, record.Shown, record.Order};
    else
      PlaceStoredWindow(windowNo, record.Bounds, kindLetter);
  }
  // For documents before 6.086, a window stored as shown gets order 2 in place of the stored one.
  if (record.Shown && version < 6.086) OpenedWindows.Order[windowNo] = 2;
  if (exists && windowNo == EquationsNo) places.HomeEquationsEditor();
}

void ReadFrontWindow(ByteReader& in, double version) {
  int number = in.GetInt16();
  // Older documents gave each plot a front number of its own: 12 means plot 4, and the number
  // becomes the Plot window's 9. Other numbers select plot 1.
  if (version < 5.507) {
    int plot = 1;
    if (number >= 9 && number <= 19) {
      plot = number - 8;
      number = PlotNo;
    }
    if (PlotCount() > 0) SelectStoredPlot(plot);
  }
  // The stored number is kept with its sign and before the limits below, so a later save can
  // return it. What is opened can differ: a 12 is kept as 12 but opens window 1, while a -9 opens
  // window 9 maximized.
  StoredFrontWindowNo = static_cast<std::int16_t>(number);
  KeptFrontWindowNo = StoredFrontWindowNo;
  if (std::abs(number) > 11) number = 1;
  if (number < 0) {
    OpenedWindows.Maximize = true;
    number = -number;
    OpenedWindows.Order[number] = 1;
  }
  OpenedWindows.FrontWindowNo = static_cast<std::int16_t>(number);
}

}  // namespace

// The fields take 19 bytes. Order lies between B and C, not after D, and ReadWindowRecord must
// follow the same sequence.
void WriteWindowRecord(ByteWriter& out, const WindowRecord& record) {
  out.PutInt16(record.Bounds.Left);
  out.PutInt16(record.Bounds.Top);
  out.PutInt16(record.Bounds.Right);
  out.PutInt16(record.Bounds.Bottom);
  out.PutBool(record.Shown);
  out.PutInt16(record.A);
  out.PutInt16(record.B);
  out.PutInt16(record.Order);
  out.PutInt16(record.C);
  out.PutInt16(record.D);
}

WindowRecord ReadWindowRecord(ByteReader& in) {
  WindowRecord record;
  record.Bounds.Left = in.GetInt16();
  record.Bounds.Top = in.GetInt16();
  record.Bounds.Right = in.GetInt16();
  record.Bounds.Bottom = in.GetInt16();
  record.Shown = in.GetByte() != 0;
  record.A = in.GetInt16();
  record.B = in.GetInt16();
  record.Order = in.GetInt16();
  record.C = in.GetInt16();
  record.D = in.GetInt16();
  return record;
}

// Residuals gives 0 in every case and Solution gives 0 until a solve has succeeded, even when they
// are visible.
int WindowZOrderPosition(int windowNo) {
  if (windowNo == ResidualsNo || (windowNo == SolutionNo && !SolveSucceeded)) return 0;
  WindowPlaces& places = Places();
  return places.IsVisible(windowNo) ? places.ListPosition(windowNo) : 0;
}

void PlaceStoredWindow(int windowNo, const SmallRect& stored, bool kindLetter) {
  WindowPlaces& places = Places();
  const int width = stored.Right - stored.Left;
  const int height = stored.Bottom - stored.Top;
  // The stored place is used only with the kind letter and when both sides exceed 50; otherwise
  // the window gets a fixed default place. With a stored left of 100, a frame of 8 and a main
  // window at 50, x becomes 42; results below 0 become 0.
  if (kindLetter && width > 50 && height > 50) {
    const int x = std::max(0, stored.Left - places.FrameWidth() - places.MainLeft());
    const int y = std::max(0, stored.Top - places.CaptionHeight() - places.MainTop());
    places.Move(windowNo, x, y, width, height);
  } else {
    places.Move(windowNo, 20, 20, 350, 250);
  }
}

void WriteWindowPositions(ByteWriter& out) {
  out.PutInt16(WindowRecordCount);
  for (int windowNo = 1; windowNo <= WindowRecordCount; ++windowNo) {
    // The sources are tried in order of how current they are: table form, live window, kept
    // record, default. The two settings of D below come last so that they override whichever
    // source was used.
    WindowRecord record;
    if (WindowNoToTableKind(windowNo) != 0)
      record = TableWindowRecord(windowNo);
    else if (WindowPlacesInstalled() && WindowTable[windowNo - 1])
      record = ScreenWindowRecord(windowNo);
    else
      record = KeptWindowRecords[windowNo].value_or(MissingWindowRecord());
    // The plots exist without a window: the Plot window's record names the
    // plot shown.
    if (windowNo == PlotNo && !PlotList.empty()) record.D = Small(CurrentPlotNo);
    // The condition-number limit rides here whether or not the window exists.
    if (windowNo == EquationsNo) record.D = FormatInfo.ConditionNumberMaxExp;
    WriteWindowRecord(out, record);
  }
  out.PutInt16(FrontWindowNumber());
}

SectionResult ReadWindowPositions(ByteReader& in, double version, bool kindLetter) {
  const std::size_t start = in.Position();
  // Before 3.9 the number of records is not in the file and follows from the version; from 3.9 on
  // it comes first.
  int count = version < 3.2 ? 18 : 9;
  if (version >= 3.9) {
    if (in.Remaining() < 2) return SectionDamaged("window positions", in.Size());
    count = in.GetInt16();
    if (count < 0) return SectionDamaged("window positions", start);
  }
  // The 2 extra bytes are the front window number. The check stands before the first change to
  // global state, so a section that is too short changes nothing.
  if (in.Remaining() < static_cast<std::size_t>(count) * WindowRecordSize + 2)
    return SectionDamaged("window positions", in.Size());
  // These are cleared before the loop because the records and the front window number fill them
  // again.
  UseDiagramInput = true;
  OpenedWindows.Order.fill(0);
  ForgetKeptRecords();
  for (int i = 1; i <= count; ++i) {
    const WindowRecord record = ReadWindowRecord(in);
    if (i <= WindowRecordCount) KeptWindowRecords[i] = record;
    if (version < 5.507 && i >= PlotNo && i <= 19) OldPlotWindowRecords.push_back(record);
    // A limit outside 4 to 35 is replaced by 7. Up to 7.027 the value in D is not taken as a
    // limit.
    if (i == 1 && version > 7.027) {
      FormatInfo.ConditionNumberMaxExp = record.D < 4 || record.D > 35 ? SmallInt{7} : record.D;
    }
    // From 9 on, older documents stored one record per plot.
    if (i >= PlotNo && PlotCount() < i - 8) continue;
    // Record 10 gets this far only when there are at least two plots, and record 9 needs one.
    // Skipped records have still been read and kept above.
    ApplyWindowRecord(i, record, version, kindLetter);
  }
  ReadFrontWindow(in, version);
  // These follow ReadFrontWindow because it can set the order of a maximized front window; set
  // earlier, the zeros could be overwritten.
  OpenedWindows.Order[SolutionNo] = 0;
  OpenedWindows.Order[ResidualsNo] = 0;
  if (version < 6.086) OpenedWindows.Order[EquationsNo] = 1;
  SolutionWindowHasValues = false;
  // The solve state is derived from whether the Solution window is visible now, after the records
  // have been applied.
  SolveSucceeded = WindowTable[SolutionNo - 1] != nullptr && Places().IsVisible(SolutionNo);
  return SectionRead();
}

}  // namespace zol
