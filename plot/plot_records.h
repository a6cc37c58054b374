// The records of a plot: the curves (PlotInfoRec), the settings
// (PlotWInfoRec), the text items (PlotTextRec), the graphic objects
// (PlotObjectRec, shared with the Diagram window) and the plot itself
// (MultiplePlotRec, in memory only).
//
// Fields keep the names of the stored layout (plot/plot_record_codecs.h
// reads and writes it byte for byte).  Arrays that the layout numbers from 1
// keep that numbering here: entry 0 is unused, so AxisName[2] is the Y name
// as everywhere else in the plot code.  Arrays by axis run 0 top (X2),
// 1 bottom (X), 2 left (Y), 3 right (Y2).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/arrow_head_type.h"
#include "core/default_init_allocator.h"
#include "core/heap_optional.h"
#include "core/orientation_type.h"
#include "core/palette.h"
#include "core/types.h"

namespace zol {

// A curve's values.  resize(n) leaves the new values unset, as whoever
// grows an array fills it: a document of many long curves then opens
// without zeroing every array first.
struct CurveValues : std::vector<Extended, DefaultInitAllocator<Extended>> {
  using vector::vector;
  CurveValues() = default;
  // Values computed in a plain vector become a curve's as they are.
  CurveValues(const std::vector<Extended>& values) : vector(values.begin(), values.end()) {}
  friend bool operator==(const CurveValues& a, const std::vector<Extended>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
};

// Values as they lie in memory; nullopt stands for a nil array pointer.
using ValueArray = std::optional<CurveValues>;

enum class PlotTypeInd : std::uint8_t {
  Both,
  Lines,
  Symbols,
  Bars,
  ContourPlot,
  BandedPlot,
  Plot3D,
  Constructing,
  PolarPlot
};

enum class PlotObjecttype : std::uint8_t {
  PLine,
  PBox,
  PCircle,
  PMeta,
  TextSeparator,
  PRTF,
  pNULL,
  PCheckBox,
  PRadioGroup,
  PPolyLine,
  PPolyBox
};

enum class PSelectType : std::uint8_t { pNone, PText, PObject, PButton, PCB, PRG };

// What the undo copies of a plot hold: a one-byte set of these bits.
using UndoTypeInd = std::uint8_t;
inline constexpr UndoTypeInd UPlotText = 1;
inline constexpr UndoTypeInd UPlotObjects = 2;
inline constexpr UndoTypeInd UPlotPlots = 4;
inline constexpr UndoTypeInd UPlotWInfo = 8;  // never set

// The unit system of a property plot: a one-byte set.
using UnitSet = std::uint8_t;
inline constexpr UnitSet PlotUnitsDefined = 1, SIPlot = 2, CPlot = 4, MassPlot = 8, kPPlot = 16,
                         PaPlot = 32, MPaPlot = 64;

inline constexpr int MaxCurvePoints = 32766;
inline constexpr int MaxPolyPoints = 500;
inline constexpr int CaptionCapacity = 80;

struct PlotPoint {
  std::int32_t X = 0, Y = 0;
  bool operator==(const PlotPoint&) const = default;
};
// The points of a poly-line; it uses the first NPts.
using PtArrayType = std::array<PlotPoint, MaxPolyPoints>;
// An object's points, held apart: most objects have none.
using HeldPoints = HeapOptional<PtArrayType>;

// One curve.  The curves of a plot form a chain from PlotWInfo.FirstPlotInfo
// through next; the chain is owned by whoever holds its head (the plot, or
// its undo copies) and freed with FreeCurveChain.
struct PlotInfoRec {
  SmallInt NPts = 0;
  std::array<ValueArray, 3> XYData;  // [1] X, [2] Y
  PlotTypeInd PlotType = PlotTypeInd::Both;
  std::uint8_t DoSpline = 0;
  std::array<std::uint8_t, 3> LogLinear{};
  std::array<bool, 3> GridLines{};
  std::array<Extended, 3> MinV{};
  std::array<Extended, 3> MaxV{};
  SmallInt FirstRun = 0;
  SmallInt LastRun = 0;
  std::array<SmallInt, 3> AxisVar{};
  std::array<SmallInt, 3> MajorTicks{};
  std::array<std::string, 3> AxisName;
  Extended ConstValue = 0;  // stored as a six-byte real
  std::uint8_t CanSmooth = 0;
  std::array<std::uint8_t, 3> Ticksat239{};
  std::array<bool, 3> DoUncertainty{};
  std::array<ValueArray, 3> Uncertainty;  // plus bars of [1] X, [2] Y
  SmallInt TableNo = 0;
  SmallInt YScale = 1;
  SmallInt PlotNo = 0;
  std::array<SmallInt, 3> PlotDigits{};
  std::array<std::uint8_t, 3> Style{};
  std::array<SmallInt, 3> MinorTicks{};
  SmallInt SymbolSize = 0;
  SmallInt SymbolShowEvery = 0;
  SmallInt LineNo = 0;
  SmallInt SymbolNo = 0;
  SmallInt ColorNo = 0;
  bool HotWire = false;
  std::array<SmallInt, 3> ZeroLine{};
  PlotInfoRec* next = nullptr;
  // The stored next pointer was set (bytes read and written again keep it).
  bool nextStored = false;
  std::int32_t PlotTableID = 0;
  bool PlotAllRowsinTable = false;
  bool IdenticalUpperandLowerUncertainty = false;
  std::array<std::uint8_t, 15> ExtraB{};
  // The source table is found by TableNo and PlotTableID (ResolvePlotTable);
  // NoTable stands for a nil MTRDataPtr.
  bool NoTable = true;
  SmallInt XScale = 1;
  SmallInt ContourVarNo = 0;
  std::array<Extended, 3> Interval{};
  SmallInt ContourColorVarNo = 0;
  SmallInt AnimateOrder = 0;
  std::array<SmallInt, 5> ErrorBarButtonNo{};  // [1] [2] plus X, Y; [3] [4] minus
  std::array<ValueArray, 3> MUncertainty;      // minus bars of [1] X, [2] Y
  std::array<SmallInt, 5> ErrorBarTableNo{};
  std::array<SmallInt, 5> ErrorBarColumnNo{};
  std::string ContourVarAxisName;
  std::string ContourColorVarName;
  std::array<Extended, 5> UncertValueConst{};
  std::array<SmallInt, 5> ErrorBarTableIDNo{};
  std::array<std::string, 3> AxisUnits;
  std::array<std::uint8_t, 84> XtraString{};
};

// Frees the chain from head on and sets head to nil.
void FreeCurveChain(PlotInfoRec*& head);
// A copy of the chain from head on: every curve with copies of all its
// arrays; it shares nothing with the source.
PlotInfoRec* CopyCurveChain(const PlotInfoRec* head);
// The number of curves of the chain.
int CurveCount(const PlotInfoRec* head);

// The settings of one plot.
struct PlotWInfoRec {
  SmallRect PlotClipRect;
  SmallInt XDotsinInch = 0;
  SmallInt YDotsinInch = 0;
  SmallInt SubstanceNo = 0;
  std::array<bool, 4> AutoAxisScaling{};
  SmallInt PlotWindowBackgroundColor = 0;
  std::array<SmallInt, 4> AxisColorNo{};
  std::array<SmallInt, 4> AxisStyleNo{};
  std::array<SmallInt, 4> AxisFontNo{};
  std::array<SmallInt, 4> AxisSizeNo{};
  SmallInt BorderColorNo = 0;
  bool BorderPenThick = false;
  SmallInt TickWidth = 0;
  SmallInt MajorTickSize = 0;
  SmallInt MinorTickSize = 0;
  SmallInt GridLineNo = 0;
  SmallInt GridLineColorNo = 0;
  SmallInt ToolBar_Left = 0;
  SmallInt ToolBar_Top = 0;
  UnitSet UnitSettings = 0;
  bool ShowDescriptionHint = false;
  bool PrintDescription = false;
  bool UnUsed = false;
  // Head of the curve chain; the plot's record and the working copy refer
  // to the same chain, and the undo copy of the settings keeps a stale one.
  PlotInfoRec* FirstPlotInfo = nullptr;
  bool FirstPlotInfoStored = false;  // as PlotInfoRec::nextStored
  bool BandedLegend = false;
  bool ShowToolBar = false;
  bool PrintSelected = false;
  bool HoldPrintSelected = false;
  std::string Description;
  std::int32_t ID = 0;
  std::array<std::uint8_t, 12> ExtraB{};
  std::array<bool, 4> ReverseScale{};
  std::uint8_t Animate = 0;
  SmallInt PlotWindowHeight = 0;
  SmallInt PlotWindowWidth = 0;
  std::array<SmallInt, 4> ShiftAxis{};
  std::array<std::int32_t, 8> ExtraInt{};
  std::array<SmallInt, 4> ScaleAxisBy{};
  std::array<SmallInt, 4> Angle{};
  SmallInt AnimateInterval = 0;
  SmallInt AnimatePanelLeft = 0;
  SmallInt AnimatePanelTop = 0;
  TColor TabColor = 0;
  std::array<SmallInt, 12> MinMaxVarNo{};
};

// One text item.  Its font is selected by number whenever it is drawn.
struct PlotTextRec {
  std::string theText80;  // a stored piece of theText (the writer's scratch)
  SmallRect theRect;
  SmallRect myCopyRect;
  SmallInt LegendPlotNo = 0;
  SmallInt ColorNo = 0;
  SmallInt SizeNo = 0;
  SmallInt FontNo = 0;
  float MarkIt = 0;
  SmallInt StyleNo = 0;
  bool Opaque = false;
  bool Box = false;
  OrientationType Orientation = OrientationType::Horizontal;
  SmallInt Angle = 0;
  bool Selected = false;
  bool AlignB = false;
  bool isAppend = false;
  bool isPolarLabel = false;
  bool PolarMoved = false;
  std::array<std::uint8_t, 3> ExtraBPT{};
  bool ShowVarName = true;
  bool ShowVarUnits = true;
  bool AutoVarUpdate = false;
  SmallInt VarNo = 0;
  SmallInt IsAxisTitle = 0;
  SmallInt HoldWidth = 0;
  SmallInt AnimateOrder = 0;
  SmallInt PointNo = 0;
  std::array<std::int32_t, 3> ExtraI{};
  SmallInt PointOffsetX = 0;
  SmallInt PointOffsetY = 0;
  std::string theText;
};

// One graphic object of a plot or of the Diagram window.
struct ObjectGroup;

struct PlotObjectRec {
  PlotObjecttype ObjectType = PlotObjecttype::PLine;
  SmallInt LineNo = 0;
  SmallInt oldColorNo = 0;
  SmallRect theRect;
  TColor LineColor = 0;
  TColor FillColor = 0;
  SmallInt LineColorVarNo = 0;
  SmallInt FillColorVarNo = 0;
  SmallInt Angle = 0;
  SmallInt AngleVarNo = 0;
  SmallInt NPts = 0;
  SmallInt SelectedPt = 0;
  HeldPoints Pts;  // a poly-line's own points
  SmallInt LineVarNo = 0;
  SmallInt TransparentVarNo = 0;
  std::array<SmallInt, 6> ExtraPORSI{};
  SmallInt DiagPlotWindowNo = 0;
  ArrowHeadType ArrowHead = ArrowHeadType::none;
  bool Selected = false;
  bool Locked = false;
  bool SingleArrow = false;
  SmallInt WindowNo = 0;
  SmallInt Curvature = 0;
  SmallInt AlignID = 0;
  SmallInt FillStyleVarNo = 0;
  SmallInt FillStyleNo = 0;
  SmallRect myCopyRect;
  bool NormalizeH = false;
  bool NormalizeV = false;
  bool isTransparent = false;
  bool AutoSizeRTF = false;
  bool AnimateSkip = false;
  SmallInt HideVarNo = 0;
  bool Hide = false;
  std::array<SmallInt, 5> VarNo{};
  SmallInt AnimateOrder = 0;
  bool IsZoomPlotObj = false;
  bool Smooth = false;
  float AspectRatio = 1.0f;
  std::int32_t aMetaSize = 0;
  std::optional<std::vector<std::uint8_t>> aMeta;  // a picture's metafile bytes
  HeldPoints CopyPts;                              // points kept while editing
  // A Diagram group's members (shared by copies: members are replaced, not
  // edited in place), and a rich-text item's text as rich-text bytes.
  std::shared_ptr<const ObjectGroup> Group;
  std::optional<std::vector<std::uint8_t>> RichText;

