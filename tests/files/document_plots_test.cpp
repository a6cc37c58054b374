// The plots section: plots built in memory are written in the current layout
// and read back; older layouts (made by the section fixture helper) are read
// with their missing fields set and save in the current layout; a damaged
// plot is reported and ends the section.
#include "files/document_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "compiler/model_reset.h"
#include "core/error_state.h"
#include "core/memory.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/palette.h"
#include "core/program_flags.h"
#include "core/six_byte_real.h"
#include "core/substance_table.h"
#include "core/text_helpers.h"
#include "core/warning_list.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "files/plot_listing.h"
#include "files/polyline_warning.h"
#include "plot/curve_names.h"
#include "plot/plot_list.h"
#include "plot/plot_tables.h"
#include "plot/plot_view_link.h"
#include "tables/table_store.h"
#include "tests/files/document_bytes.h"
#include "tests/files/plot_section_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::Hex;
using test::PlotCurve;
using test::PlotSectionWriter;
using test::PlotsFixture;
using test::PlotsFixtureOptions;

// Tests share process-wide state (PlotList, TableLists, WarningLines, ErrorState), so each test,
// and each row of a table-driven test, starts here. The fake UI's alerts are cleared as well,
// because several tests count alerts from zero.
void Fresh() {
  ResetAllGlobalState();
  ResetModel();
  test::FakeUI().alerts.clear();
}

// Variables are numbered from 1, so the array is kept one longer than NVars and slot 0 is not
// filled here. The first call raises NVars from 0 to 1, resizes to 2 and puts the record in slot
// 1. The upper-case name is set by hand because the record is built directly.
void AddNamedVariable(const std::string& name) {
  auto v = std::make_unique<VariableRec>();
  v->Name = name;
  v->UCName = UpperCase(name);
  BlockRec& block = *MainBlock;
  ++block.NVars;
  block.Variable.resize(static_cast<std::size_t>(block.NVars) + 1);
  block.Variable.Replace(static_cast<std::size_t>(block.NVars), std::move(v));
}

std::string RectText(const SmallRect& r) {
  return std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Right) +
         " " + std::to_string(r.Bottom);
}

// The tables are bare records with no rows. They are there so that a curve's table number has
// something to resolve to.
void AddTables(int kind, int count) {
  for (int i = 0; i < count; ++i) TableLists[kind].push_back(std::make_unique<MultipleTableRec>());
}

// Appends at the end of the plot's linked list, so curves are stored in the order of the calls. In
// the two-element data arrays used here, index 1 is X and index 2 is Y. The defaults bind the
// curve to the first Lookup table; passing 0, 0 makes a curve with no table.
PlotInfoRec& AddCurve(MultiplePlotRec& plot, std::vector<Extended> x, std::vector<Extended> y,
                      SmallInt tableNo = 2, std::int32_t tableID = 1) {
  // Walking a pointer to the link, not to the node, lets an empty list and a filled one be handled
  // by the same assignment.
  PlotInfoRec** link = &plot.PlotWInfo.FirstPlotInfo;
  while (*link) link = &(*link)->next;
  *link = new PlotInfoRec;
  PlotInfoRec& c = **link;
  // NPts must be taken before the next line, since a vector that has been moved from no longer
  // tells its length.
  c.NPts = static_cast<SmallInt>(x.size());
  c.XYData[1] = std::move(x);
  c.XYData[2] = std::move(y);
  c.TableNo = tableNo;
  c.PlotTableID = tableID;
  c.NoTable = tableID == 0;
  c.AxisName[1] = "X";
  c.AxisName[2] = "Y";
  return c;
}

// The default rectangle has width and height because a text without either is not stored, which a
// later test relies on.
PlotTextRec& AddText(MultiplePlotRec& plot, const std::string& text,
                     SmallRect rect = {10, 10, 60, 30}) {
  plot.PlotTextList.push_back(std::make_unique<PlotTextRec>());
  PlotTextRec& t = *plot.PlotTextList.back();
  t.theText = text;
  t.theRect = rect;
  return t;
}

// Curvature starts at 3 because a stored 0 comes back as 3 on reading; starting from 3 keeps an
// object the same through a save and a read.
PlotObjectRec& AddObject(MultiplePlotRec& plot, PlotObjecttype type,
                         SmallRect rect = {5, 5, 40, 40}) {
  plot.PlotObjectList.push_back(std::make_unique<PlotObjectRec>());
  PlotObjectRec& o = *plot.PlotObjectList.back();
  o.ObjectType = type;
  o.theRect = rect;
  o.Curvature = 3;
  return o;
}

// Writing is not a pure read of the model: it can add warning lines, drop uncertainty values whose
// error bars are off and reset a picture's plot number. Tests that look at those fields must mind
// whether they do so before or after this call.
Bytes WrittenSection() {
  ByteWriter out;
  WriteDocumentPlots(out);
  return out.Bytes();
}

// Reads a section whole; false when it failed or left bytes.
bool ReadSection(const Bytes& bytes, double version = 9.068, bool kindLetter = true) {
  ByteReader in(bytes);
  // ReadDocumentPlots returns true even when a plot was damaged, so ErrorState has to be checked
  // too, and leftover bytes show a record read at the wrong length.
  return ReadDocumentPlots(in, version, kindLetter, "/m/A.ZOL") && ErrorState == 0 &&
         in.Remaining() == 0;
}

// The plots read, saved in the current layout and read again: the same.
void ExpectSameAfterSave(const std::string& what) {
  // The listing has to be taken first: reading replaces the plots in the list, so nothing of the
  // earlier state is left to compare with afterwards.
  const std::string before = PlotListing();
  const Bytes saved = WrittenSection();
  EXPECT_TRUE(ReadSection(saved)) << what;
  EXPECT_EQ(PlotListing(), before) << what;
}

