/*
 * Translates between the stored settings record and the plain values and texts that the dialog
 * pages show. The Fill functions build a page from the record, and the Take functions copy a page
 * back, turning round the flags that are stored in the negative sense. Lengths are shown in inches
 * or centimetres but kept in pixels, or hundredths of a pixel for tab stops, so those conversions
 * need the screen resolution. The text readers return false for a bad entry and change their
 * output only on success. FillOptions and FillPlots also correct out-of-range values in the record
 * itself.
 */
#include "windows/dialogs/preferences/preferences_pages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "core/charsets.h"
#include "core/font_numbers.h"
#include "core/number_text.h"

namespace zol {

// From entry 2 on, the number in the wav name equals the entry's position, so an insertion in the
// middle would break that match.
const std::array<const char*, 16> SoundNames = {"none",
                                                "beep",
                                                "chimes (2.wav)",
                                                "uh oh  (3.wav)",
                                                "chord (4.wav)",
                                                "clicker (5.wav)",
                                                "ding (6.wav)",
                                                "error (7.wav)",
                                                "exclamation (8.wav)",
                                                "da da da (9.wav)",
                                                "information (10.wav)",
                                                "notify (11.wav)",
                                                "completed (12.wav)",
                                                "tada (13.wav)",
                                                "key (14.wav)",
                                                "pop (15.wav)"};

// FillPlots limits the resolution to 0 to 4, the positions in this list; a longer list needs a
// wider limit there.
const std::array<const char*, 5> ResolutionNames = {"default", "100 dpi", "300 dpi", "600 dpi",
                                                    "1200 dpi"};

namespace {

// The reciprocal of the 2.54 used when lengths are shown, so reading undoes showing.
constexpr Extended InchesPerCentimetre = 0.39370078740157480316L;
// The tab stop an empty text gives, in inches.
constexpr Extended DefaultTabStop = 0.394L;

// Rounding to two decimals loses detail: at 96 dots per inch a tab stop of 3782 shows as 0.39 in,
// which reads back as 3744.
std::string TwoDecimals(Extended value) { return FormatDecForm({FixedDecimal, 2}, value); }

// A typed length in inches; false when the text is not a number.
bool ReadInches(const std::string& text, int unit, Extended& inches) {
  Extended value = 0;
  if (!TryTextToReal(text, value)) return false;
  inches = unit == CentimetreUnit ? value * InchesPerCentimetre : value;
  return true;
}

}  // namespace

// A stored inch or centimetre choice wins; any other stored value follows the unit system, inches
// for Eng and centimetres otherwise.
int LengthUnit(int stored, UnitType units) {
  if (stored == CentimetreUnit || stored == InchUnit) return stored;
  return units == Eng ? InchUnit : CentimetreUnit;
}

std::string LengthUnitText(int unit) { return unit == InchUnit ? "in" : "cm"; }

// Each stop is in hundredths of a pixel: at 96 dots per inch, 9600 gives 1.00 in or 2.54 cm. The
// first zero ends the list, so stops after it are not shown.
std::string TabStopsText(const std::array<std::int32_t, 5>& stops, int unit, Extended dotsPerInch) {
  std::string text;
  for (std::int32_t stop : stops) {
    if (stop == 0) break;
    Extended value = stop / dotsPerInch / 100;
    if (unit == CentimetreUnit) value *= 2.54L;
    if (!text.empty()) text += ' ';
    text += TwoDecimals(value);
  }
  return text;
}

bool ReadTabStops(const std::string& text, int unit, Extended dotsPerInch,
                  std::array<std::int32_t, 5>& stops) {
  std::vector<std::string> values;
  std::string value;
  // The added blank closes the last value, which would otherwise never be pushed. Runs of
  // separators yield no empty values.
  for (char c : text + ' ') {
    if (c == ' ' || c == ArgSeparator) {
      if (!value.empty()) values.push_back(value);
      value.clear();
    } else {
      value += c;
    }
  }
  std::array<std::int32_t, 5> read{};
  // Text without any value sets a single stop, the same in either unit: 0.394 in at 96 dots per
  // inch becomes 3782.
  if (values.empty())
    read[0] = static_cast<std::int32_t>(RoundReal(DefaultTabStop * dotsPerInch * 100));
  // Values after the fifth are ignored without being checked; places not filled stay zero and so
  // end the list.
  for (std::size_t i = 0; i < values.size() && i < read.size(); ++i) {
    const char first = values[i][0];
    Extended inches = 0;
    // Looking at the first character refuses signed entries such as -1 before any conversion. The
    // cast is needed because isdigit is undefined for negative char values other than EOF.
    if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '.' ||
          first == DecimalChar) ||
        !ReadInches(values[i], unit, inches)) {
      return false;
    }
    const Extended entry = inches * dotsPerInch * 100;
    // Keeps the cast below within 32 bits. Written as a negated comparison, it refuses a NaN as
    // well.
    if (!(entry <= 2147483647.0L)) return false;
    read[i] = static_cast<std::int32_t>(RoundReal(entry));
  }
  stops = read;
  return true;
}

