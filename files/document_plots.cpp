/*
 * Saves the plots of a model document and reads them back, including the layouts of earlier
 * versions. A plot is stored as its curve records with their values, then texts, objects and
 * settings, and the reader must take them in that same order because nothing in between marks
 * where a part starts. Reading lays the stored bytes over a full-size buffer, decodes it and then
 * sets the fields that the document's version lacks. A failure inside a plot is thrown up to
 * ReadDocumentPlots, which drops that plot, keeps the earlier ones and ends the section.
 */
#include "files/document_plots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/palette.h"
#include "core/six_byte_real.h"
#include "core/substance_table.h"
#include "core/warning_list.h"
#include "files/document_save_limits.h"
#include "files/polyline_warning.h"
#include "plot/curve_names.h"
#include "plot/plot_list.h"
#include "plot/plot_record_codecs.h"
#include "plot/plot_view_link.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// Record sizes of the older layouts.
constexpr int OldCurveRecordSize = 180;
constexpr int OldestCurveRecordSize = 509;
constexpr int OldTextRecordSize = 122;
constexpr int OldObjectRecordSize = 67;
constexpr int OldSettingsSize = 79;
constexpr int SixByteValueSize = 6;
// In the six-byte layout a block of values is followed by four more bytes per value, which Values
// passes over.
constexpr int SkippedBytesPerSixByteValue = 4;

constexpr int TextPieceLength = 80;
constexpr int TextCapacity = 255;
constexpr int MaxTextPieces = 4;  // 255 characters need four pieces of 80
// A LegendPlotNo of -99 tells Texts that a text record carries the tab's caption and axis-limit
// variables instead of a text.
constexpr SmallInt CaptionMark = -99;
// Found in ErrorBarButtonNo of an axis, it makes both PutPlot and Curve drop that axis's
// Uncertainty array.
constexpr SmallInt ErrorBarsOff = -9999;
constexpr SmallInt UnmeasuredEdge = 999;  // a text's size still to be measured
constexpr int ParametricTable = ParametricKind, LookupTable = LookupKind, ArraysTable = ArraysKind,
              IntegralTable = IntegralKind;

// Version gates of the layout.
constexpr double PlotCountVersion = 3.9;
constexpr double TextRecordsVersion = 3.0;
constexpr double ExtendedValuesVersion = 3.91;
constexpr double SizeFieldsVersion = 5.5;
constexpr double PlotObjectsVersion = 4.016;
constexpr double LowerUncertaintyVersion = 6.572;

// -999.9 as the six-byte real that documents before 4.04 leave out.
constexpr SixByteReal UnsetConstValue = {0x8A, 0x9A, 0x99, 0x99, 0xF9, 0xF9};

constexpr std::uint8_t MetaObjectType = static_cast<std::uint8_t>(PlotObjecttype::PMeta);

// --- writing

// The Integral window's tab count, or -1 without a tab control.
int IntegralTabCount() {
  const TableForm* window = TableWindows[IntegralKind];
  if (!window || window->Tabs.empty()) return -1;
  return static_cast<int>(window->Tabs.size());
}

// The curve's table as its tab position among the tables of its kind.
void SetPlotTableID(PlotInfoRec& c) {
  if (c.TableNo >= ParametricTable && c.TableNo <= ArraysTable) {
    const auto count = static_cast<std::int32_t>(TableLists[c.TableNo].size());
    // Positions count from 1. One outside the list is stored as 0 with NoTable set, so the file
    // does not name a table that is absent.
    if (c.NoTable || c.PlotTableID < 1 || c.PlotTableID > count) {
      c.PlotTableID = 0;
      c.NoTable = true;
    }
  } else if (c.TableNo == IntegralTable) {
    // Without a tab control the count is -1, so every position fails this test and 0 is stored.
    if (c.PlotTableID < 0 || c.PlotTableID > IntegralTabCount()) c.PlotTableID = 0;
  } else {
    c.PlotTableID = 0;
  }
}

// Index 1 is X and 2 is Y; index 0 is not used. An array that is set but still empty counts as
// well: while reading, that is how a curve record announces values that follow it.
bool HasValues(const std::array<ValueArray, 3>& arrays) {
  return arrays[1].has_value() || arrays[2].has_value();
}

// The curve record in its canonical form: the chain pointer by the chain
// alone and no extra string.
void PutCurveRecord(ByteWriter& out, PlotInfoRec& c) {
  const Held<std::array<std::uint8_t, 84>> noExtraString(c.XtraString, {});
  const Held<bool> chainOnly(c.nextStored, false);
  WritePlotInfoRec(out, c);
}

// NPts values of an array in one block; zeros for a missing array or entry.
void PutValues(ByteWriter& out, const ValueArray& values, int count) {
  const auto wanted = static_cast<std::size_t>(count);
  // The block's length follows NPts and not the array, because the reader works it out from NPts
  // alone. With 10 points and an array of 7, seven values go out and then zeros for three.
  const std::size_t present = values ? std::min(values->size(), wanted) : 0;
  if (present > 0) out.PutExtendedArray(values->data(), present);
  out.PutZeros((wanted - present) * ExtendedFileSize);
}

// An uncertainty record: a copy of the curve without line and symbol and
// with its number negated, then the X and the Y values.
void PutUncertaintyRecord(ByteWriter& out, PlotInfoRec& c, const std::array<ValueArray, 3>& values,
                          bool withSize) {
  if (withSize) out.PutInt32(PlotInfoRecSize);
  {
    const Held<SmallInt> noLine(c.LineNo, 0);
    const Held<SmallInt> noSymbol(c.SymbolNo, 0);
    const Held<SmallInt> negated(c.PlotNo, static_cast<SmallInt>(-c.PlotNo));
    PutCurveRecord(out, c);
  }
  PutValues(out, values[1], c.NPts);
  PutValues(out, values[2], c.NPts);
}

// Counts records rather than curves, since Plot reads until that many records are consumed: two
// curves, one of them with an Uncertainty array, give 3. The conditions here must stay the same as
// those in PutCurves, or the reader stops too early or runs into the texts.
int CurveRecordCount(const MultiplePlotRec& plot) {
  int count = 0;
  for (const PlotInfoRec* c = plot.PlotWInfo.FirstPlotInfo; c; c = c->next) {
    if (c->NPts < 1) continue;
    count += 1 + (HasValues(c->Uncertainty) ? 1 : 0) + (HasValues(c->MUncertainty) ? 1 : 0);
  }
  return count;
}