// Pins the layout byte by byte. The curve record begins at 8 (two counts of 2 bytes and a size of
// 4), so its fields lie at 8 plus their offset: TableNo at 8 + 149 = 157, PlotTableID at 8 + 184 =
// 192.
TEST(DocumentPlots, OnePlotIsStoredAtItsOffsetsAndReadsBack) {
  Fresh();
  AddTables(LookupKind, 1);
  MultiplePlotRec& plot = *CreateMPRPtr();
  AddCurve(plot, {1, 2}, {3, 4});
  AddText(plot, "T");
  plot.PlotWInfo.MinMaxVarNo[4] = 3;  // the X maximum
  const Bytes s = WrittenSection();
  ASSERT_EQ(s.size(), 1307u);
  EXPECT_EQ(Hex(s, 0, 4), "01 00 01 00");
  // 0x020C is 524, the size of the curve record, stored low byte first in front of it.
  EXPECT_EQ(Hex(s, 4, 4), "0C 02 00 00");
  EXPECT_EQ(Hex(s, 8, 2), "02 00");
  EXPECT_EQ(Hex(s, 157, 2), "02 00");
  EXPECT_EQ(Hex(s, 192, 4), "01 00 00 00");
  // The values follow the record at 8 + 524 = 532 as ten-byte extendeds. Two X values take 20
  // bytes, so Y starts at 552.
  EXPECT_EQ(Hex(s, 532, 10), "00 00 00 00 00 00 00 80 FF 3F");
  EXPECT_EQ(Hex(s, 552, 10), "00 00 00 00 00 00 00 C0 00 40");  // 3.0
  // The text count is 2 for a single text, because the caption is stored as one more text record
  // at the end of the list.
  EXPECT_EQ(Hex(s, 572, 2), "02 00");
  EXPECT_EQ(Hex(s, 574, 2), "01 54");
  // Text records are 152 bytes, so the caption's lies at 574 + 152 = 726. Its string has a length
  // byte in front: 6, then "Plot 1".
  EXPECT_EQ(Hex(s, 726, 7), "06 50 6C 6F 74 20 31");
  // The variable that gives the X maximum travels inside the caption's record, 93 bytes in (726 +
  // 93 = 819), and not in the settings block after it.
  EXPECT_EQ(Hex(s, 819, 2), "03 00");
  EXPECT_EQ(Hex(s, 827, 2), "9D FF");
  // No objects: their count follows the caption's record at 726 + 152 = 878.
  EXPECT_EQ(Hex(s, 878, 2), "00 00");
  // 0x01A7 is 423, the size of the settings block. It starts at 884 and ends the section at 884 +
  // 423 = 1307, the total checked above.
  EXPECT_EQ(Hex(s, 880, 4), "A7 01 00 00");
  EXPECT_EQ(Hex(s, 1303, 4), "0F 00 00 FF");

  // The plot written is still in the list at this point; that one plot is found afterwards shows
  // that reading replaces the list and does not add to it. The reference to the old plot must not
  // be used from here on.
  ASSERT_TRUE(ReadSection(s));
  ASSERT_EQ(PlotList.size(), 1u);
  const MultiplePlotRec& read = *PlotList[0];
  EXPECT_EQ(read.UserCaption, "Plot 1");
  EXPECT_EQ(read.PlotWInfo.MinMaxVarNo[4], 3) << "the settings after the caption leave it";
  const PlotInfoRec* c = read.PlotWInfo.FirstPlotInfo;
  ASSERT_TRUE(c);
  EXPECT_EQ(c->TableNo, 2);
  EXPECT_EQ(c->PlotTableID, 1);
  EXPECT_FALSE(c->NoTable);
  EXPECT_EQ(ResolvePlotTable(*c), TableLists[LookupKind][0].get());
  EXPECT_EQ(*c->XYData[2], (std::vector<Extended>{3, 4}));
  ASSERT_EQ(read.PlotTextList.size(), 1u);
  EXPECT_EQ(read.PlotTextList[0]->theText, "T");
  EXPECT_EQ(CurrentPlotNo, 1);
  EXPECT_EQ(WorkingPlot.Source, PlotList[0].get()) << "the first plot is loaded";
  EXPECT_EQ(WrittenSection(), s) << "written again byte for byte";
}

// The text records start after one curve of one point.
constexpr std::size_t TextCountAt = 2 + 2 + 4 + 524 + 20;

TEST(DocumentPlots, TextsArePiecesOf80Characters) {
  struct Row {
    std::size_t length;
    int records;
  };
  // The lengths cover a short last piece (200 is 80 + 80 + 40), the longest string one length byte
  // can count (255 is 80 + 80 + 80 + 15) and an exact fit, which must not give an empty second
  // record.
  for (const Row row : {Row{200, 3}, Row{255, 4}, Row{80, 1}}) {
    SCOPED_TRACE(row.length);
    Fresh();
    MultiplePlotRec& plot = *CreateMPRPtr();
    AddCurve(plot, {1}, {1}, 0, 0);
    std::string text;
    for (std::size_t i = 0; i < row.length; ++i) text += static_cast<char>('A' + i % 26);
    AddText(plot, text);
    const Bytes s = WrittenSection();
    // The stored count is one more than the pieces because of the caption: 4 for a text of 200
    // characters.
    EXPECT_EQ(Hex(s, TextCountAt, 1), Hex({static_cast<std::uint8_t>(row.records + 1)}, 0, 1));
    for (int r = 0; r < row.records; ++r) {
      // Records follow the two-byte count at steps of 152. The third one, r = 2, starts at 552 + 2
      // + 304 = 858.
      const std::size_t at = TextCountAt + 2 + 152 * static_cast<std::size_t>(r);
      // For 200 characters the third piece is the smaller of 80 and 200 - 160, so 40.
      const std::size_t piece = std::min<std::size_t>(80, row.length - 80 * r);
      EXPECT_EQ(s[at], piece);
      EXPECT_EQ(s[at + 122], r > 0 ? 1 : 0) << "isAppend of record " << r;
    }
    // The reader joins a record marked as an append to the text before it, so several records must
    // come back as one text.
    ASSERT_TRUE(ReadSection(s));
    ASSERT_EQ(PlotList[0]->PlotTextList.size(), 1u);
    EXPECT_EQ(PlotList[0]->PlotTextList[0]->theText, text);
  }

  // None of these three texts is stored: one has no characters, one has equal left and right
  // edges, one has equal top and bottom edges.
  Fresh();
  MultiplePlotRec& plot = *CreateMPRPtr();
  AddCurve(plot, {1}, {1}, 0, 0);
  AddText(plot, "");
  AddText(plot, "no width", {10, 10, 10, 30});
  AddText(plot, "no height", {10, 10, 60, 10});
  const Bytes s = WrittenSection();
  EXPECT_EQ(Hex(s, TextCountAt, 2), "01 00") << "the caption alone";
}

// An uncertainty set is stored as a further curve record behind its curve and is included in the
// curve count. The writer skips a curve without points.
TEST(DocumentPlots, CurvesAndTheirUncertaintyRecords) {
  Fresh();
  AddTables(ParametricKind, 1);
  AddTables(LookupKind, 1);
  MultiplePlotRec& plot = *CreateMPRPtr();
  AddCurve(plot, {}, {});  // no points
  PlotInfoRec& parametric = AddCurve(plot, {1, 2, 3}, {4, 5, 6}, 1, 1);
  parametric.Uncertainty[1] = std::vector<Extended>{0.1L, 0.2L, 0.3L};
  PlotInfoRec& lookup = AddCurve(plot, {1, 2}, {3, 4}, 2, 1);
  lookup.PlotNo = 2;
  lookup.LineNo = 5;
  lookup.SymbolNo = 7;
  lookup.Uncertainty[2] = std::vector<Extended>{1, 1};
  lookup.MUncertainty[2] = std::vector<Extended>{2, 2};
  const Bytes s = WrittenSection();
  // The count is made up of the Parametric curve with one uncertainty record and the Lookup curve
  // with two, one for each direction.
  EXPECT_EQ(Hex(s, 2, 2), "05 00") << "two curves and three uncertainty records";
  // The Parametric curve's uncertainty record has no size: 524 + 60 bytes.
  const std::size_t lookupAt = 4 + 4 + 524 + 60 + 524 + 60;
  EXPECT_EQ(Hex(s, lookupAt, 4), "0C 02 00 00");
  EXPECT_EQ(Hex(s, lookupAt + 4 + 149, 2), "02 00");
  // The Lookup curve takes 4 + 524 bytes and 40 for two X and two Y values. Its uncertainty
  // records come straight after it and, unlike the Parametric curve's, have a size in front.
  const std::size_t plusAt = lookupAt + 4 + 524 + 40;
  for (std::size_t at : {plusAt, plusAt + 4 + 524 + 40}) {
    EXPECT_EQ(Hex(s, at, 4), "0C 02 00 00");
    // PlotNo 2 is stored as -2, which is FE FF in two bytes. The sign is what sets an uncertainty
    // record apart from a curve of its own.
    EXPECT_EQ(Hex(s, at + 4 + 153, 2), "FE FF") << "PlotNo negated";
    // The curve's LineNo 5 and SymbolNo 7 are not copied to the uncertainty records; both are
    // stored there as zero.
    EXPECT_EQ(Hex(s, at + 4 + 169, 4), "00 00 00 00") << "no line, no symbol";
  }
  ASSERT_TRUE(ReadSection(s));
  const PlotInfoRec* first = PlotList[0]->PlotWInfo.FirstPlotInfo;
  // Three curves were built and two come back, since the one without points was not written. The
  // first curve read is therefore the Parametric one.
  ASSERT_EQ(CurveCount(first), 2);
  EXPECT_EQ(*first->Uncertainty[1], (std::vector<Extended>{0.1L, 0.2L, 0.3L}));
  EXPECT_FALSE(first->Uncertainty[2]);
  EXPECT_EQ(*first->next->MUncertainty[2], (std::vector<Extended>{2, 2}));
  EXPECT_EQ(first->next->LineNo, 5);

  // X's error bars off and no Y values: no uncertainty record, and the X
  // values are gone.
  Fresh();
  MultiplePlotRec& off = *CreateMPRPtr();
  PlotInfoRec& c = AddCurve(off, {1}, {2}, 0, 0);
  c.Uncertainty[1] = std::vector<Extended>{0.5L};
  c.ErrorBarButtonNo[1] = -9999;
  EXPECT_EQ(Hex(WrittenSection(), 2, 2), "01 00");
  EXPECT_FALSE(c.Uncertainty[1]);
}

