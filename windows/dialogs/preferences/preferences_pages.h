// The Preferences pages over FormatInfo: Options, Display, Equations,
// Printer, Plots, Complex and Sounds.  Each page is a plain record filled
// from FormatInfoRec and written back into it; the tab stops and the plot
// size are texts in inches or centimetres read back by the rules below.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/settings.h"

namespace zol {

struct OptionsPage {
  bool AllowEqual = true, HideSolution = true, SumRow = false, UseArrayWindow = true;
  bool Warnings = true, RecentFiles = true, Speedbar = true;
  bool Autosave = false;
  int Minutes = 0;  // MinuteEd, 0 to 999
  bool CheckUnits = true, EnhancedConvergence = true, AutoSetUnits = true;
  bool operator==(const OptionsPage&) const = default;
};

struct DisplayPage {
  int ScreenFont = 0, ScreenSize = 0;
  bool Subscripts = true, Thousands = false;
  int CalculatedColor = 0, CalculatedStyle = 0, EnteredColor = 0, EnteredStyle = 0;
  int KeyVarColor = 0, KeyVarStyle = 0;
  bool operator==(const DisplayPage&) const = default;
};

// Units of lengths typed on the pages: 1 centimetres, 2 inches.
inline constexpr int CentimetreUnit = 1, InchUnit = 2;

struct EquationsPage {
  int FunctionCase = 0, KeywordCase = 0;
  int Comment1Color = 0, Comment1Style = 0, Comment2Color = 0, Comment2Style = 0;
  bool WordWrap = true, LineBreaks = true, SameCase = false;
  std::string TabStops;
  int TabUnit = CentimetreUnit;
  bool operator==(const EquationsPage&) const = default;
};

struct PrinterPage {
  int Font = 0, Size = 0, Spacing = 0, Comment1 = 0, Comment2 = 0;
  int EnteredTable = 0, CalculatedTable = 0;
  bool IndentEquations = false;
  bool operator==(const PrinterPage&) const = default;
};

struct PlotsPage {
  int Resolution = 0;  // 0 to 4
  bool CopyInColor = true;
  int CopyAs = 2;  // 0 picture, 1 bitmap, 2 both
  int AxisFont = 0;
  std::string AxisSize;
  bool Bold = false, Italic = false;
  std::string Width, Height;
  int SizeUnit = CentimetreUnit;
  int MajorTick = 5, MinorTick = 3;  // -10 to 10
  bool Grids = false;
  int GridColor = 9;
  bool ThickBorder = false;
  bool operator==(const PlotsPage&) const = default;
};

struct ComplexPage {
  bool DoComplex = false, Usingj = true;
  bool operator==(const ComplexPage&) const = default;
};

// Sounds[1..5]: the Error, Warning, Information, Completed and Unexpected
// event sounds.
struct SoundsPage {
  std::array<int, 6> Sounds{};
  bool operator==(const SoundsPage&) const = default;
};

// The items of the sound boxes; an item's index is its sound number.
extern const std::array<const char*, 16> SoundNames;
// The texts of the clipboard resolutions 0 to 4.
extern const std::array<const char*, 5> ResolutionNames;

// The unit a length is shown in: the stored one, else the unit system's
// default (centimetres for SI, inches for English).
int LengthUnit(int stored, UnitType units);
// "cm" or "in".
std::string LengthUnitText(int unit);

// The tab stops (hundredths of a screen pixel) up to the first zero, at most
// five, in the unit with two decimals, separated by blanks.
std::string TabStopsText(const std::array<std::int32_t, 5>& stops, int unit, Extended dotsPerInch);
// Reads typed tab stops: values end at a blank or the argument separator,
// an empty text is one stop of 0.394 inch, at most five are read.  False,
// and stops unchanged, when a value is not a number.
bool ReadTabStops(const std::string& text, int unit, Extended dotsPerInch,
                  std::array<std::int32_t, 5>& stops);

// Plot sizes in screen pixels scaled by the Plot window's factor.
std::string PlotSizeText(int pixels, int unit, Extended dotsPerInch, Extended factor);
// False when the text is not a number or the size is outside 50 to 32000.
bool ReadPlotSize(const std::string& text, int unit, Extended dotsPerInch, Extended factor,
                  int& pixels);
inline constexpr int MinPlotSize = 50, MaxPlotSize = 32000;

// A typed axis font size: a whole number from 4 to 128.
bool ReadAxisFontSize(const std::string& text, int& size);

OptionsPage FillOptions(FormatInfoRec& format);
void TakeOptions(const OptionsPage& page, FormatInfoRec& format);
DisplayPage FillDisplay(const FormatInfoRec& format);
void TakeDisplay(const DisplayPage& page, FormatInfoRec& format);
EquationsPage FillEquations(const FormatInfoRec& format, UnitType units, Extended dotsPerInch);
PrinterPage FillPrinter(const FormatInfoRec& format);
void TakePrinter(const PrinterPage& page, FormatInfoRec& format);
PlotsPage FillPlots(FormatInfoRec& format, UnitType units, Extended dotsPerInch, Extended fudgeH,
                    Extended fudgeV);
ComplexPage FillComplex(const FormatInfoRec& format);
SoundsPage FillSounds(const FormatInfoRec& format);

}  // namespace zol
