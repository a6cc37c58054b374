/*
 * Turns the records of curves, plot windows, captions and graphic objects into bytes and back,
 * along with the point and value arrays stored apart from them. Nothing in the bytes names a
 * field, so each writer and its reader must go through the same fields in the same order and
 * widths. A pointer is stored only as a mark of being set; reading the mark makes an array that
 * ReadPtArray, PointsFromBytes or ReadValueArray can fill later. Readers go through the whole
 * record before they answer false for missing bytes or a bad value, so a refused record has
 * already been changed.
 */
#include "plot/plot_record_codecs.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/six_byte_real.h"

namespace zol {

namespace {

// Writer and reader of a string must pass the same capacity; these constants hold both sides to
// one value.
constexpr int NameCapacity = 30;  // VariableString and UnitString
constexpr int CaptionPieceCapacity = 80;
constexpr int ShortStringCapacity = 255;

// The fields of a record whose bytes are all at hand, read in order with
// no check a field: a document holds thousands of records of dozens of
// fields each.  It reads as ByteReader does.
class RecordCursor {
 public:
  // The cursor neither owns the bytes nor knows where they end. Its user must first make sure that
  // the whole record is there, as ReadPlotObjectRec does.
  explicit RecordCursor(const std::uint8_t* bytes) : at_(bytes) {}
  std::uint8_t GetByte() { return *at_++; }
  std::int16_t GetInt16() {
    // The low byte comes first: 2C 01 gives 0x012C, which is 300, and FF FF gives 65535, which the
    // cast turns into -1.
    const auto value = static_cast<std::int16_t>(at_[0] | (at_[1] << 8));
    at_ += 2;
    return value;
  }
  std::uint32_t GetUInt32() {
    // Each byte is widened to 32 unsigned bits before its shift, as a plain int shifted by 24
    // could run into the sign bit. The bytes 78 56 34 12 give 0x12345678.
    const std::uint32_t value =
        static_cast<std::uint32_t>(at_[0]) | (static_cast<std::uint32_t>(at_[1]) << 8) |
        (static_cast<std::uint32_t>(at_[2]) << 16) | (static_cast<std::uint32_t>(at_[3]) << 24);
    at_ += 4;
    return value;
  }
  std::int32_t GetInt32() { return static_cast<std::int32_t>(GetUInt32()); }

