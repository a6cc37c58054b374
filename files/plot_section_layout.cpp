#include "files/plot_section_layout.h"

#include <cstdint>
#include <cstring>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "files/carried_sections.h"
#include "files/polyline_warning.h"

namespace zol {

namespace {

// Record sizes of the current layout, and of the older ones.
constexpr int CurveRecordSize = 524;
constexpr int OldCurveRecordSize = 180;
constexpr int OldestCurveRecordSize = 509;
constexpr int TextRecordSize = 152;
constexpr int OldTextRecordSize = 122;
constexpr int ObjectRecordSize = 115;
constexpr int OldObjectRecordSize = 67;
constexpr int SettingsMaxSize = 447;
constexpr int OldSettingsSize = 79;
constexpr int MaxPolylineBytes = 4000;

// Offsets in a curve record.
constexpr int NPtsAt = 0;
constexpr int UncertaintyAt = 141;  // X, Y pointers
constexpr int TableNoAt = 149;
constexpr int ErrorBarButtonNoAt = 236;  // X, Y of the first pair
constexpr int MUncertaintyAt = 244;      // X, Y pointers
constexpr int ParametricTable = 1;
constexpr int ErrorBarsOff = -9999;

constexpr std::uint8_t MetaObjectType = 3;
constexpr std::uint8_t PolylineObjectType = 9;

// Version gates of the layout.
constexpr double PlotCountVersion = 3.9;
constexpr double TextRecordsVersion = 3.0;
constexpr double SizeFieldsVersion = 5.5;
constexpr double PlotObjectsVersion = 4.016;
constexpr double UncertaintyVersion = 4.64;
constexpr double LowerUncertaintyVersion = 6.572;

// A plot's part of the section, walked record by record.  Any failure is the
// plot's: the caller turns it into message 368.
class PlotScan {
 public:
  PlotScan(ByteReader& in, double version) : in_(in), version_(version) {}

  bool Plot(bool& hasCurves);
  bool PolylineRead() const { return polylineRead_; }

 private:
  bool Has(std::size_t count) const { return in_.Remaining() >= count; }
  bool Skip(std::size_t count) {
    if (!Has(count)) return false;
    for (std::size_t i = 0; i < count; ++i) in_.GetByte();
    return true;
  }
  bool Int16(std::int16_t& value) {
    if (!Has(2)) return false;
    value = in_.GetInt16();
    return true;
  }
  bool Int32(std::int32_t& value) {
    if (!Has(4)) return false;
    value = in_.GetInt32();
    return true;
  }
  // A record's size field, within 1 to `largest`.
  bool RecordSize(int largest, int& size) {
    std::int32_t stored = 0;
    if (!Int32(stored) || stored < 1 || stored > largest) return false;
    size = stored;
    return true;
  }
  bool Curve(int& records);
  bool Texts();
  bool Objects();
  bool Settings();