void PutCurves(ByteWriter& out, MultiplePlotRec& plot) {
  for (PlotInfoRec* c = plot.PlotWInfo.FirstPlotInfo; c; c = c->next) {
    if (c->NPts < 1) continue;
    // This corrects the curve in memory too, not just the bytes written.
    SetPlotTableID(*c);
    out.PutInt32(PlotInfoRecSize);
    PutCurveRecord(out, *c);
    PutValues(out, c->XYData[1], c->NPts);
    PutValues(out, c->XYData[2], c->NPts);
    // The Uncertainty record of a Parametric curve goes out without its size field, while other
    // curves have one. Curve makes the same distinction when reading, so the two must change
    // together. MUncertainty comes second and carries a size for every kind of table.
    if (HasValues(c->Uncertainty))
      PutUncertaintyRecord(out, *c, c->Uncertainty, c->TableNo != ParametricTable);
    if (HasValues(c->MUncertainty)) PutUncertaintyRecord(out, *c, c->MUncertainty, true);
  }
}

// Decides for both the count and the writing loop in PutTexts, so that the two agree. A text that
// is empty, or whose rectangle has no width or no height, does not reach the file.
bool TextIsStored(const PlotTextRec& t) {
  return !t.theText.empty() && t.theRect.Right != t.theRect.Left &&
         t.theRect.Bottom != t.theRect.Top;
}

// Rounds up to whole pieces: 200 characters give (200 + 79) / 80 = 3, and anything from 241
// characters on gives 4, because the length is capped at 255 first.
int TextPieces(const PlotTextRec& t) {
  const int length = std::min<int>(static_cast<int>(t.theText.size()), TextCapacity);
  return (length + TextPieceLength - 1) / TextPieceLength;
}

// The caption record: the tab's caption and the twelve variables of the
// axis limits, in fields of a text record.
PlotTextRec CaptionRecord(const MultiplePlotRec& plot) {
  const auto& v = plot.PlotWInfo.MinMaxVarNo;
  PlotTextRec r;
  // The twelve numbers have to sit in the fields from which Texts collects them again; a change of
  // order here needs the same change there.
  r.theText80 = CutCaption(plot.UserCaption);
  r.theRect = {v[0], v[1], v[2], v[3]};
  r.myCopyRect = {v[4], v[5], v[6], v[7]};
  r.LegendPlotNo = CaptionMark;
  r.ColorNo = v[8];
  r.SizeNo = v[9];
  r.FontNo = v[10];
  r.StyleNo = v[11];
  r.ShowVarName = r.ShowVarUnits = false;
  return r;
}

void PutTexts(ByteWriter& out, MultiplePlotRec& plot) {
  // Starts at 1 for the caption record, so the stored count is at least 1, and Texts treats a
  // smaller one as damage. Texts of 200 and 30 characters give 1 + 3 + 1 = 5.
  int count = 1;
  for (const auto& t : plot.PlotTextList)
    if (TextIsStored(*t)) count += TextPieces(*t);
  PutStoredCount(out, count, "texts in a plot");
  for (auto& t : plot.PlotTextList) {
    if (!TextIsStored(*t)) continue;
    const std::string text = t->theText.substr(0, TextCapacity);
    const int pieces = std::min(TextPieces(*t), MaxTextPieces);
    for (int piece = 0; piece < pieces; ++piece) {
      const Held<std::string> stored(t->theText80,
                                     text.substr(piece * TextPieceLength, TextPieceLength));
      // Pieces after the first carry isAppend, which makes Texts join them to the text before.
      // They must therefore follow their first piece directly.
      const Held<bool> continues(t->isAppend, piece > 0);
      WritePlotTextRec(out, *t, RecordForm::Stored);
    }
  }
  WritePlotTextRec(out, CaptionRecord(plot), RecordForm::Stored);
}

void PutObjects(ByteWriter& out, MultiplePlotRec& plot) {
  PutStoredCount(out, static_cast<std::int64_t>(plot.PlotObjectList.size()), "objects in a plot");
  for (auto& o : plot.PlotObjectList) {
    WritePlotObjectRec(out, *o, RecordForm::Stored);
    if (o->ObjectType == PlotObjecttype::PPolyLine) {
      out.PutInt32(PtArrayTypeSize);
      // A polyline without points still writes a block of default points, since the reader expects
      // a size and points after each polyline record.
      WritePtArray(out, o->Pts ? *o->Pts : PtArrayType{});
      if (PolylineWarningDue) {
        AddWarning(GetMessageText(MsgPolylineFileVersion));
        // Cleared together with the warning, so that one due warning is not added again for the
        // next polyline.
        PolylineWarningDue = false;
      }
    } else if (o->ObjectType == PlotObjecttype::PMeta) {
      // A missing picture is written as length 0, and Objects turns such an object into pNULL on
      // reading.
      const std::vector<std::uint8_t> none;
      const std::vector<std::uint8_t>& picture = o->aMeta ? *o->aMeta : none;
      out.PutInt32(static_cast<std::int32_t>(picture.size()));
      for (std::uint8_t byte : picture) out.PutByte(byte);
      if (o->DiagPlotWindowNo > PlotCount()) o->DiagPlotWindowNo = 0;
    }
  }
}

void PutSettings(ByteWriter& out, MultiplePlotRec& plot) {
  PlotWInfoRec& settings = plot.PlotWInfo;
  const SmallPoint dots = PlotView().DotsPerInch();
  // If the view gives no usable resolution, the plot keeps the one it already has.
  if (dots.X > 0 && dots.Y > 0) {
    settings.XDotsinInch = dots.X;
    settings.YDotsinInch = dots.Y;
  }
  out.PutInt32(PlotWInfoStoredSize);
  const Held<bool> chainOnly(settings.FirstPlotInfoStored, false);
  WritePlotWInfoRec(out, settings, RecordForm::Stored);
}