// Objects are 115-byte records. A poly-line and a picture have a four-byte length and their data
// behind the record; the other kinds have nothing.
TEST(DocumentPlots, ObjectsWithPointsPicturesAndFixUps) {
  Fresh();
  MultiplePlotRec& plot = *CreateMPRPtr();
  AddCurve(plot, {1}, {1}, 0, 0);
  AddCurve(*CreateMPRPtr(), {1}, {1}, 0, 0);
  PlotObjectRec& poly = AddObject(plot, PlotObjecttype::PPolyLine);
  poly.NPts = 2;
  poly.Pts.emplace();
  (*poly.Pts)[1] = {7, 9};
  PlotObjectRec& picture = AddObject(plot, PlotObjecttype::PMeta);
  picture.aMeta = Bytes{1, 2, 3};
  picture.aMetaSize = 3;
  picture.DiagPlotWindowNo = 5;
  AddObject(plot, PlotObjecttype::PLine).Curvature = 0;
  // No width and no height: unlike a text, such a line is stored, and the reader widens it.
  AddObject(plot, PlotObjecttype::PLine, {20, 20, 20, 20});
  AddObject(plot, PlotObjecttype::PBox, {0, 0, -1, 10});
  const Bytes s = WrittenSection();
  const std::size_t objectsAt = 2 + 2 + 4 + 524 + 20 + 2 + 152;
  EXPECT_EQ(Hex(s, objectsAt, 2), "05 00");
  // 0x0FA0 is 4000: the whole point block is written however few points are in use, here 2.
  EXPECT_EQ(Hex(s, objectsAt + 2 + 115, 4), "A0 0F 00 00");
  // The next object starts after the poly-line's record (115), its length (4) and the full 4000
  // bytes of points.
  const std::size_t pictureAt = objectsAt + 2 + 115 + 4 + 4000;
  // The picture's length is its real size, 3, followed by exactly those bytes.
  EXPECT_EQ(Hex(s, pictureAt + 115, 7), "03 00 00 00 01 02 03");
  EXPECT_EQ(Hex(s, pictureAt + 51, 2), "05 00") << "written with its plot number";
  EXPECT_EQ(picture.DiagPlotWindowNo, 0) << "then reset in memory";
  ASSERT_EQ(WarningLines.size(), 1u);
  EXPECT_EQ(WarningLines[0], GetMessageText(MsgPolylineFileVersion));
  // The second save is made for its side effect alone: it must not add the poly-line warning
  // again.
  WrittenSection();
  EXPECT_EQ(WarningLines.size(), 1u) << "811 once a run";

  // Read back: the picture of plot 5 in a document of two plots.
  PolylineWarningDue = true;
  ASSERT_TRUE(ReadSection(s));
  EXPECT_FALSE(PolylineWarningDue) << "a document with a poly-line was read";
  const ObjectItemList& objects = PlotList[0]->PlotObjectList;
  ASSERT_EQ(objects.size(), 4u) << "the object right of -1 is not read";
  EXPECT_EQ((*objects[0]->Pts)[1], (PlotPoint{7, 9}));
  EXPECT_EQ(*objects[1]->aMeta, (Bytes{1, 2, 3}));
  // The section stores plot number 5, but it holds two plots, so the number cannot be kept and is
  // read as 0.
  EXPECT_EQ(objects[1]->DiagPlotWindowNo, 0);
  // Stored as 0, read as 3.
  EXPECT_EQ(objects[2]->Curvature, 3);
  EXPECT_EQ(objects[3]->theRect.Right, 30) << "a width of 10";
  // The line left by the first save has to go, or the check below would see it and not what this
  // save adds.
  WarningLines.clear();
  WrittenSection();
  EXPECT_TRUE(WarningLines.empty());
}

// On reading, a curve takes limits, interval, digits and style from the first curve that shares
// its scale. The second curve's X scale of 0 is read as 1, the first curve's scale, so its own -5
// to 50 turns into 0 to 10.
TEST(DocumentPlots, CurvesOnOneScaleShareTheFirstCurvesAxis) {
  Fresh();
  MultiplePlotRec& plot = *CreateMPRPtr();
  PlotInfoRec& first = AddCurve(plot, {1}, {1}, 0, 0);
  first.MinV[1] = 0;
  first.MaxV[1] = 10;
  first.Interval[1] = 2;
  first.PlotDigits[1] = 3;
  first.Style[1] = 1;
  PlotInfoRec& second = AddCurve(plot, {1}, {1}, 0, 0);
  second.MinV[1] = -5;
  second.MaxV[1] = 50;
  second.Interval[1] = 5;
  second.PlotDigits[1] = 1;
  second.Style[1] = 4;
  second.XScale = 0;
  second.MinV[2] = 7;  // Y: its own scale 1 is the first curve's
  ASSERT_TRUE(ReadSection(WrittenSection()));
  const PlotInfoRec& read = *PlotList[0]->PlotWInfo.FirstPlotInfo->next;
  EXPECT_EQ(read.XScale, 1);
  EXPECT_EQ(read.MinV[1], 0);
  EXPECT_EQ(read.MaxV[1], 10);
  EXPECT_EQ(read.Interval[1], 2);
  EXPECT_EQ(read.PlotDigits[1], 3);
  EXPECT_EQ(read.Style[1], 1);
  EXPECT_EQ(read.MinV[2], 0);
}

// A 509-byte curve record of the oldest layout: NPts and six-byte values.
Bytes OldestPlot() {
  PlotSectionWriter w(true);
  // The section starts with the curve count. In the layouts built here for versions 2.5 to 3.8 no
  // plot count stands in front of it; the 5.0 builder and later ones write one.
  w.Int16(1);
  Bytes record(509, 0);
  record[0] = 2;
  record[60] = 1;  // AxisVar X: variable 1
  // AxisVar Y: variable 2. The two numbers are what the reader takes the axis names from.
  record[62] = 2;
  Bytes bytes = w.Bytes();
  test::Append(bytes, record);
  // Each axis has two six-byte values, 12 bytes, and 8 bytes of filling. That makes 20, the room
  // two ten-byte values would take.
  for (int axis = 0; axis < 2; ++axis) {
    for (int i = 0; i < 2; ++i) test::Append(bytes, {0x81, 0, 0, 0, 0, 0});  // 1.0
    test::Append(bytes, Bytes(8, 0));
  }
  return bytes;
}

