#include "macros/plot_management_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/variable_services.h"
#include "core/windows/plot_window.h"
#include "core/color_words.h"
#include "macros/macro_helpers.h"
#include "macros/macro_table_helpers.h"
#include "plot/plot_list.h"
#include "plot/plot_rect_mapping.h"
#include "plot/plot_view_link.h"
#include "windows/plot/modify_axis_dialog.h"

namespace zol {

namespace {

// Without a display the plot is sized for the logical screen.
constexpr int LogicalDotsPerInch = 96;
// The Modify Plot dialog refuses a side shorter than half an inch.
constexpr Extended SmallestSideInches = 0.5L;
constexpr std::size_t MaxPlotItemLength = 30;
constexpr SmallInt DefaultTextSize = 16;
constexpr Extended MaxPlotSidePixels = 16000;

bool IsPlot(std::int32_t n) { return n >= 1 && n <= PlotCount(); }

// The plot an item names (see MacroPlotNumber); 0, with an error, when no
// plot has that name or number.
std::int32_t NamedPlot(const std::string& item) {
  const std::int32_t n = MacroPlotNumber(item);
  if (ErrorState != 0) return 0;
  if (!IsPlot(n)) {
    SetError(ErrNotFound, "Plot " + item);
    return 0;
  }
  return n;
}

// The command without its keyword, in its own case.
std::string ItemsAfterKeyword(const std::string& command) {
  std::string rest = command;
  NextMacroItem(rest);
  return rest;
}

void SetPlotCaption(std::int32_t n, const std::string& caption) {
  MultiplePlotRec& plot = *PlotList[n - 1];
  plot.UserCaption = CutCaption(caption);
  if (WorkingPlot.Source == &plot) {
    WorkingPlot.UserCaption = plot.UserCaption;
    SetCaption(plot.UserCaption);
  }
  DocumentSaved = false;
}

// The text an item stands for: inside its quotes; for an item with "$" the
// string of that string variable of the main program, made when missing.
// False, with error 256, when the variable cannot be made or holds no
// string.
bool ItemText(const std::string& item, std::string& text) {
  if (IsQuotedItem(item)) {
    text = StripQuotes(item);
    return true;
  }
  if (item.find('$') == std::string::npos) {
    text = item;
    return true;
  }
  const std::int32_t n = MainVariableMade(item);
  if (n < 1 || !MainVariableHasValue(n)) {
    SetError(ErrNotFound, "String variable " + item);
    return false;
  }
  text = ResolveMacroString(item);
  return ErrorState == 0;
}

// A number written with "." as the decimal point.
bool PointNumber(const std::string& item, Extended& value) {
  return !item.empty() && ScanDecimalNumber(item, value) == 0;
}

std::int32_t PlotWithCaption(const std::string& caption) {
  const std::string wanted = UpperCase(caption);
  for (std::int32_t n = 1; n <= PlotCount(); ++n)
    if (UpperCase(PlotList[n - 1]->UserCaption) == wanted) return n;
  return 0;
}

int DotsPerInch(SmallInt dots) { return dots > 0 ? dots : LogicalDotsPerInch; }

// A position or size as the plot records hold it: rounded, and kept within
// their 16-bit range.
SmallInt RoundedSmallInt(Extended position) {
  if (std::isnan(position)) return 0;
  return static_cast<SmallInt>(RoundReal(std::clamp<Extended>(position, -32768, 32767)));
}

// The Plot window's physical over logical dots per inch, across or down.
Extended PlotFudge(bool across) {
  PlotWindow& plots = WindowOf<PlotWindow>();
  return across ? plots.FudgeH() : plots.FudgeV();
}

// The side of the plot rectangle that a size gives.
Extended SidePixels(Extended size, bool inCm, SmallInt dots, Extended fudge) {
  return (inCm ? size / 2.54L : size) * fudge * DotsPerInch(dots);
}

// The size item of ADDPLOTTEXT: 16 when empty or an unknown variable.
SmallInt TextSizeItem(const std::string& item) {
  if (item.empty()) return DefaultTextSize;
  if (std::isdigit(static_cast<unsigned char>(item[0]))) {
    std::size_t digits = 0;
    while (digits < item.size() && std::isdigit(static_cast<unsigned char>(item[digits]))) ++digits;
    std::int32_t size = DefaultTextSize;
    return TextToInt(item.substr(0, digits), size) ? static_cast<SmallInt>(size) : DefaultTextSize;
  }
  const std::int32_t n = FindMainVariable(item);
  if (n < 1 || !MainVariableHasValue(n)) return DefaultTextSize;
  return RoundedSmallInt(MainBlock->Var(n)->Value);
}

SmallInt TextColorItem(std::string item) {
  if (item.empty()) return 0;
  if (item.back() == '$') item = StringVariableText(item);
  std::string word = item;
  std::erase(word, '\'');
  return static_cast<SmallInt>(ColorIndexFromName(word));
}

// The grid colour words: the colours Blue (1) to Silver (14).
std::int32_t GridColorOfWord(const std::string& word) {
  for (std::int32_t n = 1; n <= 14; ++n)
    if (UpperCase(ColorIndexName(n)) == word) return n;
  return 0;
}

// The axis words of MODIFYAXIS as the dialog numbers its axes (0: none).
int AxisOfWord(const std::string& word) {
  if (word == "X") return 1;
  if (word == "Y") return 2;
  if (word == "Y2") return 3;
  return 0;
}

// The first curve of plot n; the plot shown is read as it stands, not as
// last stored.
const PlotInfoRec* FirstCurveOf(std::int32_t n) {
  return n == CurrentPlotNo ? WorkingPlot.PlotWInfo.FirstPlotInfo
                            : PlotList[n - 1]->PlotWInfo.FirstPlotInfo;
}

bool HasPlotType(std::int32_t n, PlotTypeInd type) {
  const PlotInfoRec* first = FirstCurveOf(n);
  return first && first->PlotType == type;
}

// Whether a curve of plot n after its first one is drawn on the right Y
// axis.
bool HasRightAxis(std::int32_t n) {
  const PlotInfoRec* first = FirstCurveOf(n);
  for (const PlotInfoRec* c = first ? first->next : nullptr; c; c = c->next)
    if (c->YScale == 2) return true;
  return false;
}

// The scale of a polar plot starts at 0 and its circumferential axis (X)
// goes once round, in degrees or radians: the dialog offers no minimum, and
// on that axis neither a maximum nor an interval.  Such items, which the
// dialog records all the same ("Max=2p"), are passed over.
bool FixedOnPolarPlot(bool polar, int axisNo, const std::string& limitKeyword) {
  return polar && (limitKeyword == "MIN" || axisNo == 1);
}

// The FORMAT item: its letter chooses the number style, the digits after it
// (3 when they are no digit from 0 to 9) the number of digits.
void ChooseAxisFormat(ModifyAxisForm& form, const std::string& item) {
  const char letter = item.empty() ? 'A' : item[0];
  if (letter == 'E')
    form.E1Click();
  else if (letter == 'F')
    form.F1Click();
  else
    form.A1Click();
  if (item.size() < 2) return;
  std::int32_t digits = 0;
  if (!TextToInt(item.substr(1), digits) || digits < 0 || digits > 9) digits = 3;
  form.N01Click(digits);
}

// The edit the dialog refused, named as the macro items name it.
std::string RefusedAxisItem(const ModifyAxisForm& form) {
  const AxisDialogControl* edit = form.Refused;
  if (edit == &form.MinVE) return "Illegal MIN=" + edit->Text;
  if (edit == &form.MaxVE) return "Illegal MAX=" + edit->Text;
  if (edit == &form.IntervalV) return "Illegal INT=" + edit->Text;
  if (edit == &form.SizeV) return "Illegal SIZE=" + edit->Text;
  return "Illegal axis settings";
}

}  // namespace

void RenamePlotCommand(const std::string& command, bool& handled) {
  handled = true;
  LogMacroLine(command);
  std::string rest = ItemsAfterKeyword(command);
  const std::string item = NextMacroItem(rest);
  const std::int32_t n = NamedPlot(item);
  if (n == 0) return;
  const std::string caption = ResolveMacroString(NextMacroItem(rest));
  if (ErrorState != 0 || caption.empty()) return;
  SetPlotCaption(n, caption);
}

void DuplicatePlotCommand(const std::string& command, bool& handled) {
  handled = true;
  std::string rest = ItemsAfterKeyword(command);
  LogMacroLine("DUPLICATEPLOT " + rest);
  std::string item = NextMacroItem(rest);
  if (item == "NAME") item = NextMacroItem(rest);
  const std::string copyItem = NextMacroItem(rest);
  std::string name, copyName;
  if (!ItemText(item, name) || !ItemText(copyItem, copyName)) return;
  const std::int32_t n = PlotWithCaption(name);
  if (n == 0) return SetError(ErrNotFound, "Plot " + name);
  MPRFreshen(CurrentPlotNo);
  MultiplePlotRec* plot = PlotList[n - 1].get();
  MakeDuplicate(plot, false);
  ShowPlot(PlotCount());
  if (!copyName.empty()) SetPlotCaption(PlotCount(), copyName);
  DocumentSaved = false;
}

void DeletePlotCommand(const std::string& command, bool& handled) {
  handled = true;
  std::string rest = command.substr(std::string("DELETEPLOT").size());
  std::string item = NextMacroItem(rest);
  if (UpperCase(item) == "NAME") item = NextMacroItem(rest);
  if (item.size() > MaxPlotItemLength) item.resize(MaxPlotItemLength);
  const std::int32_t n = MacroPlotNumber(item);
  if (ErrorState != 0) return;
  if (!IsPlot(n)) return LogMacroLine("DELETEPLOT " + UpperCase(item) + " failed.  Plot not found");
  DisposePlot(n);
  RemovePlotButtons(n);
  DocumentSaved = false;
  LogMacroLine("DELETEPLOT " + UpperCase(item));
}

void AddPlotTextCommand(const std::string& command, bool& handled) {
  handled = true;
  LogMacroLine("ADDPLOTTEXT");
  std::string rest = ItemsAfterKeyword(command);
  const std::string plotItem = NextMacroItem(rest);
  const std::int32_t n = MacroPlotNumber(plotItem);
  if (ErrorState != 0) return;
  if (!IsPlot(n)) {
    SetErrorArg(1, plotItem);
    return SetMacroErrorText(GetMessageText(ErrPlotWindowMissing));
  }
  Extended x = 0, y = 0;
  if (!PointNumber(NextMacroItem(rest), x) || !PointNumber(NextMacroItem(rest), y)) return;
  std::string text;
  if (!ItemText(NextMacroItem(rest), text)) return;
  const SmallInt size = TextSizeItem(NextMacroItem(rest));
  const std::string style = UpperCase(NextMacroItem(rest));
  const SmallInt styleNo = style == "BOLD" ? 1 : style == "ITALIC" ? 2 : 0;
  const SmallInt color = TextColorItem(NextMacroItem(rest));
  if (ErrorState != 0) return;

  ShowPlot(n);
  PlotTextRec* item =
      NewText(0, text, OrientationType::Horizontal, 0, 0, size, styleNo, color, false);
  if (item == nullptr) return;
  item->Opaque = false;
  const SmallRect& plot = WorkingPlot.PlotWInfo.PlotClipRect;
  item->theRect.Left = RoundedSmallInt(plot.Left + (plot.Right - plot.Left) * x);
  item->theRect.Top = RoundedSmallInt(plot.Bottom + (plot.Top - plot.Bottom) * y - size);
  item->theRect.Right = 999;
  item->theRect.Bottom = 999;
  MPRFreshen(n);
  DocumentSaved = false;
  PlotView().Repaint();
}

void ModifyAxisCommand(const std::string& command, bool& handled) {
  handled = true;
  // Keywords are compared upper-cased; a plot name keeps its case.
  std::string rest = ItemsAfterKeyword(command);
  const std::string axisItem = UpperCase(NextMacroItem(rest));
  const int axisNo = AxisOfWord(axisItem);
  if (axisNo == 0) return SetMacroErrorText("Unrecognized AXIS=" + axisItem);

  // The items are read in full first, so that a command that ends with an
  // error leaves the plots as they were; the dialog is then filled from the
  // plot the command names, the items applied in their order.
  std::int32_t n = CurrentPlotNo;
  bool autoScale = false;
  std::vector<std::function<void(ModifyAxisForm&)>> settings;
  // MIN, MAX and INT with their items, checked once the plot is known.
  std::vector<std::pair<std::string, std::string>> limits;
  while (!rest.empty()) {
    const std::string keyword = UpperCase(NextMacroItem(rest));
    if (keyword == "NAME") {
      n = NamedPlot(NextMacroItem(rest));
      if (n == 0) return;
    } else if (keyword == "PLOT") {
      const std::string item = TrimBlanks(NextMacroItem(rest));
      if (!TextToInt(item, n) || !IsPlot(n))
        return SetMacroErrorText("PLOT " + item + " is not defined.");
    } else if (keyword == "AUTOSCALE") {
      autoScale = true;
    } else if (keyword == "MIN" || keyword == "MAX" || keyword == "INT") {
      const std::string item = NextMacroItem(rest);
      limits.emplace_back(keyword, item);
      settings.push_back([keyword, item, axisNo](ModifyAxisForm& form) {
        if (FixedOnPolarPlot(form.isPolarPlot, axisNo, keyword)) return;
        ModifyAxisForm::TypeText(keyword == "MIN"   ? form.MinVE
                                 : keyword == "MAX" ? form.MaxVE
                                                    : form.IntervalV,
                                 item);
      });
    } else if (keyword == "GRIDS") {
      const bool on = UpperCase(NextMacroItem(rest)) == "ON";
      settings.push_back([on](ModifyAxisForm& form) { form.SetGridLines(on); });
    } else if (keyword == "SHOWSCALE") {
      const bool on = UpperCase(NextMacroItem(rest)) == "ON";
      settings.push_back([on](ModifyAxisForm& form) {
        form.ShowScaleBox.Checked = on;
        form.ShowScaleBoxClick();
      });
    } else if (keyword == "LINEAR" || keyword == "LOG") {
      // On a polar plot these choose degrees or radians for the
      // circumferential axis; the radial axis is always linear.
      const bool linear = keyword == "LINEAR";
      settings.push_back([linear](ModifyAxisForm& form) {
        if (form.isPolarPlot && form.AxisNo != 1) return;
        linear ? form.ChooseLinear() : form.ChooseLog();
      });
    } else if (keyword == "TICKS239") {
      settings.push_back([](ModifyAxisForm& form) { form.LogTicks.Checked = true; });
    } else if (keyword == "SIZE") {
      const std::string item = NextMacroItem(rest);
      std::int32_t size = 0;
      if (TextToInt(item, size))
        settings.push_back(
            [item](ModifyAxisForm& form) { ModifyAxisForm::TypeText(form.SizeV, item); });
    } else if (keyword == "COLOR") {
      const std::int32_t color = ColorIndexFromName(NextMacroItem(rest));
      settings.push_back([color](ModifyAxisForm& form) { form.ColorBox.Value = color; });
    } else if (keyword == "FORMAT") {
      const std::string item = UpperCase(NextMacroItem(rest));
      settings.push_back([item](ModifyAxisForm& form) { ChooseAxisFormat(form, item); });
    } else if (keyword == "STYLE") {
      const std::string style = UpperCase(NextMacroItem(rest));
      if (style != "NONE" && style != "BOLD" && style != "ITALIC" && style != "BOLDITALIC")
        continue;
      settings.push_back([style](ModifyAxisForm& form) {
        form.BoldBox.Checked = style.starts_with("BOLD");
        form.ItalicBox.Checked = style.ends_with("ITALIC");
      });
    }
  }
  if (!IsPlot(n)) return SetMacroErrorText("PLOT " + std::to_string(n) + " is not defined.");
  // A 3-D plot has no axes the dialog could change, as the Modify Axes
  // command refuses it.
  if (HasPlotType(n, PlotTypeInd::Plot3D)) {
    SetErrorArg(1, std::to_string(n));
    return SetMacroErrorText(GetMessageText(ErrPlot3DAxesFixed));
  }
  // A right axis that no curve carries cannot be set.
  if (axisNo == 3 && !HasRightAxis(n)) {
    SetErrorArg(1, std::to_string(n));
    return SetMacroErrorText(GetMessageText(ErrPlotHasNoY2Axis));
  }
  const bool polar = HasPlotType(n, PlotTypeInd::PolarPlot);
  for (const auto& [keyword, item] : limits) {
    Extended value = 0;
    if (!FixedOnPolarPlot(polar, axisNo, keyword) && !PointNumber(item, value))
      return SetMacroErrorText("Illegal " + keyword + "=" + item);
  }

  ShowPlot(n);
  ModifyAxisForm form;
  form.AxisNo = axisNo;
  form.FormActivate();
  // A polar plot opens on its radial axis.
  if (form.AxisNo != axisNo) axisNo == 1 ? form.XaxisClick() : form.YAxis1Click();
  for (const auto& setting : settings) setting(form);
  if (autoScale) WorkingPlot.PlotWInfo.AutoAxisScaling[axisNo] = true;
  form.TakeAutoScalingFromPlot();
  form.OKBtnClick();
  if (form.ModalResult != ModifyAxisForm::Result::OK) {
    const std::string refused = RefusedAxisItem(form);
    form.CancelBtnClick();
    return SetMacroErrorText(refused);
  }
  LogMacroLine(UpperCase(command));
  MPRFreshen(n);
  PlotView().Repaint();
}

void ModifyPlotCommand(const std::string& command, bool& handled) {
  handled = true;
  std::string rest = TrimBlanks(ItemsAfterKeyword(command));
  std::int32_t n = CurrentPlotNo;
  std::string plotItem = NextMacroItem(rest);
  if (UpperCase(plotItem) == "NAME") {
    plotItem = NextMacroItem(rest);
    n = MacroPlotNumber(plotItem);
    if (ErrorState != 0) return;
  } else {
    plotItem = std::to_string(n);
  }
  if (!IsPlot(n)) return SetMacroErrorText("PLOT " + plotItem + " is not defined");

  Extended width = 0, height = 0;
  bool widthInCm = false, heightInCm = false;
  std::int32_t gridColor = 0;
  const SmallPoint dots = PlotView().DotsPerInch();
  while (!rest.empty()) {
    const std::string keyword = UpperCase(NextMacroItem(rest));
    if (keyword == "WIDTH" || keyword == "HEIGHT") {
      const bool isWidth = keyword == "WIDTH";
      const std::string item = NextMacroItem(rest);
      Extended value = 0;
      const bool inCm = UpperCase(NextMacroItem(rest)) == "CM";
      // A side shorter than the dialog allows, or longer than the records'
      // coordinates can hold, is refused.
      if (!PointNumber(item, value) || (inCm ? value / 2.54L : value) < SmallestSideInches ||
          SidePixels(value, inCm, isWidth ? dots.X : dots.Y, PlotFudge(isWidth)) >
              MaxPlotSidePixels)
        return SetMacroErrorText((isWidth ? "Unrecognized Width " : "Unrecognized Height ") + item);
      (isWidth ? width : height) = value;
      (isWidth ? widthInCm : heightInCm) = inCm;
    } else if (keyword == "GRIDCOLOR") {
      gridColor = GridColorOfWord(UpperCase(NextMacroItem(rest)));
    }
  }

  ShowPlot(n);
  if (gridColor != 0) WorkingPlot.PlotWInfo.GridLineColorNo = static_cast<SmallInt>(gridColor);
  SetPlotSize(height, width, heightInCm, widthInCm);
  LogMacroLine(UpperCase(command));
  MPRFreshen(n);
  DocumentSaved = false;
  PlotView().Repaint();
}

void SetPlotSize(Extended height, Extended width, bool heightInCm, bool widthInCm) {
  SmallRect& plot = WorkingPlot.PlotWInfo.PlotClipRect;
  const SmallRect old = plot;
  const SmallPoint dots = PlotView().DotsPerInch();
  if (width > 0)
    plot.Right = RoundedSmallInt(plot.Left + SidePixels(width, widthInCm, dots.X, PlotFudge(true)));
  if (height > 0)
    plot.Bottom =
        RoundedSmallInt(plot.Top + SidePixels(height, heightInCm, dots.Y, PlotFudge(false)));
  MapPlotText(old);
  MapObjects(old);
  WorkingPlot.H0 = plot.Left;
  WorkingPlot.HMax = plot.Right;
  WorkingPlot.VMax = plot.Top;
  WorkingPlot.V0 = plot.Bottom;
}

}  // namespace zol