// The section's size, or a little above it: the buffer grows once for it.
std::size_t SectionSizeBound() {
  constexpr std::size_t Counts = 4 * 2 + 4;
  // Starts with the 2 bytes of the plot count. The one text size added per plot is for its caption
  // record. The result can exceed what is written, because texts that TextIsStored rejects are
  // counted and each object is charged for polyline points whether or not it is a polyline.
  std::size_t size = 2;
  for (const auto& plot : PlotList) {
    size += Counts + PlotWInfoStoredSize + PlotTextStoredSize;
    for (const PlotInfoRec* c = plot->PlotWInfo.FirstPlotInfo; c; c = c->next) {
      if (c->NPts < 1) continue;
      const std::size_t records =
          1 + (HasValues(c->Uncertainty) ? 1 : 0) + (HasValues(c->MUncertainty) ? 1 : 0);
      size += records *
              (4 + PlotInfoRecSize + 2 * ExtendedFileSize * static_cast<std::size_t>(c->NPts));
    }
    for (const auto& t : plot->PlotTextList)
      size += PlotTextStoredSize * static_cast<std::size_t>(TextPieces(*t));
    for (const auto& o : plot->PlotObjectList)
      size += PlotObjectStoredSize + 4 + PtArrayTypeSize + (o->aMeta ? o->aMeta->size() : 0);
  }
  return size;
}

void PutPlot(ByteWriter& out, MultiplePlotRec& plot) {
  // Error bars switched off keep no values.
  for (PlotInfoRec* c = plot.PlotWInfo.FirstPlotInfo; c; c = c->next)
    for (int axis = 1; axis <= 2; ++axis)
      if (c->ErrorBarButtonNo[axis] == ErrorBarsOff) c->Uncertainty[axis].reset();
  // Counted after the loop above, since a dropped Uncertainty array can take a whole record with
  // it; an earlier count would be too high.
  const int records = CurveRecordCount(plot);
  PutStoredCount(out, records, "curve records in a plot");
  // Such a plot leaves only its zero count in the file. The plot count written before still
  // includes it, and Plot consumes the zero and adds nothing.
  if (records == 0) {
    SetErrorArg(1, plot.UserCaption);
    AddWarning(GetMessageText(WarnPlotWithoutPoints));
    return;
  }
  PutCurves(out, plot);
  PutTexts(out, plot);
  PutObjects(out, plot);
  PutSettings(out, plot);
}

// --- reading

// Any failure inside a plot: the caller reports the plot with 368.
struct PlotFailure {};

// Reads the plots one after another from a shared ByteReader, one call of Plot for each. Reads
// from the document pass through Need before the bytes are touched, so a document that ends too
// soon throws PlotFailure instead of running past the buffer. After a throw the position lies
// somewhere inside the plot, and the object must not be asked for another one.
class PlotSectionRead {
 public:
  PlotSectionRead(ByteReader& in, double version, bool kindLetter, std::int32_t plotCount)
      : in_(in), version_(version), kindLetter_(kindLetter), plotCount_(plotCount) {}

  // One plot; a plot part without curves adds none.
  void Plot();

 private:
  void Need(std::size_t count) const {
    if (in_.Remaining() < count) throw PlotFailure{};
  }
  std::int16_t Int16() {
    Need(2);
    return in_.GetInt16();
  }
  std::int32_t Int32() {
    Need(4);
    return in_.GetInt32();
  }
  // A record's size field, within 1 to `largest`.
  int RecordSize(int largest) {
    const std::int32_t size = Int32();
    // Callers size their buffers for `largest`, so this bound also keeps the copy in Record inside
    // them.
    if (size < 1 || size > largest) throw PlotFailure{};
    return size;
  }
  // `size` bytes of a record laid over `buffer`, whose tail keeps its bytes.
  void Record(std::vector<std::uint8_t>& buffer, int size) {
    // Zero is a legal size for the settings record, which then changes nothing.
    if (size == 0) return;
    Need(static_cast<std::size_t>(size));
    std::memcpy(buffer.data(), in_.Data() + in_.Position(), static_cast<std::size_t>(size));
    Skip(static_cast<std::size_t>(size));
  }
  void Skip(std::size_t count) {
    Need(count);
    in_.Skip(count);
  }
  // count values of the curve into a new array; without memory for it,
  // message 75, the values are skipped and the array stays nil.
  void Values(ValueArray& values, int count);
  // Reserves room without filling it. On failure it answers false instead of throwing, so the
  // caller can pass over the bytes and finish the curve; memoryShort_ remembers the failure for
  // StopWhenMemoryShort.
  bool NewArray(CurveValues& values, std::size_t count);
  // When memory ran out in the curve just read: message 405, and the plot
  // fails.
  void StopWhenMemoryShort();

  // The curve record's size: fixed in older layouts, else its size field.
  int CurveRecordBytes();
  int StoredCurveSize() const;
  // One curve with its uncertainty records; answers the records consumed.
  int Curve(PlotInfoRec**& link, bool first);
  void OlderCurve(PlotInfoRec& c, bool first) const;
  void BindTable(PlotInfoRec& c) const;
  int UncertaintyRecord(PlotInfoRec& c, std::array<ValueArray, 3>& values, bool withSize);
  void Texts(MultiplePlotRec& plot);
  void NewTextItem(PlotTextRec& t, int j) const;
  void Objects(MultiplePlotRec& plot);
  void OlderObject(PlotObjectRec& o) const;
  void Settings(MultiplePlotRec& plot);
  void OlderSettings(MultiplePlotRec& plot) const;

  ByteReader& in_;
  double version_;
  bool kindLetter_;
  // Number of plots the document announces, the limit for a picture's DiagPlotWindowNo.
  std::int32_t plotCount_;
  // Set when Texts meets the caption record and reset for each plot. OlderSettings makes up a
  // caption only while it is false.
  bool captionRead_ = false;
  // Not cleared again: StopWhenMemoryShort turns it into a PlotFailure, which ends the section.
  bool memoryShort_ = false;
};

bool PlotSectionRead::NewArray(CurveValues& values, std::size_t count) {
  try {
    // A refusal takes the same path as a real allocation failure.
    if (!AllocationAllowed()) throw std::bad_alloc();
    values.reserve(count);
    return true;
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory();
    memoryShort_ = true;
    return false;
  }
}

