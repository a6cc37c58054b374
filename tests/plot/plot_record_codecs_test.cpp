/*
 * Checks the binary layout of the plot records: curve, settings, text and object, together with
 * the blocks of values and points stored beside them. Each record is filled with telling values,
 * written, compared field by field at fixed offsets, read back and written again, and the second
 * writing must match the first. Settings, text and object records have a whole form and a shorter
 * stored form, which is the beginning of the whole one. Further tests feed in damaged or shortened
 * bytes and walk the plots of a sample document in the order they are stored.
 */
#include "plot/plot_record_codecs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/files/plot_section_fixture.h"

namespace zol {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The expected bytes come from the same ByteWriter as the records. Byte order is therefore pinned
// down by the fields that are spelled out byte by byte, such as PlotTableID.
Bytes I16(int value) {
  ByteWriter out;
  out.PutInt16(static_cast<std::int16_t>(value));
  return out.Bytes();
}
Bytes I32(std::uint32_t value) {
  ByteWriter out;
  out.PutUInt32(value);
  return out.Bytes();
}
// An Extended takes ten bytes, which is why MinV[1] and MinV[2] sit at 16 and 26.
Bytes Ext(Extended value) {
  ByteWriter out;
  out.PutExtended(value);
  return out.Bytes();
}
// A string is a length byte followed by its characters. The unused rest of the field is not
// included, so a comparison covers only the part in use. The text must not exceed 255 characters,
// or the length byte would wrap.
Bytes Str(const std::string& text) {
  ByteWriter out;
  out.PutByte(static_cast<std::uint8_t>(text.size()));
  for (char c : text) out.PutByte(static_cast<std::uint8_t>(c));
  return out.Bytes();
}
// Four 16-bit numbers in the order left, top, right, bottom, eight bytes in all.
Bytes Rect(int left, int top, int right, int bottom) {
  Bytes bytes;
  for (int v : {left, top, right, bottom}) {
    const Bytes one = I16(v);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

struct Field {
  const char* name;
  std::size_t offset;
  Bytes bytes;
};

// Compares parts of a record with the expected bytes. The names appear in the messages, since a
// bare offset says little when a check fails.
void ExpectFields(const Bytes& record, const std::vector<Field>& fields) {
  for (const Field& f : fields) {
    // The range is checked before the bytes are copied, because iterators past the end would be
    // undefined. A failure here leaves only this helper; the calling test goes on.
    ASSERT_LE(f.offset + f.bytes.size(), record.size()) << f.name;
    const Bytes at(record.begin() + static_cast<long>(f.offset),
                   record.begin() + static_cast<long>(f.offset + f.bytes.size()));
    EXPECT_EQ(at, f.bytes) << f.name << " at " << f.offset;
  }
}

// Pointer fields hold 0xDEADBEEF; handles read so are written 0, pointers 1.
Bytes WithForeignPointers(Bytes record, const std::vector<std::size_t>& offsets) {
  // The bytes are in little-endian order, lowest first, and each offset must have four bytes left
  // in the record.
  for (std::size_t at : offsets) std::memcpy(&record[at], "\xEF\xBE\xAD\xDE", 4);
  return record;
}

// A curve with values that differ from the defaults in many fields. Some array slots are filled
// and their neighbours left empty, so the pointer fields hold both 1 and 0 and a swap between X
// and Y would show.
PlotInfoRec FixtureCurve() {
  PlotInfoRec c;
  c.NPts = 7;
  c.XYData[1] = std::vector<Extended>(7, 1.0L);
  c.PlotType = PlotTypeInd::Bars;
  c.DoSpline = 11;
  c.MinV = {0, 1.5L, -2.5L};
  c.MaxV = {0, 10, 20};
  c.AxisName = {"", "T", "P"};
  c.ConstValue = 100;
  c.Uncertainty[2] = std::vector<Extended>(7, 0.5L);
  c.TableNo = 2;
  c.YScale = 2;
  c.PlotNo = 5;
  c.Style = {0, 4, 1};
  c.SymbolSize = 9;
  c.LineNo = 3;
  c.ColorNo = 12;
  c.HotWire = true;
  // The flag says that another curve follows; it is written as the pointer at offset 180, with no
  // real next curve needed.
  c.nextStored = true;
  c.PlotTableID = 0x01020304;
  c.NoTable = false;
  c.XScale = 2;
  c.Interval = {0, 0.25L, 4};
  c.AnimateOrder = 6;
  c.ErrorBarButtonNo = {0, -9999, 2, 3, 4};
  c.MUncertainty[1] = std::vector<Extended>(7, 0.25L);
  c.ContourVarAxisName = "Z";
  c.UncertValueConst = {0, 0.125L, 0, 0, 9};
  c.ErrorBarTableIDNo = {0, 3, 0, 0, 0};
  c.AxisUnits = {"", "K", "kPa"};
  c.XtraString[0] = 0x33;
  return c;
}

TEST(PlotRecordCodecs, CurveFieldsSitAtTheirOffsetsAndReadBack) {
  ByteWriter out;
  WritePlotInfoRec(out, FixtureCurve());
  const Bytes& record = out.Bytes();
  ASSERT_EQ(record.size(), static_cast<std::size_t>(PlotInfoRecSize));
  // Slot 0 of the arrays indexed by axis is not stored: Style is 0, 4, 1 in memory but 4, 1 in the
  // record. ConstValue is a six-byte real: the exponent 0x87 less 129 is 6, the mantissa is
  // 1.5625, and 1.5625 times 64 is 100.
  ExpectFields(record, {
                           {"NPts", 0, I16(7)},
                           {"XYData", 2, Bytes{1, 0, 0, 0, 0, 0, 0, 0}},
                           {"PlotType", 10, {3}},
                           {"DoSpline", 11, {11}},
                           {"MinV[1]", 16, Ext(1.5L)},
                           {"MinV[2]", 26, Ext(-2.5L)},
                           {"MaxV[1]", 36, Ext(10)},
                           {"MaxV[2]", 46, Ext(20)},
                           {"AxisName[1]", 68, Str("T")},
                           {"AxisName[2]", 99, Str("P")},
                           {"ConstValue", 130, {0x87, 0, 0, 0, 0, 0x48}},
                           {"Uncertainty", 141, Bytes{0, 0, 0, 0, 1, 0, 0, 0}},
                           {"TableNo", 149, I16(2)},
                           {"YScale", 151, I16(2)},
                           {"PlotNo", 153, I16(5)},
                           {"Style", 159, {4, 1}},
                           {"SymbolSize", 165, I16(9)},
                           {"LineNo", 169, I16(3)},
                           {"ColorNo", 173, I16(12)},
                           {"HotWire", 175, {1}},
                           {"next", 180, I32(1)},
                           {"PlotTableID", 184, {4, 3, 2, 1}},
                           {"MTRDataPtr", 204, I32(1)},
                           {"XScale", 208, I16(2)},
                           {"Interval[1]", 212, Ext(0.25L)},
                           {"AnimateOrder", 234, I16(6)},
                           {"ErrorBarButtonNo", 236, I16(-9999)},
                           {"MUncertainty", 244, Bytes{1, 0, 0, 0, 0, 0, 0, 0}},
                           {"ContourVarAxisName", 268, Str("Z")},
                           {"UncertValueConst[1]", 330, Ext(0.125L)},
                           {"UncertValueConst[4]", 360, Ext(9)},
                           {"ErrorBarTableIDNo", 370, I16(3)},
                           {"AxisUnits[1]", 378, Str("K")},
                           {"AxisUnits[2]", 409, Str("kPa")},
                           {"XtraString", 440, {0x33}},
                       });

  ByteReader in(record);
  PlotInfoRec back;
  ASSERT_TRUE(ReadPlotInfoRec(in, back));
  EXPECT_EQ(back.NPts, 7);
  EXPECT_EQ(back.MinV[2], -2.5L);
  EXPECT_EQ(back.AxisName[2], "P");
  EXPECT_EQ(back.ConstValue, 100);
  EXPECT_EQ(back.PlotTableID, 0x01020304);
  EXPECT_FALSE(back.NoTable);
  EXPECT_EQ(back.AxisUnits[2], "kPa");
  // The record tells only whether an array exists. Reading therefore creates or clears the slot,
  // while the values themselves are stored separately after the record.
  EXPECT_TRUE(back.XYData[1].has_value());
  EXPECT_FALSE(back.XYData[2].has_value());
  // Writing the curve again must give the same bytes, which also covers the fields that the table
  // above does not list.
  ByteWriter again;
  WritePlotInfoRec(again, back);
  EXPECT_EQ(again.Bytes(), record);

  // Foreign pointer values are only read as set.
  const Bytes foreign = WithForeignPointers(record, {2, 6, 141, 145, 180, 204, 244, 248});
  ByteReader foreignIn(foreign);
  ASSERT_TRUE(ReadPlotInfoRec(foreignIn, back));
  ByteWriter normalized;
  WritePlotInfoRec(normalized, back);
  // The second slots, at 6 and 145 among others, were 0 in the fixture and are 1 now, so the value
  // comes from the bytes read and not from what the curve held before.
  for (std::size_t at : {2, 6, 141, 145, 180, 204, 244, 248})
    ExpectFields(normalized.Bytes(), {{"pointer", at, I32(1)}});
}

TEST(PlotRecordCodecs, SettingsFieldsSitAtTheirOffsetsAndReadBack) {
  PlotWInfoRec w;
  w.PlotClipRect = {50, 50, 450, 350};
  w.AutoAxisScaling = {true, false, false, true};
  w.AxisColorNo = {7, 1, 2, 3};
  w.BorderPenThick = true;
  w.TickWidth = 2;
  w.ToolBar_Left = 470;
  // The units are a set of flags combined into one byte, 10 for these two.
  w.UnitSettings = SIPlot | MassPlot;
  w.BandedLegend = true;
  w.Description = "Flow";
  w.ID = 77;
  w.ReverseScale = {true, false, false, false};
  w.Animate = 2;
  w.PlotWindowHeight = 460;
  w.ShiftAxis = {-3, 0, 0, 0};
  w.ScaleAxisBy = {3, 0, 0, 0};
  w.Angle = {45, 0, 0, 0};
  w.AnimateInterval = 250;
  w.TabColor = ButtonFaceTColor;
  w.MinMaxVarNo[0] = 11;
  // Marks the chain of curves as present, though none is attached, so that the pointer at 73 is
  // written as 1.
  w.FirstPlotInfoStored = true;
  ByteWriter out;
  WritePlotWInfoRec(out, w, RecordForm::Whole);
  const Bytes& record = out.Bytes();
  ASSERT_EQ(record.size(), static_cast<std::size_t>(PlotWInfoRecSize));
  ExpectFields(record, {
                           {"PlotClipRect", 0, Rect(50, 50, 450, 350)},
                           {"AutoAxisScaling", 14, {1, 0, 0, 1}},
                           {"AxisColorNo", 20, I16(7)},
                           {"BorderPenThick", 54, {1}},
                           {"TickWidth", 55, I16(2)},
                           {"ToolBar_Left", 65, I16(470)},
                           {"UnitSettings", 69, {10}},
                           {"FirstPlotInfo", 73, I32(1)},
                           {"BandedLegend", 77, {1}},
                           {"Description", 81, Str("Flow")},
                           {"ID", 337, I32(77)},
                           {"ReverseScale", 352, {1, 0, 0, 0}},
                           {"Animate", 356, {2}},
                           {"PlotWindowHeight", 357, I16(460)},
                           {"ShiftAxis", 361, I16(-3)},
                           {"ScaleAxisBy", 397, I16(3)},
                           {"Angle", 405, I16(45)},
                           {"AnimateInterval", 413, I16(250)},
                           {"TabColor", 419, {0x0F, 0, 0, 0xFF}},
                           {"MinMaxVarNo", 423, I16(11)},
                       });
  ByteWriter stored;
  WritePlotWInfoRec(stored, w, RecordForm::Stored);
  // The stored form must be an exact beginning of the whole one, so a field inserted before its
  // end would shift both.
  EXPECT_EQ(stored.Bytes(), Bytes(record.begin(), record.begin() + PlotWInfoStoredSize));

  for (RecordForm form : {RecordForm::Whole, RecordForm::Stored}) {
    const Bytes& bytes = form == RecordForm::Whole ? record : stored.Bytes();
    ByteReader in(bytes);
    PlotWInfoRec back;
    ASSERT_TRUE(ReadPlotWInfoRec(in, back, form));
    EXPECT_EQ(back.Description, "Flow");
    EXPECT_EQ(back.TabColor, ButtonFaceTColor);
    // MinMaxVarNo lies at 423, past the end of the stored form, so after reading that form it
    // keeps its default of 0.
    EXPECT_EQ(back.MinMaxVarNo[0], form == RecordForm::Whole ? 11 : 0);
    ByteWriter again;
    WritePlotWInfoRec(again, back, form);
    EXPECT_EQ(again.Bytes(), bytes);
  }
}

TEST(PlotRecordCodecs, TextFieldsSitAtTheirOffsetsAndReadBack) {
  PlotTextRec t;
  t.theText80 = "piece";
  t.theRect = {225, 65, 999, 999};
  t.myCopyRect = {1, 2, 3, 4};
  t.LegendPlotNo = -3;
  // MarkIt is a four-byte float, not an integer: -1 is written as 00 00 80 BF.
  t.MarkIt = -1;
  t.StyleNo = 5;
  t.Orientation = OrientationType::Inclined;
  t.isAppend = true;
  t.VarNo = -4;
  t.AnimateOrder = 8;
  t.PointOffsetY = -6;
  t.theText = "Hello";
  ByteWriter out;
  WritePlotTextRec(out, t, RecordForm::Whole);
  const Bytes& record = out.Bytes();
  ASSERT_EQ(record.size(), static_cast<std::size_t>(PlotTextRecSize));
  // The two bytes at 127 are 1 although the test never sets them, because ShowVarName and its
  // neighbour are true by default.
  ExpectFields(record, {
                           {"theText80", 0, Str("piece")},
                           {"theRect", 81, Rect(225, 65, 999, 999)},
                           {"HF", 89, I32(0)},
                           {"myCopyRect", 93, Rect(1, 2, 3, 4)},
                           {"LegendPlotNo", 101, I16(-3)},
                           {"MarkIt", 109, {0, 0, 0x80, 0xBF}},
                           {"StyleNo", 113, I16(5)},
                           {"Orientation", 117, {2}},
                           {"isAppend", 122, {1}},
                           {"ShowVarName", 127, {1, 1}},
                           {"VarNo", 130, I16(-4)},
                           {"AnimateOrder", 136, I16(8)},
                           {"PointOffsetY", 150, I16(-6)},
                           {"theText", 152, Str("Hello")},
                       });
  ByteWriter stored;
  WritePlotTextRec(stored, t, RecordForm::Stored);
  EXPECT_EQ(stored.Bytes(), Bytes(record.begin(), record.begin() + PlotTextStoredSize));

  // Offset 89 is the handle HF. Whatever it held is dropped on reading, so the record written
  // again equals the original and not the altered bytes.
  const Bytes foreign = WithForeignPointers(record, {89});
  ByteReader in(foreign);
  PlotTextRec back;
  ASSERT_TRUE(ReadPlotTextRec(in, back, RecordForm::Whole));
  EXPECT_EQ(back.theText, "Hello");
  EXPECT_EQ(back.MarkIt, -1.0f);
  EXPECT_EQ(back.Orientation, OrientationType::Inclined);
  ByteWriter again;
  WritePlotTextRec(again, back, RecordForm::Whole);
  EXPECT_EQ(again.Bytes(), record) << "the handle is written 0";
}

TEST(PlotRecordCodecs, ObjectFieldsSitAtTheirOffsetsAndReadBack) {
  PlotObjectRec o;
  o.ObjectType = PlotObjecttype::PPolyLine;
  o.LineNo = 2;
  o.theRect = {10, 20, 30, 40};
  o.LineColor = 0x00FF0000;
  o.NPts = 3;
  o.Pts.emplace();
  o.DiagPlotWindowNo = 4;
  o.ArrowHead = ArrowHeadType::Stick;
  o.WindowNo = 2;
  o.Curvature = 6;
  o.FillStyleNo = 5;
  o.NormalizeH = true;
  o.AnimateOrder = 9;
  // The size is deliberately not the length of the three bytes below: the field is written as it
  // stands and not worked out from the picture.
  o.aMetaSize = 1234;
  o.aMeta = Bytes{1, 2, 3};
  ByteWriter out;
  WritePlotObjectRec(out, o, RecordForm::Whole);
  const Bytes& record = out.Bytes();
  ASSERT_EQ(record.size(), static_cast<std::size_t>(PlotObjectRecSize));
  // CopyPts was left empty and is 0, while Pts and aMeta are present and are 1. AspectRatio shows
  // its default of 1 as a four-byte float.
  ExpectFields(record, {
                           {"ObjectType", 0, {9}},
                           {"LineNo", 1, I16(2)},
                           {"theRect", 5, Rect(10, 20, 30, 40)},
                           {"LineColor", 13, {0, 0, 0xFF, 0}},
                           {"NPts", 29, I16(3)},
                           {"Pts", 33, I32(1)},
                           {"DiagPlotWindowNo", 51, I16(4)},
                           {"ArrowHead", 53, {4}},
                           {"WindowNo", 57, I16(2)},
                           {"Curvature", 59, I16(6)},
                           {"FillStyleNo", 65, I16(5)},
                           {"NormalizeH", 75, {1}},
                           {"AnimateOrder", 91, I16(9)},
                           {"AspectRatio", 95, {0, 0, 0x80, 0x3F}},
                           {"aRichEd GroupList", 99, Bytes(8, 0)},
                           {"aMetaSize", 107, I32(1234)},
                           {"aMeta", 111, I32(1)},
                           {"CopyPts", 115, I32(0)},
                       });
  ByteWriter stored;
  WritePlotObjectRec(stored, o, RecordForm::Stored);
  EXPECT_EQ(stored.Bytes(), Bytes(record.begin(), record.begin() + PlotObjectStoredSize));

  // Both kinds of address are covered: 33, 111 and 115 are pointers to data and come back as 1,
  // while 99 and 103 are handles and come back as 0.
  const Bytes foreign = WithForeignPointers(record, {33, 99, 103, 111, 115});
  ByteReader in(foreign);
  PlotObjectRec back;
  ASSERT_TRUE(ReadPlotObjectRec(in, back, RecordForm::Whole));
  EXPECT_EQ(back.ObjectType, PlotObjecttype::PPolyLine);
  EXPECT_EQ(back.AspectRatio, 1.0f);
  // CopyPts was absent in the object first written, so only the altered bytes can have made it
  // present.
  EXPECT_TRUE(back.CopyPts.has_value());
  ByteWriter again;
  WritePlotObjectRec(again, back, RecordForm::Whole);
  ExpectFields(again.Bytes(), {{"Pts", 33, I32(1)},
                               {"handles", 99, Bytes(8, 0)},
                               {"aMeta", 111, I32(1)},
                               {"CopyPts", 115, I32(1)}});
}

// Damaged bytes: counts out of range and records that end early are
// refused; a string's length above its capacity reads as the capacity.
TEST(PlotRecordCodecs, DamagedBytesAreRefused) {
  // Builds a valid curve record and then overwrites its first two bytes, the point count, so that
  // a refusal can be due only to that number.
  const auto curveWithPoints = [](int points) {
    ByteWriter out;
    PlotInfoRec c;
    WritePlotInfoRec(out, c);
    Bytes bytes = out.Bytes();
    const Bytes n = I16(points);
    bytes[0] = n[0];
    bytes[1] = n[1];
    return bytes;
  };
  struct Case {
    int points;
    bool accepted;
  };
  // The cases stand on both sides of each limit: 0 and 32766 are read, -1 and 32767 are refused.
  for (const Case& c : {Case{0, true}, Case{32766, true}, Case{32767, false}, Case{-1, false}}) {
    const Bytes bytes = curveWithPoints(c.points);
    ByteReader in(bytes);
    PlotInfoRec curve;
    EXPECT_EQ(ReadPlotInfoRec(in, curve), c.accepted) << c.points << " curve points";
  }
  // The limit for objects is the capacity of the point array, whose last place is 499, so 500
  // points are read and 501 refused.
  for (const Case& c : {Case{500, true}, Case{501, false}, Case{-1, false}}) {
    PlotObjectRec o;
    o.NPts = static_cast<SmallInt>(c.points);
    ByteWriter out;
    WritePlotObjectRec(out, o, RecordForm::Stored);
    ByteReader in(out.Bytes());
    PlotObjectRec back;
    EXPECT_EQ(ReadPlotObjectRec(in, back, RecordForm::Stored), c.accepted)
        << c.points << " poly-line points";
  }

  Bytes shortCurve = curveWithPoints(1);
  shortCurve.pop_back();
  ByteReader shortIn(shortCurve);
  PlotInfoRec curve;
  EXPECT_FALSE(ReadPlotInfoRec(shortIn, curve)) << "one byte short";

  // An object record is taken whole or not at all, by its form's size.
  ByteWriter wholeObject;
  WritePlotObjectRec(wholeObject, PlotObjectRec{}, RecordForm::Whole);
  const Bytes shortObject(wholeObject.Bytes().begin(), wholeObject.Bytes().end() - 1);
  PlotObjectRec shortRead;
  ByteReader shortWhole(shortObject);
  EXPECT_FALSE(ReadPlotObjectRec(shortWhole, shortRead, RecordForm::Whole)) << "one byte short";
  // The same shortened bytes are still long enough for the stored form. Reading that form succeeds
  // and leaves the reader at its size, with the extra bytes untouched.
  ByteReader stored(shortObject);
  EXPECT_TRUE(ReadPlotObjectRec(stored, shortRead, RecordForm::Stored));
  EXPECT_EQ(stored.Position(), std::size_t(PlotObjectStoredSize));

  // One byte of an enumeration or a boolean, at its offset in each record:
  // the largest value is read, one more is damage.
  using Reader = bool (*)(ByteReader&);
  // These lambdas capture nothing and so convert to plain function pointers, which lets one table
  // hold readers for four record types. The record read is thrown away; only the result counts.
  const Reader curveReader = [](ByteReader& in) {
    PlotInfoRec c;
    return ReadPlotInfoRec(in, c);
  };
  const Reader settingsReader = [](ByteReader& in) {
    PlotWInfoRec w;
    return ReadPlotWInfoRec(in, w, RecordForm::Stored);
  };
  const Reader textReader = [](ByteReader& in) {
    PlotTextRec t;
    return ReadPlotTextRec(in, t, RecordForm::Stored);
  };
  const Reader objectReader = [](ByteReader& in) {
    PlotObjectRec o;
    return ReadPlotObjectRec(in, o, RecordForm::Stored);
  };
  ByteWriter settings, text, object;
  WritePlotWInfoRec(settings, PlotWInfoRec{}, RecordForm::Stored);
  WritePlotTextRec(text, PlotTextRec{}, RecordForm::Stored);
  WritePlotObjectRec(object, PlotObjectRec{}, RecordForm::Stored);
  const Bytes curveBytes = curveWithPoints(0);
  struct ByteCase {
    const char* field;
    // The record is held by reference, so the writers and curveBytes above must outlive the table;
    // the loop copies the bytes before changing them.
    const Bytes& record;
    Reader read;
    std::size_t offset;
    std::uint8_t largest;
  };
  for (const ByteCase& c : {ByteCase{"PlotType", curveBytes, curveReader, 10, 8},
                            ByteCase{"GridLines", curveBytes, curveReader, 14, 1},
                            ByteCase{"HotWire", curveBytes, curveReader, 175, 1},
                            ByteCase{"AutoAxisScaling", settings.Bytes(), settingsReader, 14, 1},
                            ByteCase{"BandedLegend", settings.Bytes(), settingsReader, 77, 1},
                            ByteCase{"Orientation", text.Bytes(), textReader, 117, 2},
                            ByteCase{"isAppend", text.Bytes(), textReader, 122, 1},
                            ByteCase{"ObjectType", object.Bytes(), objectReader, 0, 10},
                            ByteCase{"ArrowHead", object.Bytes(), objectReader, 53, 4},
                            ByteCase{"NormalizeH", object.Bytes(), objectReader, 75, 1}}) {
    // The first pass writes the largest value and must succeed, the second writes one more and
    // must fail. For PlotType that is 8 and then 9.
    for (int extra : {0, 1}) {
      Bytes bytes = c.record;
      bytes[c.offset] = static_cast<std::uint8_t>(c.largest + extra);
      ByteReader in(bytes);
      EXPECT_EQ(c.read(in), extra == 0) << c.field << " " << c.largest + extra;
    }
  }
  Bytes spare = settings.Bytes();
  // A byte without meaning is not checked, so a value such as 7, which would be refused in a
  // boolean, must not spoil the record.
  spare[72] = 7;  // UnUsed, a spare byte
  ByteReader spareIn(spare);
  PlotWInfoRec spareRead;
  EXPECT_TRUE(ReadPlotWInfoRec(spareIn, spareRead, RecordForm::Stored)) << "a spare byte";

  Bytes longName = curveWithPoints(1);
  // AxisName[1] starts at 68 and the next name at 99, which leaves a length byte and 30
  // characters. A length of 200 must be cut to 30, or the read would run on into the following
  // fields.
  longName[68] = 200;
  for (int i = 0; i < 30; ++i) longName[69 + i] = 'a';
  ByteReader nameIn(longName);
  ASSERT_TRUE(ReadPlotInfoRec(nameIn, curve));
  EXPECT_EQ(curve.AxisName[1], std::string(30, 'a'));
}

// Value arrays and poly-line points go as blocks: the same bytes as their
// fields one by one, read back exactly, and refused when the bytes end early.
TEST(PlotRecordCodecs, ArraysGoAsBlocksOfTheirFields) {
  // The two extreme powers lie far outside the range of a double and pi has more digits than one
  // holds, so a detour through double would show.
  const std::vector<Extended> values = {0, -1.5L, 1e-4000L, 3.14159265358979323846L, 1e4000L};
  ByteWriter oneByOne;
  for (Extended v : values) oneByOne.PutExtended(v);
  ByteWriter block;
  WriteValueArray(block, values);
  EXPECT_EQ(block.Bytes(), oneByOne.Bytes());
  ByteReader in(block.Bytes());
  // The target is not fresh, so the check also shows that reading leaves exactly the five new
  // values and nothing from before.
  CurveValues back{7};
  ASSERT_TRUE(ReadValueArray(in, back, 5));
  EXPECT_EQ(std::vector<Extended>(back.begin(), back.end()), values);
  EXPECT_EQ(in.Remaining(), 0u);
  // Five values take 50 bytes. With 49 the fifth is incomplete: the call fails, the first four
  // stay as read and the fifth is zero.
  ByteReader shortIn(block.Bytes().data(), block.Bytes().size() - 1);
  EXPECT_FALSE(ReadValueArray(shortIn, back, 5));
  EXPECT_EQ(back[3], values[3]) << "what was read before the end is kept";
  EXPECT_EQ(back[4], 0) << "past the end reads zero";

  PtArrayType points{};
  points[0] = {1, -2};
  // The last place of the array shows that the block goes on to its end, and both numbers need
  // more than 16 bits, unlike the coordinates of the rectangles.
  points[499] = {0x12345678, -70000};
  ByteWriter pointFields;
  // All places of the array are written, used or not, so the block has a fixed size that does not
  // depend on NPts.
  for (const PlotPoint& p : points) {
    pointFields.PutInt32(p.X);
    pointFields.PutInt32(p.Y);
  }
  ByteWriter pointBlock;
  WritePtArray(pointBlock, points);
  EXPECT_EQ(pointBlock.Bytes(), pointFields.Bytes());
  ByteReader pointsIn(pointBlock.Bytes());
  PtArrayType pointsBack{};
  ASSERT_TRUE(ReadPtArray(pointsIn, pointsBack));
  EXPECT_EQ(pointsBack, points);
  ByteReader shortPoints(pointBlock.Bytes().data(), PtArrayTypeSize - 1);
  EXPECT_FALSE(ReadPtArray(shortPoints, pointsBack));
}

// The document's plots, record by record through the codecs, with the
// stored sizes the section's scanner walks.
TEST(PlotRecordCodecs, ReadTheStoredPlotsOfADocument) {
  // Nothing in the section gives positions, so everything has to be read in order and to its exact
  // length; one wrong size would upset each check that follows.
  const Bytes section = test::PlotsFixture();
  ByteReader in(section);
  // Values are passed over by reading them, since the reader has to end up right behind them.
  const auto skipValues = [&](int count) {
    for (int i = 0; i < count; ++i) in.GetExtended();
  };
  ASSERT_EQ(in.GetInt16(), 1) << "plots";
  // The count includes the record that holds error bars, so four records do not mean four separate
  // curves.
  ASSERT_EQ(in.GetInt16(), 4) << "curve records";
  PlotInfoRec curve;
  ASSERT_EQ(in.GetInt32(), PlotInfoRecSize);
  ASSERT_TRUE(ReadPlotInfoRec(in, curve));
  EXPECT_EQ(curve.NPts, 3);
  EXPECT_EQ(curve.TableNo, 1);
  EXPECT_TRUE(curve.Uncertainty[1].has_value());
  // Three points with an X and a Y value each make 6 values; the curve of two points further down
  // has 4.
  skipValues(6);
  ASSERT_TRUE(ReadPlotInfoRec(in, curve)) << "a Parametric curve's error bars, without a size";
  skipValues(6);
  ASSERT_EQ(in.GetInt32(), PlotInfoRecSize);
  ASSERT_TRUE(ReadPlotInfoRec(in, curve));
  EXPECT_EQ(curve.NPts, 2);
  EXPECT_EQ(curve.TableNo, 2);
  EXPECT_TRUE(curve.MUncertainty[1].has_value());
  skipValues(4);
  ASSERT_EQ(in.GetInt32(), PlotInfoRecSize);
  ASSERT_TRUE(ReadPlotInfoRec(in, curve));
  skipValues(4);

  ASSERT_EQ(in.GetInt16(), 4) << "text records";
  PlotTextRec text;
  // One long text is split among several records of at most 80 characters. Those after the first
  // have isAppend set, so 80, 80 and 40 make a text of 200.
  struct Piece {
    std::size_t length;
    bool isAppend;
  };
  for (const Piece& piece : {Piece{80, false}, Piece{80, true}, Piece{40, true}}) {
    ASSERT_TRUE(ReadPlotTextRec(in, text, RecordForm::Stored));
    EXPECT_EQ(text.theText80, std::string(piece.length, 'T'));
    EXPECT_EQ(text.isAppend, piece.isAppend);
  }
  ASSERT_TRUE(ReadPlotTextRec(in, text, RecordForm::Stored));
  EXPECT_EQ(text.theText80, "Plot 1");
  EXPECT_EQ(text.LegendPlotNo, -99);

  ASSERT_EQ(in.GetInt16(), 2) << "objects";
  PlotObjectRec object;
  ASSERT_TRUE(ReadPlotObjectRec(in, object, RecordForm::Stored));
  EXPECT_EQ(object.ObjectType, PlotObjecttype::PPolyLine);
  // The points follow their object directly, with the size of the block in front. A picture does
  // the same with its bytes, here 10.
  ASSERT_EQ(in.GetInt32(), PtArrayTypeSize);
  PtArrayType points;
  ASSERT_TRUE(ReadPtArray(in, points));
  ASSERT_TRUE(ReadPlotObjectRec(in, object, RecordForm::Stored));
  EXPECT_EQ(object.ObjectType, PlotObjecttype::PMeta);
  ASSERT_EQ(in.GetInt32(), 10);
  for (int i = 0; i < 10; ++i) in.GetByte();

  // The settings come last and in the stored form, so the size in front is that of the shorter
  // record.
  ASSERT_EQ(in.GetInt32(), PlotWInfoStoredSize);
  PlotWInfoRec settings;
  ASSERT_TRUE(ReadPlotWInfoRec(in, settings, RecordForm::Stored));
  // Nothing may be left over: together with the reader not having failed, this shows that the
  // sizes add up to the whole section.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_FALSE(in.Failed());
}

}  // namespace
}  // namespace zol
