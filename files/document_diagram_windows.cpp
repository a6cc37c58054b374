#include "files/document_diagram_windows.h"

#include "core/global_reset.h"
#include "core/windows/diagram_window.h"
#include "files/carried_sections.h"

namespace zol {

bool DiagramDropDownsFromStringList = false;
bool DiagramWindowsHoldItems = false;

namespace {

void ForgetDiagramWindowFacts() {
  DiagramDropDownsFromStringList = false;
  DiagramWindowsHoldItems = false;
}
ZOL_RESET_HOOK(ForgetDiagramWindowFacts)
ZOL_MODEL_RESET_HOOK(ForgetDiagramWindowFacts)

constexpr std::size_t RecordSize = 75;
constexpr std::uint8_t HeaderTextType = 11;
constexpr std::int16_t ChildPictureWindowNo = -2;
constexpr int ShortStringCapacity = 255;

// Versions at which the layout changed.
constexpr double RecordsFrom = 4.07;
constexpr double HeaderRecordFrom = 4.81;
constexpr double DropDownRecordsFrom = 4.815;
constexpr double ChildPictureInDocumentFrom = 5.5;
constexpr double HeaderIsNotCalcButtonFrom = 6.757;
constexpr double HeaderLayoutFrom = 7.0;

// Record fields.
constexpr std::size_t DropDownAt = 5;
constexpr std::size_t WindowNoAt = 61;
constexpr std::size_t DropDownCountAt = 65;
constexpr std::size_t HiddenAt = 67;
// The header record's fields (the main window's settings).
constexpr std::size_t TheRectAt = 19;
constexpr std::size_t CopyRectAt = 27;
constexpr std::size_t ColorVarNoAt = 39;
constexpr std::size_t OpaqueAt = 49;
constexpr std::size_t BoxAt = 50;
constexpr std::size_t LenAt = 73;

void Put16At(std::vector<std::uint8_t>& bytes, std::size_t at, std::int16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
}

// An int32 marker and, when it is above 0, the picture's four int16 and its
// counted bytes.
void ScanPictureBlock(SectionScan& scan) {
  if (scan.Int32() > 0 && scan.Skip(8)) scan.CountedBytes();
}

// The record's Len + 1 text bytes; a negative Len is damage.
void ScanRecordText(SectionScan& scan, const std::uint8_t* record, std::size_t recordAt) {
  const std::int16_t len = RecordInt16(record, LenAt);
  if (len < 0) {
    scan.Fail(recordAt + LenAt);
    return;
  }
  scan.Skip(static_cast<std::size_t>(len) + 1);
}

// The main window's header record: a Len above 255 stands for an empty
// text.  Answers the record's Hidden byte.
bool ScanHeaderRecord(SectionScan& scan) {
  std::uint8_t record[RecordSize];
  const std::size_t at = scan.Position();
  if (!scan.Take(record, RecordSize)) return false;
  if (RecordInt16(record, LenAt) > ShortStringCapacity) {
    scan.Skip(1);
  } else {
    ScanRecordText(scan, record, at);
  }
  return record[HiddenAt] != 0;
}

}  // namespace

void ScanDiagramTextRecord(SectionScan& scan, int& records) {
  std::uint8_t record[RecordSize];
  const std::size_t at = scan.Position();
  if (!scan.Take(record, RecordSize)) return;
  ScanRecordText(scan, record, at);
  const bool dropDown = RecordInt32(record, DropDownAt) != 0;
  if (dropDown && scan.Version() < DropDownRecordsFrom) DiagramDropDownsFromStringList = true;
  if (dropDown && scan.Version() >= DropDownRecordsFrom) {
    const std::int16_t entries = RecordInt16(record, DropDownCountAt);
    for (std::int16_t i = 0; i < entries && !scan.Failed(); ++i) {
      ++records;
      std::uint8_t entry[RecordSize];
      const std::size_t entryAt = scan.Position();
      if (scan.Take(entry, RecordSize)) ScanRecordText(scan, entry, entryAt);
    }
  }
  if (RecordInt16(record, WindowNoAt) == ChildPictureWindowNo &&
      scan.Version() >= ChildPictureInDocumentFrom)
    ScanPictureBlock(scan);
}

SectionResult ReadCarriedDiagramWindows(ByteReader& in, double version) {
  SectionScan scan(in, version);
  ScanPictureBlock(scan);
  const std::size_t pictureEnd = scan.Position();
  bool headerIsCalcButton = false;
  int count = 0;
  if (version >= RecordsFrom) {
    count = scan.Int16();
    if (version >= HeaderRecordFrom) {
      const bool hidden = ScanHeaderRecord(scan);
      headerIsCalcButton = version < HeaderIsNotCalcButtonFrom && !hidden;
      --count;
    }
    for (int record = 1; record <= count && !scan.Failed(); ++record)
      ScanDiagramTextRecord(scan, record);
  }
  if (scan.Failed()) return SectionDamaged("Diagram windows", scan.FailedAt());

  const std::uint8_t* data = scan.Data();
  const std::vector<std::uint8_t> bytes(data + scan.Start(), data + scan.Position());
  DiagramWindowsHoldItems = count > 0;
  auto& kept = CarriedSectionBytes[static_cast<int>(CarriedSection::DiagramWindows)];
  if (version >= DiagramWindowsCurrentLayout ||
      (!DiagramWindowsHoldItems && version >= HeaderLayoutFrom)) {
    kept = bytes;
  } else if (!DiagramWindowsHoldItems && !headerIsCalcButton) {
    // The header's fields meant other things then; only the picture stays.
    ByteWriter out;
    WriteEmptyDiagramWindows(out,
                             std::vector<std::uint8_t>(data + scan.Start(), data + pictureEnd));
    kept = out.Bytes();
  } else {
    kept = bytes;
    CarriedSectionFromOlderLayout[static_cast<int>(CarriedSection::DiagramWindows)] = true;
  }
  return SectionRead();
}

// The header record of the main window, made from the Diagram window's
// settings.  Without a Diagram window: the animation bar at the top left,
// the grid spacing that the grid tool takes for none, the tool bar where
// the reader puts it, and the animation bar hidden.
void WriteEmptyDiagramWindows(ByteWriter& out, const std::vector<std::uint8_t>& picture) {
  if (picture.empty()) {
    out.PutInt32(0);
  } else {
    for (std::uint8_t byte : picture) out.PutByte(byte);
  }
  out.PutInt16(1);
  std::vector<std::uint8_t> record(RecordSize, 0);
  record[0] = HeaderTextType;
  if (const auto header = WindowOf<DiagramWindow>().MainHeaderSettings()) {
    Put16At(record, TheRectAt, header->AnimationBar.X);
    Put16At(record, TheRectAt + 2, header->AnimationBar.Y);
    Put16At(record, TheRectAt + 4, header->GridSpacing.X);
    Put16At(record, TheRectAt + 6, header->GridSpacing.Y);
    Put16At(record, CopyRectAt, header->ToolBar.Left);
    Put16At(record, CopyRectAt + 2, header->ToolBar.Top);
    Put16At(record, CopyRectAt + 4, header->ToolBar.Right);
    Put16At(record, CopyRectAt + 6, header->ToolBar.Bottom);
    Put16At(record, ColorVarNoAt, header->GridColorNo);
    record[OpaqueAt] = header->GridDrawn ? 1 : 0;
    record[BoxAt] = header->ToolBarVisible ? 1 : 0;
    record[HiddenAt] = header->AnimationBarVisible ? 0 : 1;
  } else {
    Put16At(record, TheRectAt + 4, 24);
    Put16At(record, TheRectAt + 6, 24);
    for (std::size_t at = CopyRectAt; at < CopyRectAt + 8; at += 2) Put16At(record, at, 15);
    Put16At(record, ColorVarNoAt, 9);
    record[HiddenAt] = 1;
  }
  Put16At(record, LenAt, 9);
  for (std::uint8_t byte : record) out.PutByte(byte);
  out.PutShortString("Calculate", 9);
}

}  // namespace zol