void PlotSectionRead::Values(ValueArray& values, int count) {
  // Six-byte values belong to documents before 3.91 and to those without a kind letter, whatever
  // their version.
  const bool sixByte = version_ < ExtendedValuesVersion || !kindLetter_;
  const auto n = static_cast<std::size_t>(count);
  const std::size_t bytes =
      sixByte ? (SixByteValueSize + SkippedBytesPerSixByteValue) * n : ExtendedFileSize * n;
  // Checked before memory is reserved, so a damaged point count larger than the remaining bytes
  // fails here and not with a huge allocation.
  Need(bytes);
  values.emplace();
  if (!NewArray(*values, n)) {
    values.reset();
    Skip(bytes);
    return;
  }
  if (!sixByte) {
    in_.GetExtendedArray(*values, n);
    return;
  }
  values->resize(n);
  for (Extended& value : *values) {
    SixByteReal stored{};
    in_.GetBytes(stored.data(), stored.size());
    value = SixByteRealToExtended(stored);
  }
  // The skipped bytes stand after all the values, not between them: 100 points take 600 bytes of
  // values and then 400 of these.
  Skip(SkippedBytesPerSixByteValue * n);
}

// Curve calls this after all arrays of the curve, so several failed arrays lead to one message
// 405.
void PlotSectionRead::StopWhenMemoryShort() {
  if (!memoryShort_) return;
  SetError(ErrOutOfMemoryOperation);
  ShowAlert(GetMessageText(ErrOutOfMemoryOperation), AlertError, true);
  throw PlotFailure{};
}

// Gives 509 bytes before 3.0, 180 before 5.5 and the present size after that. The last case is
// needed although newer records have a size field, because the uncertainty record of a Parametric
// curve is stored without one.
int PlotSectionRead::StoredCurveSize() const {
  if (version_ < TextRecordsVersion) return OldestCurveRecordSize;
  if (version_ < SizeFieldsVersion) return OldCurveRecordSize;
  return PlotInfoRecSize;
}

int PlotSectionRead::CurveRecordBytes() {
  if (version_ < SizeFieldsVersion) return StoredCurveSize();
  return RecordSize(PlotInfoRecSize);
}

// The fields that an older layout lacks, in the order of their versions'
// rules.
void PlotSectionRead::OlderCurve(PlotInfoRec& c, bool first) const {
  const double v = version_;
  if (v < 4.896) {
    c.SymbolSize = 6;
    c.SymbolShowEvery = 1;
  }
  // Before 5.5 no table position was stored. A Parametric or Lookup curve gets the first table of
  // its kind if there is one, other curves get none. The tables must therefore be in TableLists
  // before the plots are read.
  if (v < 5.5) {
    c.PlotTableID = 0;
    c.NoTable = true;
    if ((c.TableNo == ParametricTable || c.TableNo == LookupTable) &&
        !TableLists[c.TableNo].empty()) {
      c.PlotTableID = 1;
      c.NoTable = false;
    }
    c.ContourVarAxisName.clear();
    c.XScale = 1;
    c.ContourVarNo = 0;
    c.PlotAllRowsinTable = false;
    c.IdenticalUpperandLowerUncertainty = true;
    c.ExtraB.fill(0);
  }
  if (v < 6.572) {
    c.MUncertainty[1].reset();
    c.MUncertainty[2].reset();
    c.IdenticalUpperandLowerUncertainty = true;
    c.ErrorBarButtonNo.fill(0);
    c.UncertValueConst.fill(0);
    c.ErrorBarColumnNo.fill(0);
    c.ErrorBarTableNo.fill(0);
    c.ErrorBarTableIDNo.fill(0);
  }
  if (v < 8.665) {
    c.AxisUnits[1].clear();
    c.AxisUnits[2].clear();
  }
  // The interval is worked out from the tick count: limits of 0 and 100 with 5 major ticks give
  // 20. No ticks give 1, which avoids a division by zero.
  if (v < 6.04) {
    c.XScale = 1;
    c.ContourVarNo = 0;
    for (int axis = 1; axis <= 2; ++axis)
      c.Interval[axis] =
          c.MajorTicks[axis] == 0 ? 1 : (c.MaxV[axis] - c.MinV[axis]) / c.MajorTicks[axis];
  }
  // The first curve goes on Y scale 1 and later ones on scale 2; ShareAxes then groups the curves
  // by these numbers.
  if (v < 3.41) c.YScale = first ? 1 : 2;
  // Axis names are taken from the model's variables, so those must be loaded already. A number
  // outside 1 to NVars leaves the decoded name.
  if (v < 3.2) {
    c.TableNo = ParametricTable;
    for (int axis = 1; axis <= 2; ++axis) {
      const int n = c.AxisVar[axis];
      if (MainBlock && n >= 1 && n <= MainBlock->NVars) c.AxisName[axis] = MainBlock->Var(n)->Name;
    }
  }
  if (v < 4.04) c.ConstValue = SixByteRealToExtended(UnsetConstValue);
  // Withdraws announced uncertainty arrays, so that Curve does not look for a record these
  // documents do not have.
  if (v < 4.64) {
    c.Uncertainty[1].reset();
    c.Uncertainty[2].reset();
    c.DoUncertainty[1] = c.DoUncertainty[2] = false;
  }
}

// The curve's table by its position among the tables of its kind; an
// Arrays curve's axes find their columns by name.
void PlotSectionRead::BindTable(PlotInfoRec& c) const {
  c.XtraString.fill(0);
  if (version_ < SizeFieldsVersion) return;  // bound by the older rules
  const bool kind = c.TableNo >= ParametricTable && c.TableNo <= IntegralTable;
  const bool named = kind && c.PlotTableID >= 1 &&
                     static_cast<std::size_t>(c.PlotTableID) <= TableLists[c.TableNo].size();
  c.NoTable = !named;
  // An Integral curve keeps its stored position even when no table of that number is listed.
  if (!named && c.TableNo != IntegralTable) c.PlotTableID = 0;
  // From here on the curve has a valid Arrays table, so the index PlotTableID - 1 is within the
  // list.
  if (c.TableNo != ArraysTable || !named || !TableWindows[ArraysKind]) return;
  const MultipleTableRec& table = *TableLists[ArraysKind][c.PlotTableID - 1];
  for (int axis = 1; axis <= 2; ++axis) {
    for (const TDataLink* column = table.FirstLink; column; column = column->Next) {
      // Only the part of the title before the first carriage return is compared: "A\rB" gives "A",
      // and a title without one is taken whole. If no column matches, AxisVar keeps the stored
      // number.
      const std::string name = column->Title.substr(0, column->Title.find('\r'));
      if (name == c.AxisName[axis]) {
        c.AxisVar[axis] = static_cast<SmallInt>(column->Column);
        break;
      }
    }
  }
}

