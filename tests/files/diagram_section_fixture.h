// Test helper: Diagram windows and Diagram objects sections written record by
// record at the document's offsets, and the fixtures built from them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "files/document_diagram_objects.h"

namespace zol::test {

class SectionBytes {
 public:
  std::vector<std::uint8_t> bytes;

  SectionBytes& Int16(std::int16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8));
    return *this;
  }
  SectionBytes& Int32(std::int32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  SectionBytes& Fill(std::size_t count, std::uint8_t value) {
    bytes.insert(bytes.end(), count, value);
    return *this;
  }
  SectionBytes& Text(const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  SectionBytes& Add(const std::vector<std::uint8_t>& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
  // An int32 count and that many bytes.
  SectionBytes& Counted(const std::string& text) { return Int32(int(text.size())).Text(text); }
  // A picture block: marker 16, mapping mode, x and y extent, reserved, then
  // n bytes of metafile.
  SectionBytes& Picture(std::size_t n) {
    Int32(16).Int16(8).Int16(1000).Int16(500).Int16(0).Int32(int(n));
    return Fill(n, 0xA5);
  }
};

inline void Set16(std::vector<std::uint8_t>& record, std::size_t at, std::int16_t value) {
  record[at] = static_cast<std::uint8_t>(value);
  record[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
}

inline void Set32(std::vector<std::uint8_t>& record, std::size_t at, std::int32_t value) {
  for (int i = 0; i < 4; ++i)
    record[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// One 75-byte Diagram text record and its text as a short string, then the
// drop-down string records of its entries (off to the left at -100, an
// entry's Len one above its length, and a spare byte after it).
inline std::vector<std::uint8_t> TextRecord(std::uint8_t type, std::int16_t windowNo,
                                            const std::string& text,
                                            const std::vector<std::string>& dropDown = {},
                                            bool hidden = false, bool dropDownEntry = false) {
  std::vector<std::uint8_t> record(75, 0);
  record[0] = type;
  if (!dropDown.empty()) {
    Set32(record, 5, 1);
    Set16(record, 65, std::int16_t(dropDown.size()));
  }
  Set16(record, 61, windowNo);
  record[67] = hidden ? 1 : 0;
  if (dropDownEntry) {
    Set16(record, 19, -100);
    Set16(record, 27, -100);
  }
  const auto len = std::int16_t(text.size() + (dropDownEntry ? 1 : 0));
  Set16(record, 73, len);
  record.push_back(static_cast<std::uint8_t>(text.size()));
  record.insert(record.end(), text.begin(), text.end());
  if (dropDownEntry) record.push_back(0);
  for (const std::string& entry : dropDown)
    for (std::uint8_t byte : TextRecord(0, 0, entry, {}, true, true)) record.push_back(byte);
  return record;
}

// A button record as the writer stores a button of 75 x 25 at (10, 40)
// without a picture: visible, SliderShowValue set.
inline std::vector<std::uint8_t> ButtonRecord(std::uint8_t type, const std::string& text) {
  std::vector<std::uint8_t> record = TextRecord(type, 0, text);
  const std::int16_t rect[] = {10, 40, 85, 65};
  for (std::size_t i = 0; i < 4; ++i) Set16(record, 19 + 2 * i, rect[i]);
  record[50] = 1;
  record[51] = 1;
  return record;
}

inline std::vector<std::uint8_t> HeaderRecord(std::int16_t windowNo = 0, bool hidden = true) {
  return TextRecord(11, windowNo, "Calculate", {}, hidden);
}

// A text item's fill as the writer stores white.
inline std::vector<std::uint8_t> WhiteFill(std::vector<std::uint8_t> record) {
  Set32(record, 27, 0x00FFFFFF);
  return record;
}

// A hot-area or child-buttons record as the writer makes it.
inline std::vector<std::uint8_t> HotAreaRecord(std::int16_t windowNo, const std::string& text) {
  std::vector<std::uint8_t> record = TextRecord(0, windowNo, text);
  Set16(record, 3, -1);
  return record;
}

// The Diagram windows fixture, in the form the writer gives it: marker 0,
// the header record, an input item with three drop-down entries, a hot
// area "Pump" with its child's buttons and header, a Calculate and a Link
// button.  Ten records.
inline std::vector<std::uint8_t> DiagramWindowsFixture() {
  SectionBytes s;
  s.Int32(0).Int16(10);
  s.Add(HeaderRecord());
  s.Add(WhiteFill(TextRecord(1, 0, "1", {"Water", "Air", "R134a"})));
  s.Add(HotAreaRecord(-1, "Pump"));
  s.Add(HotAreaRecord(-3, "Go\x01Up"));
  s.Add(HeaderRecord(1, false));
  s.Add(ButtonRecord(3, "Calculate"));
  s.Add(ButtonRecord(7,
                     "Next\x01"
                     "b"));
  return s.bytes;
}

// One object record: 115 bytes (67 in documents older than 5.5).
inline std::vector<std::uint8_t> ObjectRecord(std::uint8_t type, std::int16_t windowNo = 0,
                                              bool grouped = false, std::int16_t angle = 0,
                                              std::size_t size = 115, std::int16_t lineNo = 1) {
  std::vector<std::uint8_t> record(115, 0);
  record[0] = type;
  Set16(record, 1, lineNo);
  Set16(record, 25, angle);
  Set16(record, 57, windowNo);
  const float aspectRatio = 1.0F;
  std::memcpy(&record[95], &aspectRatio, sizeof aspectRatio);
  if (grouped) Set32(record, 103, 1);
  record.resize(size);
  return record;
}

// A check box (type 7) or radio group (type 8) record as the writer makes
// it: font size in LineNo, the aspect ratio 0, the button count in Angle.
inline std::vector<std::uint8_t> ControlRecord(std::uint8_t type, std::int16_t buttons = 0) {
  std::vector<std::uint8_t> record = ObjectRecord(type, 0, false, buttons);
  std::memset(&record[95], 0, 4);
  return record;
}

inline constexpr std::uint8_t ReportType = 5;
inline constexpr std::int16_t ReportWindowNo = -999;

// The report entry as the writer makes it.
inline std::vector<std::uint8_t> ReportRecord(std::size_t size = 115) {
  return ObjectRecord(ReportType, ReportWindowNo, false, 0, size, 0);
}

// The Diagram objects fixture in the form the writer gives it, count 6: a
// group (box record, int16 4, two boxes, a separator and one text record),
// a poly-line, a rich-text item of 50 bytes, the report entry with 97
// bytes, a check box and a radio group of 3 buttons.
inline std::vector<std::uint8_t> DiagramObjectsFixture() {
  SectionBytes s;
  s.Int16(6);
  s.Add(ObjectRecord(1, 0, true)).Int16(4);
  s.Add(ObjectRecord(1)).Add(ObjectRecord(1)).Add(ObjectRecord(4));
  s.Add(TextRecord(0, 0, "Notes"));
  s.Add(ObjectRecord(9)).Int32(4000).Fill(4000, 0x11);
  s.Add(ObjectRecord(5)).Counted(std::string(50, 'r'));
  s.Add(ReportRecord()).Counted(std::string(97, 't'));
  s.Add(ControlRecord(7)).Counted(std::string("Pumps on\0", 9)).Counted("P=0").Counted("P=1");
  s.Add(ControlRecord(8, 3)).Counted(std::string("Modes\0", 6)).Int32(3);
  for (const char* button : {"A", "B", "C"})
    s.Counted(std::string(button) + '\0')
        .Counted(std::string("M=") + char('1' + (button[0] - 'A')));
  return s.bytes;
}

// The objects section holding the report entry alone, with its records of
// the given size.
inline std::vector<std::uint8_t> ReportAloneFixture(const std::string& text,
                                                    std::size_t recordSize = 115) {
  SectionBytes s;
  s.Int16(1).Add(ReportRecord(recordSize));
  return s.Counted(text).bytes;
}

// The Diagram objects section as the model in memory writes it.
inline std::vector<std::uint8_t> ObjectsSection() {
  ByteWriter out;
  WriteDiagramObjectsSection(out, VariableRenumbering{});
  return out.TakeBytes();
}

}  // namespace zol::test
