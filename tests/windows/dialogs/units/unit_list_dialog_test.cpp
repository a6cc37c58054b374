// The unit-string picker's model: picking, the list operations, and Load
// and Save of units-list files, on a copy of DefaultUnitsList.
#include "windows/dialogs/units/unit_list_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/recording_user_interface.h"
#include "core/user_interface.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/dialogs/units/recording_ui.h"
#include "units/default_units.h"

namespace zol {
namespace {

using test::Recorder;

// Tests the model of the unit picker: choosing a unit, editing the list, merging in the model's
// units, and loading and saving list files. A form works on its own sorted copy of the default
// list, and nothing reaches the shared list, its file name or its flags until KeepChanges is
// called. A form that is simply dropped therefore acts like Cancel. File dialogs are answered from
// a queue of chosen paths.
TEST(SelUnitsForm, PickingAndListOperations) {
  DefaultUnitsList = {"m/s", "KPA", "kg", "C"};
  DefaultUnitsFileName = "/data/SI_DefaultUnits.unt";
  SelUnitsForm form;
  // The order ignores case: kg comes before KPA, and C leads.
  EXPECT_EQ((std::vector<std::string>{"C", "kg", "KPA", "m/s"}), form.List);
  EXPECT_EQ("/data/SI_DefaultUnits.unt", form.Caption);
  EXPECT_FALSE(form.ExitEnabled);
  // Paste without a selection, and with one (a double click does the same).
  form.PasteClick();
  // Without a selection Paste leaves the unit empty.
  EXPECT_EQ("", form.Units);
  form.Selected = 3;
  form.PasteClick();
  EXPECT_EQ("m/s", form.Units);

  struct Case {
    const char* what;
    std::function<void(SelUnitsForm&)> act;
    std::vector<std::string> list;
  };
  // Refused additions are a unit that differs from a listed one just in case, an empty or blank
  // answer, and a cancelled input, which arrives as nullopt.
  const Case cases[] = {
      {"kPa while KPA is listed",
       [](SelUnitsForm& f) { f.AddNewClick("kPa"); },
       {"C", "kg", "KPA", "m/s"}},
      {"empty answer", [](SelUnitsForm& f) { f.AddNewClick(""); }, {"C", "kg", "KPA", "m/s"}},
      {"blank answer", [](SelUnitsForm& f) { f.AddNewClick("   "); }, {"C", "kg", "KPA", "m/s"}},
      {"cancelled",
       [](SelUnitsForm& f) { f.AddNewClick(std::nullopt); },
       {"C", "kg", "KPA", "m/s"}},
      {"trimmed and sorted in",
       [](SelUnitsForm& f) { f.AddNewClick("  J/kg-K "); },
       {"C", "J/kg-K", "kg", "KPA", "m/s"}},
      {"remove without selection",
       [](SelUnitsForm& f) {
         f.Selected = -1;
         f.RemoveClick();
       },
       {"C", "kg", "KPA", "m/s"}},
      {"remove the selected",
       [](SelUnitsForm& f) {
         f.Selected = 1;
         f.RemoveClick();
       },
       {"C", "KPA", "m/s"}},
      {"clear all", [](SelUnitsForm& f) { f.ClearAllClick(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new form for each case starts from the unchanged default list, so the cases do not
    // influence each other.
    SelUnitsForm each;
    c.act(each);
    EXPECT_EQ(c.list, each.List);
    // Exit becomes available after each operation, even one that left the list as it was.
    EXPECT_TRUE(each.ExitEnabled);
  }

  // Cancel keeps nothing; Exit (or OK) keeps the edited list.
  SelUnitsForm cancelled;
  cancelled.AddNewClick("Pa");
  EXPECT_EQ(4u, DefaultUnitsList.size());
  EXPECT_FALSE(DefaultUnitsChanged);
  SelUnitsForm kept;
  kept.AddNewClick("Pa");
  kept.KeepChanges();
  EXPECT_EQ(5u, DefaultUnitsList.size());
  EXPECT_TRUE(DefaultUnitsChanged);
}

TEST(SelUnitsForm, MergeTakesTheUnitsOfTheModel) {
  test::SolveText("X = 2\r\nY = 3");
  DefaultUnitsList = {"m"};
  SelUnitsForm none;
  none.MergeClick();
  EXPECT_EQ(std::vector<std::string>{"m"}, none.List);
  none.KeepChanges();
  // Keeping the list marks it as changed although the merge added nothing.
  EXPECT_TRUE(DefaultUnitsChanged);

  test::SolveText("X = 2 [kPa]\r\nY = 3 [kPa]\r\nZ = 4 [M]\r\nW = 1 [ft]");
  SelUnitsForm merged;
  merged.MergeClick();
  // kPa is used twice but added once, and [M] matches the listed m, which keeps its spelling.
  EXPECT_EQ((std::vector<std::string>{"ft", "kPa", "m"}), merged.List);
}

TEST(SelUnitsForm, LoadAndSave) {
  test::TempFolder folder;
  // The length is given because the text contains a zero byte, at which it would otherwise end.
  // The bytes cover the odd cases: a blank line is skipped, a lone carriage return ends a line,
  // the rest of a line after the zero byte is dropped, and the last line needs no line end.
  const std::string file = folder.Write("mine.unt", std::string("kPa\r\n\r\nm\rJ\0x\nlbm", 16));
  DefaultUnitsList = {"old"};
  // Both flags start as true so that finding them false later proves that loading and keeping
  // reset them.
  DefaultUnitsFromFile = true;
  DefaultUnitsChanged = true;
  Recorder().chosenFiles.push_back(file);
  SelUnitsForm form;
  form.LoadClick();
  EXPECT_EQ((std::vector<std::string>{"J", "kPa", "lbm", "m"}), form.List);
  EXPECT_EQ(file, form.Caption);
  ASSERT_EQ(1u, Recorder().fileRequests.size());
  EXPECT_EQ("Open Units List File", Recorder().fileRequests[0].title);
  form.KeepChanges();
  // A list just loaded equals its file, so there is nothing left to save.
  EXPECT_FALSE(DefaultUnitsChanged);
  EXPECT_FALSE(DefaultUnitsFromFile);
  EXPECT_EQ(file, DefaultUnitsFileName);

  // A file that cannot be read leaves the list as it was.
  Recorder().chosenFiles.push_back((folder.Path() / "missing.unt").string());
  SelUnitsForm failed;
  failed.LoadClick();
  // The four units come from the file kept before, not from the failed load.
  EXPECT_EQ(4u, failed.List.size());
  EXPECT_FALSE(Recorder().alerts.empty());

  // Save writes one unit a line and clears the flags.
  const std::string saved = (folder.Path() / "saved.unt").string();
  Recorder().chosenFiles.push_back(saved);
  DefaultUnitsChanged = true;
  SelUnitsForm saving;
  EXPECT_TRUE(saving.SaveClick());
  EXPECT_EQ("Save Units List File as", Recorder().saveRequests.back().title);
  // The suggested name is the current list's file name without its folder.
  EXPECT_EQ("mine.unt", Recorder().saveRequests.back().initialName);
  saving.KeepChanges();
  EXPECT_FALSE(DefaultUnitsChanged);
  EXPECT_EQ(saved, DefaultUnitsFileName);
  EXPECT_EQ("J\r\nkPa\r\nlbm\r\nm\r\n", test::ReadFileBytes(saved));
  // A cancelled save dialog closes nothing.
  SelUnitsForm cancelled;
  // The queue of chosen files is used up, so this request ends as a cancelled one.
  EXPECT_FALSE(cancelled.SaveClick());
}

}  // namespace
}  // namespace zol