// An uncertainty record: its curve copy is dropped, and each axis whose
// array was announced takes the values.  Counts as one record.
int PlotSectionRead::UncertaintyRecord(PlotInfoRec& c, std::array<ValueArray, 3>& values,
                                       bool withSize) {
  const int size = withSize ? RecordSize(PlotInfoRecSize) : StoredCurveSize();
  Skip(static_cast<std::size_t>(size));
  const auto n = static_cast<std::size_t>(c.NPts);
  // Both axes have their values in the file even if only one was announced, since the writer fills
  // a missing array with zeros. The unannounced axis is skipped by the same number of bytes to
  // keep the reader in step.
  for (int axis = 1; axis <= 2; ++axis) {
    Need(ExtendedFileSize * n);
    if (values[axis] && NewArray(*values[axis], n)) {
      in_.GetExtendedArray(*values[axis], n);
    } else {
      values[axis].reset();
      Skip(ExtendedFileSize * n);
    }
  }
  return 1;
}

int PlotSectionRead::Curve(PlotInfoRec**& link, bool first) {
  // Zeros fill what a shorter record does not reach, so its lacking fields decode from 0 bytes
  // before OlderCurve sets them.
  std::vector<std::uint8_t> record(PlotInfoRecSize, 0);
  Record(record, CurveRecordBytes());
  auto curve = std::make_unique<PlotInfoRec>();
  PlotInfoRec& c = *curve;
  ByteReader fields(record);
  // PutCurves leaves out curves without points, so a record with fewer than one point is taken as
  // damage.
  if (!ReadPlotInfoRec(fields, c) || c.NPts < 1) {
    SetError(ErrOpenFileUnexpected);
    throw PlotFailure{};
  }
  c.nextStored = false;
  // Comes before the table binding and the values, because it may change TableNo and drop
  // uncertainty arrays, and both decide which bytes are expected next.
  OlderCurve(c, first);
  BindTable(c);
  Values(c.XYData[1], c.NPts);
  Values(c.XYData[2], c.NPts);
  if (version_ < 7.649 && first && c.PlotType == PlotTypeInd::BandedPlot && c.XYData[2]) {
    static constexpr Extended banded[] = {-5, 10, 60, 3, 1};
    // Replaces indices 11 to 15, just behind the four variable numbers that VariableRefs finds at
    // 7 to 10. The limit by NPts protects short curves: with 14 points only 11, 12 and 13 are set.
    for (int i = 0; i < 5 && 11 + i < c.NPts; ++i) (*c.XYData[2])[11 + i] = banded[i];
  }
  // The answer keeps Plot's loop in step with the stored count: a curve with both kinds of
  // uncertainty record counts as 3.
  int records = 1;
  for (int axis = 1; axis <= 2; ++axis)
    if (c.ErrorBarButtonNo[axis] == ErrorBarsOff) c.Uncertainty[axis].reset();
  if (HasValues(c.Uncertainty)) {
    const bool parametric = c.TableNo == ParametricTable;
    if (parametric || version_ >= LowerUncertaintyVersion) {
      records += UncertaintyRecord(c, c.Uncertainty, !parametric);
    } else {
      // Older documents kept no uncertainty values but the Parametric ones.
      c.Uncertainty[1].reset();
      c.Uncertainty[2].reset();
    }
  }
  if (HasValues(c.MUncertainty)) records += UncertaintyRecord(c, c.MUncertainty, true);
  // Before the curve joins the chain, so a curve short of memory is freed by its unique_ptr.
  StopWhenMemoryShort();
  *link = curve.release();
  // The chain now owns the curve. Moving the link to its `next` makes the following curve attach
  // behind it and keeps the file's order.
  link = &(*link)->next;
  return records;
}

// Sets what an older layout lacks in a text. The number j counts records from 1, including caption
// and continuation records, and picks the default place in documents without a kind letter.
void PlotSectionRead::NewTextItem(PlotTextRec& t, int j) const {
  const double v = version_;
  if (v < 5.5) {
    t.IsAxisTitle = t.HoldWidth = t.AnimateOrder = t.PointNo = 0;
    t.PointOffsetX = t.PointOffsetY = 0;
    t.ExtraI.fill(0);
    t.isAppend = t.isPolarLabel = t.PolarMoved = false;
    t.ExtraBPT.fill(0);
  }
  if (v < 6.005) {
    t.VarNo = 0;
    t.ShowVarName = t.ShowVarUnits = true;
    t.AutoVarUpdate = false;
  }
  if (!kindLetter_) {
    t.SizeNo = 12;
    t.ColorNo = 1;
    t.StyleNo = 1;
    t.theRect.Right = t.theRect.Bottom = UnmeasuredEdge;
    if (j == 1) {
      t.theRect.Left = 240, t.theRect.Top = 280;
    } else if (j == 2) {
      t.theRect.Left = 40, t.theRect.Top = 140;
    } else if (j == 3) {
      t.theRect.Left = 440, t.theRect.Top = 140;
    } else {
      // Later texts step down and to the right so that they do not cover one another: the fourth
      // starts at Left 200 and Top 160, before the tab height is added.
      t.theRect.Left = static_cast<SmallInt>(25 * j + 100);
      t.theRect.Top = static_cast<SmallInt>(25 * j + 60);
    }
  }
  // Follows the default places above, so those are moved down as well.
  if (v < 5.507) {
    // An edge of 999 is a size still to be measured: it stays.
    t.theRect.Top = static_cast<SmallInt>(t.theRect.Top + PlotTabHeight);
    if (t.theRect.Bottom != UnmeasuredEdge)
      t.theRect.Bottom = static_cast<SmallInt>(t.theRect.Bottom + PlotTabHeight);
  }
}

