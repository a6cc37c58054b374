// One record of the Diagram windows section as a document stores it: 75
// bytes, Len + 1 text bytes, then what belongs to it (the drop-down string
// records of an item with a drop-down list, the picture block of a
// child-picture record).  The same records hold text items, window headers,
// hot areas and buttons, and the text items inside groups of Diagram
// objects.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "diagram/diagram_records.h"
#include "files/diagram_section_scan.h"

namespace zol {

inline constexpr std::size_t DiagramRecordSize = 75;

// Record fields that readers test before decoding the whole record.
inline constexpr std::size_t RecordVarNoAt = 1;
inline constexpr std::size_t RecordDropDownIndexAt = 3;
inline constexpr std::size_t RecordDropDownAt = 5;
inline constexpr std::size_t RecordVarNoLeftAt = 35;
inline constexpr std::size_t RecordVarNoTopAt = 37;
inline constexpr std::size_t RecordColorVarNoAt = 39;
inline constexpr std::size_t RecordWindowNoAt = 61;
inline constexpr std::size_t RecordDropDownCountAt = 65;
inline constexpr std::size_t RecordHiddenAt = 67;
inline constexpr std::size_t RecordHideVarNoAt = 71;
inline constexpr std::size_t RecordLenAt = 73;

// Window numbers of the hot-area records.
inline constexpr SmallInt HotAreaWindowNo = -1;
inline constexpr SmallInt ChildPictureWindowNo = -2;
inline constexpr SmallInt ChildButtonsWindowNo = -3;

// Versions at which a record's reading changed.
inline constexpr double ShortStringTextFrom = 4.202;
inline constexpr double DropDownRecordsFrom = 4.815;
inline constexpr double ColorValuesFrom = 5.15;
inline constexpr double ChildPictureInDocumentFrom = 5.5;
inline constexpr double HideVariableFrom = 7.02;

// A DropDownIndex of an input item that marks a slider (-99: whole numbers).
inline constexpr SmallInt SliderMark = 99;
// The slider widths a document keeps.
inline constexpr SmallInt NarrowestSlider = 50;
inline constexpr SmallInt WidestSlider = 200;

// A 32-bit value in a 16-bit field of a record, cut to its low bits as the
// record stores it.
inline SmallInt SmallField(std::int32_t value) { return static_cast<SmallInt>(value); }

struct StoredTextRecord {
  std::array<std::uint8_t, DiagramRecordSize> Fields{};
  std::vector<std::uint8_t> Text;
  // The drop-down string records that followed, as read.
  std::vector<std::uint8_t> DropDownRecords;
  // A child-picture record's picture block, marker included.
  std::vector<std::uint8_t> Picture;

  std::uint8_t Type() const { return Fields[0]; }
  std::int16_t Int16At(std::size_t at) const { return RecordInt16(Fields.data(), at); }
  std::int32_t Int32At(std::size_t at) const { return RecordInt32(Fields.data(), at); }
  bool HasDropDown() const { return Int32At(RecordDropDownAt) != 0; }
  bool IsSlider() const {
    const std::int16_t index = Int16At(RecordDropDownIndexAt);
    return Type() == static_cast<std::uint8_t>(DiagTextType::inputvar) && !HasDropDown() &&
           (index == SliderMark || index == -SliderMark);
  }
  // The record with everything that followed it, as it stood.
  std::vector<std::uint8_t> AllBytes() const;
};

// Reads one record with what belongs to it under the scan's version, in
// place of what the record held (a reader may reuse one record's buffers
// for every record).  A header record's Len above 255 reads as an empty
// text.  False when the section is damaged.
bool ReadDiagramTextRecord(SectionScan& scan, StoredTextRecord& record, bool header = false);

// The record's text: a short string from 4.202 on, a NUL-terminated text
// before.
std::string RecordText(const StoredTextRecord& record, double version);

// The record's fields as an item, under the reading rules of its version
// (colours, the hide variable); theText is the record's text.  The second
// form sets the same fields of an item made beforehand (a new item comes
// out as from the first).
DiagramTextRec DecodeTextRecord(const StoredTextRecord& record, double version);
void DecodeTextRecord(const StoredTextRecord& record, double version, DiagramTextRec& item);

// The texts of every drop-down entry of the records, in list order: each
// the short string at the start of its Len + 1 bytes (so an entry of 254
// or 255 characters comes back whole).
std::vector<std::string> DropDownEntryTexts(const std::vector<std::uint8_t>& dropDownRecords);

// An item's text as a record stores it: a length byte and the text.
std::vector<std::uint8_t> ShortStringBytes(const std::string& text);

// A record with every field 0, as a writer fills only what it names.
DiagramTextRec BlankDiagramRecord();

// Writes one record and what belongs to it: a text item's colours in place
// of CopyRect, a stored right and bottom for an item not measured, and for
// an item with a drop-down list its entries as drop-down string records
// (the record's text "1", or the entries file's name when FileNo is set),
// for a slider its width in Len (50 to 200) with
// the text's bytes padded to Len + 1.  The caller gives the numbers as
// stored (renumbered, string ids as 1).
void WriteDiagramTextRecord(ByteWriter& out, const DiagramTextRec& item);

// A text item inside a group of Diagram objects, kept as its record with
// what belongs to it, and the item back from those bytes under this
// program's version (nothing when they hold no whole record).
std::vector<std::uint8_t> GroupTextRecord(const DiagramTextRec& item);
std::optional<DiagramTextRec> GroupTextItem(const std::vector<std::uint8_t>& record);

// The item rectangle of a record kept as bytes (a text item inside a group),
// read and written in place; a record too short to hold one reads as empty
// and is left alone.
SmallRect StoredRecordRect(const std::vector<std::uint8_t>& record);
void SetStoredRecordRect(std::vector<std::uint8_t>& record, const SmallRect& rect);

// The int16 at `at` of a record's bytes replaced (used for renumbering
// records kept as bytes).
void PatchInt16(std::vector<std::uint8_t>& bytes, std::size_t at, std::int16_t value);

}  // namespace zol