// Each row is a section in one older layout and a check on what the reader supplied for it. After
// the check the plot is saved in the current layout and read again, so a supplied value must also
// survive saving. The header is the trace label and decides which tables exist, so renaming a row
// can change what it tests.
TEST(DocumentPlots, OlderLayoutsGetTheirMissingFields) {
  struct Row {
    const char* header;
    double version;
    bool kindLetter;
    std::uint8_t seedFlags;  // of the sections fuzz target: version, kind letter
    Bytes section;
    std::function<void(const MultiplePlotRec&)> check;
  };
  // Two curves: one of four points on a Parametric table and one of a single point on a Lookup
  // table. The record has no size in front in this layout.
  PlotSectionWriter v38(true);
  v38.Int16(2);
  v38.Curve(PlotCurve{4, 1});
  v38.Curve(PlotCurve{1, 2});
  v38.Int16(2);
  v38.Text("title");
  v38.Caption("P");
  v38.Settings();

  PlotSectionWriter noLetter(true);
  noLetter.Int16(1);
  noLetter.Curve(PlotCurve{1, 1});
  // Five texts and the caption.
  noLetter.Int16(6);
  for (const char* t : {"a", "b", "c", "d", "e"}) noLetter.Text(t);
  noLetter.Caption("P");
  noLetter.Settings();

  // A 5.0 section with one Lookup curve, one text and one line object. Without the caption record
  // the reader has to make up a caption, which is what both sections built from it test.
  const auto lookupV50 = [](bool caption) {
    PlotSectionWriter w(true);
    w.Int16(1);  // plots
    w.Int16(1);
    w.Curve(PlotCurve{1, 2});
    w.Int16(caption ? 2 : 1);
    w.Text("t");
    if (caption) w.Caption("P");
    // One 67-byte line object (from 4.016 on): rectangle (5, 5, 40, 40) at
    // 5, colour number 2 where Angle now lies (25), Curvature 0.
    w.Int16(1);
    w.Zeros(5);
    for (std::int16_t edge : {5, 5, 40, 40}) w.Int16(edge);
    w.Zeros(12);
    w.Int16(2);
    w.Zeros(40);
    w.Settings();
    return w.Bytes();
  };
  // The curve record starts at 4, after the two counts, because this layout has no size in front
  // of it. The names are length-prefixed, hence the 1 before each letter.
  Bytes v50 = lookupV50(false);
  // The curve's axis names at 68 (X "T") and 99 (Y "P").
  for (const auto& [at, byte] : {std::pair{68, 1}, {69, 'T'}, {99, 1}, {100, 'P'}})
    v50[4 + at] = static_cast<std::uint8_t>(byte);
  // The same section with no table on the curve and a substance number set, so the made-up caption
  // comes from the substance and not from the axis names. The settings are counted back from the
  // end because they close the section.
  Bytes v50Substance = lookupV50(false);
  v50Substance[4 + 149] = 0;                        // TableNo 0
  v50Substance[v50Substance.size() - 79 + 12] = 2;  // SubstanceNo

  // Builds a section in the current layout. The parts are written separately so that bytes in the
  // curve record and in the settings can be changed at offsets within their own part before they
  // are joined.
  const auto current = [](PlotCurve curve, bool banded) {
    PlotSectionWriter w;
    w.Int16(1);
    w.Int16(1);
    Bytes bytes = w.Bytes();
    PlotSectionWriter c;
    c.Curve(curve);
    Bytes record = c.Bytes();
    // The 4 skips the size in front of the record; the field itself is at 10.
    if (banded) record[4 + 10] = 5;
    test::Append(bytes, record);
    PlotSectionWriter rest;
    rest.Int16(1);
    rest.Caption("P");
    rest.Int16(0);
    rest.Settings();
    Bytes settings = rest.Bytes();
    // ScaleAxisBy 3 on each axis, at 397 of the settings.
    for (int a = 0; a < 4; ++a) settings[settings.size() - 423 + 397 + 2 * a] = 3;
    test::Append(bytes, settings);
    return bytes;
  };
  // A Lookup curve naming its table by number in a 6.0 document.
  Bytes v60 = current(PlotCurve{2, 2}, false);
  // The two counts and the size make 8 bytes, and PlotTableID is at 184 in the record.
  v60[4 + 4 + 184] = 1;
  PlotCurve lookup65{1, 2, true};
  // The curve is marked as having uncertainties but no values follow it. A reader that looked for
  // them at 6.5 would take the text count and the caption for numbers and lose its place.
  lookup65.WriteUncertainty = false;

  const Row rows[] = {
      {"X3.8", 3.8, true, 0x20, v38.Bytes(),
       [](const MultiplePlotRec& p) {
         const PlotInfoRec& c = *p.PlotWInfo.FirstPlotInfo;
         // This layout has no symbol size or spacing, so these are the reader's defaults.
         EXPECT_EQ(c.SymbolSize, 6);
         EXPECT_EQ(c.SymbolShowEvery, 1);
         EXPECT_EQ(c.PlotTableID, 1) << "the first Parametric table";
         EXPECT_EQ(c.next->PlotTableID, 0) << "no Lookup table";
         // A six-byte real cannot hold -999.9 exactly. The exact check is therefore against the
         // converted bytes, and the next line shows which value is meant.
         EXPECT_EQ(c.ConstValue, SixByteRealToExtended({0x8A, 0x9A, 0x99, 0x99, 0xF9, 0xF9}));
         EXPECT_NEAR(static_cast<double>(c.ConstValue), -999.9, 1e-9);
         EXPECT_EQ(p.PlotTextList[0]->theRect.Top, 40) << "moved by the tab row";
         EXPECT_EQ(p.PlotTextList[0]->theRect.Bottom, 60);
         EXPECT_EQ(p.PlotWInfo.PlotClipRect.Bottom, 20);
         EXPECT_EQ(p.PlotWInfo.AnimateInterval, 0);
         EXPECT_TRUE(p.PlotWInfo.ShowToolBar);
         EXPECT_EQ(p.PlotWInfo.ToolBar_Left, 50);
         EXPECT_EQ(p.PlotWInfo.ToolBar_Top, 20);
         EXPECT_EQ(p.UserCaption, "P");
       }},
      {"X2.5", 2.5, true, 0x20, OldestPlot(),
       [](const MultiplePlotRec& p) {
         const PlotInfoRec& c = *p.PlotWInfo.FirstPlotInfo;
         // Both values were stored as six-byte reals and have been widened on reading.
         EXPECT_EQ(*c.XYData[2], (std::vector<Extended>{1, 1}));
         // The names come from the model: AxisVar 1 and 2 are the variables "a" and "b" added in
         // the loop below.
         EXPECT_EQ(c.AxisName[1], "a");
         EXPECT_EQ(c.AxisName[2], "b");
         // The curves are kept, and one alert says that the rest of the plot was not read; texts
         // and settings are those of a new plot.
         EXPECT_EQ(test::FakeUI().alerts.size(), 1u);
         EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(ErrOldPlotNotRead));
         EXPECT_TRUE(p.PlotTextList.empty());
         EXPECT_EQ(p.PlotWInfo.TabColor, ButtonFaceTColor) << "a new plot's settings";
       }},
      {"no kind letter", 3.5, false, 0x60, noLetter.Bytes(),
       [](const MultiplePlotRec& p) {
         ASSERT_EQ(p.PlotTextList.size(), 5u);
         // The five texts are written by the same call, so the different corners come from their
         // place in the list alone.
         const char* const expected[] = {"240 300 999 999", "40 160 999 999", "440 160 999 999",
                                         "200 180 999 999", "225 205 999 999"};
         for (int j = 0; j < 5; ++j) {
           EXPECT_EQ(RectText(p.PlotTextList[j]->theRect), expected[j]) << j;
           EXPECT_EQ(p.PlotTextList[j]->SizeNo, 12);
           EXPECT_EQ(p.PlotTextList[j]->ColorNo, 1);
           EXPECT_EQ(p.PlotTextList[j]->StyleNo, 1);
         }
       }},
      {"X5.0", 5.0, true, 0x22, v50,
       [](const MultiplePlotRec& p) {
         EXPECT_EQ(p.PlotWInfo.FirstPlotInfo->PlotTableID, 1) << "the first Lookup table";
         EXPECT_EQ(p.UserCaption, "P vs T");
         ASSERT_EQ(p.PlotObjectList.size(), 1u);
         const PlotObjectRec& line = *p.PlotObjectList[0];
         // The section stores 0, which is read as 3.
         EXPECT_EQ(line.Curvature, 3);
         EXPECT_TRUE(line.SingleArrow);
         // Stored as 5 5 40 40: top and bottom both move down by 20, left and right stay.
         EXPECT_EQ(RectText(line.theRect), "5 25 40 60") << "moved by the tab row";
         // The old layout stores a colour number, the current one a TColor with red in the lowest
         // byte. Number 2 lies at 25, where Angle is now, so Angle must read 0 and not 2.
         const RgbColor two = ColorNoToRGB(2);
         EXPECT_EQ(line.FillColor,
                   static_cast<TColor>(two.Red | (two.Green << 8) | (two.Blue << 16)));
         EXPECT_EQ(line.Angle, 0);
         EXPECT_FALSE(line.IsZoomPlotObj);
         EXPECT_EQ(line.AspectRatio, 1.0f);
       }},
      {"X5.0 property plot", 5.0, true, 0x22, v50Substance,
       [](const MultiplePlotRec& p) {
         EXPECT_EQ(p.UserCaption, SubstanceTable[2].Name + " property plot");
       }},
      {"X6.0", 6.0, true, 0x23, v60,
       [](const MultiplePlotRec& p) {
         const PlotInfoRec& c = *p.PlotWInfo.FirstPlotInfo;
         EXPECT_EQ(c.PlotTableID, 1) << "bound by its number";
         EXPECT_FALSE(c.NoTable);
         // The stored interval of zero means no major ticks and is read as 1.
         EXPECT_EQ(c.Interval[1], 1) << "no major ticks";
         EXPECT_EQ(c.Interval[2], 1);
       }},
      {"X7.6", 7.6, true, 0x25, current(PlotCurve{16, 1}, true),
       [](const MultiplePlotRec& p) {
         const CurveValues& y = *p.PlotWInfo.FirstPlotInfo->XYData[2];
         // The last five of the 16 Y values, elements 12 to 16, are settings of the banded plot
         // and not points. The reader fills them in for a 7.6 document.
         EXPECT_EQ(std::vector<Extended>(y.begin() + 11, y.end()),
                   (std::vector<Extended>{-5, 10, 60, 3, 1}));
         EXPECT_EQ(p.PlotWInfo.ScaleAxisBy, (std::array<SmallInt, 4>{}));
       }},
      {"X8.5", 8.5, true, 0x25, current(PlotCurve{2, 1}, false),
       [](const MultiplePlotRec& p) {
         // The section is the same as in the 9.068 row, with 3 stored for each axis. The version
         // alone decides whether the stored numbers are used.
         EXPECT_EQ(p.PlotWInfo.ScaleAxisBy, (std::array<SmallInt, 4>{}));
       }},
      {"X9.068", 9.068, true, 0x26, current(PlotCurve{2, 1}, false),
       [](const MultiplePlotRec& p) {
         EXPECT_EQ(p.PlotWInfo.ScaleAxisBy, (std::array<SmallInt, 4>{3, 3, 3, 3}));
       }},
      {"X6.5", 6.5, true, 0x23, current(lookup65, false),
       [](const MultiplePlotRec& p) {
         const PlotInfoRec& c = *p.PlotWInfo.FirstPlotInfo;
         EXPECT_FALSE(c.Uncertainty[1]) << "not read before 6.572";
         EXPECT_FALSE(c.MUncertainty[1]);
         EXPECT_TRUE(c.IdenticalUpperandLowerUncertainty);
         EXPECT_EQ(c.ErrorBarButtonNo, (std::array<SmallInt, 5>{}));
       }},
  };
  // ZOL_UPDATE_DOCUMENTS=1 puts the sections into the sections fuzz target's
  // seeds, with the current fixture.
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    // Seeds are numbered in row order, so a row put in the middle shifts the names of the later
    // ones.
    int n = 0;
    // A seed is one byte of flags followed by the section. The folder must exist, since an output
    // stream does not make it.
    const auto seed = [&](std::uint8_t flags, const Bytes& section) {
      std::ofstream out(
          test::FixturePath("document_sections_fuzz_corpus/plots_" + std::to_string(++n)),
          std::ios::binary);
      out.put(static_cast<char>(flags));
      out.write(reinterpret_cast<const char*>(section.data()),
                static_cast<std::streamsize>(section.size()));
    };
    for (const Row& row : rows) seed(row.seedFlags, row.section);
    // The fixture goes in with the flags of the 9.068 row, as it has the current layout.
    seed(0x26, PlotsFixture());
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(row.header);
    Fresh();
    // The 2.5 row takes its axis names from these two variables.
    AddNamedVariable("a");
    AddNamedVariable("b");
    AddTables(ParametricKind, 1);
    const std::string header = row.header;
    // The other rows go without a Lookup table; the 3.8 row depends on that, as its second curve
    // must come back with table number 0.
    if (header.rfind("X5.0", 0) == 0 || header == "X6.0" || header == "X6.5")
      AddTables(LookupKind, 1);
    ASSERT_TRUE(ReadSection(row.section, row.version, row.kindLetter));
    ASSERT_EQ(PlotList.size(), 1u);
    // The check must run before the save and second read below, which replace the plot it looks
    // at.
    row.check(*PlotList[0]);
    ExpectSameAfterSave(row.header);
  }
}