void PlotSectionRead::Texts(MultiplePlotRec& plot) {
  const int count = Int16();
  if (count < 1) {
    SetError(ErrOpenFileUnexpected);
    throw PlotFailure{};
  }
  const int size = version_ < SizeFieldsVersion ? OldTextRecordSize : PlotTextStoredSize;
  PlotTextRec* last = nullptr;
  for (int j = 1; j <= count; ++j) {
    std::vector<std::uint8_t> record(PlotTextStoredSize, 0);
    Record(record, size);
    auto text = std::make_unique<PlotTextRec>();
    PlotTextRec& t = *text;
    ByteReader fields(record);
    ReadPlotTextRec(fields, t, RecordForm::Stored);
    t.theText = t.theText80;
    // Earlier documents give the flag no meaning, so each of their records starts a text of its
    // own.
    if (version_ < 6.527) t.isAppend = false;
    if (t.LegendPlotNo == CaptionMark) {
      plot.UserCaption = CutCaption(t.theText);
      captionRead_ = true;
      // These numbers go into the plot's settings before Settings runs, which is why Settings
      // builds on the values in memory.
      auto& v = plot.PlotWInfo.MinMaxVarNo;
      v = {t.theRect.Left,    t.theRect.Top,    t.theRect.Right,    t.theRect.Bottom,
           t.myCopyRect.Left, t.myCopyRect.Top, t.myCopyRect.Right, t.myCopyRect.Bottom,
           t.ColorNo,         t.SizeNo,         t.FontNo,           t.StyleNo};
      continue;
    }
    // A continuation goes to the last text kept, and the joined text is cut at 255 characters.
    // Without a text before it, it is dropped.
    if (t.isAppend) {
      if (last) last->theText = (last->theText + t.theText).substr(0, TextCapacity);
      continue;
    }
    NewTextItem(t, j);
    t.Selected = t.AlignB = false;
    if (j == 3 && t.theRect.Left > plot.PlotWInfo.PlotClipRect.Right) t.Opaque = false;
    plot.PlotTextList.push_back(std::move(text));
    last = plot.PlotTextList.back().get();
  }
}

TColor PaletteTColor(int colorNo) {
  const RgbColor rgb = ColorNoToRGB(colorNo);
  // Red takes the lowest byte and blue the highest of the three: red 255, green 128 and blue 0
  // give 255 + 128 * 256 = 33023.
  return static_cast<TColor>(rgb.Red | (rgb.Green << 8) | (rgb.Blue << 16));
}

void PlotSectionRead::OlderObject(PlotObjectRec& o) const {
  const double v = version_;
  const bool line = o.ObjectType == PlotObjecttype::PLine;
  if (v < 5.014 && line) {
    o.Curvature = 3;
    o.SingleArrow = true;
  }
  // In these documents Angle holds the palette number of the fill and oldColorNo that of the line.
  // Each is converted before it is set to 0, and the order within each pair matters.
  if (v < 5.042) {
    o.FillColor = PaletteTColor(o.Angle);
    o.Angle = 0;
    o.LineColor = PaletteTColor(o.oldColorNo);
    o.oldColorNo = 0;
  }
  if (v < 5.5) {
    o.AutoSizeRTF = o.AnimateSkip = o.Hide = false;
    o.HideVarNo = 0;
    o.VarNo.fill(0);
    o.AnimateOrder = 0;
    o.IsZoomPlotObj = o.Smooth = false;
    o.AspectRatio = 1.0f;
    o.NormalizeH = o.NormalizeV = o.isTransparent = false;
  }
  // Moved down by the same height as the texts and the clip rectangle, so that the parts of the
  // plot keep their places relative to one another.
  if (v < 5.507) {
    o.theRect.Top = static_cast<SmallInt>(o.theRect.Top + PlotTabHeight);
    o.theRect.Bottom = static_cast<SmallInt>(o.theRect.Bottom + PlotTabHeight);
  }
  if (v < 7.613) o.IsZoomPlotObj = o.Smooth = false;
}

void PlotSectionRead::Objects(MultiplePlotRec& plot) {
  // Older documents have not even a count here; reading one would eat the first bytes of the
  // settings.
  if (version_ < PlotObjectsVersion) return;
  const int count = Int16();
  const int size = version_ < SizeFieldsVersion ? OldObjectRecordSize : PlotObjectStoredSize;
  // Every record lies over the same bytes, so a shorter, older one leaves
  // the tail 0.
  std::vector<std::uint8_t> record(PlotObjectStoredSize, 0);
  for (int i = 0; i < count; ++i) {
    Need(static_cast<std::size_t>(size));
    // Looks at the record's first byte, its type, without moving on. The test for a picture below
    // uses this stored byte.
    const std::uint8_t type = in_.Data()[in_.Position()];
    Record(record, size);
    // The trailer fills the points and the picture, so the decoding makes
    // no room for them.
    for (std::size_t pointer : {ObjectPointsPointerAt, ObjectPicturePointerAt})
      std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(pointer), 4, 0);
    auto object = std::make_unique<PlotObjectRec>();
    PlotObjectRec& o = *object;
    ByteReader fields(record);
    if (!ReadPlotObjectRec(fields, o, RecordForm::Stored)) throw PlotFailure{};
    o.Selected = false;
    if (o.ObjectType == PlotObjecttype::PPolyLine) {
      const std::int32_t length = Int32();
      // The size is bounded by the point array's own, so the bytes cannot exceed what the points
      // can hold.
      if (length < 0 || length > PtArrayTypeSize) throw PlotFailure{};
      Need(static_cast<std::size_t>(length));
      PointsFromBytes(o.Pts, in_.Data() + in_.Position(), static_cast<std::size_t>(length));
      Skip(static_cast<std::size_t>(length));
      // Points that came from a file leave no warning waiting for the next save.
      PolylineWarningDue = false;
    } else if (type == MetaObjectType) {
      const std::int32_t length = Int32();
      if (length < 1) {
        // The object stays in the list, but as one without a kind, because there is no picture to
        // show.
        o.ObjectType = PlotObjecttype::pNULL;
      } else {
        Need(static_cast<std::size_t>(length));
        // This failure is not a PlotFailure; ReadDocumentPlots catches it separately and reports
        // the lack of memory.
        if (!AllocationAllowed()) throw std::bad_alloc();
        o.aMeta.emplace(in_.Data() + in_.Position(), in_.Data() + in_.Position() + length);
        Skip(static_cast<std::size_t>(length));
        o.aMetaSize = length;
        // Compared with the announced count, since PlotList does not yet hold the plots that
        // follow.
        if (o.DiagPlotWindowNo > plotCount_) o.DiagPlotWindowNo = 0;
      }
    }
    OlderObject(o);
    if (o.ObjectType == PlotObjecttype::PLine) {
      if (o.Curvature < 1 || o.Curvature > 10) o.Curvature = 3;
      // A line whose two ends coincide would have no length: one at Left 50 and Right 50 gets
      // Right 60.
      if (o.theRect.Right == o.theRect.Left && o.theRect.Bottom == o.theRect.Top)
        o.theRect.Right = static_cast<SmallInt>(o.theRect.Left + 10);
    }
    // Objects that end left of the plot or above it are dropped, though a zoom object may lie
    // above. Their bytes were consumed already, so the next record is still found.
    const bool offPlot = o.theRect.Right < 0 || (o.theRect.Bottom < 0 && !o.IsZoomPlotObj);
    if (!offPlot) plot.PlotObjectList.push_back(std::move(object));
  }
}

