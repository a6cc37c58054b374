/*
 * Checks how report fields are put into a rich text document, found again, rewritten after a
 * change of value, and taken out for export. A test adds variables to the main block, inserts
 * fields that name them by number, and compares the resulting runs, visible text or RTF. The
 * variables must exist before their fields, because the number goes into the opening mark. The
 * document and its VarInfo list belong together: inserting a field records what it shows, and
 * UpdateFields compares the variables with that record to choose what to rewrite.
 */
#include "windows/report/report_fields.h"

#include <gtest/gtest.h>

#include "core/rich_text.h"
#include "tests/windows/diagram/diagram_fixture.h"

namespace zol {
namespace {

constexpr std::int32_t Twelve = 12 * TwipsPerPoint;

CharacterFormat Plain() {
  CharacterFormat f;
  f.FontName = "Arial";
  f.Size = Twelve;
  return f;
}

RichDocument OneLine(const std::string& text, const CharacterFormat& format = Plain()) {
  RichDocument document;
  AppendText(document.Paragraphs.emplace_back(), text, format);
  return document;
}

// The visible text and the hidden text of the whole document.
std::string Visible(const RichDocument& document) {
  std::string text;
  for (const RichParagraph& p : document.Paragraphs)
    for (const RichRun& run : p.Runs)
      if (!run.Format.Hidden) text += run.Text;
  return text;
}

// The runs of the first paragraph as "text", with "/size/offset" for sub- and
// superscripts, "S:" before Symbol text and "H:" before hidden text.
std::vector<std::string> Runs(const RichDocument& document) {
  std::vector<std::string> runs;
  for (const RichRun& run : document.Paragraphs.at(0).Runs) {
    std::string s = std::string(run.Format.Hidden ? "H:" : "") +
                    (IsSymbolFont(run.Format) ? "S:" : "") + run.Text;
    // Only a departure from 12 points on the baseline is spelled out, so a run in an unexpected
    // size or height fails the comparison instead of passing as plain text.
    if (run.Format.Size != Twelve || run.Format.Offset != 0)
      s += "/" + std::to_string(run.Format.Size) + "/" + std::to_string(run.Format.Offset);
    runs.push_back(s);
  }
  return runs;
}

// An entry with nothing but its number set, for text whose marks were typed by hand and so were
// not recorded by InsertField.
VarInfo Fresh(std::int32_t varNo) {
  VarInfo entry;
  entry.VarNo = varNo;
  return entry;
}

class ReportFields : public ::testing::Test {
 protected:
  // What the fields showed when last written. InsertField adds to it and UpdateFields renews it,
  // which is why a second refresh with no change in between rewrites nothing.
  std::vector<VarInfo> list;

  // A new main block numbers its variables from 1 again, and the numbers inside the expected marks
  // depend on that.
  void SetUp() override {
    BlockList.clear();
    CreateMainBlock();
  }
  SmallInt Add(const std::string& name, Extended value, const std::string& units = "") {
    return test::AddMainVariable(name, value, units);
  }
  // A reference into the main block itself, so a test can change a value or its use behind a
  // field's back, as a new solve would.
  VariableRec& Var(SmallInt n) { return *MainBlock->Variable[n]; }
  // A document holding one field of kind for variable n, as typed into an
  // empty report.
  RichDocument WithField(FieldKind kind, SmallInt n, bool blanks = false) {
    // An empty line, not an empty document, so that the insertion has a paragraph to go into.
    RichDocument document = OneLine("");
    InsertField(document, {}, kind, n, blanks, list);
    return document;
  }
};

TEST_F(ReportFields, InsertedFieldIsHiddenMarksAroundProtectedText) {
  // Eleven fillers make T number 12, which tests a mark with a two-digit number.
  for (int i = 1; i < 12; ++i) Add("V" + std::to_string(i), i);
  const SmallInt t = Add("T", 25.3L, "C");
  ASSERT_EQ(t, 12);
  RichDocument document = OneLine("ab");
  const TextPlace after = InsertField(document, {0, 1}, FieldKind::NameValueUnits, t, true, list);

  // The two blanks join the "b" in one run, so they lie outside the protected field and text can
  // be typed there.
  EXPECT_EQ(Runs(document),
            (std::vector<std::string>{"a", "H:##03_12_", "T=25.3 [C]", "H:##99", "  b"}));
  const auto& runs = document.Paragraphs[0].Runs;
  for (std::size_t i = 1; i <= 3; ++i) EXPECT_TRUE(runs[i].Format.Protected) << i;
  EXPECT_FALSE(runs[4].Format.Protected);
  // The place returned counts hidden characters as well: 1 for "a", 8 for "##03_12_", 10 for
  // "T=25.3 [C]", 4 for "##99" and 2 for the blanks, 25 in all.
  EXPECT_EQ(after, (TextPlace{0, 1 + 8 + 10 + 4 + 2}));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].VarNo, 12);
  EXPECT_EQ(list[0].Value, 25.3L);

