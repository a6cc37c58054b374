/*
 * Draws XY plots, overlays and contour plots from macro command lines. Each command is read item
 * by item into a local setup form marked as driven by a macro; the form's own methods then work
 * out the axis limits and make the plot. Items act in the order written: TABLE picks the table
 * kind in which later X, Y and Z items are looked up. ShowPlot has to come before code that reads
 * WorkingPlot, the plot now shown. A problem sets ErrorState, which ends the reading loop, and the
 * command returns without a finished plot.
 */
#include "macros/plot_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/color_words.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"
#include "core/windows/plot_window.h"
#include "macros/macro_helpers.h"
#include "macros/macro_table_helpers.h"
#include "plot/axis_title_text.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/plot/plot_setup.h"
#include "windows/plot/xyz_plot_setup.h"

namespace zol {

namespace {

constexpr int SmallestSymbolSize = 4, LargestSymbolSize = 18;
constexpr int LowerX = 1, LeftY = 2;

std::string KindWord(int kind) {
  static const char* const Words[] = {"", "Parametric", "Lookup", "Arrays", "Integral"};
  return kind >= 1 && kind <= 4 ? Words[kind] : "";
}

// Both arguments are set on each call, so an omitted second one replaces whatever an earlier
// message left there. They go in before the text is fetched.
void PreparedMessage(int number, const std::string& arg1, const std::string& arg2 = {}) {
  SetErrorArg(1, arg1);
  SetErrorArg(2, arg2);
  SetMacroErrorText(GetMessageText(number));
}

// The text a NAME item stands for: unquoted, or a string variable's string.
bool NameItemText(const std::string& item, std::string& text) {
  // A quoted item is literal even when it contains "$". Only an unquoted one is taken as a string
  // variable, and it fails if no such variable is found.
  if (!IsQuotedItem(item) && item.find('$') != std::string::npos) {
    const std::int32_t n = MainVariableMade(item);
    if (n < 1) {
      SetError(ErrNotFound, "String variable " + item);
      return false;
    }
    text = ResolveMacroString(item);
    return ErrorState == 0;
  }
  text = item;
  std::erase(text, '\'');
  return true;
}

// The item after TABLE, taken from rest and logged: the kind and tab it
// names, with the tab shown.  For NEWCONTOURPLOT (contour) a name is looked
// for among the Parametric and Lookup tabs only, and PAR, LOOK and INT must
// carry a tab number.
bool ReadTableItem(std::string& rest, std::string& log, const std::string& command, int& kind,
                   std::int32_t& tab, bool contour = false) {
  // A table can be named in three ways: a string variable, a quoted tab name, or a kind word with
  // an optional tab number. The first is turned into the second, and the last two both end with a
  // kind and a 1-based tab.
  std::string item = NextMacroItem(rest);
  log += "  TABLE=" + item;
  std::string upper = UpperCase(item);
  const bool quoted = IsQuotedItem(item);
  if (!quoted && (upper.ends_with("$") || upper.find("$[") != std::string::npos)) {
    const std::int32_t n = MainVariableMade(item);
    // A string variable's value is a 1-based position in StringValues: a value of 3 reads element
    // 2. A variable that is missing or has no value gives 0, which the range test turns into an
    // error.
    const std::int64_t id =
        n >= 1 && MainVariableHasValue(n) ? RoundReal(MainBlock->Var(n)->Value) : 0;
    if (id < 1 || id > static_cast<std::int64_t>(StringValues.size())) {
      SetError(ErrNotFound, "String variable " + item);
      return false;
    }
    // The added quotes send the string down the tab name path below, so a string such as "PAR2" is
    // looked for as a tab's name and not read as a kind word.
    item = "'" + StringValues[static_cast<std::size_t>(id - 1)] + "'";
    upper = UpperCase(item);
  }
  tab = 0;
  if (IsQuotedItem(item)) {
    const std::string name = StripQuotes(item);
    // The search stops at the first kind that has a tab of this name, so when a Parametric and a
    // Lookup tab share a name, the Parametric one is taken.
    for (int k = ParametricKind; k <= (contour ? LookupKind : ArraysKind) && tab < 1; ++k) {
      tab = LookupTabNumber(k, name);
      if (tab >= 1) kind = k;
    }
    if (tab < 1) {
      PreparedMessage(ErrNotFound, "Table " + name);
      return false;
    }
  } else {
    std::string number;
    if (upper.starts_with("PAR")) {
      kind = ParametricKind;
      number = upper.substr(3);
    } else if (upper.starts_with("LOOK")) {
      kind = LookupKind;
      number = upper.substr(4);
    } else if (upper.starts_with("ARR")) {
      kind = ArraysKind;
      number = upper.substr(3);
    } else if (upper.starts_with("INT")) {
      kind = IntegralKind;
      number = upper.substr(3);
    } else {
      PreparedMessage(ErrUnknownPlotOption, command);
      return false;
    }
    // "PAR2" leaves "2" and gives tab 2. "PARAMETRIC" leaves "AMETRIC", which is no number, so an
    // XY plot takes tab 1 while a contour plot reports an error; ARR is exempt from that contour
    // rule.
    const bool numbered = !number.empty() && TextToInt(number, tab);
    if (contour && !numbered && kind != ArraysKind) {
      PreparedMessage(ErrUnknownPlotOption, command);
      return false;
    }
    if (!numbered) tab = 1;
    if (!TableWindows[kind]) {
      PreparedMessage(ErrPlotWithoutTable, KindWord(kind));
      return false;
    }
    const auto tabs = static_cast<std::int32_t>(TableWindows[kind]->Tabs.size());
    // An Integral table without tabs is accepted whatever the number, and the tab is then not
    // shown at the end. For the other kinds the tab must lie between 1 and the number of tabs.
    const bool integralWithoutTabs = kind == IntegralKind && tabs == 0;
    if (!integralWithoutTabs && (tab < 1 || tab > tabs)) {
      PreparedMessage(ErrNotFound, "Table " + item);
      return false;
    }
  }
  TableForm* table = TableWindows[kind];
  if (!table) {
    PreparedMessage(ErrPlotWithoutTable, KindWord(kind));
    return false;
  }
  if (!table->Tabs.empty()) ShowTableTab(*table, tab);
  return true;
}

// A LINE, SYMBOL or SYMBOLSIZE item: a number, or a variable's rounded value.
bool IntegerItem(const std::string& item, bool symbolSize, SmallInt& value) {
  // A symbol size is held to 4 to 18 in two ways. A literal outside that range is ignored and the
  // field keeps its value: 20 leaves the default 6. A variable's value is clamped instead: 20
  // becomes 18. Other items are limited just to what a SmallInt can hold.
  Extended v = 0;
  if (!item.empty() && IsNumberStart(item[0]) && TextToNumber(item, v)) {
    if (!symbolSize || (v >= SmallestSymbolSize && v <= LargestSymbolSize))
      value = static_cast<SmallInt>(std::clamp<std::int64_t>(RoundReal(v), -32768, 32767));
    return true;
  }
  const std::int32_t n = FindMainVariable(item);
  if (n < 1 || !MainVariableHasValue(n)) {
    SetError(ErrNotDefined, item);
    return false;
  }
  std::int64_t r = RoundReal(MainBlock->Var(n)->Value);
  if (symbolSize) r = std::clamp<std::int64_t>(r, SmallestSymbolSize, LargestSymbolSize);
  value = static_cast<SmallInt>(std::clamp<std::int64_t>(r, -32768, 32767));
  return true;
}

// For an item that does not start like a number, a variable with a value goes before a color word:
// if a variable RED holds 4, COLOR RED gives 4. Without such a variable the item is read as a
// color name.
SmallInt ColorItem(const std::string& item) {
  const std::string upper = UpperCase(item);
  if (!upper.empty() && IsNumberStart(upper[0]))
    return static_cast<SmallInt>(ColorIndexFromName(upper));
  const std::int32_t n = FindMainVariable(item);
  if (n >= 1 && MainVariableHasValue(n))
    return static_cast<SmallInt>(
        std::clamp<std::int64_t>(RoundReal(MainBlock->Var(n)->Value), -32768, 32767));
  return static_cast<SmallInt>(ColorIndexFromName(upper));
}

// The first curve of the plot shown on the right Y axis (nullptr: none).
const PlotInfoRec* RightAxisCurve(const PlotInfoRec* first) {
  // The search begins at the second curve, so the plot's first curve is never returned, whatever
  // its YScale.
  for (const PlotInfoRec* c = first ? first->next : nullptr; c; c = c->next)
    if (c->YScale == 2) return c;
  return nullptr;
}

// Copies the scale of an axis and how it is drawn, but not AxisVar, AxisName or AxisUnits, so an
// overlaid curve keeps its own data and labels on a shared axis.
void CopyAxis(const PlotInfoRec& from, PlotInfoRec& to, int a) {
  to.MinV[a] = from.MinV[a];
  to.MaxV[a] = from.MaxV[a];
  to.Interval[a] = from.Interval[a];
  to.MajorTicks[a] = from.MajorTicks[a];
  to.MinorTicks[a] = from.MinorTicks[a];
  to.LogLinear[a] = from.LogLinear[a];
  to.Style[a] = from.Style[a];
  to.PlotDigits[a] = from.PlotDigits[a];
  to.GridLines[a] = from.GridLines[a];
}

// The automatic limits of one axis into the template.
void TakeAutomaticLimits(PlotSetupForm& setup, int a) {
  // MinMax has to run first, as its results are read from the form right after. MajorTicksMacro is
  // a single field for both axes, so each axis must be copied before the next one is worked out.
  // MinorTicks comes last because it is derived from the ticks and interval stored just above it.
  setup.MinMax(a);
  PlotInfoRec& p = setup.aPlotInfo;
  p.MinV[a] = setup.tMinV[a];
  p.MaxV[a] = setup.tMaxV[a];
  p.MajorTicks[a] = static_cast<SmallInt>(setup.MajorTicksMacro);
  p.Interval[a] = setup.tIntervalV[a];
  p.MinorTicks[a] = static_cast<SmallInt>(MinorDivisions(p.MajorTicks[a], p.Interval[a]));
  p.Style[a] = Auto;
  p.PlotDigits[a] = 3;
}

}  // namespace

std::int32_t PlotCurveCount() { return CurveCount(WorkingPlot.PlotWInfo.FirstPlotInfo); }

// Fills in the variable, name and units of one axis. For Parametric and Integral tables AxisVar is
// the number of a main variable; for the other kinds it is the column's 1-based position among the
// table's data links, matched without regard to case. Units are cut to 30 characters.
bool PlotSetupColumnNumber(PlotSetupForm& setup, int kind, int axis, const std::string& item) {
  PlotInfoRec& p = setup.aPlotInfo;
  if (kind == ParametricKind || kind == IntegralKind) {
    const std::int32_t n = FindMainVariable(item);
    if (n >= 1) {
      const VariableRec& v = *MainBlock->Var(n);
      p.AxisVar[axis] = static_cast<SmallInt>(n);
      p.AxisName[axis] = v.Name;
      p.AxisUnits[axis] = v.Units.substr(0, 30);
      return true;
    }
  } else if (TableForm* table = TableWindows[kind]) {
    int position = 0;
    for (const TDataLink* l = table->FirstDataLink; l; l = l->Next) {
      ++position;
      if (UpperCase(DataLinkColumnName(l)) != UpperCase(item)) continue;
      p.AxisVar[axis] = static_cast<SmallInt>(position);
      p.AxisName[axis] = DataLinkColumnName(l);
      // A column title holds its units after a carriage return, with or without a line feed:
      // "T\r\n[K]" and "T\r[K]" both give "[K]". A title without one has no units.
      const auto cr = l->Title.find('\r');
      std::string units = cr == std::string::npos ? "" : l->Title.substr(cr + 1);
      if (!units.empty() && units[0] == '\n') units.erase(0, 1);
      p.AxisUnits[axis] = units.substr(0, 30);
      return true;
    }
  }
  PreparedMessage(ErrNotInTable, item, kind == IntegralKind ? "Parametric" : KindWord(kind));
  return false;
}

void AddLegendText(const PlotSetupForm& setup, int curveNo) {
  const PlotInfoRec& p = setup.aPlotInfo;
  std::string units = p.AxisUnits[2];
  // Units of a variable are stored bare and get their brackets here, "K" becoming "[K]". Units
  // from a column title are used as they stand there.
  if (setup.TN == ParametricKind || setup.TN == IntegralKind)
    units = units.empty() ? "" : "[" + units + "]";
  std::string text = FixedVarName(p.AxisName[2]);
  if (!units.empty()) text += " " + SuperscriptUnits(units);
  PlotTextRec* t =
      NewText(CurrentPlotNo, text, OrientationType::Horizontal, 0, FormatInfo.AxisFontNo[LeftY],
              static_cast<SmallInt>(FormatInfo.AxisSizeNo[LeftY] - 1), 0, 0, true);
  if (!t) return;
  t->theRect.Left = static_cast<SmallInt>(WorkingPlot.H0 + 30);
  // Each curve's legend sits 18 units below the one before: curve 1 at VMax + 18, curve 2 at VMax
  // + 36, so that they do not cover each other.
  t->theRect.Top = static_cast<SmallInt>(WorkingPlot.VMax + 18 * curveNo);
  t->theRect.Right = t->theRect.Bottom = 999;
  t->LegendPlotNo = static_cast<SmallInt>(curveNo);
}

// Works in stages: choose or make the plot, set the curve's defaults, read the items, check that
// table, X and Y are there, set the axis limits, and add the curve. A new plot is made before the
// items are read, so the failures after that point go through giveUp, which removes it again.
void PlotCommand(const std::string& command, bool& handled) {
  handled = true;
  std::string rest = command;
  const std::string keyword = UpperCase(NextMacroItem(rest));
  const bool overlay = keyword == "OVERLAYPLOT";
  std::string log;
  int curveNo = 1;
  MultiplePlotRec* target = nullptr;
  std::int32_t plotNo = 0;
  bool madePlot = false;
  if (overlay) {
    std::string item = NextMacroItem(rest);
    if (UpperCase(item) == "NAME") item = NextMacroItem(rest);
    plotNo = MacroPlotNumber(item);
    if (ErrorState != 0) return;
    if (plotNo < 1 || plotNo > PlotCount()) return PreparedMessage(ErrPlotWindowMissing, item);
    ShowPlot(plotNo);
    target = PlotList[static_cast<std::size_t>(plotNo) - 1].get();
    // The plot has been shown by now, so PlotCurveCount counts its curves and not those of the
    // plot shown before. With two curves present the new one becomes number 3.
    log = "OVERLAYXYPlot " + std::to_string(PlotCurveCount()) + " ";
    curveNo = PlotCurveCount() + 1;
  } else {
    target = CreateMPRPtr();
    plotNo = PlotCount();
    ShowPlot(plotNo);
    madePlot = true;
    log = "NEWXYPLOT ";
  }

  PlotSetupForm setup;
  setup.DrivenByMacro = true;
  setup.IsOverlay = overlay;
  setup.isNewPlot = !overlay;
  setup.MPRPtr = target;
  setup.TN = ParametricKind;
  setup.doPlotDataWarnings = true;
  PlotInfoRec& p = setup.aPlotInfo;
  p.PlotNo = static_cast<SmallInt>(curveNo);
  p.LineNo = 1;
  p.SymbolNo = 1;
  p.SymbolSize = 6;
  p.SymbolShowEvery = 1;
  p.ColorNo = 1;
  p.YScale = p.XScale = 1;
  p.HotWire = true;
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  if (overlay && first) {
    for (int a = 1; a <= 2; ++a) {
      p.LogLinear[a] = first->LogLinear[a];
      p.Interval[a] = first->Interval[a];
    }
  }
  setup.LogX.Checked = p.LogLinear[1] == 1;
  setup.LogY.Checked = p.LogLinear[2] == 1;

  std::string name;
  bool named = false, haveX = false, haveY = false, rowsGiven = false, legend = false;
  bool tableChosen = false;
  // Words that match no branch are skipped without an error. An error in an item ends the loop,
  // and what was read so far is still logged below.
  while (ErrorState == 0 && !rest.empty()) {
    const std::string item = NextMacroItem(rest);
    if (item.empty()) break;
    const std::string upper = UpperCase(item);
    if (upper == "NAME" && !overlay) {
      const std::string value = NextMacroItem(rest);
      log += " NAME=" + value;
      if (!NameItemText(value, name)) break;
      named = true;
    } else if (upper == "TABLE") {
      int kind = ParametricKind;
      std::int32_t tab = 0;
      if (!ReadTableItem(rest, log, command, kind, tab)) break;
      setup.TN = kind;
      tableChosen = true;
      // TABLE starts from all rows of the table, so a row range takes effect when it comes after
      // TABLE.
      p.FirstRun = 1;
      p.LastRun = static_cast<SmallInt>(std::clamp<std::int32_t>(TableNR[kind], 0, 32766));
    } else if (upper == "X" || upper == "Y") {
      const std::string value = NextMacroItem(rest);
      log += (upper == "X" ? "  X=" : "  Y=") + value;
      const int axis = upper == "X" ? 1 : 2;
      if (!PlotSetupColumnNumber(setup, setup.TN, axis, value)) break;
      (axis == 1 ? haveX : haveY) = true;
    } else if (item.find("..") != std::string::npos) {
      log += "  " + item;
      const auto dots = item.find("..");
      const Extended a = MacroNumericArgument(item.substr(0, dots));
      const Extended b = MacroNumericArgument(item.substr(dots + 2));
      if (a == NoMacroNumber || b == NoMacroNumber) {
        SetError(ErrUnknownPlotOption, "");
        break;
      }
      const std::int32_t rows = TableNR[setup.TN];
      // Rows past the curve's point limit are cut to it, as the whole table is.
      const auto row = [](Extended x) {
        return static_cast<SmallInt>(std::clamp<std::int64_t>(RoundReal(x), 1, 32766));
      };
      // An end outside the table is ignored and keeps its earlier value. With 20 rows chosen by
      // TABLE, "5..30" sets FirstRun to 5 and leaves LastRun at 20.
      if (a >= 1 && a <= rows) p.FirstRun = row(a);
      if (b >= 1 && b <= rows) p.LastRun = row(b);
      rowsGiven = true;
    } else if (upper == "LINE" || upper == "SYMBOL" || upper == "SYMBOLSIZE") {
      const std::string value = NextMacroItem(rest);
      if (upper != "SYMBOLSIZE") log += "  " + upper + "=" + value;
      // The reference makes IntegerItem write straight into the chosen field, which keeps its
      // default when the item cannot be read.
      SmallInt& field = upper == "LINE" ? p.LineNo : upper == "SYMBOL" ? p.SymbolNo : p.SymbolSize;
      if (!IntegerItem(value, upper == "SYMBOLSIZE", field)) break;
    } else if (upper == "COLOR") {
      const std::string value = NextMacroItem(rest);
      log += "  COLOR=" + value;
      p.ColorNo = ColorItem(value);
    } else if (upper == "RIGHT" && overlay) {
      p.YScale = 2;
      setup.YScaleBox.ItemIndex = 1;
    } else if (upper == "LEGEND") {
      legend = true;
    }
  }
  LogMacroLine(log);

  // A new plot is the last in the list, so PlotCount() is its number. An overlay's plot was there
  // before the command and is left alone.
  const auto giveUp = [&] {
    if (madePlot) DisposePlot(PlotCount());
  };
  if (ErrorState != 0) return giveUp();
  if (!TableWindows[setup.TN]) {
    PreparedMessage(ErrPlotWithoutTable, KindWord(setup.TN));
    return giveUp();
  }
  if (!haveX || !haveY) {
    PreparedMessage(ErrPlotNeedsXAndY, keyword);
    return giveUp();
  }
  if (!tableChosen || (!rowsGiven && p.LastRun < 1)) {
    p.FirstRun = 1;
    p.LastRun = static_cast<SmallInt>(std::clamp<std::int32_t>(TableNR[setup.TN], 0, 32766));
  }
  for (int a = 1; a <= 2; ++a) TakeAutomaticLimits(setup, a);
  // An overlaid curve must share the axes already drawn, so the automatic limits just taken are
  // replaced by those of the first curve. For a right Y axis they come from the first curve
  // already on that axis; if there is none, the new curve keeps its automatic Y limits and so sets
  // the scale itself.
  if (overlay && first) {
    CopyAxis(*first, p, 1);
    if (p.YScale == 2) {
      if (const PlotInfoRec* right = RightAxisCurve(first)) CopyAxis(*right, p, 2);
    } else {
      CopyAxis(*first, p, 2);
    }
  } else {
    p.GridLines[1] = p.GridLines[2] = FormatInfo.GridLineNo >= 0;
  }
  p.TableNo = static_cast<SmallInt>(setup.TN);
  if (!setup.NewPlotLine(*target)) return giveUp();
  if (legend) AddLegendText(setup, curveNo);
  MPRFreshen(CurrentPlotNo);
  if (named && !name.empty()) {
    // The caption is written to the working plot and to the listed plot together, so that the two
    // agree.
    WorkingPlot.UserCaption = target->UserCaption = CutCaption(name);
    SetCaption(target->UserCaption);
  }
  ShowPlot(plotNo);
  if (MacroWindowRun) WindowOf<PlotWindow>().ShowFocus();
  PlotView().Repaint();
  DocumentSaved = false;
}

namespace {

// The axis (1 X to 3 Z) and field of a limit keyword, "XMIN" to "ZINT";
// axis 0 for any other item.
std::pair<std::size_t, std::size_t> LimitOfKeyword(const std::string& upper) {
  // The keywords are built by the form, so the macro accepts the same names that the messages
  // about a refused limit use. "YMAX" gives axis 2, field 1.
  for (int a = 1; a <= 3; ++a)
    for (int f = 0; f < 3; ++f)
      if (upper == ContourSetupForm::LimitKeyword(a, f))
        return {static_cast<std::size_t>(a), static_cast<std::size_t>(f)};
  return {0, 0};
}

// The 0-based column of a table kind that an X, Y or Z item names; -1, with
// the macro's error, when the table has no such column.
int ContourColumnNumber(int kind, const std::string& item) {
  // Unlike PlotSetupColumnNumber, this gives a position for Parametric and Integral tables too,
  // because the result selects an entry in the form's lists. A variable that exists but has no
  // column in the table is also an error.
  const TableForm* table = TableWindows[kind];
  if (kind == ParametricKind || kind == IntegralKind) {
    const std::int32_t n = FindMainVariable(item);
    if (n < 1) {
      PreparedMessage(ErrNotInTable, item, "Parametric");
      return -1;
    }
    int position = 0;
    for (const TDataLink* l = table ? table->FirstDataLink : nullptr; l; l = l->Next, ++position)
      if (l->VarNo == n) return position;
  } else {
    int position = 0;
    for (const TDataLink* l = table ? table->FirstDataLink : nullptr; l; l = l->Next, ++position)
      if (UpperCase(DataLinkColumnName(l)) == UpperCase(item)) return position;
  }
  PreparedMessage(ErrNotInTable, item, KindWord(kind));
  return -1;
}

}  // namespace

// Reads the items into the contour form, then goes through the form's steps in the order its
// fields depend on: table, columns, automatic limits, the macro's own limits, and OK. Unknown
// items are skipped.
void NewContourPlotCommand(const std::string& command, bool& handled) {
  handled = true;
  if (PlotCount() > 0) ShowPlot(PlotCount());
  std::string rest = command;
  NextMacroItem(rest);
  std::string log = "NEWCONTOURPLOT ";
  ContourSetupForm setup;
  setup.DrivenByMacro = true;
  setup.TN = ParametricKind;
  // The limit texts the macro gives, by axis (1 X .. 3 Z) and field (0
  // minimum, 1 maximum, 2 interval).
  std::array<std::array<std::optional<std::string>, 3>, 4> limits{};
  std::string name;
  bool named = false, tableChosen = false;
  std::array<bool, 4> given{};
  // Clearing the text after it is logged keeps the check below the loop from writing it a second
  // time when a bad column has already ended the log line.
  const auto endLog = [&] {
    LogMacroLine(log);
    log.clear();
  };
  while (ErrorState == 0 && !rest.empty()) {
    const std::string item = NextMacroItem(rest);
    if (item.empty()) break;
    const std::string upper = UpperCase(item);
    if (upper == "NAME") {
      const std::string value = NextMacroItem(rest);
      log += " NAME=" + value;
      name = StripQuotes(value);
      named = true;
    } else if (upper == "TABLE") {
      int kind = ParametricKind;
      std::int32_t tab = 0;
      if (!ReadTableItem(rest, log, command, kind, tab, true)) break;
      setup.TN = kind;
      // Tab numbers are 1-based here and 0-based in the form: tab 3 becomes index 2. The index is
      // set before FormActivate runs, and the row range after it, so that the activation cannot
      // replace the range.
      setup.TableIDBoxIndex[static_cast<std::size_t>(kind)] = std::max(tab - 1, 0);
      ContourLastTab = std::max(tab - 1, 0);
      tableChosen = true;
      setup.FormActivate();
      // A macro plots every row of the table, whatever runs a Parametric
      // table last solved.
      setup.SpinFirst.Value = 1 - setup.Offset;
      setup.SpinLast.Value = TableNR[kind] - setup.Offset;
    } else if (const auto [axis, field] = LimitOfKeyword(upper); axis > 0) {
      // The text is just kept for now. It goes into the form after the automatic limits have been
      // worked out, so that the macro's value is the one that stays.
      limits[axis][field] = NextMacroItem(rest);
    } else if (upper == "X" || upper == "Y" || upper == "Z") {
      const std::string value = NextMacroItem(rest);
      log += "  " + upper + "=" + value;
      const int column = ContourColumnNumber(setup.TN, value);
      if (column < 0) {
        endLog();
        LogMacroLine("error in " + upper + " variable for contour = " + value);
        break;
      }
      SetupList& list = upper == "X"   ? setup.ListBoxX
                        : upper == "Y" ? setup.ListBoxY
                                       : setup.ListBoxZ;
      if (column < list.Count()) list.Choose(column);
      given[upper == "X" ? 1 : upper == "Y" ? 2 : 3] = true;
    } else if (upper == "TYPE") {
      const std::string type = UpperCase(NextMacroItem(rest));
      if (type == "ISOMETRIC") {
        setup.LinesBClick();
      } else if (type.starts_with("COLOR")) {
        setup.BandsBClick();
      } else if (type == "GRADIENT") {
        setup.GradientRBClick();
      }
    } else if (upper == "LEGEND") {
      const std::string value = UpperCase(NextMacroItem(rest));
      if (value == "NO") setup.LegendBox.Checked = false;
      if (value == "YES") setup.LegendBox.Checked = true;
    } else if (upper == "RESOLUTION") {
      std::int32_t n = 0;
      // A number outside 0 to ContourResolutionMax, or text that is no number, is ignored and the
      // resolution stays as it was. The global and the form's field are set together.
      if (TextToInt(NextMacroItem(rest), n) && n >= 0 && n <= ContourResolutionMax)
        ContourResolution = setup.ResolutionInd.Value = n;
    }
  }
  if (!log.empty()) endLog();
  if (ErrorState != 0) return;
  const int kind = setup.TN;
  if (!TableWindows[kind]) return PreparedMessage(ErrPlotWithoutTable, KindWord(kind));
  if (!tableChosen) setup.FormActivate();
  if (!given[1] || !given[2]) return PreparedMessage(ErrContourPlotColumns, "");
  setup.MinMax(1);
  setup.MinMax(2);
  // With a Z column the data are three columns; without one the table itself supplies the Z
  // values. This choice must be made before MinMax(3), as the Z limits depend on where the values
  // come from.
  if (given[3]) {
    setup.ColumnsRBClick();
  } else {
    setup.TableRBClick();
  }
  setup.MinMax(3);
  // A limit the macro did not give keeps its automatic text. The name given inside this loop is
  // the limit's optional text and hides the array of chosen columns.
  for (int a = 1; a <= 3; ++a)
    for (int f = 0; f < 3; ++f)
      if (const auto& given = limits[static_cast<std::size_t>(a)][static_cast<std::size_t>(f)])
        setup.LimitField(a, f).Text = *given;
  setup.OKBtnClick();
  if (setup.ModalResult != ContourSetupForm::Result::OK) {
    if (ErrorState != 0) {
      // ErrPreparedText means the message has already been composed, so it is left as it is. Other
      // error numbers are turned into their message text here.
      if (ErrorState != ErrPreparedText) SetMacroErrorText(GetMessageText(ErrorState));
      return;
    }
    // A refused entry: the field and what the macro gave for it.
    for (int a = 1; a <= 3; ++a)
      for (int f = 0; f < 3; ++f)
        if (setup.Focused == &setup.LimitField(a, f))
          return SetMacroErrorText("Illegal " + ContourSetupForm::LimitKeyword(a, f) + "=" +
                                   setup.LimitField(a, f).Text);
    // No field was refused: the gridding ended after its message.
    return PreparedMessage(setup.Focused ? ErrContourPlotData : ErrPlotSingularity, "");
  }
  // The caption is set before MPRFreshen, and an empty name leaves the plot's caption unchanged.
  if (named && !name.empty()) {
    WorkingPlot.UserCaption = setup.MPRPtr->UserCaption = CutCaption(name);
    SetCaption(setup.MPRPtr->UserCaption);
    MPRFreshen(CurrentPlotNo);
  }
  if (MacroWindowRun) WindowOf<PlotWindow>().ShowFocus();
  PlotView().Repaint();
}

}  // namespace zol