void PlotSectionRead::OlderSettings(MultiplePlotRec& plot) const {
  const double v = version_;
  PlotWInfoRec& s = plot.PlotWInfo;
  if (v < 6.807) {
    s.Animate = 0;
    s.AnimatePanelLeft = s.AnimatePanelTop = 0;
    s.AnimateInterval = 50;
  }
  if (v < 7.765) s.ReverseScale.fill(false);
  if (v < 7.448) s.Angle.fill(0);
  if (v < 6.516) s.TabColor = ButtonFaceTColor;
  if (v < 6.511) s.Description.clear();
  if (v < 6.04) s.PlotWindowBackgroundColor = s.AxisColorNo[0];
  // Must come before the toolbar rule below, which places the toolbar by the moved Top.
  if (v < 5.507) {
    s.PlotClipRect.Top = static_cast<SmallInt>(s.PlotClipRect.Top + PlotTabHeight);
    s.PlotClipRect.Bottom = static_cast<SmallInt>(s.PlotClipRect.Bottom + PlotTabHeight);
  }
  if (v < 4.882) {
    s.ShowToolBar = true;
    s.ToolBar_Left = static_cast<SmallInt>(s.PlotClipRect.Right + 50);
    s.ToolBar_Top = s.PlotClipRect.Top;
  }
  if (v < 5.182) s.AutoAxisScaling.fill(false);
  if (v < 8.865) s.ScaleAxisBy.fill(0);
  if (v < 5.5) {
    s.PrintSelected = s.HoldPrintSelected = false;
    s.ID = 0;
    s.ShiftAxis.fill(0);
    s.ExtraB.fill(0);
    s.ExtraInt.fill(0);
    s.ScaleAxisBy.fill(0);
    s.PlotWindowWidth = 400;
    s.PlotWindowHeight = 300;
    s.AnimateInterval = s.AnimatePanelLeft = s.AnimatePanelTop = 0;
    const PlotInfoRec* first = s.FirstPlotInfo;
    // Without a caption record the tab is named after the first curve, Y before X: axes "T" and
    // "P" give "P vs T". A curve without a table uses the substance's name, if its number lies
    // inside the table.
    if (!captionRead_ && first) {
      if (first->TableNo > 0) {
        plot.UserCaption = CutCaption(first->AxisName[2] + " vs " + first->AxisName[1]);
      } else if (s.SubstanceNo > 0 &&
                 static_cast<std::size_t>(s.SubstanceNo) < SubstanceTable.size()) {
        plot.UserCaption = CutCaption(SubstanceTable[s.SubstanceNo].Name + " property plot");
      }
    }
  }
  // Stands last because the caption above still reads the stored SubstanceNo.
  if (v < 4.04) s.SubstanceNo = -1;
}

// The stored bytes lie over the settings in memory; the caption record's
// variables stay unless a longer record brings its own.
void PlotSectionRead::Settings(MultiplePlotRec& plot) {
  const int size = version_ < SizeFieldsVersion ? OldSettingsSize : [&] {
    const std::int32_t stored = Int32();
    if (stored < 0 || stored > PlotWInfoRecSize) throw PlotFailure{};
    return static_cast<int>(stored);
  }();
  ByteWriter whole;
  // The present settings are written out as the base of the buffer, so bytes beyond the stored
  // size keep their values in memory, among them the variables that Texts took from the caption
  // record.
  WritePlotWInfoRec(whole, plot.PlotWInfo, RecordForm::Whole);
  std::vector<std::uint8_t> record = whole.Bytes();
  Record(record, size);
  PlotWInfoRec settings;
  ByteReader fields(record);
  ReadPlotWInfoRec(fields, settings, RecordForm::Whole);
  // The chain of curves belongs to memory and not to the file. Without this line the assignment
  // below would lose the curves already read.
  settings.FirstPlotInfo = plot.PlotWInfo.FirstPlotInfo;
  settings.FirstPlotInfoStored = false;
  plot.PlotWInfo = settings;
}

// Curves on one scale share the first one's limits and numbers.
void ShareAxes(PlotInfoRec* first) {
  // Runs for X and Y separately. With Y scales 1, 2 and 1, the third curve takes over the first
  // one's limits and the second keeps its own. A scale other than 1 or 2 becomes 1, which also
  // keeps the index into `owner` in range.
  for (int axis = 1; axis <= 2; ++axis) {
    const PlotInfoRec* owner[3] = {};
    for (PlotInfoRec* c = first; c; c = c->next) {
      SmallInt& scale = axis == 1 ? c->XScale : c->YScale;
      if (scale != 1 && scale != 2) scale = 1;
      if (!owner[scale]) {
        owner[scale] = c;
        continue;
      }
      const PlotInfoRec& o = *owner[scale];
      c->MinV[axis] = o.MinV[axis];
      c->MaxV[axis] = o.MaxV[axis];
      c->Interval[axis] = o.Interval[axis];
      c->PlotDigits[axis] = o.PlotDigits[axis];
      c->Style[axis] = o.Style[axis];
    }
  }
}

void PlotSectionRead::Plot() {
  const int count = Int16();
  if (count <= 0) return;
  MultiplePlotRec& plot = *CreateMPRPtr();
  captionRead_ = false;
  PlotInfoRec** link = &plot.PlotWInfo.FirstPlotInfo;
  // The count is one of records, so a curve with uncertainty advances it by more than 1.
  for (int records = 0; records < count;) records += Curve(link, records == 0);
  // From these oldest documents only the curves are taken; texts, objects and settings are not
  // read, and the user is told.
  if (version_ < TextRecordsVersion) {
    SetErrorArg(1, "");
    ShowAlert(GetMessageText(ErrOldPlotNotRead), AlertWarning, true);
    return;
  }
  Texts(plot);
  Objects(plot);
  Settings(plot);
  OlderSettings(plot);
  // Read after OlderSettings, so that the frame and the undo copy hold the clip rectangle already
  // moved for older versions.
  const SmallRect& clip = plot.PlotWInfo.PlotClipRect;
  plot.H0 = clip.Left;
  plot.VMax = clip.Top;
  plot.HMax = clip.Right;
  plot.V0 = clip.Bottom;
  plot.UndoPlotWInfo = plot.PlotWInfo;
  // Needs the complete chain and the scale numbers that OlderCurve may have set.
  ShareAxes(plot.PlotWInfo.FirstPlotInfo);
}

