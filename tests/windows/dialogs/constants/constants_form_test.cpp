// The Constants dialog's grid, sorting and buttons, and the checks of the
// Add New Constant dialog.
#include "windows/dialogs/constants/constants_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/user_interface.h"
#include "info/constants_file.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_equations_editor.h"
#include "tests/support/temp_folder.h"
#include "tests/support/units_table.h"
#include "windows/dialogs/constants/new_constant_form.h"

namespace zol {
namespace {

// The constants come from the shipped data, but DataFolder points to a temporary folder, so a test
// can store its list and read it back without touching the source tree. The units table is loaded
// first because the tests convert between m and ft and check units for consistency.
class Constants : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder = folder.Text();
    test::LoadShippedUnitsTable();
    LoadConstants(std::string(ZOL_SOURCE_DIR) + "/data");
    // A fatal failure in SetUp skips the test body, so no test runs on a list that failed to load.
    ASSERT_GT(ConstantsList.size(), 3u);
  }
  // Row 0 of the form's grid holds the headings, so the constant at index 0 of the list is on row
  // 1.
  static int Row(const std::string& name) { return FindNamedConstant(name) + 1; }
  std::vector<std::string> Column(const ConstantsForm& form, int col) const {
    std::vector<std::string> texts;
    for (int row = 1; row < form.RowCount(); ++row) texts.push_back(form.CellText(col, row));
    return texts;
  }
  test::TempFolder folder;
};

TEST_F(Constants, TheGridShowsEveryConstantInTheCurrentUnits) {
  ConstantsList.push_back({"Plain", "A name without its mark", {"2", "2"}, {2, 2}, {"-", "-"}});
  ConstantsList.push_back({"s#$", "Some text", {"abc", ""}, {}, {"", ""}});
  const Extended id = InternString("abc");
  // A string constant keeps the pool id of its text as its value, here the same id for both unit
  // systems.
  ConstantsList.back().Value = {id, id};
  ConstantsForm form;
  EXPECT_EQ(form.RowCount(), static_cast<int>(ConstantsList.size()) + 1);
  EXPECT_EQ(form.CellText(1, 0), "Description");
  EXPECT_EQ(form.CellText(0, Row("g#")), "g#");
  EXPECT_EQ(form.CellText(2, Row("g#")), "9.807");
  EXPECT_EQ(form.CellText(3, Row("g#")), "m/s^2");
  EXPECT_EQ(form.CellText(0, Row("Plain")), "Plain#");
  EXPECT_EQ(form.CellText(2, Row("s#$")), "abc");
  EXPECT_EQ(form.CellText(3, Row("s#$")), "");
  // The form is not rebuilt: its cells follow the unit setting at the time they are read, so g#
  // turns from 9.807 m/s^2 into 32.17 ft/s^2.
  UnitSettings.Units = Eng;
  EXPECT_EQ(form.CellText(2, Row("g#")), "32.17");
  EXPECT_EQ(form.CellText(3, Row("g#")), "ft/s^2");
}

TEST_F(Constants, TheDescriptionHeaderSortsDescendingFirstThenAscending) {
  ConstantsForm form;
  // The order at opening serves as the ascending reference, which is why the first click on this
  // header has to give its exact reverse.
  std::vector<std::string> ascending = Column(form, 1);
  form.HeaderClick(1);
  std::vector<std::string> descending(ascending.rbegin(), ascending.rend());
  EXPECT_EQ(Column(form, 1), descending);
  form.HeaderClick(1);
  EXPECT_EQ(Column(form, 1), ascending);
  // Another column starts ascending.
  form.HeaderClick(0);
  std::vector<std::string> names = Column(form, 0);
  // Names are compared without regard to case, so a plain byte comparison would put lower-case
  // names in the wrong place here.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                             [](auto& a, auto& b) { return UpperCase(a) < UpperCase(b); }));
}

// Sends the constant through the dialog's own OKClick, so the record returned is one that passed
// the checks. The name must end in "#" and be unused, or the expectation fails; the value is 2
// without units.
ConstantRec NewConstant(const std::string& name) {
  NewConstantForm add;
  add.NameE = name;
  add.SIValueE = "2";
  EXPECT_TRUE(add.OKClick());
  return add.ConstantV;
}

