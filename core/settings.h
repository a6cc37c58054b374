// The settings records: unit system, stop criteria, default variable
// information and the preferences record.  Each exists twice: the stored
// defaults and the open model's current copy.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

enum UnitType : std::uint8_t { SI = 0, Eng = 1 };
enum SpecificType : std::uint8_t { Mass = 0, Molar = 1 };
enum TUnitType : std::uint8_t { CF = 0, KR = 1 };
enum PUnitType : std::uint8_t { kP = 0, baratm = 1, Pa = 2, MPa = 3 };
enum TrigType : std::uint8_t { Degrees = 0, Radians = 1 };
enum EnergyType : std::uint8_t { Joule = 0, kJoule = 1 };

// Radians in one degree, to the full precision of the 80-bit real (the
// evaluator's own conversions keep their 12-digit pi).
inline constexpr Extended RadiansPerDegree = 3.14159265358979323846264338327950288L / 180;

// 32 bytes in files.
struct UnitInfoRec {
  UnitType Units = SI;
  SpecificType Specific = Mass;
  TUnitType TUnits = CF;
  PUnitType PUnits = kP;
  TrigType Trig = Degrees;
  EnergyType EUnits = kJoule;
  Extended RDConv = RadiansPerDegree;  // trigonometric unit to radians
  std::array<SmallInt, 8> ExtraU{};
};

// 28 bytes in files.
struct StopCriteriaRec {
  Extended ResidTol = 1E-6L;
  Extended VarChangeTol = 1E-9L;
  SmallInt Iterations = 250;
  SmallInt logMaxConditionNumber = 12;
  std::int32_t Time = 3600;  // seconds
};

// 64 bytes in files; one per initial letter A..Z.
struct DefaultVarInfoRec {
  Extended Guess = 1;
  Extended Lower = -InfinityValue;
  Extended Upper = InfinityValue;
  DecForm DisplayF{Auto, 4};
  std::string Units;
};
using DefaultVarArray = std::array<DefaultVarInfoRec, 26>;

// The preferences record (254 bytes in files), with its factory values.
struct FormatInfoRec {
  std::uint8_t HiliteTable = 1;
  std::uint8_t HiliteComments = 0;
  std::uint8_t BoldFunctions = 0;
  bool SameCase = false;
  std::uint8_t PrintHiliteComments = 2;
  bool AllowEqual = true;
  std::uint8_t BoldKeywords = 0;
  bool HideSolution = true;
  SmallInt PFontNo = 1;
  SmallInt PFontSizeNo = 2;
  SmallInt LineSpaceInd = 0;
  bool UseArrayWindow = true;
  bool ShowLocal = true;
  bool ShowSum = false;
  bool ShowSubscripts = true;
  bool RichardsonExtrap = false;
  bool ShowWarnings = true;
  bool WordWrap = true;
  bool ShowLineBreaks = true;
  bool PrintIndentEquations = false;
  bool DoAutoSetUnits = true;
  bool DoThousandsSeparator = false;
  SmallInt SFontNo = 0;
  SmallInt SFontSizeNo = 0;
  std::uint8_t TabWidthUnit = 0;
  std::uint8_t PlotWidthUnit = 0;
  SmallInt NFileList = 8;
  SmallInt PlotWidth = 535;
  SmallInt PlotHeight = 356;
  SmallInt PlotLeft = 120;
  SmallInt PlotTop = 50;
  std::array<SmallInt, 4> AxisColorNo{0, 0, 0, 0};
  std::array<SmallInt, 4> AxisStyleNo{0, 0, 0, 0};
  std::array<SmallInt, 4> AxisFontNo{0, 0, 0, 0};
  std::array<SmallInt, 4> AxisSizeNo{18, 18, 18, 18};
  SmallInt BorderColorNo = 0;
  bool BorderPenThick = false;
  SmallInt GridLineNo = -1;
  SmallInt GridLineColorNo = 9;
  SmallInt MajorTickSize = 5;
  SmallInt MinorTickSize = 3;
  Extended IntegralMinStep = 0.0005L;
  Extended IntegralMaxStep = 0.02L;
  Extended IntegralHalve = 0.001L;
  Extended IntegralDouble = 1E-5L;
  std::array<SmallInt, 2> CommentColorNo{1, 2};
  std::array<SmallInt, 2> CommentStyleNo{0, 0};
  std::array<SmallInt, 2> PrintCommentStyleNo{2, 1};
  std::array<SmallInt, 2> HiliteTableColorNo{0, 1};
  std::array<SmallInt, 2> HiliteTableStyleNo{0, 0};
  bool PrintColor = true;
  bool HideSpeedbar = false;
  bool doComplex = false;
  bool Usingj = true;
  std::uint8_t Reserved148 = 0;
  bool CopyPlotInColor = true;
  std::uint8_t doBitmapPlotCopy = 2;
  bool doPlotCopyPrompt = false;
  bool AutoCheckUnits = true;
  bool DontEnhanceConvergence = false;
  std::array<SmallInt, 2> PrintHiliteTable{2, 0};
  SmallInt PlotCopyRes = 0;
  SmallInt IntegralCutEveryNSteps = -1;
  SmallInt AutoSaveMinutes = 0;
  SmallInt ExtraIF = 0;
  SmallInt ConditionNumberMaxExp = 12;
  SmallInt KeyVarColorNo = 5;
  SmallInt KeyVarStyleNo = 1;
  SmallInt Reserved172 = 0;
  Extended IntegralFixedStep = -0.004L;
  std::array<std::int32_t, 5> TabWidth{1890, 28760, 0, 0, 0};
  // Sound numbers of the Error, Warning, Information, Completed and
  // Unexpected events; Sounds[1..5] (index 0 unused).
  std::array<SmallInt, 6> Sounds{0, 9, 4, 11, 12, 3};
  std::array<Extended, 4> ExtraE{0, 0, 0, 0};
};

// Step control of the integral equations (55 bytes in files).  The stored
// preferences keep it in FormatInfoRec's Integral* fields.
struct IntegralStepSettingsRec {
  std::int32_t VaryCount = 5;       // check the step every n accepted steps
  Extended SmallestStep = 0.0005L;  // 1/n of MAX=n steps
  Extended LargestStep = 0.02L;     // 1/n of MIN=n steps
  Extended ReduceTol = 0.001L;      // relative change above which a step is halved
  Extended IncreaseTol = 1E-5L;     // relative change below which the step grows
  Extended FixedStep = -0.004L;     // above 0 a fixed step; below 0 variable steps
  bool Richardson = false;
};

extern UnitInfoRec StoredUnitSettings, UnitSettings;
extern StopCriteriaRec StoredStopCriteria, StopCriteria;
extern DefaultVarArray StoredDefaultVarInfo, DefaultVarInfo;
extern FormatInfoRec StoredFormatInfo, FormatInfo;
extern IntegralStepSettingsRec IntegralStepSettings;

// Fills the stored records with the factory values and copies each into its
// current record.
void SetFactoryDefaults();

// Copies IntegralStepSettings into the Integral* fields of StoredFormatInfo
// before the preferences are written (Richardson has no place there).
void CopyIntegrationSettings();

// The default-variable entry of a name's upper-cased first letter (entry A
// for a name that does not start with a letter).
DefaultVarInfoRec& DefaultVarInfoFor(const std::string& name);

}  // namespace zol