// The error's place (" at byte N") or kind goes in the message's first slot.
void ReportFailedPlot(int i, const std::string& fileName, const std::string& what) {
  SetError(ErrUnexpectedReading, what, "plot " + std::to_string(i) + " in " + fileName);
  ShowAlert(GetMessageText(ErrUnexpectedReading), AlertWarning, true);
  // ReadDocumentPlots clears ErrorState before each plot but breaks off after a failed one, so no
  // later plot wipes this out.
  ErrorState = ErrUnexpectedReading;
}

}  // namespace

namespace {

// One variable number a plot holds: a field, or an element of a band
// curve's Y values.
struct PlotVariableRef {
  // Exactly one of the two pointers is set. They point into the live plot, so a reference is good
  // only while its curves, texts and value arrays stay in place.
  SmallInt* field = nullptr;
  Extended* element = nullptr;

  int Get() const { return field ? *field : static_cast<int>(*element); }
  void Set(int n) const {
    if (field)
      *field = static_cast<SmallInt>(n);
    else
      *element = n;
  }
};

// Elements 8 to 11 of a band curve's Y values: the sources of X, Y, Z and
// the colour.
constexpr std::size_t FirstBandSource = 8, LastBandSource = 11;

std::vector<PlotVariableRef> VariableRefs(MultiplePlotRec& plot) {
  std::vector<PlotVariableRef> refs;
  const auto add = [&](SmallInt& n) {
    if (n > 0) refs.push_back({&n, nullptr});
  };
  for (SmallInt& n : plot.PlotWInfo.MinMaxVarNo) add(n);
  for (auto& text : plot.PlotTextList) add(text->VarNo);
  for (PlotInfoRec* c = plot.PlotWInfo.FirstPlotInfo; c; c = c->next) {
    const int source = CurveSourceTable(c->TableNo);
    // Only for these tables are the axis numbers variable numbers. An Arrays curve, for example,
    // holds column numbers there, and renumbering would point it at other columns.
    if (source != ParametricKind && source != IntegralKind) continue;
    add(c->AxisVar[1]);
    add(c->AxisVar[2]);
    add(c->ContourVarNo);
    ValueArray& y = c->XYData[2];
    if (c->PlotType != PlotTypeInd::BandedPlot || !y || y->size() < LastBandSource) continue;
    for (std::size_t k = FirstBandSource; k <= LastBandSource; ++k) {
      // The sources count from 1, so element 8 lies at index 7.
      Extended& e = (*y)[k - 1];
      // Only a whole number in the range of variables is taken as one; 0 or 12.5 stays as it is.
      if (e >= 1 && e <= MaxVariables && e == std::floor(e)) refs.push_back({nullptr, &e});
    }
  }
  return refs;
}

}  // namespace

// Lists the numbers in the order of the plots, and a number used in several places appears several
// times.
std::vector<int> PlotVariableNumbers() {
  MPRFreshen(CurrentPlotNo);
  std::vector<int> numbers;
  for (auto& plot : PlotList)
    for (const PlotVariableRef& ref : VariableRefs(*plot)) numbers.push_back(ref.Get());
  return numbers;
}

void WriteDocumentPlots(ByteWriter& out, const VariableRenumbering& renumbering) {
  MPRFreshen(CurrentPlotNo);
  // With room for the smaller sections after it, which would otherwise
  // grow the whole buffer once more.
  const std::size_t bound = SectionSizeBound();
  out.Reserve(bound + bound / 16);
  PutStoredCount(out, PlotCount(), "plots");
  for (auto& plot : PlotList) {
    if (!renumbering.Active()) {
      PutPlot(out, *plot);
      continue;
    }
    // Written with the new numbers, then given back their own.
    const std::vector<PlotVariableRef> refs = VariableRefs(*plot);
    std::vector<int> own;
    for (const PlotVariableRef& ref : refs) {
      // The plot's own number is saved before it is overwritten. Restoring from this list instead
      // of mapping backwards also works if two variables are mapped to the same number.
      own.push_back(ref.Get());
      ref.Set(renumbering.Map(ref.Get()));
    }
    PutPlot(out, *plot);
    // The references still hold after PutPlot, which may drop uncertainty arrays but leaves the Y
    // values they point to.
    for (std::size_t i = 0; i < refs.size(); ++i) refs[i].Set(own[i]);
  }
}

SectionResult ReadDocumentPlots(ByteReader& in, double version, bool kindLetter,
                                const std::string& fileName) {
  DisposeAll();
  // Documents before 3.9 and those without a kind letter store no plot count and are read as
  // holding one plot.
  std::int32_t plots = 1;
  if (version >= PlotCountVersion && kindLetter) {
    if (in.Remaining() < 2) return SectionDamaged("plots", in.Size());
    const std::size_t countAt = in.Position();
    plots = in.GetInt16();
    // Each plot takes at least its two-byte curve-record count.
    if (plots < 0 || static_cast<std::size_t>(plots) * 2 > in.Remaining())
      return SectionDamaged("plots", countAt);
  }
  PlotSectionRead read(in, version, kindLetter, std::max(plots, 1));
  for (int i = 1; i <= plots; ++i) {
    ErrorState = 0;
    const std::size_t before = PlotList.size();
    try {
      read.Plot();
      continue;
    } catch (const PlotFailure&) {
      // The next plot cannot be found without this one: the section ends
      // here, also with Shift held.
      if (PlotList.size() > before) PlotList.pop_back();
      ReportFailedPlot(i, fileName, "at byte " + std::to_string(in.Position()));
    } catch (const std::bad_alloc&) {
      if (PlotList.size() > before) PlotList.pop_back();
      SetError(ErrOutOfMemoryOperation);
      ShowAlert(GetMessageText(ErrOutOfMemoryOperation), AlertError, true);
      ReportFailedPlot(i, fileName, "(not enough memory)");
    }
    // Reached only from the handlers, since a plot that was read continues the loop.
    break;
  }
  if (!PlotList.empty()) {
    PlotTabIndex = 0;
    PlotTabControlChange();
  }
  // Also the answer after a failed plot: the user has been told, and the plots before it remain.
  return SectionRead();
}

}  // namespace zol