  // Written and read back, the marks are hidden and the field protected.
  const std::string rtf = WriteRichDocument(document);
  EXPECT_NE(rtf.find("\\v\\protect ##03_12_"), std::string::npos) << rtf;
  EXPECT_EQ(Runs(ReadRichDocument(rtf)), Runs(document));
  const RichDocument read = ReadRichDocument(rtf);
  // Runs() does not show protection, so the comparison above would pass without it; it is checked
  // run by run here.
  for (std::size_t i = 1; i <= 3; ++i)
    EXPECT_TRUE(read.Paragraphs.at(0).Runs.at(i).Format.Protected) << i;
  // Read back, the field is found again.
  const std::vector<FieldPlace> fields = FindFields(ReadRichDocument(rtf));
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].VarNo, 12);
  EXPECT_EQ(fields[0].Kind, FieldKind::NameValueUnits);
}

TEST_F(ReportFields, KindsShowTheirParts) {
  const SmallInt x = Add("X", 3, "m");
  const SmallInt y = Add("Y", 4);
  const SmallInt unused = Add("Z", 5, "s");
  // A variable out of use shows "n/a" in place of its number but keeps its units.
  Var(unused).InUse = 0;
  struct Case {
    FieldKind kind;
    SmallInt var;
    std::string shown;
  };
  // Without units the brackets go too, as with Y. Units alone still begin with the blank that
  // parts them from a value.
  const Case cases[] = {
      {FieldKind::Value, x, "3"},
      {FieldKind::ValueUnits, x, "3 [m]"},
      {FieldKind::NameValueUnits, x, "X=3 [m]"},
      {FieldKind::Units, x, " [m]"},
      {FieldKind::Name, x, "X"},
      {FieldKind::NameValue, x, "X=3"},
      {FieldKind::ValueUnits, y, "4"},
      {FieldKind::NameValueUnits, y, "Y=4"},
      {FieldKind::ValueUnits, unused, "n/a [s]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(Visible(WithField(c.kind, c.var)), c.shown);
  }
}

TEST_F(ReportFields, NamesAreTypeset) {
  struct Case {
    std::string name;
    FieldKind kind;
    std::vector<std::string> runs;  // between the marks
  };
  // Two subscripts on one name are joined by a comma in a single lowered run. DELTAT gets its
  // Symbol letter with a value beside it but stays plain as a bare name.
  const Case cases[] = {
      // 8 points, a third of 12 points down.
      {"x_1", FieldKind::NameValue, {"x", "1/160/-80", "=1"}},
      {"x^2", FieldKind::NameValue, {"x", "2/160/80", "=1"}},
      {"T_dot", FieldKind::NameValue, {"T=1"}},
      {"alpha", FieldKind::Name, {"S:a"}},
      {"x_a_b", FieldKind::NameValue, {"x", "a,b/160/-80", "=1"}},
      {"DELTAT", FieldKind::NameValueUnits, {"S:D", "T=1"}},
      {"DELTAT", FieldKind::Name, {"DELTAT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty block, so its variable is number 1 again; the list is emptied
    // with it, as its entries go by number.
    BlockList.clear();
    CreateMainBlock();
    list.clear();
    const std::vector<std::string> runs = Runs(WithField(c.kind, Add(c.name, 1)));
    // The first and last runs are the hidden marks. For x^2 this leaves "x", the raised "2" and
    // "=1".
    EXPECT_EQ(std::vector<std::string>(runs.begin() + 1, runs.end() - 1), c.runs);
  }
}

TEST_F(ReportFields, TwentyRunsAreTypesetAtMost) {
  std::string units;
  // Each "_a " can give one lowered run, so 21 of them go one past the limit.
  for (int i = 0; i < 21; ++i) units += "_a ";
  const std::vector<std::string> runs = Runs(WithField(FieldKind::Units, Add("X", 1, units)));
  int lowered = 0;
  for (const std::string& run : runs) lowered += run.find("/-80") != std::string::npos;
  EXPECT_EQ(lowered, 20);
}

TEST_F(ReportFields, RefreshRewritesOnlyChangedFields) {
  const SmallInt t = Add("T", 25.3L, "C");
  const SmallInt p = Add("P", 100, "kPa");
  RichDocument document = OneLine("");
  TextPlace place = InsertField(document, {}, FieldKind::NameValueUnits, t, true, list);
  InsertField(document, place, FieldKind::ValueUnits, p, false, list);
  // A copy, since the refresh changes the document in place and P's runs are compared with it
  // afterwards.
  const RichParagraph before = document.Paragraphs[0];

  Var(t).Value = 30;
  const FieldRefresh refresh = UpdateFields(document, list);
  EXPECT_EQ(refresh.Rewritten, 1);
  EXPECT_TRUE(refresh.TextChanged);
  EXPECT_EQ(Visible(document), "T=30 [C]  100 [kPa]");
  // P's runs are those it had.
  const auto& runs = document.Paragraphs[0].Runs;
  // P's field was inserted last and without blanks, so the final three runs are its opening mark,
  // value and end mark. T shrinks from 10 characters to 8, which moves P's field but must not
  // touch its runs.
  EXPECT_EQ(std::vector<RichRun>(runs.end() - 3, runs.end()),
            std::vector<RichRun>(before.Runs.end() - 3, before.Runs.end()));
  EXPECT_EQ(UpdateFields(document, list).Rewritten, 0);
}

TEST_F(ReportFields, ChangeTestIsRelativeAboveAHundredth) {
  struct Case {
    const char* what;
    Extended from, to;
    SmallInt inUse;
    bool rewritten;
  };
  // At 1000 a change of 1E-6 is ignored and one of 1E-4 counts. At 0.005 a change of 5E-9 is 1E-6
  // of the value, which a relative test at that limit would count, yet it is ignored because small
  // values are compared by absolute difference. A variable out of use is rewritten even at an
  // equal value.
  const Case cases[] = {
      {"1E-9 relative", 1000, 1000 * (1 + 1E-9L), 1, false},
      {"1E-7 relative", 1000, 1000 * (1 + 1E-7L), 1, true},
      {"small, 5E-9 absolute", 0.005L, 0.005L + 5E-9L, 1, false},
      {"small, 2E-8 absolute", 0.005L, 0.005L + 2E-8L, 1, true},
      {"not in use", 7, 7, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlockList.clear();
    CreateMainBlock();
    list.clear();
    const SmallInt v = Add("V", c.from);
    // Set before the field is inserted, so the rewrite in the last case does not come from a
    // change of use.
    Var(v).InUse = c.inUse;
    RichDocument document = WithField(FieldKind::Value, v);
    Var(v).Value = c.to;
    EXPECT_EQ(UpdateFields(document, list).Rewritten, c.rewritten ? 1 : 0);
  }
}

TEST_F(ReportFields, FreshListRewritesEachFieldOnce) {
  // Four fillers make X number 5, the number in the one good mark below.
  for (int i = 1; i < 5; ++i) Add("V" + std::to_string(i), i);
  const SmallInt x = Add("X", 3, "m");
  const std::string text =
      "##03_abc_ x ##99 ##03_0_ y ##99 ##03_999_ z ##99 ##02_5_3 [m]##99 ##03_12345678901_ q ##99";
  RichDocument document = OneLine(text);
  list = CreateVarInfoList(document);
  // The other four marks get no entry: one has letters for a number, one has 0, one lies past the
  // last variable, and one has more digits than a 32-bit number holds.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].VarNo, x);
  // The value, units and use are ones X does not have, so the first refresh takes the field as
  // changed even though its text is already right.
  EXPECT_EQ(list[0].Value, -9999);
  EXPECT_EQ(list[0].Units, "aaa");
  EXPECT_EQ(list[0].Use, -999);
  EXPECT_EQ(UpdateFields(document, list).Rewritten, 1);
  // The same text: only the runs changed.
  EXPECT_EQ(PlainText(document), text);
  EXPECT_EQ(UpdateFields(document, list).Rewritten, 0);
}

TEST_F(ReportFields, DamagedMarksAreLeftAndOthersRefresh) {
  const SmallInt x = Add("X", 3);
  // Long enough to put the end mark out of reach of its opening mark.
  const std::string far(300, '.');
  struct Case {
    const char* what;
    std::string text;
    int fields = 1;  // the last field of the line and the fields in text
  };
  const Case cases[] = {
      {"no end", "##01_1_ 9"},      {"end too far", "##01_1_" + far + "##99"},
      {"kind 7", "##07_1_9##99"},   {"kind 0", "##00_1_9##99"},
      {"no number", "##01__9##99"}, {"nested: the inner field holds", "##01_1_##01_1_9##99", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A good field follows each damaged one, to show that the search carries on past the damage.
    RichDocument document = OneLine(c.text + " | ##01_1_9##99");
    list = {Fresh(x)};
    EXPECT_EQ(UpdateFields(document, list).Rewritten, c.fields);
    const std::string plain = PlainText(document);
    // The last field's old 9 has become 3, the value of X.
    EXPECT_EQ(plain.substr(plain.size() - 6), "_3##99") << plain;
    // In the nested case the inner field is rewritten too, so the text in front does not stay as
    // it was.
    if (c.fields == 1) {
      EXPECT_EQ(plain.substr(0, c.text.size()), c.text);
    }
  }
  // A mark split over a change of format is still a mark.
  RichDocument split = OneLine("##0");
  CharacterFormat bold = Plain();
  bold.Bold = true;
  // Together the two runs read "##01_1_9##99", so marks have to be matched in the text of the
  // paragraph and not run by run.
  AppendText(split.Paragraphs[0], "1_1_9##99", bold);
  list = {Fresh(x)};
  EXPECT_EQ(UpdateFields(split, list).Rewritten, 1);
}

TEST_F(ReportFields, HiddenTextIsShownStruckOutInAViewOnly) {
  const SmallInt x = Add("X", 3);
  RichDocument document = WithField(FieldKind::Value, x);
  CharacterFormat struck = Plain();
  // Strikeout of the user's own, to be told apart from the strikeout that the view puts on hidden
  // marks.
  struck.StrikeOut = true;
  AppendText(document.Paragraphs[0], " old", struck);
  const RichDocument model = document;

  const RichDocument shown = WithHiddenShown(document);
  EXPECT_EQ(document, model);
  EXPECT_EQ(Runs(shown), (std::vector<std::string>{"##01_1_", "3", "##99", " old"}));
  for (const RichRun& run : shown.Paragraphs[0].Runs) EXPECT_FALSE(run.Format.Hidden);
  EXPECT_TRUE(shown.Paragraphs[0].Runs[0].Format.StrikeOut);
  EXPECT_FALSE(shown.Paragraphs[0].Runs[1].Format.StrikeOut);

  // Saved, only the user's text is struck out.
  const std::string rtf = WriteRichDocument(model);
  const std::size_t strike = rtf.find("\\strike");
  ASSERT_NE(strike, std::string::npos);
  // The first strikeout in the file comes after the end mark, so none was saved on the marks
  // themselves.
  EXPECT_GT(strike, rtf.find("##99"));
}

TEST_F(ReportFields, MarksAreDroppedForExport) {
  const SmallInt x = Add("X", 3, "m");
  // The "##b_c_d" is ordinary text that resembles a mark but has no digits after the signs, so it
  // must survive. The line is 9 characters long, which puts the field at its end.
  RichDocument document = OneLine("a##b_c_d ");
  InsertField(document, {0, 9}, FieldKind::NameValueUnits, x, true, list);

  const RichDocument clean = WithoutFieldMarks(document);
  EXPECT_EQ(PlainText(clean), "a##b_c_d X=3 [m]  ");
  for (const RichRun& run : clean.Paragraphs[0].Runs) {
    EXPECT_FALSE(run.Format.Hidden);
    EXPECT_FALSE(run.Format.Protected);
  }
  const std::string rtf = WriteRichDocument(clean);
  EXPECT_EQ(rtf.find("##0"), std::string::npos);
  EXPECT_EQ(rtf.find("\\protect"), std::string::npos);
  const RichDocument read = ReadRichDocument(rtf);
  for (const RichRun& run : read.Paragraphs.at(0).Runs) EXPECT_FALSE(run.Format.Hidden);
}

TEST_F(ReportFields, StatusTextNamesTheVariable) {
  const SmallInt t = Add("T", 30, "C");
  // The status text begins with a blank and has blanks around the equals sign, unlike the "T=30
  // [C]" of a field.
  EXPECT_EQ(FieldStatusText(Var(t)), " T = 30 [C]");
  Var(t).InUse = 0;
  Var(t).Units.clear();
  EXPECT_EQ(FieldStatusText(Var(t)), " T = n/a");
}

}  // namespace
}  // namespace zol