// Past the two counts come a curve of 3 points with its size (4 + 524 + 60), its uncertainty
// record without one (524 + 60), and a curve of 2 points and its uncertainty record, each 4 + 524
// + 40. The text count is at 2312.
constexpr std::size_t FixtureTextCountAt = 2 + 2 + 588 + 584 + 568 + 568;

// Each row spoils one thing in the fixture. Whatever the damage, the outcome must be the same: one
// warning, the error naming the plot and the file, and no half-read plot in the list.
TEST(DocumentPlots, ADamagedPlotIsReportedAndEndsTheSection) {
  struct Row {
    const char* what;
    Bytes section;
  };
  Bytes noPoints = PlotsFixture();
  // NPts of the first curve, which follows the two counts and the record size (2 + 2 + 4 = 8).
  noPoints[8] = noPoints[9] = 0;
  Bytes noTexts = PlotsFixture();
  // A text count of 0 cannot be right, since the caption's record is always counted.
  noTexts[FixtureTextCountAt] = noTexts[FixtureTextCountAt + 1] = 0;
  Bytes cut = PlotsFixture();
  // Three bytes short, so the read fails in the settings, after the curves, texts and objects have
  // been read.
  cut.resize(cut.size() - 3);
  const Row rows[] = {
      {"curve size 600", PlotsFixture({.FirstCurveSize = 600})},
      {"curve size 0", PlotsFixture({.FirstCurveSize = 0})},
      {"poly-line of 5000 bytes", PlotsFixture({.PolylineLength = 5000})},
      {"negative poly-line", PlotsFixture({.PolylineLength = -1})},
      {"no points", noPoints},
      {"no text records", noTexts},
      {"cut short", cut},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Fresh();
    ByteReader in(row.section);
    // A damaged plot still returns true. The failure is told by ErrorState, which a caller has to
    // look at.
    EXPECT_TRUE(ReadDocumentPlots(in, 9.068, true, "/m/A.ZOL"));
    EXPECT_EQ(ErrorState, ErrUnexpectedReading);
    EXPECT_TRUE(ErrorArgs[1].starts_with("at byte ")) << ErrorArgs[1];  // where it failed
    EXPECT_EQ(ErrorArgs[2], "plot 1 in /m/A.ZOL");
    EXPECT_TRUE(PlotList.empty()) << "the plot's tab is gone";
    ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
    EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Warning);
  }

  // A second plot that fails leaves the first one read and current.
  Fresh();
  Bytes two = PlotsFixture();
  const Bytes damaged = PlotsFixture({.FirstCurveSize = 600});
  two[0] = 2;
  // The second section is added without its first two bytes, its own plot count; the count at the
  // start has been raised to 2 to cover both.
  two.insert(two.end(), damaged.begin() + 2, damaged.end());
  ByteReader in(two);
  EXPECT_TRUE(ReadDocumentPlots(in, 9.068, true, "A.ZOL"));
  EXPECT_EQ(ErrorState, ErrUnexpectedReading);
  EXPECT_EQ(ErrorArgs[2], "plot 2 in A.ZOL");
  // The failed second plot is removed, and the current plot and WorkingPlot must point to the one
  // that remains and not to the one removed.
  ASSERT_EQ(PlotList.size(), 1u);
  EXPECT_EQ(CurrentPlotNo, 1);
  EXPECT_EQ(WorkingPlot.Source, PlotList[0].get());
}

