/*
 * Converts Diagram records between their stored bytes and DiagramTextRec items. Reading has two
 * stages: ReadDiagramTextRecord uses the scan to find the record's extent and keeps its bytes,
 * then DecodeTextRecord interprets the fixed fields under the document's version.
 * WriteDiagramTextRecord goes straight from an item to bytes in the current layout. The offsets
 * used for decoding and the order of the writer's Put calls describe the same 75 bytes, so they
 * must change together. The remaining functions work on records kept as bytes, such as the text
 * items inside groups.
 */
#include "files/diagram_text_records.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/program_version.h"
#include "plot/plot_colors.h"

namespace zol {

namespace {

constexpr int ShortStringCapacity = 255;
// Offsets follow from the fields before them: type 1 byte, VarNo 2, drop-down index 2 and
// drop-down marker 4 put the value at 9; its 10 bytes put the rectangle at 19, and four int16
// edges put CopyRect at 27. Two 4-byte colours can share CopyRect's 8 bytes, hence the text colour
// at 31.
constexpr std::size_t ValueAt = 9;
constexpr std::size_t TheRectAt = 19;
constexpr std::size_t CopyRectAt = 27;
constexpr std::size_t TextColorAt = 31;

// An int32 marker and, when it is above 0, the picture's four int16 and its
// counted bytes, kept.
void ScanPictureBlock(SectionScan& scan, std::vector<std::uint8_t>& kept) {
  // The start is taken before the marker is read, so the kept bytes include it. With a marker of 0
  // or below the block is just those 4 bytes.
  const std::size_t from = scan.Position();
  if (scan.Int32() > 0 && scan.Skip(8)) scan.CountedBytes();
  if (!scan.Failed()) kept.assign(scan.Data() + from, scan.Data() + scan.Position());
}

// The record's Len + 1 text bytes; a negative Len is damage.
bool ScanText(SectionScan& scan, const std::uint8_t* fields, std::size_t recordAt,
              std::vector<std::uint8_t>& text, bool header) {
  std::int16_t len = RecordInt16(fields, RecordLenAt);
  // The text of such a header becomes empty, yet one byte is still read below, because Len + 1 is
  // then 1.
  if (header && len > ShortStringCapacity) len = 0;
  if (len < 0) {
    scan.Fail(recordAt + RecordLenAt);
    return false;
  }
  // The extra byte is the length byte of a short string, or room for the terminating NUL in older
  // documents.
  text.resize(static_cast<std::size_t>(len) + 1);
  return scan.Take(text.data(), text.size());
}

std::string ShortStringAt(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t end) {
  if (at >= end) return {};
  // The length byte is held to the bytes that lie before end: with at 75, end 80 and a length byte
  // of 9, 4 characters are taken.
  const std::size_t length = std::min<std::size_t>(bytes[at], end - at - 1);
  return std::string(bytes.begin() + at + 1, bytes.begin() + at + 1 + length);
}

// The record's text into a string that may already hold room for it.
void AssignRecordText(const StoredTextRecord& record, double version, std::string& text) {
  const std::vector<std::uint8_t>& bytes = record.Text;
  const char* from = reinterpret_cast<const char*>(bytes.data());
  // The length byte, not Len, decides how much is text. A slider's zero padding therefore stays
  // out of the string.
  if (version >= ShortStringTextFrom) {
    const std::size_t length =
        bytes.empty() ? 0 : std::min<std::size_t>(bytes[0], bytes.size() - 1);
    text.assign(from + 1, length);
    return;
  }
  // Without a NUL the search stops at the end of the bytes, and the text is still cut to
  // MaxItemText.
  const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
  text.assign(from, std::min<std::size_t>(end - bytes.begin(), MaxItemText));
}

// The four edges stored from `rect` on.
SmallRect RectAt(const std::uint8_t* rect) {
  return {RecordInt16(rect, 0), RecordInt16(rect, 2), RecordInt16(rect, 4), RecordInt16(rect, 6)};
}

// A fill whose low 16 bits are 0 reads as white; such a fill is stored with
// its red part 1 so that it comes back as it was.
TColor StoredFill(TColor fill) { return (fill & 0xFFFF) == 0 ? fill | 1 : fill; }

// A slider's text: its length byte and characters, padded with zero bytes
// to the width (kept within the widths a document holds) + 1.
std::vector<std::uint8_t> SliderTextBytes(const std::string& text, std::int32_t width) {
  // The clamp bounds both the text and the padding: width 30 is taken as 50 and gives 51 bytes,
  // width 120 gives 121. The length byte keeps the real length of the text, so the padding does
  // not lengthen it when read back.
  const auto len =
      static_cast<std::size_t>(std::clamp<std::int32_t>(width, NarrowestSlider, WidestSlider));
  std::vector<std::uint8_t> bytes = ShortStringBytes(text.substr(0, len));
  bytes.resize(len + 1, 0);
  return bytes;
}

// One entry of a drop-down list: a hidden plain-text record off to the
// left, Len one above the entry's length, and a spare zero byte.
void WriteDropDownStringRecord(ByteWriter& out, const std::string& entry) {
  constexpr SmallInt OffToTheLeft = -100;
  const std::vector<std::uint8_t> text = ShortStringBytes(entry);
  std::array<std::uint8_t, DiagramRecordSize> fields{};
  // Just the left edge of each rectangle is set, low byte first: -100 is stored as 9C FF. The
  // other edges stay 0.
  for (std::size_t at : {TheRectAt, CopyRectAt}) {
    fields[at] = static_cast<std::uint8_t>(OffToTheLeft);
    fields[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(OffToTheLeft) >> 8);
  }
  fields[RecordHiddenAt] = 1;
  // text already includes its length byte, so its size is the entry's length plus one. For "abc"
  // Len is 4, and the 4 text bytes with the spare zero make the Len + 1 = 5 that a reader takes.
  fields[RecordLenAt] = static_cast<std::uint8_t>(text.size());
  fields[RecordLenAt + 1] = static_cast<std::uint8_t>(text.size() >> 8);
  out.PutBytes(fields.data(), fields.size());
  out.PutBytes(text.data(), text.size());
  out.PutByte(0);
}

}  // namespace

// The parts are joined in the order ReadDiagramTextRecord takes them from the document, so the
// result can be read again as one record.
std::vector<std::uint8_t> StoredTextRecord::AllBytes() const {
  std::vector<std::uint8_t> bytes(Fields.begin(), Fields.end());
  bytes.insert(bytes.end(), Text.begin(), Text.end());
  bytes.insert(bytes.end(), DropDownRecords.begin(), DropDownRecords.end());
  bytes.insert(bytes.end(), Picture.begin(), Picture.end());
  return bytes;
}

bool ReadDiagramTextRecord(SectionScan& scan, StoredTextRecord& record, bool header) {
  const std::size_t at = scan.Position();
  // A record read before into the same buffers leaves nothing behind.
  record.DropDownRecords.clear();
  record.Picture.clear();
  if (!scan.Take(record.Fields.data(), DiagramRecordSize)) return false;
  if (!ScanText(scan, record.Fields.data(), at, record.Text, header)) return false;
  // In documents before 4.815 no entry records are looked for here, even when the marker is set.
  if (record.HasDropDown() && scan.Version() >= DropDownRecordsFrom) {
    // A count of 0 or below skips the check and the loop, leaving the entries empty without
    // damage.
    const std::int16_t entries = record.Int16At(RecordDropDownCountAt);
    // Each entry needs at least a record and one text byte.
    if (entries > 0 && !scan.Has(static_cast<std::size_t>(entries) * (DiagramRecordSize + 1))) {
      scan.Fail(at + RecordDropDownCountAt);
      return false;
    }
    const std::size_t from = scan.Position();
    std::array<std::uint8_t, DiagramRecordSize> entry{};
    std::vector<std::uint8_t> text;
    for (std::int16_t i = 0; i < entries; ++i) {
      // The entry's own start is remembered so that a negative Len is reported at that entry's
      // byte, not at the outer record's.
      const std::size_t entryAt = scan.Position();
      if (!scan.Take(entry.data(), DiagramRecordSize) ||
          !ScanText(scan, entry.data(), entryAt, text, false))
        return false;
    }
    // The entries are kept as one unbroken run of bytes, which DropDownEntryTexts later splits by
    // each entry's Len.
    record.DropDownRecords.assign(scan.Data() + from, scan.Data() + scan.Position());
  }
  if (record.Int16At(RecordWindowNoAt) == ChildPictureWindowNo &&
      scan.Version() >= ChildPictureInDocumentFrom)
    ScanPictureBlock(scan, record.Picture);
  return !scan.Failed();
}

std::string RecordText(const StoredTextRecord& record, double version) {
  std::string text;
  AssignRecordText(record, version, text);
  return text;
}

DiagramTextRec DecodeTextRecord(const StoredTextRecord& record, double version) {
  DiagramTextRec item;
  DecodeTextRecord(record, version, item);
  return item;
}

// Sets the fixed fields and the text. DropDown, Slider and StoredRightBottom of the item are not
// touched, so an item passed in keeps what it had there.
void DecodeTextRecord(const StoredTextRecord& r, double version, DiagramTextRec& item) {
  item.TextType = static_cast<DiagTextType>(r.Type());
  item.VarNo = r.Int16At(RecordVarNoAt);
  item.DropDownIndex = r.Int16At(RecordDropDownIndexAt);
  item.Value = 0;  // the 6 bytes beyond the stored 10 stay 0
  std::memcpy(&item.Value, r.Fields.data() + ValueAt, ExtendedFileSize);
  item.theRect = RectAt(r.Fields.data() + TheRectAt);
  // These 8 bytes are decoded as a rectangle in each version, although from 5.15 on they may hold
  // two colours, which are then decoded from them as well.
  item.CopyRect = RectAt(r.Fields.data() + CopyRectAt);
  if (version >= ColorValuesFrom) {
    const auto fill = static_cast<TColor>(r.Int32At(CopyRectAt));
    // The test ignores the upper 16 bits: a stored 0xFF0000 reads as white, while 0xFF0001, the
    // form StoredFill gives it, keeps its colour.
    item.FillColor = (fill & 0xFFFF) == 0 ? WhiteTColor : fill;
    item.TextColor = static_cast<TColor>(r.Int32At(TextColorAt));
  } else {
    item.FillColor = WhiteTColor;
    // Before 5.15 the field at ColorVarNo gives a colour number, and the same field is also copied
    // to item.ColorVarNo below.
    item.TextColor = ColorNoToTColor(r.Int16At(RecordColorVarNoAt));
  }
  item.VarNo_Left = r.Int16At(RecordVarNoLeftAt);
  item.VarNo_Top = r.Int16At(RecordVarNoTopAt);
  item.ColorVarNo = r.Int16At(RecordColorVarNoAt);
  item.SizeNo = r.Int16At(41);
  item.FontNo = r.Int16At(43);
  item.StyleNo = r.Int16At(45);
  item.Justification = r.Int16At(47);
  item.Opaque = r.Fields[49] != 0;
  item.Box = r.Fields[50] != 0;
  item.SliderShowValue = r.Fields[51] != 0;
  item.WithUnits = r.Fields[52] != 0;
  item.ShowVar = r.Fields[53] != 0;
  // A byte beyond the last orientation falls back to Horizontal, so the item does not get a value
  // outside the enum.
  item.Orientation = r.Fields[54] <= static_cast<std::uint8_t>(OrientationType::Inclined)
                         ? static_cast<OrientationType>(r.Fields[54])
                         : OrientationType::Horizontal;
  item.VarNameWidth = r.Int16At(55);
  item.UnitsWidth = r.Int16At(57);
  item.Angle = r.Int16At(59);
  item.WindowNo = r.Int16At(RecordWindowNoAt);
  item.AlignID = r.Int16At(63);
  item.NDropDownStrings = r.Int16At(RecordDropDownCountAt);
  item.Hidden = r.Fields[RecordHiddenAt] != 0;
  item.Selected = r.Fields[68] != 0;
  item.FileNo = r.Int16At(69);
  item.HideVarNo = version >= HideVariableFrom ? r.Int16At(RecordHideVarNoAt) : SmallInt{0};
  item.Len = r.Int16At(RecordLenAt);
  AssignRecordText(r, version, item.theText);
}

// Calls visit(record offset, text offset, end) for each entry of the records.
template <typename Visit>
void ForEachDropDownEntry(const std::vector<std::uint8_t>& records, Visit visit) {
  // Runs while a whole record and at least one text byte remain. An entry "abc" has Len 4 and
  // takes 75 + 5 bytes, so the next starts 80 further on. Len must not be negative, which
  // ReadDiagramTextRecord ensures for the entries it keeps.
  for (std::size_t at = 0; at + DiagramRecordSize < records.size();) {
    const std::int16_t len = RecordInt16(records.data(), at + RecordLenAt);
    const std::size_t textAt = at + DiagramRecordSize;
    const std::size_t end = std::min(records.size(), textAt + static_cast<std::size_t>(len) + 1);
    visit(at, textAt, end);
    at = end;
  }
}

std::vector<std::string> DropDownEntryTexts(const std::vector<std::uint8_t>& records) {
  std::vector<std::string> entries;
  ForEachDropDownEntry(records, [&](std::size_t, std::size_t textAt, std::size_t end) {
    entries.push_back(ShortStringAt(records, textAt, end));
  });
  return entries;
}

std::vector<std::uint8_t> ShortStringBytes(const std::string& text) {
  // Cutting before the length byte is set keeps the byte and the copied characters in agreement.
  const std::string cut = text.substr(0, MaxItemText);
  std::vector<std::uint8_t> bytes(cut.size() + 1);
  bytes[0] = static_cast<std::uint8_t>(cut.size());
  std::copy(cut.begin(), cut.end(), bytes.begin() + 1);
  return bytes;
}

DiagramTextRec BlankDiagramRecord() {
  // The assignments replace initial values of the type. A field added to DiagramTextRec with a
  // start value other than 0 needs a line here too.
  DiagramTextRec r;
  r.SizeNo = 0;
  r.Opaque = r.SliderShowValue = r.WithUnits = r.ShowVar = false;
  r.Hidden = false;
  r.theRect = r.CopyRect = SmallRect{0, 0, 0, 0};
  r.TextColor = 0;
  r.FillColor = 0;
  return r;
}

void WriteDiagramTextRecord(ByteWriter& out, const DiagramTextRec& item) {
  const std::optional<DiagramDropDown>& list = item.DropDown;
  const std::optional<DiagramSlider>& slider = item.Slider;
  SmallInt index = item.DropDownIndex;
  // A list's text is "1", or the name of its entries file.
  std::vector<std::uint8_t> text = ShortStringBytes(list && item.FileNo <= 0 ? "1" : item.theText);
  // The order matters: a list's current choice replaces DropDownIndex, and a slider's mark
  // replaces both, since the mark is what IsSlider looks for on reading.
  if (list) index = static_cast<SmallInt>(list->ItemIndex);
  if (slider) {
    index = slider->IntegersOnly ? -SliderMark : SliderMark;
    text = SliderTextBytes(item.theText, slider->Width);
  }
  SmallRect rect = item.theRect;
  // The stored edges are used when both right and bottom are still unmeasured; if either has been
  // measured, the item's own rectangle is written.
  if (item.StoredRightBottom && rect.Right == NotMeasured && rect.Bottom == NotMeasured) {
    rect.Right = item.StoredRightBottom->X;
    rect.Bottom = item.StoredRightBottom->Y;
  }
  out.PutByte(static_cast<std::uint8_t>(item.TextType));
  out.PutInt16(item.VarNo);
  out.PutInt16(index);
  // HasDropDown tests this marker against 0, so 1 is enough to announce a list.
  out.PutInt32(list ? 1 : 0);
  out.PutExtended(item.Value);
  for (SmallInt edge : {rect.Left, rect.Top, rect.Right, rect.Bottom}) out.PutInt16(edge);
  // Text items store their colours where the others keep CopyRect.
  if (item.WindowNo >= 0 && item.TextType <= DiagTextType::outputvar) {
    out.PutUInt32(StoredFill(item.FillColor));
    out.PutUInt32(item.TextColor);
  } else {
    const SmallRect& c = item.CopyRect;
    for (SmallInt edge : {c.Left, c.Top, c.Right, c.Bottom}) out.PutInt16(edge);
  }
  for (SmallInt field : {item.VarNo_Left, item.VarNo_Top, item.ColorVarNo, item.SizeNo, item.FontNo,
                         item.StyleNo, item.Justification})
    out.PutInt16(field);
  for (bool flag : {item.Opaque, item.Box, item.SliderShowValue, item.WithUnits, item.ShowVar})
    out.PutBool(flag);
  out.PutByte(static_cast<std::uint8_t>(item.Orientation));
  // This count tells a reader how many entry records follow the text, so it must equal the number
  // written by the loop at the end.
  const auto entries = static_cast<SmallInt>(list ? list->Entries.size() : 0);
  for (SmallInt field :
       {item.VarNameWidth, item.UnitsWidth, item.Angle, item.WindowNo, item.AlignID, entries})
    out.PutInt16(field);
  out.PutBool(item.Hidden);
  out.PutBool(item.Selected);
  out.PutInt16(item.FileNo);
  out.PutInt16(item.HideVarNo);
  // Len leaves out one byte: "abc" makes 4 text bytes and Len 3, and a slider of width 120 makes
  // 121 bytes and Len 120, which is how its width is stored.
  out.PutInt16(static_cast<std::int16_t>(text.size() - 1));
  out.PutBytes(text.data(), text.size());
  if (list)
    for (const std::string& entry : list->Entries) WriteDropDownStringRecord(out, entry);
}

std::vector<std::uint8_t> GroupTextRecord(const DiagramTextRec& item) {
  ByteWriter out;
  WriteDiagramTextRecord(out, item);
  return out.TakeBytes();
}

std::optional<DiagramTextRec> GroupTextItem(const std::vector<std::uint8_t>& record) {
  // Group records are decoded under the running program's version because GroupTextRecord writes
  // the current layout.
  const double version = std::strtod(ProgramVersion, nullptr);
  ByteReader in(record);
  SectionScan scan(in, version);
  StoredTextRecord stored;
  // Bytes left over after a whole record are not checked; a record that ends too early gives
  // nothing.
  if (!ReadDiagramTextRecord(scan, stored)) return std::nullopt;
  return DecodeTextRecord(stored, version);
}

SmallRect StoredRecordRect(const std::vector<std::uint8_t>& record) {
  if (record.size() < DiagramRecordSize) return {};
  return RectAt(record.data() + TheRectAt);
}

void SetStoredRecordRect(std::vector<std::uint8_t>& record, const SmallRect& rect) {
  if (record.size() < DiagramRecordSize) return;
  // The edges are consecutive int16 values at 19, 21, 23 and 25, the order RectAt reads them in.
  PatchInt16(record, TheRectAt, rect.Left);
  PatchInt16(record, TheRectAt + 2, rect.Top);
  PatchInt16(record, TheRectAt + 4, rect.Right);
  PatchInt16(record, TheRectAt + 6, rect.Bottom);
}

// Stores the low byte first, matching RecordInt16. There is no bounds check here: the caller must
// make sure that at + 1 lies inside bytes.
void PatchInt16(std::vector<std::uint8_t>& bytes, std::size_t at, std::int16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
}

}  // namespace zol