// The factor scales the screen resolution for one direction: with factor 1 and 96 dots per inch,
// 480 pixels show as 5.00 in or 12.70 cm.
std::string PlotSizeText(int pixels, int unit, Extended dotsPerInch, Extended factor) {
  Extended value = pixels / dotsPerInch / factor;
  if (unit == CentimetreUnit) value *= 2.54L;
  return TwoDecimals(value);
}

bool ReadPlotSize(const std::string& text, int unit, Extended dotsPerInch, Extended factor,
                  int& pixels) {
  Extended inches = 0;
  if (!ReadInches(text, unit, inches)) return false;
  // Rounding comes before the limits are tested, so the check applies to the very pixel count that
  // is stored. For example, 12.7 cm at 96 dots per inch and factor 1 gives 480.
  const Extended size = std::round(inches * dotsPerInch * factor);
  if (!(size >= MinPlotSize && size <= MaxPlotSize)) return false;
  pixels = static_cast<int>(size);
  return true;
}

bool ReadAxisFontSize(const std::string& text, int& size) {
  Extended value = 0;
  // Only whole sizes from 4 to 128 pass: 12 is taken, 12.5 and 3 are refused.
  if (!TryTextToReal(text, value) || !(value >= 4 && value <= 128) || value != std::floor(value)) {
    return false;
  }
  size = static_cast<int>(value);
  return true;
}

OptionsPage FillOptions(FormatInfoRec& format) {
  // Minutes outside 0 to 999 become 0 rather than the nearest limit, which also leaves the
  // autosave box unticked.
  if (format.AutoSaveMinutes < 0 || format.AutoSaveMinutes > 999) format.AutoSaveMinutes = 0;
  OptionsPage page;
  page.AllowEqual = format.AllowEqual;
  page.HideSolution = format.HideSolution;
  page.SumRow = format.ShowSum;
  page.UseArrayWindow = format.UseArrayWindow;
  page.Warnings = format.ShowWarnings;
  page.RecentFiles = format.NFileList > 0;
  page.Speedbar = !format.HideSpeedbar;
  page.Minutes = format.AutoSaveMinutes;
  page.Autosave = page.Minutes > 0;
  page.CheckUnits = format.AutoCheckUnits;
  page.EnhancedConvergence = !format.DontEnhanceConvergence;
  page.AutoSetUnits = format.DoAutoSetUnits;
  return page;
}

void TakeOptions(const OptionsPage& page, FormatInfoRec& format) {
  format.AllowEqual = page.AllowEqual;
  format.HideSolution = page.HideSolution;
  format.ShowSum = page.SumRow;
  format.UseArrayWindow = page.UseArrayWindow;
  format.ShowWarnings = page.Warnings;
  // Only on or off survives the page: a stored count of 5 ticks the box and comes back as 8.
  format.NFileList = page.RecentFiles ? 8 : 0;
  format.HideSpeedbar = !page.Speedbar;
  // An unticked box stores 0 whatever the minutes say, since zero minutes is how autosave off is
  // recorded. Ticked with 1500 minutes stores 999; ticked with 0 reads back as unticked.
  format.AutoSaveMinutes =
      static_cast<SmallInt>(page.Autosave ? std::clamp(page.Minutes, 0, 999) : 0);
  format.AutoCheckUnits = page.CheckUnits;
  format.DontEnhanceConvergence = !page.EnhancedConvergence;
  format.DoAutoSetUnits = page.AutoSetUnits;
}

DisplayPage FillDisplay(const FormatInfoRec& format) {
  DisplayPage page;
  page.ScreenFont = format.SFontNo;
  page.ScreenSize = format.SFontSizeNo;
  page.Subscripts = format.ShowSubscripts;
  page.Thousands = format.DoThousandsSeparator;
  // In both highlight arrays element 0 belongs to entered values and element 1 to calculated ones;
  // TakeDisplay must keep the same order.
  page.EnteredColor = format.HiliteTableColorNo[0];
  page.EnteredStyle = format.HiliteTableStyleNo[0];
  page.CalculatedColor = format.HiliteTableColorNo[1];
  page.CalculatedStyle = format.HiliteTableStyleNo[1];
  page.KeyVarColor = format.KeyVarColorNo;
  page.KeyVarStyle = format.KeyVarStyleNo;
  return page;
}