// The fixture's allocations in order: the first curve's X and Y (1, 2), its
// X uncertainties (3), the second curve's X, Y and lower X uncertainties (4
// to 6) and the picture (7).  Each array that gets no memory is message 75;
// after its curve, 405, and the plot fails as any other does.
TEST(DocumentPlots, ArraysWithoutMemoryAreReportedOneByOne) {
  struct Row {
    const char* what;
    // How many allocations succeed before the failures begin. With 2 allowed and 1 failure it is
    // the third, the first curve's X uncertainties, that gets no memory.
    int allowedFirst;
    int failures;
    std::vector<int> errors;  // the alerts before the plot's 368
  };
  // In the first row both X and Y fail, which gives two messages 75 but a single 405, as 405 is
  // raised once for the curve. The picture is not a curve array and gives 405 without a 75.
  const Row rows[] = {
      {"X and Y of the first curve",
       0,
       2,
       {ErrOutOfMemory, ErrOutOfMemory, ErrOutOfMemoryOperation}},
      {"its X uncertainties", 2, 1, {ErrOutOfMemory, ErrOutOfMemoryOperation}},
      {"the second curve's lower values", 5, 1, {ErrOutOfMemory, ErrOutOfMemoryOperation}},
      {"the picture", 6, 1, {ErrOutOfMemoryOperation}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Fresh();
    InjectAllocationFailures(row.failures, row.allowedFirst);
    const Bytes section = PlotsFixture();
    ByteReader in(section);
    EXPECT_TRUE(ReadDocumentPlots(in, 9.068, true, "/m/A.ZOL"));
    EXPECT_EQ(ErrorState, ErrUnexpectedReading);
    EXPECT_EQ(ErrorArgs[2], "plot 1 in /m/A.ZOL");
    EXPECT_TRUE(PlotList.empty());
    const auto& alerts = test::FakeUI().alerts;
    // One more than the row lists: the warning that names the plot comes last.
    ASSERT_EQ(alerts.size(), row.errors.size() + 1);
    for (std::size_t k = 0; k < row.errors.size(); ++k) {
      EXPECT_EQ(alerts[k].text, GetMessageText(row.errors[k])) << k;
      EXPECT_EQ(alerts[k].icon, AlertIcon::Error) << k;
    }
    EXPECT_EQ(alerts.back().icon, AlertIcon::Warning) << "368 names the plot";
  }
}

TEST(DocumentPlots, AnEmptyPlotIsDroppedAndNamedOnSaving) {
  Fresh();
  Bytes withEmpty = PlotsFixture();
  withEmpty[0] = 2;
  // The second plot is a curve count of 0 and nothing else; no texts, objects or settings follow
  // it.
  test::Append(withEmpty, {0, 0});
  ASSERT_TRUE(ReadSection(withEmpty));
  EXPECT_EQ(PlotList.size(), 1u) << "opening drops it";
  EXPECT_EQ(WrittenSection(), PlotsFixture()) << "one plot fewer";

  Fresh();
  // The two plots are empty in different ways: the first has a curve without points, the second no
  // curve at all. Both are written as a curve count of 0.
  AddCurve(*CreateMPRPtr(), {}, {});
  CreateMPRPtr()->UserCaption = "Pressure";
  const Bytes s = WrittenSection();
  // Two plots, then a curve count of zero for each. The plot count still includes them; it is the
  // reader that drops them.
  EXPECT_EQ(s, (Bytes{2, 0, 0, 0, 0, 0}));
  ASSERT_EQ(WarningLines.size(), 2u);
  EXPECT_EQ(WarningLines[1], "Pressure has no curve with points, so the document cannot keep it.");
  ASSERT_TRUE(ReadSection(s));
  EXPECT_TRUE(PlotList.empty());
}

// The fixture of the current layout is what the writer makes of it.
TEST(DocumentPlots, FixtureComesBackByteForByte) {
  Fresh();
  ASSERT_TRUE(ReadSection(PlotsFixture()));
  const Bytes written = WrittenSection();
  const Bytes fixture = PlotsFixture();
  ASSERT_EQ(written.size(), fixture.size());
  // Comparing by position needs equal lengths, which the assertion above makes sure of. The first
  // differing offset is far easier to trace to a field than two long byte dumps.
  const auto differ = std::mismatch(written.begin(), written.end(), fixture.begin());
  EXPECT_EQ(differ.first, written.end())
      << "first difference at " << differ.first - written.begin();
}

// The canonical plots document: the complete document's model, tables and
// Diagram sections with three plots built here.  Its stored copies (the
// fixture, the corpus macro's document and the reader's fuzz seed) are what
// the writer makes; ZOL_UPDATE_DOCUMENTS=1 writes them again.
TEST(DocumentPlots, StoredPlotsDocumentIsWhatTheWriterMakes) {
  Fresh();
  const std::string complete = test::ReadFileBytes(test::FixturePath("documents/complete.zol"));
  // Gives the document its model and tables, which the curves below name by kind and number.
  ASSERT_TRUE(OpenModelBytes(false, "COMPLETE.ZOL", Bytes(complete.begin(), complete.end())));
  DisposeAll();

  // The plots are built from an empty list, which is why the listing further down starts at "Plot
  // 1" with the plots made here.
  MultiplePlotRec& linear = *CreateMPRPtr();
  PlotInfoRec& bars = AddCurve(linear, {1, 2, 3}, {10, 20, 30}, ParametricKind, 1);
  // Upward and downward values differ (0.5 and 0.25), so a mix-up of the two records would show.
  bars.Uncertainty[2] = std::vector<Extended>{0.5L, 0.5L, 0.5L};
  bars.MUncertainty[2] = std::vector<Extended>{0.25L, 0.25L, 0.25L};
  bars.DoUncertainty[2] = true;
  // Long enough to need three text records of 80, 80 and 40 characters.
  std::string long200;
  for (int i = 0; i < 200; ++i) long200 += static_cast<char>('a' + i % 26);
  AddText(linear, long200, {60, 40, 400, 60});
  PlotObjectRec& poly = AddObject(linear, PlotObjecttype::PPolyLine, {100, 100, 200, 150});
  poly.NPts = 3;
  poly.Pts.emplace();
  (*poly.Pts)[0] = {100, 150};
  (*poly.Pts)[1] = {150, 100};
  (*poly.Pts)[2] = {200, 150};
  linear.PlotWInfo.MinMaxVarNo[4] = 1;  // the X maximum

  MultiplePlotRec& pressure = *CreateMPRPtr();
  pressure.UserCaption = "Pressure";
  pressure.PlotWInfo.Description = "Pressure against volume";
  PlotInfoRec& logY =
      AddCurve(pressure, {0.1L, 0.2L, 0.5L, 1}, {1000, 500, 200, 100}, LookupKind, 1);
  logY.LogLinear[2] = 1;
  // Replaces the "X" and "Y" that AddCurve set. Index 0 is not an axis.
  logY.AxisName = {"", "V", "P"};
  // Limits a logarithmic axis can draw with.
  logY.MinV[1] = 0;
  logY.MaxV[1] = 1;
  logY.MinV[2] = 100;
  logY.MaxV[2] = 1000;
  PlotObjectRec& picture = AddObject(pressure, PlotObjecttype::PMeta, {300, 60, 360, 100});
  picture.aMeta = Bytes{0x01, 0x00, 0x00, 0x00, 0x6C, 0x00, 0x00, 0x00};
  picture.aMetaSize = 8;
  picture.DiagPlotWindowNo = 1;

  MultiplePlotRec& third = *CreateMPRPtr();
  AddCurve(third, {300, 350}, {1.5L, 3.25L}, ParametricKind, 2).AxisName = {"", "T", "P"};
  AddText(third, "P against T", {150, 30, 260, 50});
  // Selects the first plot and loads it, as a click on its tab would. The listing below starts
  // with "current 1", and the same must hold after reopening.
  PlotTabIndex = 0;
  PlotTabControlChange();

  // Kept for the end of the test, where the reopened document has to give the same listing.
  const std::string built = PlotListing();
  EXPECT_EQ(
      built,
      "current 1\n"
      "plot 1 \"Plot 1\" rect 120 70 655 426 curves 1 texts 1 objects 1\n"
      "  curve '0.  Y vs X' 3 points table 1 id 1 \"X\" \"Y\" first (1, 10) last (3, 30) line "
      "None colour 0\n"
      "    error bars Y kind 0 plus first 0.5 last 0.5 minus kind 0 first 0.25 last 0.25\n"
      "  text \"" +
          long200 +
          "\" rect 60 40 400 60\n"
          "  object poly-line rect 100 100 200 150\n"
          "plot 2 \"Pressure\" rect 120 70 655 426 curves 1 texts 0 objects 1\n"
          "  curve '0.  P vs V' 4 points table 2 id 1 \"V\" \"P\" first (0.1, 1000) last (1, 100) "
          "line None colour 0\n"
          "  object picture rect 300 60 360 100\n"
          "plot 3 \"Plot 3\" rect 120 70 655 426 curves 1 texts 1 objects 0\n"
          "  curve '0.  P vs T' 2 points table 1 id 2 \"T\" \"P\" first (300, 1.5) last (350, "
          "3.25) line None colour 0\n"
          "  text \"P against T\" rect 150 30 260 50\n");
  const Bytes document = WriteDocument(false);
  const std::string fixture = test::FixturePath("documents/plots.zol");
  const std::string corpus =
      std::string(ZOL_FIXTURES_DIR) + "/../models/plots_copy.files/plots.zol";
  // With the variable set the files are written before they are compared, so such a run shows no
  // change in the format; look at the changed files instead.
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    for (const std::string& path : {fixture, corpus})
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(document.data()),
                 static_cast<std::streamsize>(document.size()));
    std::ofstream seed(test::FixturePath("document_reader_fuzz_corpus/plots_document"),
                       std::ios::binary);
    // The reader's fuzz seeds have one leading byte in front of the document, here 0.
    seed.put(0);
    seed.write(reinterpret_cast<const char*>(document.data()),
               static_cast<std::streamsize>(document.size()));
  }
  for (const std::string& path : {fixture, corpus}) {
    const std::string stored = test::ReadFileBytes(path);
    EXPECT_EQ(Bytes(stored.begin(), stored.end()), document) << path;
  }

  // The report corpus model (report_plots, run with /LATEX): the same plots,
  // each marked for printing, the second with its description.  Its plot
  // pictures, at 600 dots an inch (DrawScale 6.25) and mapped from the
  // corner of the plot, its items and the margins 25 and 20 round it, were
  // worked by hand: plot 1 from (60, 40) spans 310 to 4278 across and 228
  // to 2952 down, 4008 x 2744 pixels with the 40 and 20 added; plot 2 from
  // (95, 45) gives 3883 x 2744 and plot 3 from (95, 30) 3883 x 2745.
  for (auto& plot : PlotList) plot->PlotWInfo.PrintSelected = true;
  // The current plot exists twice, in PlotList and as WorkingPlot, so the mark is set in both to
  // keep the copies agreed when the document is saved. Plot 2 is not loaded and needs its
  // description mark in the list alone.
  WorkingPlot.PlotWInfo.PrintSelected = true;
  PlotList[1]->PlotWInfo.PrintDescription = true;
  const Bytes report = WriteDocument(false);
  const std::string reportPath = std::string(ZOL_FIXTURES_DIR) + "/../models/report_plots.zol";
  if (std::getenv("ZOL_UPDATE_DOCUMENTS"))
    std::ofstream(reportPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(report.data()),
               static_cast<std::streamsize>(report.size()));
  const std::string storedReport = test::ReadFileBytes(reportPath);
  EXPECT_EQ(Bytes(storedReport.begin(), storedReport.end()), report) << reportPath;

  // The model is cleared so that nothing of the plots built above can stand in for something the
  // document failed to store.
  Fresh();
  ASSERT_TRUE(OpenModelBytes(false, "PLOTS.ZOL", document));
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(PlotListing(), built);
  EXPECT_EQ(WriteDocument(false), document) << "opens and saves byte-identical";
}