TEST_F(Constants, DoneUndoesAdditionsAndSortingPasteAndStoreKeepThem) {
  const std::vector<ConstantRec> atOpening = ConstantsList;
  {
    ConstantsForm form;
    form.HeaderClick(0);
    form.AddConstant(NewConstant("new#"));
    // An addition swaps the buttons: Paste goes, Store appears and Done becomes Cancel. The new
    // constant is selected on the last row.
    EXPECT_FALSE(form.PasteVisible);
    EXPECT_TRUE(form.StoreVisible);
    EXPECT_EQ(form.DoneCaption, "Cancel");
    EXPECT_EQ(form.SelectedRow, form.RowCount() - 1);
    form.DoneClick();
  }
  // Both the sort and the addition worked on the shared list, so comparing the whole list covers
  // the order as well as the entries.
  EXPECT_EQ(ConstantsList, atOpening);

  test::RecordingEquationsEditor equations;
  equations.text = "F = 10*";
  // Position 7 is just behind the "*" of "F = 10*", so the pasted name completes the product.
  equations.caret = 7;
  // Pasting the list as it was keeps the compiled model; an added
  // constant clears it, as do Store and a sort.
  ModelCompiled = true;
  {
    ConstantsForm form;
    form.PasteClick(Row("g#"));
  }
  EXPECT_TRUE(ModelCompiled);
  // The first paste changed the text, so the text and caret are set again before the second one.
  equations.text = "F = 10*";
  equations.caret = 7;
  {
    ConstantsForm form;
    form.AddConstant(NewConstant("new#"));
    form.PasteClick(Row("g#"));
  }
  EXPECT_FALSE(ModelCompiled);
  EXPECT_EQ(equations.text, "F = 10*g#");
  // The added constant sits right behind the original ones: with n constants at opening its index
  // is n.
  EXPECT_EQ(FindNamedConstant("new#"), static_cast<int>(atOpening.size()));
  EXPECT_TRUE(test::FakeUI().clipboard.empty());

  ModelCompiled = true;
  {
    ConstantsForm form;
    form.AddConstant(NewConstant("other#"));
    ASSERT_TRUE(form.StoreClick());
  }
  EXPECT_FALSE(ModelCompiled);
  // Reading the folder again replaces the list in memory, so finding the names proves that Store
  // wrote them. new# is there too because the earlier paste had kept it in the list.
  LoadConstants(DataFolder);
  EXPECT_GE(FindNamedConstant("other#"), 0);
  EXPECT_GE(FindNamedConstant("new#"), 0);
}

TEST_F(Constants, AddAndStoreAreOffInADistributableProgram) {
  DistributableMode = true;
  ConstantsForm form;
  EXPECT_FALSE(form.AddEnabled);
  EXPECT_FALSE(form.StoreEnabled);
}

// One filling of the Add New Constant dialog and its expected outcome. The fields left out of a
// case are typed as empty texts.
struct NewConstantCase {
  const char* what;
  std::string name;
  bool isString;
  std::string siValue, siUnits, engValue, engUnits;
  // Replies handed to the fake user interface in order; empty where no question is expected.
  std::vector<int> answers;
  bool accepted;
  // "*" stands for exactly one alert whose wording is not checked.
  std::string message;  // the alert shown, "" for none
};

