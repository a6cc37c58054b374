#include "files/document_diagram_objects.h"

#include <cstring>
#include <optional>
#include <vector>

#include "core/global_reset.h"
#include "files/carried_sections.h"
#include "files/diagram_section_scan.h"
#include "files/document_diagram_windows.h"
#include "files/polyline_warning.h"
#include "files/rich_text.h"

namespace zol {

bool DiagramObjectsHoldItems = false;

namespace {

void ForgetDiagramObjectFacts() { DiagramObjectsHoldItems = false; }
ZOL_MODEL_RESET_HOOK(ForgetDiagramObjectFacts)

ZOL_RESET_HOOK(ForgetDiagramObjectFacts)

constexpr std::size_t RecordSize = 115;
constexpr std::size_t OldRecordSize = 67;
constexpr std::int16_t ReportWindowNo = -999;
constexpr std::int32_t PolylinePointBytes = 4000;

// Object types.
constexpr std::uint8_t LineType = 0;
constexpr std::uint8_t PictureType = 3;
constexpr std::uint8_t SeparatorType = 4;
constexpr std::uint8_t RichTextType = 5;
constexpr std::uint8_t CheckBoxType = 7;
constexpr std::uint8_t RadioGroupType = 8;
constexpr std::uint8_t PolylineType = 9;

// Versions at which the layout changed.
constexpr double FullRecordsFrom = 5.5;
constexpr double GroupsFrom = 6.12;
constexpr double ControlsFrom = 7.126;

// Record fields.
constexpr std::size_t LineNoAt = 1;
constexpr std::size_t WindowNoAt = 57;
constexpr std::size_t AspectRatioAt = 95;
constexpr std::size_t GroupListAt = 103;

// Where the report's text lies when the list holds the report entry alone.
struct ReportText {
  std::size_t From = 0, To = 0;
};

class ObjectListScan {
 public:
  explicit ObjectListScan(SectionScan& scan) : scan_(scan) {
    const double v = scan.Version();
    recordSize_ = v < FullRecordsFrom ? OldRecordSize : RecordSize;
    highestType_ = v >= DiagramObjectsCurrentLayout ? 10 : v >= ControlsFrom ? 8 : 6;
  }

  // Reads one list; at the top level (depth 0) answers its count and, when
  // it holds the report entry alone, where the report's text lies.
  int List(int depth, std::optional<ReportText>* reportAlone = nullptr) {
    const std::int16_t count = scan_.Int16();
    for (int entry = 1; entry <= count && !scan_.Failed(); ++entry) {
      std::uint8_t record[RecordSize] = {};
      if (!scan_.Take(record, recordSize_)) break;
      const std::uint8_t type = record[0];
      if (type > highestType_) continue;
      if (type == SeparatorType && scan_.Version() >= GroupsFrom) {
        // The group's text items end the list; their drop-down entries are
        // not counted.
        int records = 0;
        for (int item = entry + 1; item <= count && !scan_.Failed(); ++item)
          ScanDiagramTextRecord(scan_, records);
        break;
      }
      const bool grouped = RecordInt32(record, GroupListAt) != 0 && scan_.Version() >= GroupsFrom;
      if (grouped) {
        if (depth >= MaxGroupNesting) {
          scan_.Fail(scan_.Position());
          break;
        }
        List(depth + 1);
      }
      const std::size_t trailerAt = scan_.Position();
      Trailer(record);
      if (reportAlone && count == 1 && type == RichTextType && !grouped &&
          RecordInt16(record, WindowNoAt) == ReportWindowNo)
        *reportAlone = ReportText{trailerAt + 4, scan_.Position()};
    }
    return count;
  }

 private:
  void Trailer(const std::uint8_t* record) {
    switch (record[0]) {
      case LineType: break;  // a line of an unknown style is dropped, nothing follows
      case PolylineType: Polyline(); break;
      case PictureType:
        // A picture without bytes is dropped after its count.
        if (const std::int32_t n = scan_.Int32(); n > 0) scan_.Skip(static_cast<std::size_t>(n));
        break;
      case RichTextType: scan_.CountedBytes(); break;
      case CheckBoxType:
        scan_.CountedBytes() && scan_.CountedBytes() && scan_.CountedBytes();
        break;
      case RadioGroupType: RadioGroup(); break;
      default: break;
    }
  }

  void Polyline() {
    const std::size_t at = scan_.Position();
    const std::int32_t n = scan_.Int32();
    if (scan_.Failed()) return;
    if (n < 0 || n > PolylinePointBytes) {
      scan_.Fail(at);
      return;
    }
    scan_.Skip(static_cast<std::size_t>(n));
    PolylineWarningDue = false;
  }

  // The caption, then the buttons (the low 16 bits of an int32), each with
  // its text and its command list.  More than eight buttons are carried
  // as they are.
  void RadioGroup() {
    if (!scan_.CountedBytes()) return;
    const auto buttons = static_cast<std::int16_t>(scan_.Int32() & 0xFFFF);
    for (int i = 0; i < buttons && !scan_.Failed(); ++i)
      scan_.CountedBytes() && scan_.CountedBytes();
  }

  SectionScan& scan_;
  std::size_t recordSize_;
  std::uint8_t highestType_;
};

}  // namespace

SectionResult ReadCarriedDiagramObjects(ByteReader& in, double version) {
  SectionScan scan(in, version);
  std::optional<ReportText> report;
  const int count = ObjectListScan(scan).List(0, &report);
  if (scan.Failed()) return SectionDamaged("Diagram objects", scan.FailedAt());

  const std::uint8_t* data = scan.Data();
  DiagramObjectsHoldItems = count > 1 || (count == 1 && !report);
  auto& kept = CarriedSectionBytes[static_cast<int>(CarriedSection::DiagramObjects)];
  if (version >= DiagramObjectsCurrentLayout) {
    kept.emplace(data + scan.Start(), data + scan.Position());
  } else if (!DiagramObjectsHoldItems) {
    ByteWriter out;
    if (report)
      WriteReportEntryAlone(out, std::string(data + report->From, data + report->To));
    else
      WriteEmptyDiagramObjects(out);
    kept = out.Bytes();
  } else {
    kept.emplace(data + scan.Start(), data + scan.Position());
    CarriedSectionFromOlderLayout[static_cast<int>(CarriedSection::DiagramObjects)] = true;
  }
  return SectionRead();
}

void WriteReportEntryAlone(ByteWriter& out, const std::string& reportText) {
  out.PutInt16(1);
  std::uint8_t entry[RecordSize] = {};
  entry[0] = RichTextType;
  entry[WindowNoAt] = static_cast<std::uint8_t>(ReportWindowNo);
  entry[WindowNoAt + 1] =
      static_cast<std::uint8_t>(static_cast<std::uint16_t>(ReportWindowNo) >> 8);
  const float aspectRatio = 1.0F;
  std::memcpy(&entry[AspectRatioAt], &aspectRatio, sizeof aspectRatio);
  for (std::uint8_t byte : entry) out.PutByte(byte);
  out.PutInt32(static_cast<std::int32_t>(reportText.size()));
  for (char c : reportText) out.PutByte(static_cast<std::uint8_t>(c));
}

void WriteEmptyDiagramObjects(ByteWriter& out) {
  WriteReportEntryAlone(out, WriteRichText("", {}));
}

}  // namespace zol