void TakeDisplay(const DisplayPage& page, FormatInfoRec& format) {
  format.SFontNo = static_cast<SmallInt>(page.ScreenFont);
  format.SFontSizeNo = static_cast<SmallInt>(page.ScreenSize);
  format.ShowSubscripts = page.Subscripts;
  format.DoThousandsSeparator = page.Thousands;
  format.HiliteTableColorNo = {static_cast<SmallInt>(page.EnteredColor),
                               static_cast<SmallInt>(page.CalculatedColor)};
  format.HiliteTableStyleNo = {static_cast<SmallInt>(page.EnteredStyle),
                               static_cast<SmallInt>(page.CalculatedStyle)};
  format.KeyVarColorNo = static_cast<SmallInt>(page.KeyVarColor);
  format.KeyVarStyleNo = static_cast<SmallInt>(page.KeyVarStyle);
}

EquationsPage FillEquations(const FormatInfoRec& format, UnitType units, Extended dotsPerInch) {
  EquationsPage page;
  page.FunctionCase = format.BoldFunctions;
  page.KeywordCase = format.BoldKeywords;
  page.Comment1Color = format.CommentColorNo[0];
  page.Comment1Style = format.CommentStyleNo[0];
  page.Comment2Color = format.CommentColorNo[1];
  page.Comment2Style = format.CommentStyleNo[1];
  page.WordWrap = format.WordWrap;
  page.LineBreaks = format.ShowLineBreaks;
  page.SameCase = format.SameCase;
  // The unit is settled first because the tab stop text on the next line is written in it.
  page.TabUnit = LengthUnit(format.TabWidthUnit, units);
  page.TabStops = TabStopsText(format.TabWidth, page.TabUnit, dotsPerInch);
  return page;
}

PrinterPage FillPrinter(const FormatInfoRec& format) {
  PrinterPage page;
  page.Font = format.PFontNo;
  page.Size = format.PFontSizeNo;
  page.Spacing = format.LineSpaceInd;
  page.Comment1 = format.PrintCommentStyleNo[0];
  // Element 0 is the first comment style and element 1 the second, the order TakePrinter writes
  // back.
  page.Comment2 = format.PrintCommentStyleNo[1];
  page.EnteredTable = format.PrintHiliteTable[0];
  page.CalculatedTable = format.PrintHiliteTable[1];
  page.IndentEquations = format.PrintIndentEquations;
  return page;
}

void TakePrinter(const PrinterPage& page, FormatInfoRec& format) {
  format.PFontNo = static_cast<SmallInt>(page.Font);
  format.PFontSizeNo = static_cast<SmallInt>(page.Size);
  format.LineSpaceInd = static_cast<SmallInt>(page.Spacing);
  format.PrintCommentStyleNo = {static_cast<SmallInt>(page.Comment1),
                                static_cast<SmallInt>(page.Comment2)};
  format.PrintHiliteTable = {static_cast<SmallInt>(page.EnteredTable),
                             static_cast<SmallInt>(page.CalculatedTable)};
  format.PrintIndentEquations = page.IndentEquations;
}

PlotsPage FillPlots(FormatInfoRec& format, UnitType units, Extended dotsPerInch, Extended fudgeH,
                    Extended fudgeV) {
  // Brings the stored resolution into range before it is copied to the page: -1 becomes 0 and 7
  // becomes 4.
  format.PlotCopyRes = static_cast<SmallInt>(std::clamp<int>(format.PlotCopyRes, 0, 4));
  PlotsPage page;
  page.Resolution = format.PlotCopyRes;
  page.CopyInColor = format.CopyPlotInColor;
  page.CopyAs = format.doBitmapPlotCopy;
  // The page shows element 1 of the axis font, size and style arrays; the other elements play no
  // part here.
  page.AxisFont = format.AxisFontNo[1];
  page.AxisSize = IntToText(format.AxisSizeNo[1]);
  const TextStyle style = UnpackTextStyle(format.AxisStyleNo[1]);
  page.Bold = style.Bold;
  page.Italic = style.Italic;
  page.SizeUnit = LengthUnit(format.PlotWidthUnit, units);
  // Width and height each have their own screen factor, so equal pixel counts can show as
  // different lengths.
  page.Width = PlotSizeText(format.PlotWidth, page.SizeUnit, dotsPerInch, fudgeH);
  page.Height = PlotSizeText(format.PlotHeight, page.SizeUnit, dotsPerInch, fudgeV);
  page.MajorTick = format.MajorTickSize;
  page.MinorTick = format.MinorTickSize;
  // A negative line number means no grid, while 0 still counts as a grid line.
  page.Grids = format.GridLineNo >= 0;
  page.GridColor = format.GridLineColorNo;
  page.ThickBorder = format.BorderPenThick;
  return page;
}

// The values are matched by position, so this depends on the order of the members in ComplexPage.
ComplexPage FillComplex(const FormatInfoRec& format) { return {format.doComplex, format.Usingj}; }

SoundsPage FillSounds(const FormatInfoRec& format) {
  SoundsPage page;
  // The page's array sets the count, so the record must hold at least as many sounds.
  for (std::size_t i = 0; i < page.Sounds.size(); ++i) page.Sounds[i] = format.Sounds[i];
  return page;
}

}  // namespace zol