// Whole documents around the fixture.
class PlotDocument : public ::testing::Test {
 protected:
  // Makes a whole document with the given plots in an otherwise empty model. The result of the
  // read is not checked here, so the plots passed in must be good ones.
  static Bytes Document(const Bytes& plots) {
    Fresh();
    ByteReader in(plots);
    ReadDocumentPlots(in, 9.068, true, "fixture");
    return WriteDocument(false);
  }
  // Unlike Fresh, this leaves the fake UI's alerts alone; a test that counts them also counts
  // those raised since its last Fresh.
  static bool Open(const Bytes& bytes) {
    ResetAllGlobalState();
    ResetModel();
    return OpenModelBytes(false, "A.ZOL", bytes);
  }
};

// ZOL_UPDATE_DOCUMENTS=1 puts the document into the reader's fuzz corpus.
TEST_F(PlotDocument, ComesBackByteForByte) {
  const Bytes written = Document(PlotsFixture());
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    std::ofstream out(test::FixturePath("document_reader_fuzz_corpus/plots"), std::ios::binary);
    out.put(0);
    out.write(reinterpret_cast<const char*>(written.data()),
              static_cast<std::streamsize>(written.size()));
  }
  ASSERT_TRUE(Open(written));
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(PlotList.size(), 1u);
  // Nothing may be changed by opening: a second save gives the same bytes.
  EXPECT_EQ(WriteDocument(false), written);
}

TEST_F(PlotDocument, PurgeKeepsEveryVariableWhileAPlotBindsOne) {
  Fresh();
  AddNamedVariable("unused");
  MultiplePlotRec& plot = *CreateMPRPtr();
  AddCurve(plot, {1}, {1}, 0, 0);
  plot.PlotWInfo.MinMaxVarNo[4] = 1;
  // The document is written, with the purge, before Open clears the model, since the argument is
  // evaluated first. The one variable is used by no equation or table, and the plot's X maximum is
  // what holds it.
  ASSERT_TRUE(Open(WriteDocument(true)));
  EXPECT_EQ(MainBlock->NVars, 1);
  EXPECT_EQ(PlotList[0]->PlotWInfo.MinMaxVarNo[4], 1);
  // Cleared in the list and in WorkingPlot; the loaded plot has a copy in both, and a number left
  // in either could still hold the variable.
  PlotList[0]->PlotWInfo.MinMaxVarNo[4] = 0;
  WorkingPlot.PlotWInfo.MinMaxVarNo[4] = 0;
  ASSERT_TRUE(Open(WriteDocument(true)));
  EXPECT_EQ(MainBlock->NVars, 0) << "nothing holds it now";
}