TEST_F(Constants, NewConstantsAreCheckedBeforeTheyAreAccepted) {
  // Shared by the four cases with a malformed name: a leading digit, an accented letter, a missing
  // "#" and a string name without "$".
  const std::string no492 = GetMessageText(ErrConstantName);
  // Holds 30 letters; the case that uses it appends "#" and so reaches 31 characters.
  const std::string long31(30, 'A');
  // In the inconsistent cases 1 m is about 3.28 ft, not 3, so the dialog asks and the answer
  // decides. "G#" collides with the shipped g#, which shows that names in use are found regardless
  // of case.
  const NewConstantCase cases[] = {
      {"converted", "c1#", false, "1", "m", "", "ft", {}, true, ""},
      {"inconsistent, accepted",
       "c2#",
       false,
       "1",
       "m",
       "3",
       "ft",
       {mrYes},
       true,
       GetMessageText(MsgConstantUnitsInconsistent)},
      {"inconsistent, refused",
       "c3#",
       false,
       "1",
       "m",
       "3",
       "ft",
       {mrNo},
       false,
       GetMessageText(MsgConstantUnitsInconsistent)},
      {"no SI units", "c4#", false, "1", "", "3", "ft", {}, false, "Please enter the SI units."},
      {"no English units",
       "c5#",
       false,
       "1",
       "m",
       "",
       "",
       {},
       false,
       "Please enter the English units."},
      {"nothing given", "c6#", false, "", "", "", "", {}, true, ""},
      {"starts with a digit", "1x#", false, "1", "", "", "", {}, false, no492},
      {"accented letter", "\xC4#", false, "1", "", "", "", {}, false, no492},
      {"no mark", "x", false, "1", "", "", "", {}, false, no492},
      {"string without $", "s#", true, "", "", "", "", {}, false, no492},
      {"in use",
       "G#",
       false,
       "1",
       "",
       "",
       "",
       {},
       false,
       "This constant name is already in use.  Choose another."},
      {"no number",
       "c7#",
       false,
       "1x",
       "",
       "",
       "",
       {},
       false,
       "Error encountered in interpreting 1x.  Check for illegal characters or a missing "
       "operator."},
      {"units that do not convert", "c8#", false, "1", "m", "", "kg", {}, false, "*"},
      {"31 characters", long31 + "#", false, "1", "", "", "", {}, true, ""},
  };
  for (const NewConstantCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The fake user interface outlives a single case, so old alerts and unused answers are dropped
    // before the next one.
    test::FakeUI().alerts.clear();
    test::FakeUI().answers.assign(c.answers.begin(), c.answers.end());
    NewConstantForm add;
    add.NameE = c.name;
    add.StringChosen = c.isString;
    add.SIValueE = c.siValue;
    add.SIUnitsE = c.siUnits;
    add.EngValueE = c.engValue;
    add.EngUnitsE = c.engUnits;
    EXPECT_EQ(add.OKClick(), c.accepted);
    if (c.message.empty()) {
      EXPECT_TRUE(test::FakeUI().alerts.empty());
    } else {
      // Fatal, because the next check reads alerts[0].
      ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
      if (c.message != "*") {
        EXPECT_EQ(test::FakeUI().alerts[0].text, c.message);
      }
    }
    // A refusal also has to name the field to correct, so that the user is taken back to it.
    if (!c.accepted) {
      EXPECT_NE(add.Focus, NewConstantForm::Field::None);
    }
  }
}

TEST_F(Constants, AcceptedConstantsHoldWhatWasTyped) {
  NewConstantForm add;
  add.NameE = "len#";
  add.SIValueE = "1";
  add.SIUnitsE = "m";
  add.EngUnitsE = "ft";
  ASSERT_TRUE(add.ConvertEnabled());
  add.ConvertClick();
  // The field shows a rounded text, 1 / 0.3048 = 3.280840, while VEng keeps the finer value
  // 3.280839895.
  EXPECT_EQ(add.EngValueE, "3.280840E+00");
  EXPECT_NEAR(static_cast<double>(add.VEng), 3.280839895, 1e-9);
  ASSERT_TRUE(add.OKClick());
  EXPECT_EQ(add.ConstantV.Units[Eng], "ft");

  NewConstantForm unset;
  unset.NameE = "none#";
  ASSERT_TRUE(unset.OKClick());
  // An empty value is accepted and stored as UnsetValue, so that it can be told from a typed zero.
  EXPECT_EQ(unset.ConstantV.Value[SI], UnsetValue);

  NewConstantForm longName;
  longName.NameE = std::string(30, 'A') + "#";
  ASSERT_TRUE(longName.OKClick());
  // The stored name is cut to 30 characters: from 30 letters and "#" the mark is lost.
  EXPECT_EQ(longName.ConstantV.Name, std::string(30, 'A'));

  NewConstantForm text;
  text.NameE = "w#$";
  text.StringChosen = true;
  text.StringEdit = "words";
  ASSERT_TRUE(text.OKClick());
  // For a string the value is a pool id, so the text is fetched from the pool; no separate English
  // text is stored.
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(text.ConstantV.Value[SI])), "words");
  EXPECT_EQ(text.ConstantV.TextV[Eng], "");
}

}  // namespace
}  // namespace zol