  // Documents hold objects by the thousand: their memory comes from a pool
  // (core/block_pool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* object) noexcept;
};

using TextItemList = std::vector<std::unique_ptr<PlotTextRec>>;
using ObjectItemList = std::vector<std::unique_ptr<PlotObjectRec>>;

// The members of a Diagram group: its objects, the last of them a
// TextSeparator when text items follow, then the grouped Diagram text items
// as the records that the Diagram windows section would hold (diagram/
// sits beside plot/, so plot/ keeps them as bytes).
struct ObjectGroup {
  ObjectItemList Objects;
  std::vector<std::vector<std::uint8_t>> TextRecords;
};

// Deep copies of a list's items.
TextItemList CopyTextItems(const TextItemList& items);
ObjectItemList CopyObjectItems(const ObjectItemList& items);

// One plot (one tab).  It owns its lists, its curve chain
// (PlotWInfo.FirstPlotInfo) and its undo copies (UndoPlotPtr).
struct MultiplePlotRec {
  SmallInt H0 = 0, HMax = 0, V0 = 0, VMax = 0;
  PlotWInfoRec PlotWInfo;
  PlotWInfoRec UndoPlotWInfo;
  std::int32_t PlotWindowNo = 0;
  PlotTextRec* SelectedText = nullptr;       // in PlotTextList
  PlotTextRec* FirstSelectedText = nullptr;  // in PlotTextList
  TextItemList PlotTextList;
  TextItemList UndoTextList;
  ObjectItemList PlotObjectList;
  ObjectItemList UndoObjectList;
  std::int32_t oldRight = 0, oldBottom = 0;
  std::int32_t FirstSelected = -1;
  PSelectType FirstSelectedType = PSelectType::pNone;
  std::int32_t unUsed = 0;
  std::string UserCaption;
  UndoTypeInd UndoType = 0;
  PlotInfoRec* UndoPlotPtr = nullptr;
  bool PrintSelected = false;
  bool HoldPrintSelected = false;
  std::int32_t SelectedTextNo = -1;
  std::int32_t mx = 0, my = 0;
  std::string ExtraS;
  std::array<SmallInt, 12> MinMaxVarNo{};

  MultiplePlotRec() = default;
  MultiplePlotRec(const MultiplePlotRec&) = delete;
  MultiplePlotRec& operator=(const MultiplePlotRec&) = delete;
  ~MultiplePlotRec();
};

// Cuts text to the 80 bytes of a caption.
std::string CutCaption(const std::string& text);

}  // namespace zol