 private:
  const std::uint8_t* at_;
};

// A pointer takes four bytes, of which only set or not set has a meaning. The writer puts 1 or 0,
// but the reader takes any non-zero value as set, so a pointer cannot mark a record as damaged.
void PutPointer(ByteWriter& out, bool set) { out.PutUInt32(set ? 1 : 0); }
template <class Reader>
inline bool GetPointer(Reader& in) {
  return in.GetUInt32() != 0;
}

// The float travels as its bit pattern, without rounding: 1.0 goes out as 0x3F800000 and comes
// back as 1.0.
void PutSingle(ByteWriter& out, float value) { out.PutUInt32(std::bit_cast<std::uint32_t>(value)); }
template <class Reader>
inline float GetSingle(Reader& in) {
  return std::bit_cast<float>(in.GetUInt32());
}

// Eight bytes, in the order that GetSmallRect repeats.
void PutSmallRect(ByteWriter& out, const SmallRect& rect) {
  out.PutInt16(rect.Left);
  out.PutInt16(rect.Top);
  out.PutInt16(rect.Right);
  out.PutInt16(rect.Bottom);
}
template <class Reader>
inline SmallRect GetSmallRect(Reader& in) {
  SmallRect rect;
  rect.Left = in.GetInt16();
  rect.Top = in.GetInt16();
  rect.Right = in.GetInt16();
  rect.Bottom = in.GetInt16();
  return rect;
}

// A boolean byte is 0 or 1, an enumeration's byte one of its values; any
// other byte marks the record as damaged (bad).  The readers of single
// fields are inline: a record holds dozens of them.
template <class Reader>
inline bool GetFlag(Reader& in, bool& bad) {
  const std::uint8_t byte = in.GetByte();
  // The mark is only set here, not cleared, so one variable gathers the verdict on a whole record.
  // A byte of 7 still reads as true and reading goes on, which keeps the later fields in place.
  if (byte > 1) bad = true;
  return byte != 0;
}
// The caller passes the enumeration's highest value as last; a value added after it would be
// refused until that argument changes. An out-of-range byte is still cast and returned, so the
// result counts only if bad stays clear.
template <class Enum, class Reader>
inline Enum GetEnum(Reader& in, Enum last, bool& bad) {
  const std::uint8_t byte = in.GetByte();
  if (byte > static_cast<std::uint8_t>(last)) bad = true;
  return static_cast<Enum>(byte);
}
// Entries before first are not in the bytes and keep the value they had.
template <std::size_t N>
void GetFlags(ByteReader& in, std::array<bool, N>& values, std::size_t first, bool& bad) {
  for (std::size_t i = first; i < N; ++i) values[i] = GetFlag(in, bad);
}

// One value of each kind that the records' arrays hold.
void PutOne(ByteWriter& out, SmallInt value) { out.PutInt16(value); }
// The element type picks the overload and with it the stored width, so changing an array's element
// type changes the layout of every record that holds it.
void PutOne(ByteWriter& out, std::int32_t value) { out.PutInt32(value); }
void PutOne(ByteWriter& out, std::uint8_t value) { out.PutByte(value); }
void PutOne(ByteWriter& out, bool value) { out.PutBool(value); }
void PutOne(ByteWriter& out, Extended value) { out.PutExtended(value); }
// A template because ReadPlotObjectRec reads its small integer arrays through RecordCursor; the
// overloads below serve ByteReader alone.
template <class Reader>
void GetOne(Reader& in, SmallInt& value) {
  value = in.GetInt16();
}
// There is no overload for bool: arrays of flags have to go through GetFlags, which checks their
// bytes.
void GetOne(ByteReader& in, std::int32_t& value) { value = in.GetInt32(); }
void GetOne(ByteReader& in, std::uint8_t& value) { value = in.GetByte(); }
void GetOne(ByteReader& in, Extended& value) { value = in.GetExtended(); }

// The entries of an array from `first` on, in order (first 1 for the arrays
// numbered from 1).
template <class T, std::size_t N>
void PutArray(ByteWriter& out, const std::array<T, N>& values, std::size_t first = 0) {
  // With first 1 an array of four entries stores three, at 1, 2 and 3; entry 0 is neither written
  // nor changed by GetArray.
  for (std::size_t i = first; i < N; ++i) PutOne(out, values[i]);
}
template <class T, std::size_t N, class Reader>
void GetArray(Reader& in, std::array<T, N>& values, std::size_t first = 0) {
  for (std::size_t i = first; i < N; ++i) GetOne(in, values[i]);
}
// Only the marks of entries 1 and 2 go into the record; the values themselves go through
// WriteValueArray.
void PutArrayPointers(ByteWriter& out, const std::array<ValueArray, 3>& arrays) {
  PutPointer(out, arrays[1].has_value());
  PutPointer(out, arrays[2].has_value());
}
// A set pointer stands for an array that the reader of the values fills.
void GetArrayPointers(ByteReader& in, std::array<ValueArray, 3>& arrays) {
  for (int i = 1; i <= 2; ++i) {
    if (GetPointer(in)) {
      arrays[i].emplace();
    } else {
      // An array left from earlier use of the record is dropped, or it would pass for one that the
      // bytes announce.
      arrays[i].reset();
    }
  }
}
void PutNames(ByteWriter& out, const std::array<std::string, 3>& names) {
  out.PutShortString(names[1], NameCapacity);
  out.PutShortString(names[2], NameCapacity);
}
void GetNames(ByteReader& in, std::array<std::string, 3>& names) {
  names[1] = in.GetShortString(NameCapacity);
  names[2] = in.GetShortString(NameCapacity);
}

}  // namespace

// The curve's points and uncertainties are not part of these bytes: XYData, Uncertainty and
// MUncertainty leave only their marks. A field added, moved or widened here needs the same change
// in ReadPlotInfoRec.
void WritePlotInfoRec(ByteWriter& out, const PlotInfoRec& c) {
  out.PutInt16(c.NPts);
  PutArrayPointers(out, c.XYData);
  out.PutByte(static_cast<std::uint8_t>(c.PlotType));
  out.PutByte(c.DoSpline);
  PutArray(out, c.LogLinear, 1);
  PutArray(out, c.GridLines, 1);
  PutArray(out, c.MinV, 1);
  PutArray(out, c.MaxV, 1);
  out.PutInt16(c.FirstRun);
  out.PutInt16(c.LastRun);
  PutArray(out, c.AxisVar, 1);
  PutArray(out, c.MajorTicks, 1);
  PutNames(out, c.AxisName);
  // A six-byte real holds fewer digits than Extended, so ConstValue may come back slightly
  // rounded.
  for (std::uint8_t byte : ExtendedToSixByteReal(c.ConstValue)) out.PutByte(byte);
  out.PutByte(c.CanSmooth);
  PutArray(out, c.Ticksat239, 1);
  PutArray(out, c.DoUncertainty, 1);
  PutArrayPointers(out, c.Uncertainty);
  out.PutInt16(c.TableNo);
  out.PutInt16(c.YScale);
  out.PutInt16(c.PlotNo);
  PutArray(out, c.PlotDigits, 1);
  PutArray(out, c.Style, 1);
  PutArray(out, c.MinorTicks, 1);
  out.PutInt16(c.SymbolSize);
  out.PutInt16(c.SymbolShowEvery);
  out.PutInt16(c.LineNo);
  out.PutInt16(c.SymbolNo);
  out.PutInt16(c.ColorNo);
  out.PutBool(c.HotWire);
  PutArray(out, c.ZeroLine, 1);
  // Either a linked record or the mark kept from reading counts, so a record that was read but not
  // yet linked to its successor is written with the same mark.
  PutPointer(out, c.next != nullptr || c.nextStored);
  out.PutInt32(c.PlotTableID);
  out.PutBool(c.PlotAllRowsinTable);
  out.PutBool(c.IdenticalUpperandLowerUncertainty);
  PutArray(out, c.ExtraB, 1);
  // Stored the other way round: the mark is set when there is a table, so NoTable true writes 0,
  // and the reader turns it back.
  PutPointer(out, !c.NoTable);
  out.PutInt16(c.XScale);
  out.PutInt16(c.ContourVarNo);
  PutArray(out, c.Interval, 1);
  out.PutInt16(c.ContourColorVarNo);
  out.PutInt16(c.AnimateOrder);
  PutArray(out, c.ErrorBarButtonNo, 1);
  PutArrayPointers(out, c.MUncertainty);
  PutArray(out, c.ErrorBarTableNo, 1);
  PutArray(out, c.ErrorBarColumnNo, 1);
  out.PutShortString(c.ContourVarAxisName, NameCapacity);
  out.PutShortString(c.ContourColorVarName, NameCapacity);
  PutArray(out, c.UncertValueConst, 1);
  PutArray(out, c.ErrorBarTableIDNo, 1);
  PutNames(out, c.AxisUnits);
  PutArray(out, c.XtraString);
}

// Bytes that run out are not noticed field by field; Failed tells of them once at the end. Plain
// byte fields such as DoSpline and CanSmooth are taken as they come, while flags and the plot type
// are checked.
bool ReadPlotInfoRec(ByteReader& in, PlotInfoRec& c) {
  bool bad = false;
  c.NPts = in.GetInt16();
  GetArrayPointers(in, c.XYData);
  c.PlotType = GetEnum(in, PlotTypeInd::PolarPlot, bad);
  c.DoSpline = in.GetByte();
  GetArray(in, c.LogLinear, 1);
  GetFlags(in, c.GridLines, 1, bad);
  GetArray(in, c.MinV, 1);
  GetArray(in, c.MaxV, 1);
  c.FirstRun = in.GetInt16();
  c.LastRun = in.GetInt16();
  GetArray(in, c.AxisVar, 1);
  GetArray(in, c.MajorTicks, 1);
  GetNames(in, c.AxisName);
  SixByteReal constValue{};
  for (std::uint8_t& byte : constValue) byte = in.GetByte();
  c.ConstValue = SixByteRealToExtended(constValue);
  c.CanSmooth = in.GetByte();
  GetArray(in, c.Ticksat239, 1);
  GetFlags(in, c.DoUncertainty, 1, bad);
  GetArrayPointers(in, c.Uncertainty);
  c.TableNo = in.GetInt16();
  c.YScale = in.GetInt16();
  c.PlotNo = in.GetInt16();
  GetArray(in, c.PlotDigits, 1);
  GetArray(in, c.Style, 1);
  GetArray(in, c.MinorTicks, 1);
  c.SymbolSize = in.GetInt16();
  c.SymbolShowEvery = in.GetInt16();
  c.LineNo = in.GetInt16();
  c.SymbolNo = in.GetInt16();
  c.ColorNo = in.GetInt16();
  c.HotWire = GetFlag(in, bad);
  GetArray(in, c.ZeroLine, 1);
  // The stored mark is no address, so next starts empty and nextStored tells the caller that a
  // successor was linked when the record was written.
  c.next = nullptr;
  c.nextStored = GetPointer(in);
  c.PlotTableID = in.GetInt32();
  c.PlotAllRowsinTable = GetFlag(in, bad);
  c.IdenticalUpperandLowerUncertainty = GetFlag(in, bad);
  GetArray(in, c.ExtraB, 1);
  c.NoTable = !GetPointer(in);
  c.XScale = in.GetInt16();
  c.ContourVarNo = in.GetInt16();
  GetArray(in, c.Interval, 1);
  c.ContourColorVarNo = in.GetInt16();
  c.AnimateOrder = in.GetInt16();
  GetArray(in, c.ErrorBarButtonNo, 1);
  GetArrayPointers(in, c.MUncertainty);
  GetArray(in, c.ErrorBarTableNo, 1);
  GetArray(in, c.ErrorBarColumnNo, 1);
  c.ContourVarAxisName = in.GetShortString(NameCapacity);
  c.ContourColorVarName = in.GetShortString(NameCapacity);
  GetArray(in, c.UncertValueConst, 1);
  GetArray(in, c.ErrorBarTableIDNo, 1);
  GetNames(in, c.AxisUnits);
  GetArray(in, c.XtraString);
  // Both ends of the range are allowed, so an empty curve with 0 points is accepted.
  return !in.Failed() && !bad && c.NPts >= 0 && c.NPts <= MaxCurvePoints;
}

// The two forms differ only in their tail: all fields up to TabColor are common to both.
void WritePlotWInfoRec(ByteWriter& out, const PlotWInfoRec& w, RecordForm form) {
  PutSmallRect(out, w.PlotClipRect);
  out.PutInt16(w.XDotsinInch);
  out.PutInt16(w.YDotsinInch);
  out.PutInt16(w.SubstanceNo);
  PutArray(out, w.AutoAxisScaling);
  out.PutInt16(w.PlotWindowBackgroundColor);
  PutArray(out, w.AxisColorNo);
  PutArray(out, w.AxisStyleNo);
  PutArray(out, w.AxisFontNo);
  PutArray(out, w.AxisSizeNo);
  out.PutInt16(w.BorderColorNo);
  out.PutBool(w.BorderPenThick);
  out.PutInt16(w.TickWidth);
  out.PutInt16(w.MajorTickSize);
  out.PutInt16(w.MinorTickSize);
  out.PutInt16(w.GridLineNo);
  out.PutInt16(w.GridLineColorNo);
  out.PutInt16(w.ToolBar_Left);
  out.PutInt16(w.ToolBar_Top);
  out.PutByte(w.UnitSettings);
  out.PutBool(w.ShowDescriptionHint);
  out.PutBool(w.PrintDescription);
  out.PutBool(w.UnUsed);
  // As with next in a curve's record, a mark that was read is kept until the first curve is
  // linked.
  PutPointer(out, w.FirstPlotInfo != nullptr || w.FirstPlotInfoStored);
  out.PutBool(w.BandedLegend);
  out.PutBool(w.ShowToolBar);
  out.PutBool(w.PrintSelected);
  out.PutBool(w.HoldPrintSelected);
  out.PutShortString(w.Description, ShortStringCapacity);
  out.PutInt32(w.ID);
  PutArray(out, w.ExtraB, 1);
  PutArray(out, w.ReverseScale);
  out.PutByte(w.Animate);
  out.PutInt16(w.PlotWindowHeight);
  out.PutInt16(w.PlotWindowWidth);
  PutArray(out, w.ShiftAxis);
  PutArray(out, w.ExtraInt, 1);
  PutArray(out, w.ScaleAxisBy);
  PutArray(out, w.Angle);
  out.PutInt16(w.AnimateInterval);
  out.PutInt16(w.AnimatePanelLeft);
  out.PutInt16(w.AnimatePanelTop);
  out.PutUInt32(w.TabColor);
  // This has to stay the last field, so that the shorter form remains the beginning of the whole
  // one.
  if (form == RecordForm::Whole) PutArray(out, w.MinMaxVarNo);
}

bool ReadPlotWInfoRec(ByteReader& in, PlotWInfoRec& w, RecordForm form) {
  bool bad = false;
  w.PlotClipRect = GetSmallRect(in);
  w.XDotsinInch = in.GetInt16();
  w.YDotsinInch = in.GetInt16();
  w.SubstanceNo = in.GetInt16();
  // Numbered from 0, unlike the flags of a curve's record, so every entry is stored.
  GetFlags(in, w.AutoAxisScaling, 0, bad);
  w.PlotWindowBackgroundColor = in.GetInt16();
  GetArray(in, w.AxisColorNo);
  GetArray(in, w.AxisStyleNo);
  GetArray(in, w.AxisFontNo);
  GetArray(in, w.AxisSizeNo);
  w.BorderColorNo = in.GetInt16();
  w.BorderPenThick = GetFlag(in, bad);
  w.TickWidth = in.GetInt16();
  w.MajorTickSize = in.GetInt16();
  w.MinorTickSize = in.GetInt16();
  w.GridLineNo = in.GetInt16();
  w.GridLineColorNo = in.GetInt16();
  w.ToolBar_Left = in.GetInt16();
  w.ToolBar_Top = in.GetInt16();
  w.UnitSettings = in.GetByte();
  w.ShowDescriptionHint = GetFlag(in, bad);
  w.PrintDescription = GetFlag(in, bad);
  w.UnUsed = in.GetByte() != 0;  // spare: any byte, not checked
  // The caller has to link the curves; until then FirstPlotInfoStored alone says that there were
  // some.
  w.FirstPlotInfo = nullptr;
  w.FirstPlotInfoStored = GetPointer(in);
  w.BandedLegend = GetFlag(in, bad);
  w.ShowToolBar = GetFlag(in, bad);
  w.PrintSelected = GetFlag(in, bad);
  w.HoldPrintSelected = GetFlag(in, bad);
  w.Description = in.GetShortString(ShortStringCapacity);
  w.ID = in.GetInt32();
  GetArray(in, w.ExtraB, 1);
  GetFlags(in, w.ReverseScale, 0, bad);
  w.Animate = in.GetByte();
  w.PlotWindowHeight = in.GetInt16();
  w.PlotWindowWidth = in.GetInt16();
  GetArray(in, w.ShiftAxis);
  GetArray(in, w.ExtraInt, 1);
  GetArray(in, w.ScaleAxisBy);
  GetArray(in, w.Angle);
  w.AnimateInterval = in.GetInt16();
  w.AnimatePanelLeft = in.GetInt16();
  w.AnimatePanelTop = in.GetInt16();
  w.TabColor = in.GetUInt32();
  // In the shorter form MinMaxVarNo is not touched and keeps what w held before the call.
  if (form == RecordForm::Whole) GetArray(in, w.MinMaxVarNo);
  return !in.Failed() && !bad;
}

void WritePlotTextRec(ByteWriter& out, const PlotTextRec& t, RecordForm form) {
  // The caption appears twice in the whole form: theText80 here, with room for 80 characters, and
  // theText with room for 255 at the very end. The shorter form has only this one.
  out.PutShortString(t.theText80, CaptionPieceCapacity);
  PutSmallRect(out, t.theRect);
  // Written as not set whatever the caption holds; the four bytes keep the fields behind it in
  // place.
  PutPointer(out, false);  // HF
  PutSmallRect(out, t.myCopyRect);
  out.PutInt16(t.LegendPlotNo);
  out.PutInt16(t.ColorNo);
  out.PutInt16(t.SizeNo);
  out.PutInt16(t.FontNo);
  PutSingle(out, t.MarkIt);
  out.PutInt16(t.StyleNo);
  out.PutBool(t.Opaque);
  out.PutBool(t.Box);
  out.PutByte(static_cast<std::uint8_t>(t.Orientation));
  out.PutInt16(t.Angle);
  out.PutBool(t.Selected);
  out.PutBool(t.AlignB);
  out.PutBool(t.isAppend);
  out.PutBool(t.isPolarLabel);
  out.PutBool(t.PolarMoved);
  PutArray(out, t.ExtraBPT, 1);
  out.PutBool(t.ShowVarName);
  out.PutBool(t.ShowVarUnits);
  out.PutBool(t.AutoVarUpdate);
  out.PutInt16(t.VarNo);
  out.PutInt16(t.IsAxisTitle);
  out.PutInt16(t.HoldWidth);
  out.PutInt16(t.AnimateOrder);
  out.PutInt16(t.PointNo);
  PutArray(out, t.ExtraI, 1);
  out.PutInt16(t.PointOffsetX);
  out.PutInt16(t.PointOffsetY);
  if (form == RecordForm::Whole) out.PutShortString(t.theText, ShortStringCapacity);
}

bool ReadPlotTextRec(ByteReader& in, PlotTextRec& t, RecordForm form) {
  bool bad = false;
  t.theText80 = in.GetShortString(CaptionPieceCapacity);
  t.theRect = GetSmallRect(in);
  // The value is dropped, but its bytes must be taken, or every later field would be read four
  // bytes too early.
  GetPointer(in);  // HF: a handle of another run
  t.myCopyRect = GetSmallRect(in);
  t.LegendPlotNo = in.GetInt16();
  t.ColorNo = in.GetInt16();
  t.SizeNo = in.GetInt16();
  t.FontNo = in.GetInt16();
  t.MarkIt = GetSingle(in);
  t.StyleNo = in.GetInt16();
  t.Opaque = GetFlag(in, bad);
  t.Box = GetFlag(in, bad);
  t.Orientation = GetEnum(in, OrientationType::Inclined, bad);
  t.Angle = in.GetInt16();
  t.Selected = GetFlag(in, bad);
  t.AlignB = GetFlag(in, bad);
  t.isAppend = GetFlag(in, bad);
  t.isPolarLabel = GetFlag(in, bad);
  t.PolarMoved = GetFlag(in, bad);
  GetArray(in, t.ExtraBPT, 1);
  t.ShowVarName = GetFlag(in, bad);
  t.ShowVarUnits = GetFlag(in, bad);
  t.AutoVarUpdate = GetFlag(in, bad);
  t.VarNo = in.GetInt16();
  t.IsAxisTitle = in.GetInt16();
  t.HoldWidth = in.GetInt16();
  t.AnimateOrder = in.GetInt16();
  t.PointNo = in.GetInt16();
  GetArray(in, t.ExtraI, 1);
  t.PointOffsetX = in.GetInt16();
  t.PointOffsetY = in.GetInt16();
  // Without the whole form theText stays as it was, so a caller who reuses a record must clear or
  // fill it.
  if (form == RecordForm::Whole) t.theText = in.GetShortString(ShortStringCapacity);
  return !in.Failed() && !bad;
}

// The fields must add up to PlotObjectStoredSize, or to PlotObjectRecSize with the last mark,
// because the reader skips by these sizes and does not count what it has read. The points and the
// picture's bytes are not included; Pts, aMeta and CopyPts leave only marks.
void WritePlotObjectRec(ByteWriter& out, const PlotObjectRec& o, RecordForm form) {
  out.PutByte(static_cast<std::uint8_t>(o.ObjectType));
  out.PutInt16(o.LineNo);
  out.PutInt16(o.oldColorNo);
  PutSmallRect(out, o.theRect);
  out.PutUInt32(o.LineColor);
  out.PutUInt32(o.FillColor);
  out.PutInt16(o.LineColorVarNo);
  out.PutInt16(o.FillColorVarNo);
  out.PutInt16(o.Angle);
  out.PutInt16(o.AngleVarNo);
  out.PutInt16(o.NPts);
  out.PutInt16(o.SelectedPt);
  PutPointer(out, o.Pts.has_value());
  out.PutInt16(o.LineVarNo);
  out.PutInt16(o.TransparentVarNo);
  PutArray(out, o.ExtraPORSI, 1);
  out.PutInt16(o.DiagPlotWindowNo);
  out.PutByte(static_cast<std::uint8_t>(o.ArrowHead));
  out.PutBool(o.Selected);
  out.PutBool(o.Locked);
  out.PutBool(o.SingleArrow);
  out.PutInt16(o.WindowNo);
  out.PutInt16(o.Curvature);
  out.PutInt16(o.AlignID);
  out.PutInt16(o.FillStyleVarNo);
  out.PutInt16(o.FillStyleNo);
  PutSmallRect(out, o.myCopyRect);
  out.PutBool(o.NormalizeH);
  out.PutBool(o.NormalizeV);
  out.PutBool(o.isTransparent);
  out.PutBool(o.AutoSizeRTF);
  out.PutBool(o.AnimateSkip);
  out.PutInt16(o.HideVarNo);
  out.PutBool(o.Hide);
  PutArray(out, o.VarNo, 1);
  out.PutInt16(o.AnimateOrder);
  out.PutBool(o.IsZoomPlotObj);
  out.PutBool(o.Smooth);
  PutSingle(out, o.AspectRatio);
  PutPointer(out, false);  // aRichEd
  PutPointer(out, false);  // GroupList
  // Written as the field stands, not counted from aMeta, so whoever changes the picture's bytes
  // has to keep it in step.
  out.PutInt32(o.aMetaSize);
  PutPointer(out, o.aMeta.has_value());
  if (form == RecordForm::Whole) PutPointer(out, o.CopyPts.has_value());
}

bool ReadPlotObjectRec(ByteReader& in, PlotObjectRec& o, RecordForm form) {
  // The fields are read where the reader's bytes lie when the record is
  // there whole; a short one reads as zeros and fails the reader, as its
  // reads one by one would.
  static constexpr std::array<std::uint8_t, PlotObjectRecSize> ShortRecord{};
  // The size must be known before the first field is read, as the cursor itself checks nothing.
  const std::size_t size = form == RecordForm::Whole ? PlotObjectRecSize : PlotObjectStoredSize;
  const bool whole = !in.Failed() && in.Remaining() >= size;
  // The zeros have the length of the longer form, so the cursor stays within them whichever form
  // is asked for.
  RecordCursor fields(whole ? in.Data() + in.Position() : ShortRecord.data());
  // Moves the reader past the record in one step, which does not disturb the cursor with its own
  // pointer. When bytes are missing this is what makes the reader fail, and the last line relies
  // on that.
  in.Skip(size);
  bool bad = false;
  o.ObjectType = GetEnum(fields, PlotObjecttype::PPolyBox, bad);
  o.LineNo = fields.GetInt16();
  o.oldColorNo = fields.GetInt16();
  o.theRect = GetSmallRect(fields);
  o.LineColor = fields.GetUInt32();
  o.FillColor = fields.GetUInt32();
  o.LineColorVarNo = fields.GetInt16();
  o.FillColorVarNo = fields.GetInt16();
  o.Angle = fields.GetInt16();
  o.AngleVarNo = fields.GetInt16();
  o.NPts = fields.GetInt16();
  o.SelectedPt = fields.GetInt16();
  // A set pointer stands for points that the reader of the points fills.
  if (GetPointer(fields)) {
    o.Pts.emplace();
  } else {
    o.Pts.reset();
  }
  o.LineVarNo = fields.GetInt16();
  o.TransparentVarNo = fields.GetInt16();
  GetArray(fields, o.ExtraPORSI, 1);
  o.DiagPlotWindowNo = fields.GetInt16();
  o.ArrowHead = GetEnum(fields, ArrowHeadType::Stick, bad);
  o.Selected = GetFlag(fields, bad);
  o.Locked = GetFlag(fields, bad);
  o.SingleArrow = GetFlag(fields, bad);
  o.WindowNo = fields.GetInt16();
  o.Curvature = fields.GetInt16();
  o.AlignID = fields.GetInt16();
  o.FillStyleVarNo = fields.GetInt16();
  o.FillStyleNo = fields.GetInt16();
  o.myCopyRect = GetSmallRect(fields);
  o.NormalizeH = GetFlag(fields, bad);
  o.NormalizeV = GetFlag(fields, bad);
  o.isTransparent = GetFlag(fields, bad);
  o.AutoSizeRTF = GetFlag(fields, bad);
  o.AnimateSkip = GetFlag(fields, bad);
  o.HideVarNo = fields.GetInt16();
  o.Hide = GetFlag(fields, bad);
  GetArray(fields, o.VarNo, 1);
  o.AnimateOrder = fields.GetInt16();
  o.IsZoomPlotObj = GetFlag(fields, bad);
  o.Smooth = GetFlag(fields, bad);
  o.AspectRatio = GetSingle(fields);
  // These two marks are read only to move the cursor on to aMetaSize.
  GetPointer(fields);  // aRichEd
  GetPointer(fields);  // GroupList
  o.aMetaSize = fields.GetInt32();
  if (GetPointer(fields)) {
    // Makes an empty holder only; the picture's bytes are not part of the record.
    o.aMeta.emplace();
  } else {
    o.aMeta.reset();
  }
  // In the stored form CopyPts is left as it was, since its four bytes are not there.
  if (form == RecordForm::Whole) {
    if (GetPointer(fields)) {
      o.CopyPts.emplace();
    } else {
      o.CopyPts.reset();
    }
  }
  // A short record read as zeros has no bad byte and an allowed count of 0, so only Failed refuses
  // it.
  return !in.Failed() && !bad && o.NPts >= 0 && o.NPts <= MaxPolyPoints;
}

// The points lie in memory as they do in bytes (X and Y as 32-bit
// little-endian integers, no padding), so they go as one block.
static_assert(std::endian::native == std::endian::little);
// A change to PlotPoint or to the array's length stops the build here instead of shifting the
// points in stored documents.
static_assert(sizeof(PlotPoint) == 8 && sizeof(PtArrayType) == PtArrayTypeSize);

// The full array goes out whatever the object's NPts is, so the block has one fixed size and needs
// no count.
void WritePtArray(ByteWriter& out, const PtArrayType& points) {
  out.PutBytes(points.data(), PtArrayTypeSize);
}

bool ReadPtArray(ByteReader& in, PtArrayType& points) {
  in.GetBytes(points.data(), PtArrayTypeSize);
  return !in.Failed();
}

// Takes a block that may be shorter than the array: 16 bytes give two points, and the rest become
// (0, 0). The count must not exceed PtArrayTypeSize, as nothing here cuts it down.
void PointsFromBytes(HeldPoints& points, const std::uint8_t* bytes, std::size_t count) {
  // The new array's contents are not set at first, so the copy and the fill together have to cover
  // every byte of it.
  auto* to = reinterpret_cast<std::uint8_t*>(points.emplace_for_overwrite().data());
  std::copy(bytes, bytes + count, to);
  std::fill(to + count, to + PtArrayTypeSize, 0);
}

// The number of values is not written, so the reader has to get it from elsewhere and pass it as
// count.
void WriteValueArray(ByteWriter& out, const CurveValues& values) {
  out.PutExtendedArray(values.data(), values.size());
}

bool ReadValueArray(ByteReader& in, CurveValues& values, int count) {
  // A negative count is raised to 0 before the cast, as -1 would turn into the largest
  // std::size_t.
  in.GetExtendedArray(values, static_cast<std::size_t>(std::max(count, 0)));
  return !in.Failed();
}

}  // namespace zol