  ByteReader& in_;
  double version_;
  bool polylineRead_ = false;
};

std::int16_t Int16At(const std::uint8_t* record, int at) {
  return static_cast<std::int16_t>(record[at] | (record[at + 1] << 8));
}
bool PointerSet(const std::uint8_t* record, int at) {
  return record[at] != 0 || record[at + 1] != 0 || record[at + 2] != 0 || record[at + 3] != 0;
}

// One curve with its uncertainty records; `records` counts what it consumed.
bool PlotScan::Curve(int& records) {
  int size = version_ < TextRecordsVersion  ? OldestCurveRecordSize
             : version_ < SizeFieldsVersion ? OldCurveRecordSize
                                            : 0;
  if (size == 0 && !RecordSize(CurveRecordSize, size)) return false;
  if (!Has(static_cast<std::size_t>(size))) return false;
  // The record lies in a zeroed curve of the current size, as the reader
  // takes it, so that fields past a short record read as zero.
  std::uint8_t curve[CurveRecordSize] = {};
  std::memcpy(curve, in_.Data() + in_.Position(), static_cast<std::size_t>(size));
  Skip(static_cast<std::size_t>(size));
  const int points = Int16At(curve, NPtsAt);
  if (points < 1) return false;
  // X and Y: 80-bit reals, or 6-byte reals with 4 skipped bytes each; ten
  // bytes a value either way.
  if (!Skip(20 * static_cast<std::size_t>(points))) return false;
  ++records;

  bool uncertaintyX = PointerSet(curve, UncertaintyAt);
  bool uncertaintyY = PointerSet(curve, UncertaintyAt + 4);
  bool lowerX = PointerSet(curve, MUncertaintyAt);
  bool lowerY = PointerSet(curve, MUncertaintyAt + 4);
  std::int16_t errorBarsX = Int16At(curve, ErrorBarButtonNoAt);
  std::int16_t errorBarsY = Int16At(curve, ErrorBarButtonNoAt + 2);
  if (version_ < LowerUncertaintyVersion) {
    lowerX = lowerY = false;
    errorBarsX = errorBarsY = 0;
  }
  if (version_ < UncertaintyVersion) uncertaintyX = uncertaintyY = false;
  if (errorBarsX == ErrorBarsOff) uncertaintyX = false;
  if (errorBarsY == ErrorBarsOff) uncertaintyY = false;
  const bool parametric = Int16At(curve, TableNoAt) == ParametricTable;
  const std::size_t values = 20 * static_cast<std::size_t>(points);

  if ((uncertaintyX || uncertaintyY) && (parametric || version_ >= LowerUncertaintyVersion)) {
    // A Parametric curve's copy has no size field: it is a curve record.
    int copy = size;
    if (!parametric && !RecordSize(CurveRecordSize, copy)) return false;
    if (!Skip(static_cast<std::size_t>(copy) + values)) return false;
    ++records;
  }
  if (lowerX || lowerY) {
    int copy = 0;
    if (!RecordSize(CurveRecordSize, copy) || !Skip(static_cast<std::size_t>(copy) + values))
      return false;
    ++records;
  }
  return true;
}

// The text records, the caption record last; at least one.
bool PlotScan::Texts() {
  std::int16_t count = 0;
  if (!Int16(count) || count < 1) return false;
  const int size = version_ < SizeFieldsVersion ? OldTextRecordSize : TextRecordSize;
  return Skip(static_cast<std::size_t>(count) * static_cast<std::size_t>(size));
}

// The graphic objects with their point arrays and pictures.
bool PlotScan::Objects() {
  if (version_ < PlotObjectsVersion) return true;
  std::int16_t count = 0;
  if (!Int16(count)) return false;
  const int size = version_ < SizeFieldsVersion ? OldObjectRecordSize : ObjectRecordSize;
  for (int i = 0; i < count; ++i) {
    if (!Has(static_cast<std::size_t>(size))) return false;
    const std::uint8_t type = in_.Data()[in_.Position()];
    Skip(static_cast<std::size_t>(size));
    if (type == PolylineObjectType) {
      std::int32_t length = 0;
      if (!Int32(length) || length < 0 || length > MaxPolylineBytes) return false;
      if (!Skip(static_cast<std::size_t>(length))) return false;
      polylineRead_ = true;
    } else if (type == MetaObjectType) {
      std::int32_t length = 0;
      if (!Int32(length)) return false;
      if (length > 0 && !Skip(static_cast<std::size_t>(length))) return false;
    }
  }
  return true;
}

bool PlotScan::Settings() {
  if (version_ < SizeFieldsVersion) return Skip(OldSettingsSize);
  std::int32_t size = 0;
  if (!Int32(size) || size < 0 || size > SettingsMaxSize) return false;
  return Skip(static_cast<std::size_t>(size));
}

bool PlotScan::Plot(bool& hasCurves) {
  std::int16_t count = 0;
  if (!Int16(count)) return false;
  if (count <= 0) return true;
  hasCurves = true;
  for (int records = 0; records < count;)
    if (!Curve(records)) return false;
  // The oldest layout keeps nothing of a plot after its curves.
  if (version_ < TextRecordsVersion) return true;
  return Texts() && Objects() && Settings();
}

}  // namespace

SectionResult ReadPlotSection(ByteReader& in, double version, bool kindLetter,
                              const std::string& fileName) {
  const std::size_t start = in.Position();
  int plots = 1;
  if (version >= PlotCountVersion && kindLetter) {
    if (in.Remaining() < 2) return SectionDamaged("plots", in.Size());
    plots = in.GetInt16();
  }
  PlotScan scan(in, version);
  bool hasCurves = false;
  for (int i = 1; i <= plots; ++i) {
    if (scan.Plot(hasCurves)) continue;
    // The next plot cannot be found without this one, so the section ends
    // here, also with Shift held.
    SetError(ErrUnexpectedReading, "", "plot " + std::to_string(i) + " in " + fileName);
    ShowAlert(GetMessageText(ErrUnexpectedReading), AlertWarning, true);
    ErrorState = ErrUnexpectedReading;
    return SectionRead();
  }
  const auto plotsIndex = static_cast<int>(CarriedSection::Plots);
  CarriedSectionBytes[plotsIndex] =
      std::vector<std::uint8_t>(in.Data() + start, in.Data() + in.Position());
  CarriedSectionFromOlderLayout[plotsIndex] = hasCurves && version < CurrentPlotLayoutVersion;
  if (scan.PolylineRead()) PolylineWarningDue = false;
  return SectionRead();
}

}  // namespace zol
