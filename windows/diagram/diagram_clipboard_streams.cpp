/*
 * Turns diagram objects, text items and buttons into three byte streams for the clipboard and
 * reads them back. Each stream is a count followed by fixed-size images, and data of varying
 * length comes right after the image it belongs to. Pointer fields inside an image serve as flags
 * that say whether such data follows. Groups make the object stream recursive, with the group's
 * text entries placed after its member objects. Writer and reader must keep the same field order
 * and widths, and a reader gives up the whole list as soon as one entry does not fit.
 */
#include "windows/diagram/diagram_clipboard_streams.h"

#include <algorithm>

#include "files/diagram_text_records.h"
#include "plot/metafile_header.h"
#include "plot/plot_record_codecs.h"

namespace zol {

namespace {

// The byte of a pointer field that tells that its data follows.
constexpr std::uint32_t PointerSet = 1;
// These are byte positions inside the stored object image; WriteObject patches the flags there and
// ReadObject looks at them before it decodes the record.
constexpr std::size_t PointerAt_Pts = 33;
constexpr std::size_t PointerAt_aMeta = 111;
// The EMF header's field of the whole picture's length, and the header's
// least length.
constexpr std::size_t MetafileLengthAt = 48;
constexpr std::size_t MetafileHeaderSize = 88;
// The flag follows the type byte and two 16-bit values, 1 + 2 + 2 = 5. A field added or widened in
// WriteTextImage before it shifts this position.
constexpr std::size_t DropDownAt = 5;
// This is the last field that WriteTextImage puts out, so a change of width in any earlier field
// moves it.
constexpr std::size_t SliderAt = 386;
// The length of a short string is kept in one byte, so 255 characters is the most it can tell.
constexpr int ShortStringCapacity = 255;
constexpr int VarNameCapacity = 30;

// The lowest byte comes first, whatever the machine: the bytes 0, 1, 0, 0 give 256. The caller
// makes sure that four bytes are there.
std::uint32_t UInt32At(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) |
         (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// The counterpart of UInt32At, overwriting four bytes in place; the vector must already reach that
// far, as it is not extended.
void PutUInt32At(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int k = 0; k < 4; ++k) bytes[at + static_cast<std::size_t>(k)] = (value >> (8 * k)) & 0xFF;
}

// A count read from a stream: at least 0 and no more entries than the bytes
// left can hold at minimum entry size.
std::optional<std::size_t> Count(ByteReader& in, std::size_t leastEntry) {
  const std::int32_t n = in.GetInt32();
  if (in.Failed() || n < 0) return std::nullopt;
  // Dividing the bytes left avoids the overflow that multiplying the count could cause. With 1000
  // bytes left and entries of at least 4 bytes, 250 passes and 251 is refused, which also bounds
  // what the callers allocate.
  if (static_cast<std::size_t>(n) > in.Remaining() / leastEntry) return std::nullopt;
  return static_cast<std::size_t>(n);
}

// Declared ahead because WriteObject and WriteObjects call each other for nested groups.
void WriteObjects(ByteWriter& out, const std::vector<const PlotObjectRec*>& objects,
                  const std::vector<std::vector<std::uint8_t>>* groupTexts);

void WriteObject(ByteWriter& out, const PlotObjectRec& object) {
  // The record goes into a writer of its own first, so that its pointer fields can be replaced by
  // flags at known positions before the bytes join the stream.
  ByteWriter image;
  WritePlotObjectRec(image, object, RecordForm::Stored);
  std::vector<std::uint8_t> bytes = image.TakeBytes();
  // Points are written for poly-lines alone; an object of another type that holds some gets a
  // cleared flag, and its points stay behind.
  const bool polyPoints = object.ObjectType == PlotObjecttype::PPolyLine && object.Pts.has_value();
  const bool picture = object.aMeta.has_value() && !object.aMeta->empty();
  PutUInt32At(bytes, PointerAt_Pts, polyPoints ? PointerSet : 0);
  PutUInt32At(bytes, ObjectGroupListAt, object.Group ? PointerSet : 0);
  PutUInt32At(bytes, PointerAt_aMeta, picture ? PointerSet : 0);
  out.PutBytes(bytes.data(), bytes.size());
  // The order after the image is fixed as group, picture, points, and ReadObject takes them in the
  // same order. The stream has no tags that would let the reader notice a swap.
  if (object.Group) {
    std::vector<const PlotObjectRec*> members;
    for (const auto& member : object.Group->Objects) members.push_back(member.get());
    WriteObjects(out, members, &object.Group->TextRecords);
  }
  if (picture) out.PutBytes(object.aMeta->data(), object.aMeta->size());
  if (polyPoints) WritePtArray(out, *object.Pts);
}

void WriteObjects(ByteWriter& out, const std::vector<const PlotObjectRec*>& objects,
                  const std::vector<std::vector<std::uint8_t>>* groupTexts) {
  std::vector<DiagramTextRec> texts;
  // Records are converted before the count is written, so that one GroupTextItem cannot convert is
  // left out of the count as well as of the stream.
  if (groupTexts)
    for (const auto& record : *groupTexts)
      if (std::optional<DiagramTextRec> item = GroupTextItem(record)) texts.push_back(*item);
  // One count covers objects and texts together. The reader learns where the texts begin from a
  // TextSeparator object, so that object has to be the last one before them.
  out.PutInt32(static_cast<std::int32_t>(objects.size() + texts.size()));
  for (const PlotObjectRec* object : objects) WriteObject(out, *object);
  for (const DiagramTextRec& item : texts) WriteTextImage(out, item, false, false);
}

bool ReadObjects(ByteReader& in, ObjectItemList& objects,
                 std::vector<std::vector<std::uint8_t>>* groupTexts, int depth);

// One object entry; a text separator starts the group's text entries.
bool ReadObject(ByteReader& in, std::unique_ptr<PlotObjectRec>& object, int depth) {
  if (in.Remaining() < ObjectImageSize) return false;
  // The flags are looked at in place, without moving the reader, because ReadPlotObjectRec below
  // consumes the image.
  const std::uint8_t* image = in.Data() + in.Position();
  const bool grouped = UInt32At(image + ObjectGroupListAt) != 0;
  const bool picture = UInt32At(image + PointerAt_aMeta) != 0;
  object = std::make_unique<PlotObjectRec>();
  if (!ReadPlotObjectRec(in, *object, RecordForm::Stored)) return false;
  // The record's own pointer and size fields are no real data at this point. They are cleared here
  // and filled again only if a picture follows.
  object->aMeta.reset();
  object->aMetaSize = 0;
  object->CopyPts.reset();
  if (grouped) {
    // The limit keeps a deeply nested stream from running the recursion out of stack. The
    // outermost objects are read at depth 0, and each group adds 1.
    if (depth >= MaxClipboardGroupDepth) return false;
    auto group = std::make_shared<ObjectGroup>();
    if (!ReadObjects(in, group->Objects, &group->TextRecords, depth + 1)) return false;
    object->Group = std::move(group);
  }
  if (picture) {
    if (in.Remaining() < MetafileHeaderSize) return false;
    // A metafile carries its own length, so the stream stores none. It is read ahead from byte 48
    // of the header, which is why a whole header must be there first.
    const std::size_t length = UInt32At(in.Data() + in.Position() + MetafileLengthAt);
    // Both bounds are checked before the buffer is made: the picture cannot be shorter than its
    // header or longer than the rest of the stream.
    if (length < MetafileHeaderSize || length > in.Remaining()) return false;
    std::vector<std::uint8_t> bytes(length);
    in.GetBytes(bytes.data(), length);
    if (!ReadMetafileHeader(bytes)) return false;
    object->aMetaSize = static_cast<std::int32_t>(length);
    object->aMeta = std::move(bytes);
  }
  if (object->Pts.has_value()) {
    // Only a poly-line has point data in the stream, so for another type the points are dropped
    // without reading anything.
    if (object->ObjectType != PlotObjecttype::PPolyLine) {
      object->Pts.reset();
    } else if (!ReadPtArray(in, *object->Pts)) {
      return false;
    }
  }
  return !in.Failed();
}

bool ReadObjects(ByteReader& in, ObjectItemList& objects,
                 std::vector<std::vector<std::uint8_t>>* groupTexts, int depth) {
  const std::optional<std::size_t> n = Count(in, ObjectImageSize);
  if (!n) return false;
  bool texts = false;
  for (std::size_t k = 0; k < *n; ++k) {
    // Once the separator has been met, every remaining entry is a text image. groupTexts cannot be
    // null here, since the separator is refused without it.
    if (texts) {
      DiagramTextRec item;
      bool dropDown = false, slider = false;
      if (!ReadTextImage(in, item, dropDown, slider)) return false;
      // A group's text items keep no drop-down list or slider.
      if (dropDown || slider) return false;
      // The item goes back into the raw record form in which a group keeps its texts, the form
      // that GroupTextItem decodes on writing.
      groupTexts->push_back(GroupTextRecord(item));
      continue;
    }
    std::unique_ptr<PlotObjectRec> object;
    if (!ReadObject(in, object, depth)) return false;
    // Only a group's nested list goes on with text entries.
    if (object->ObjectType == PlotObjecttype::TextSeparator) {
      if (groupTexts == nullptr) return false;
      texts = true;
    }
    // The separator itself is kept in the list too, so that the group can be written out again in
    // the same layout.
    objects.push_back(std::move(object));
  }
  return true;
}

}  // namespace

void WriteTextImage(ByteWriter& out, const DiagramTextRec& t, bool dropDown, bool slider) {
  out.PutByte(static_cast<std::uint8_t>(t.TextType));
  out.PutInt16(t.VarNo);
  out.PutInt16(t.DropDownIndex);
  // The flag is all that the image says about the list; the caller writes the entries after it.
  out.PutUInt32(dropDown ? PointerSet : 0);
  out.PutExtended(t.Value);
  for (const SmallRect* r : {&t.theRect, &t.CopyRect})
    for (SmallInt v : {r->Left, r->Top, r->Right, r->Bottom}) out.PutInt16(v);
  for (SmallInt v :
       {t.VarNo_Left, t.VarNo_Top, t.ColorVarNo, t.SizeNo, t.FontNo, t.StyleNo, t.Justification})
    out.PutInt16(v);
  for (bool b : {t.Opaque, t.Box, t.SliderShowValue, t.WithUnits, t.ShowVar}) out.PutBool(b);
  out.PutByte(static_cast<std::uint8_t>(t.Orientation));
  for (SmallInt v :
       {t.VarNameWidth, t.UnitsWidth, t.Angle, t.WindowNo, t.AlignID, t.NDropDownStrings})
    out.PutInt16(v);
  out.PutBool(t.Hidden);
  out.PutBool(t.Selected);
  out.PutInt16(t.FileNo);
  out.PutInt16(t.HideVarNo);
  // The text's length is stored twice, here as 16 bits and again inside the short string. Both are
  // cut alike, so a text of 300 characters gives 255 in each.
  out.PutInt16(static_cast<SmallInt>(std::min<std::size_t>(t.theText.size(), ShortStringCapacity)));
  out.PutShortString(t.theText, ShortStringCapacity);
  out.PutShortString(t.VarName, VarNameCapacity);
  out.PutInt32(t.PurgeVarNo);
  out.PutUInt32(t.TextColor);
  out.PutUInt32(t.FillColor);
  out.PutUInt32(0);  // SaveStringList
  out.PutInt32(t.DropDown ? t.DropDown->Width : 0);
  out.PutUInt32(0);  // HF
  out.PutUInt32(slider ? PointerSet : 0);
}

bool ReadTextImage(ByteReader& in, DiagramTextRec& t, bool& dropDown, bool& slider) {
  // The check covers the whole fixed image, so the two flags can be read ahead of the other fields
  // without running past the end.
  if (in.Remaining() < TextImageSize) return false;
  const std::uint8_t* image = in.Data() + in.Position();
  dropDown = UInt32At(image + DropDownAt) != 0;
  slider = UInt32At(image + SliderAt) != 0;
  const std::uint8_t type = in.GetByte();
  // The byte is checked before the cast, so that no value outside the enumeration reaches the code
  // that switches on it.
  if (type > static_cast<std::uint8_t>(DiagTextType::outputvar)) return false;
  t.TextType = static_cast<DiagTextType>(type);
  t.VarNo = in.GetInt16();
  t.DropDownIndex = in.GetInt16();
  // The flag has already been taken from the image; this read only steps over it.
  in.GetUInt32();
  t.Value = in.GetExtended();
  for (SmallRect* r : {&t.theRect, &t.CopyRect})
    for (SmallInt* v : {&r->Left, &r->Top, &r->Right, &r->Bottom}) *v = in.GetInt16();
  for (SmallInt* v : {&t.VarNo_Left, &t.VarNo_Top, &t.ColorVarNo, &t.SizeNo, &t.FontNo, &t.StyleNo,
                      &t.Justification})
    *v = in.GetInt16();
  for (bool* b : {&t.Opaque, &t.Box, &t.SliderShowValue, &t.WithUnits, &t.ShowVar})
    *b = in.GetBool();
  const std::uint8_t orientation = in.GetByte();
  if (orientation > static_cast<std::uint8_t>(OrientationType::Inclined)) return false;
  t.Orientation = static_cast<OrientationType>(orientation);
  for (SmallInt* v :
       {&t.VarNameWidth, &t.UnitsWidth, &t.Angle, &t.WindowNo, &t.AlignID, &t.NDropDownStrings})
    *v = in.GetInt16();
  t.Hidden = in.GetBool();
  t.Selected = in.GetBool();
  t.FileNo = in.GetInt16();
  t.HideVarNo = in.GetInt16();
  t.Len = in.GetInt16();
  t.SetText(in.GetShortString(ShortStringCapacity));
  t.VarName = in.GetShortString(VarNameCapacity);
  t.PurgeVarNo = in.GetInt32();
  t.TextColor = in.GetUInt32();
  t.FillColor = in.GetUInt32();
  in.GetUInt32();
  in.GetInt32();  // the list's width comes again with its strings
  in.GetUInt32();
  in.GetUInt32();
  // The stored length was read just to keep the place in the stream. The length of the text really
  // received replaces it, so the two cannot disagree.
  t.Len = static_cast<SmallInt>(t.theText.size());
  return !in.Failed();
}

std::vector<std::uint8_t> WriteObjectList(const std::vector<const PlotObjectRec*>& objects) {
  ByteWriter out;
  // The null argument says that this is the outermost list, which has no text entries of its own.
  WriteObjects(out, objects, nullptr);
  return out.TakeBytes();
}

std::optional<ObjectItemList> ReadClipboardItems(const std::vector<std::uint8_t>& stream) {
  ByteReader in(stream);
  ObjectItemList objects;
  // An error at any depth gives up the whole list, so no half-read group reaches the document.
  // Bytes left over after the last object are not looked at.
  if (!ReadObjects(in, objects, nullptr, 0)) return std::nullopt;
  return objects;
}

std::vector<std::uint8_t> WriteTextList(const std::vector<ClipboardText>& texts) {
  ByteWriter out;
  out.PutInt32(static_cast<std::int32_t>(texts.size()));
  for (const ClipboardText& text : texts) {
    // A list without entries is written as no list at all, flag included, so the pasted item gets
    // no drop-down list.
    const bool dropDown = !text.DropDownStrings.empty();
    WriteTextImage(out, text.Item, dropDown, text.Slider.has_value());
    if (dropDown) {
      out.PutInt32(static_cast<std::int32_t>(text.DropDownStrings.size()));
      out.PutInt32(text.DropDownWidth);
      for (const std::string& entry : text.DropDownStrings) {
        // Each entry carries its cut length twice, as 32 bits and as the leading byte of a short
        // string. An entry of 300 characters is stored as 255 in both places.
        const std::size_t length = std::min<std::size_t>(entry.size(), ShortStringCapacity);
        out.PutInt32(static_cast<std::int32_t>(length));
        out.PutByte(static_cast<std::uint8_t>(length));
        out.PutBytes(entry.data(), length);
      }
    }
    if (text.Slider) {
      out.PutInt32(text.Slider->Width);
      out.PutInt32(text.Slider->VarNo);
      out.PutBool(text.Slider->IntegersOnly);
    }
  }
  return out.TakeBytes();
}

std::optional<std::vector<ClipboardText>> ReadTextList(const std::vector<std::uint8_t>& stream) {
  ByteReader in(stream);
  const std::optional<std::size_t> n = Count(in, TextImageSize);
  if (!n) return std::nullopt;
  // The count has been held against the bytes left, so a false one cannot lead to a huge
  // allocation here.
  std::vector<ClipboardText> texts(*n);
  for (ClipboardText& text : texts) {
    bool dropDown = false, slider = false;
    if (!ReadTextImage(in, text.Item, dropDown, slider)) return std::nullopt;
    if (dropDown) {
      // int32 M, int32 width, then M entries of int32 L and L + 1 bytes.
      const std::optional<std::size_t> m = Count(in, 4);
      if (!m) return std::nullopt;
      text.DropDownWidth = in.GetInt32();
      for (std::size_t k = 0; k < *m; ++k) {
        const std::int32_t length = in.GetInt32();
        // The 1 is for the length byte in front of the characters. With 10 bytes left an entry of
        // 9 passes and one of 10 is refused.
        if (in.Failed() || length < 0 || length > ShortStringCapacity ||
            static_cast<std::size_t>(length) + 1 > in.Remaining())
          return std::nullopt;
        // The length byte repeats the value just read and is skipped.
        in.GetByte();
        std::string entry(static_cast<std::size_t>(length), '\0');
        in.GetBytes(entry.data(), entry.size());
        text.DropDownStrings.push_back(std::move(entry));
      }
    }
    if (slider) {
      ClipboardText::SliderFields& fields = text.Slider.emplace();
      fields.Width = in.GetInt32();
      // The number comes from the document copied from. It is read to keep the place, while
      // PasteSlider goes by the number the item has been bound to.
      fields.VarNo = in.GetInt32();
      fields.IntegersOnly = in.GetBool();
    }
    if (in.Failed()) return std::nullopt;
  }
  return texts;
}

std::vector<std::uint8_t> WriteButtonList(const std::vector<ClipboardButton>& buttons) {
  ByteWriter out;
  out.PutInt32(static_cast<std::int32_t>(buttons.size()));
  for (const ClipboardButton& each : buttons) {
    const DiagramButtonRec& b = each.Button;
    for (std::int32_t v : {b.Left, b.Top, b.Width, b.Height, b.Tag}) out.PutInt32(v);
    out.PutShortString(b.Caption, ShortStringCapacity);
    // This is just the number under which the copying program holds the glyph; the image itself
    // does not travel in the stream.
    out.PutInt32(each.Glyph);
    // Eight bytes are reserved here, and ReadButtonList must skip exactly as many to stay in step.
    out.PutZeros(8);
    out.PutInt32(b.WindowNo);
    out.PutByte(b.GlyphInd);
    out.PutByte(static_cast<std::uint8_t>(b.ButtonType));
    out.PutInt32(b.LinkButtonNo);
    out.PutShortString(b.LinkButtonFileName, ShortStringCapacity);
    out.PutShortString(b.GlyphFileName, ShortStringCapacity);
    out.PutInt32(b.LinkBitmapNo);
    for (bool v : {b.Touch, b.WithSound, b.AutoRepeat, b.LockAspect, b.ShowButtons}) out.PutBool(v);
    out.PutInt16(b.NativeW);
    out.PutInt16(b.NativeH);
    for (SmallInt v : b.VarNo) out.PutInt16(v);
    out.PutInt32(b.HoldLeft);
    out.PutInt32(b.HoldTop);
    out.PutBool(b.SkipCalcButtonConfirms);
    out.PutInt32(b.CalcButtonTableID);
    out.PutInt32(b.HideVarNo);
    out.PutBool(b.Hidden);
    out.PutBool(b.Selected);
  }
  return out.TakeBytes();
}

std::optional<std::vector<ClipboardButton>> ReadButtonList(
    const std::vector<std::uint8_t>& stream) {
  ByteReader in(stream);
  const std::optional<std::size_t> n = Count(in, ButtonImageSize);
  if (!n) return std::nullopt;
  std::vector<ClipboardButton> buttons(*n);
  for (ClipboardButton& each : buttons) {
    DiagramButtonRec& b = each.Button;
    for (std::int32_t* v : {&b.Left, &b.Top, &b.Width, &b.Height, &b.Tag}) *v = in.GetInt32();
    b.Caption = in.GetShortString(ShortStringCapacity);
    each.Glyph = in.GetInt32();
    in.Skip(8);
    in.GetInt32();  // WindowNo: the pasting window's
    b.GlyphInd = in.GetByte();
    const std::uint8_t type = in.GetByte();
    // A type beyond the last known one rejects the whole list, not just this button.
    if (type > static_cast<std::uint8_t>(TButtonType::LoadBButton)) return std::nullopt;
    b.ButtonType = static_cast<TButtonType>(type);
    b.LinkButtonNo = in.GetInt32();
    b.LinkButtonFileName = in.GetShortString(ShortStringCapacity);
    b.GlyphFileName = in.GetShortString(ShortStringCapacity);
    b.LinkBitmapNo = in.GetInt32();
    for (bool* v : {&b.Touch, &b.WithSound, &b.AutoRepeat, &b.LockAspect, &b.ShowButtons})
      *v = in.GetBool();
    b.NativeW = in.GetInt16();
    b.NativeH = in.GetInt16();
    for (SmallInt& v : b.VarNo) v = in.GetInt16();
    b.HoldLeft = in.GetInt32();
    b.HoldTop = in.GetInt32();
    b.SkipCalcButtonConfirms = in.GetBool();
    b.CalcButtonTableID = in.GetInt32();
    // The stream holds 32 bits for this field and the record fewer, so the value is narrowed on
    // the way in.
    b.HideVarNo = static_cast<SmallInt>(in.GetInt32());
    b.Hidden = in.GetBool();
    b.Selected = in.GetBool();
    // A failed read is noticed once per button and not after each field, so the values above may
    // be used only after this check.
    if (in.Failed()) return std::nullopt;
  }
  return buttons;
}

}  // namespace zol