// A purge that drops A writes the plots with the new numbers of B (2 -> 1)
// and C (3 -> 2), the Parametric and Integral curves' axes among them; the
// Lookup curve's axes are column numbers and stay.
TEST_F(PlotDocument, PurgeRenumbersTheVariablesThePlotsName) {
  Fresh();
  AddNamedVariable("A");
  AddNamedVariable("B");
  AddNamedVariable("C");
  test::MakeParametricTable(2, {2, 3}, "Table 1");
  MultiplePlotRec& plot = *CreateMPRPtr();
  // Index 0 of AxisVar is not an axis; X is B (2) and Y is C (3).
  AddCurve(plot, {1, 2}, {3, 4}, ParametricKind, 1).AxisVar = {0, 2, 3};
  AddCurve(plot, {1, 2}, {3, 4}, -1999, 1).AxisVar = {0, 3, 2};  // a fit of a Parametric curve
  AddCurve(plot, {1, 2}, {3, 4}, LookupKind, 1).AxisVar = {0, 2, 3};
  std::vector<Extended> bandY(12, 0);
  bandY[7] = 2;  // elements 8 to 11: the sources of X, Y, Z and colour
  bandY[8] = 3;
  // Not a variable number, so the purge must leave it as it is.
  bandY[9] = -99;
  bandY[10] = 3;
  PlotInfoRec& band = AddCurve(plot, std::vector<Extended>(12, 0), bandY, ParametricKind, 1);
  band.PlotType = PlotTypeInd::BandedPlot;
  band.ContourVarNo = 3;
  AddCurve(plot, {1, 2}, {3, 4}, IntegralKind, 1).AxisVar = {0, 3, 2};
  AddText(plot, "~").VarNo = 2;
  plot.PlotWInfo.MinMaxVarNo[7] = 2;
  PlotTabIndex = 0;
  PlotTabControlChange();

  const Bytes purged = WriteDocument(true);
  // The new numbers belong in the written document only. The model in memory keeps A, so its plots
  // must keep naming B as 2 and C as 3.
  const PlotInfoRec* kept = PlotList[0]->PlotWInfo.FirstPlotInfo;
  EXPECT_EQ(kept->AxisVar[1], 2) << "the model in memory keeps its numbers";
  EXPECT_EQ(PlotList[0]->PlotTextList[0]->VarNo, 2);

  ASSERT_TRUE(Open(purged));
  ASSERT_EQ(MainBlock->NVars, 2);
  EXPECT_EQ(MainBlock->Var(1)->Name, "B");
  const MultiplePlotRec& read = *PlotList[0];
  EXPECT_EQ(read.PlotTextList[0]->VarNo, 1);
  EXPECT_EQ(read.PlotWInfo.MinMaxVarNo[7], 1);
  std::vector<std::array<SmallInt, 3>> axes;
  for (const PlotInfoRec* c = read.PlotWInfo.FirstPlotInfo; c; c = c->next)
    axes.push_back(c->AxisVar);
  // In list order: the Parametric curve, its fit with the axes swapped, the Lookup curve with its
  // columns 2 and 3 untouched, the banded curve whose axes were never set, and the Integral curve.
  EXPECT_EQ(axes, (std::vector<std::array<SmallInt, 3>>{
                      {0, 1, 2}, {0, 2, 1}, {0, 2, 3}, {0, 0, 0}, {0, 2, 1}}));
  // The banded curve is the fourth in the list.
  const PlotInfoRec* readBand = read.PlotWInfo.FirstPlotInfo->next->next->next;
  EXPECT_EQ(readBand->ContourVarNo, 2);
  // Sources 2, 3, -99 and 3 come back as 1, 2, -99 and 2.
  EXPECT_EQ(
      std::vector<Extended>(readBand->XYData[2]->begin() + 7, readBand->XYData[2]->begin() + 11),
      (std::vector<Extended>{1, 2, -99, 2}));
  // The name is looked up through the new number: 2 is now C.
  EXPECT_EQ(PlotLineName(readBand), "Contour plot of C");
}

TEST_F(PlotDocument, AFailingPlotStopsTheReadAfterThePlots) {
  Bytes bytes = Document(PlotsFixture());
  const Bytes section = PlotsFixture();
  // The fixture's section is found by its own bytes, which works because the writer gives the
  // fixture back unchanged; no offset in the document has to be kept up to date.
  const auto at = std::search(bytes.begin(), bytes.end(), section.begin(), section.end());
  ASSERT_NE(at, bytes.end());
  // The size is 0x020C, 524. Changing its low byte to 0x58 makes it 0x0258, which is 600.
  at[4] = 0x58;  // the first curve's size: 600
  Open(bytes);
  EXPECT_EQ(ErrorState, ErrUnexpectedReading);
  EXPECT_EQ(ErrorArgs[2], "plot 1 in A.ZOL");
  // The document was not read to its end, so it must not count as saved.
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(test::FakeUI().alerts.size(), 1U) << "368 alone, no damage message";
}

TEST_F(PlotDocument, PrefixesAndDamagedCopiesOpenWithoutACrash) {
  const Bytes whole = Document(PlotsFixture());
  // Cuts the document at every length from 0 up to one byte short of the whole.
  for (std::size_t size = 0; size < whole.size(); ++size)
    Open(Bytes(whole.begin(), whole.begin() + size));
  test::OpenDamagedCopies(whole, 10000, 68, Open);
  // There is nothing to compare: the test passes by getting here.
  SUCCEED();
}

// A plot count that is negative, or more than the section's bytes can hold,
// stops the read at the count, as every other section does: nothing after
// it is taken for Min/Max, windows or colours.
TEST(DocumentPlots, ANegativeOrImpossiblePlotCountIsDamage) {
  std::ifstream in(test::FixturePath("documents/plots.zol"), std::ios::binary);
  const std::vector<std::uint8_t> whole((std::istreambuf_iterator<char>(in)), {});
  // Where the plot count lies in plots.zol. It moves when anything stored before the plots changes
  // size, and the next line then fails with a message and not in the loop.
  constexpr std::size_t CountAt = 6699;
  ASSERT_EQ(whole.at(CountAt), 3) << "the fixture holds three plots";
  // As 16-bit signed numbers these are -1, -32768 and 32767: two negative counts and one far
  // beyond what the remaining bytes could hold.
  for (const std::uint16_t count : {0xFFFF, 0x8000, 0x7FFF}) {
    SCOPED_TRACE(count);
    std::vector<std::uint8_t> bytes = whole;
    // The count is stored low byte first.
    bytes[CountAt] = static_cast<std::uint8_t>(count & 0xFF);
    bytes[CountAt + 1] = static_cast<std::uint8_t>(count >> 8);
    ResetModel();
    test::FakeUI().alerts.clear();
    OpenModelBytes(false, "plots.zol", bytes);
    EXPECT_EQ(ErrorState, ErrDocumentDamaged);
    ASSERT_FALSE(test::FakeUI().alerts.empty());
    EXPECT_EQ(test::FakeUI().alerts.back().text,
              "The file plots.zol is damaged at byte 6699 (plots).  The model holds what was read "
              "before that point.");
    EXPECT_TRUE(PlotList.empty());
  }
  ResetModel();
}

}  // namespace
}  // namespace zol
