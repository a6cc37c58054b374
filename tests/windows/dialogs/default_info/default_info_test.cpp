// The Default Variable Information dialog's model: the grid's texts and
// edits, the style and digit menus, OK pushing the changes into the
// variables with their macro lines, Cancel, and the ".DVI" files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/default_var_file.h"
#include "core/defaults_file.h"
#include "core/folders.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/variable_lookup.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "windows/dialogs/default_info/default_info_dialog.h"

namespace zol {
namespace {

using test::FakeUI;

// Index of a letter's entry, which is also its grid row: 'A' gives 0 and 'T' gives 19. Only
// capitals A to Z give a valid index.
constexpr int Row(char letter) { return letter - 'A'; }

TEST(DefaultInfo, GridTextsAndEdits) {
  // The guess 300 is shown in the entry's own format, two fixed decimals, hence "300.00" below.
  DefaultVarInfo[Row('T')] = {300, 0, 5000, {FixedDecimal, 2}, "K"};
  DefaultInfoForm form;
  EXPECT_EQ(form.CellText(0, Row('T')), "T");
  EXPECT_EQ(form.CellText(1, Row('T')), "300.00");
  EXPECT_EQ(form.CellText(4, Row('T')), "F");
  EXPECT_EQ(form.CellText(5, Row('T')), "2");
  EXPECT_EQ(form.CellText(6, Row('T')), "K");
  EXPECT_FALSE(form.CellGrey(5, Row('T')));
  EXPECT_TRUE(form.CellGrey(5, Row('A')));  // Auto
  EXPECT_EQ(form.CellText(4, Row('A')), "A");
  // The letter, style and digits columns cannot be selected; style and digits have menus instead.
  for (int col : {0, 4, 5}) EXPECT_FALSE(DefaultInfoForm::Selectable(col));

  form.SetEditText(4, Row('T'), "e");
  EXPECT_EQ(DefaultVarInfo[Row('T')].DisplayF.Style, FloatDecimal);
  // One style has two letters: the cell shows "H" while its edit text is "N". Lower-case input is
  // accepted.
  form.SetEditText(4, Row('T'), "n");
  EXPECT_EQ(form.CellText(4, Row('T')), "H");
  EXPECT_EQ(form.EditText(4, Row('T')), "N");
  form.SetEditText(5, Row('T'), "7");
  EXPECT_EQ(DefaultVarInfo[Row('T')].DisplayF.Digits, 7);
  form.SetEditText(5, Row('T'), "12");  // not a digit: unchanged
  EXPECT_EQ(DefaultVarInfo[Row('T')].DisplayF.Digits, 7);
  // Units are cut to 30 characters, the most that an entry in the file holds.
  form.SetEditText(6, Row('T'), std::string(40, 'm'));
  EXPECT_EQ(DefaultVarInfo[Row('T')].Units, std::string(30, 'm'));

  // The menus check the entry's choice; Auto offers no digits.
  EXPECT_EQ(form.StyleItem(Row('T')), 3);
  form.StyleMenuClick(Row('T'), 1);
  EXPECT_EQ(DefaultVarInfo[Row('T')].DisplayF.Style, FixedDecimal);
  EXPECT_TRUE(form.DigitMenuOffered(Row('T')));
  EXPECT_FALSE(form.DigitMenuOffered(Row('A')));
  // The digit menu's index is the number of digits itself.
  form.DigitMenuClick(Row('T'), 3);
  EXPECT_EQ(DefaultVarInfo[Row('T')].DisplayF.Digits, 3);

  // A guess that is no number: another cell brings the focus back to it.
  form.SetEditText(1, Row('G'), "abc");
  // The bad text does not reach the entry, which keeps its default guess 1. ErrRow remembers the
  // row, and OK is refused while it is set.
  EXPECT_EQ(DefaultVarInfo[Row('G')].Guess, 1);
  EXPECT_EQ(form.ErrRow, Row('G'));
  EXPECT_FALSE(form.OKBtnClick());
  LastBeepTime = 0;
  const size_t sounds = FakeUI().sounds.size();
  // The move to row H is refused with a sound, and ErrRow goes back to -1.
  EXPECT_FALSE(form.SelectCell(2, Row('H')));
  EXPECT_GT(FakeUI().sounds.size(), sounds);
  EXPECT_EQ(form.ErrRow, -1);
}

TEST(DefaultInfo, OKPushesChangesAndRecordsThem) {
  test::CheckLines({"x1 = X2 + 1", "X2 = 3", "y = 2"});
  CurrentBlock = MainBlock;
  // A guess of its own for x1, to show later that OK leaves alone what was not changed for its
  // letter.
  MainBlock->Variable[FindVariable("x1")]->Guess = 7;
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  DocumentSaved = true;
  DefaultInfoForm form;
  form.SetEditText(3, Row('X'), "100");
  form.SetEditText(1, Row('G'), "300.5");
  form.StyleMenuClick(Row('T'), 1);
  form.DigitMenuClick(Row('T'), 2);
  form.SetEditText(6, Row('Y'), "kg");
  ASSERT_TRUE(form.OKBtnClick());
  EXPECT_FALSE(DocumentSaved);
  // Both variables take the limit set for X, so the case of a name's first letter does not matter.
  for (const char* name : {"x1", "X2"}) {
    const VariableRec& v = *MainBlock->Variable[FindVariable(name)];
    EXPECT_EQ(v.Upper, 100) << name;
  }
  // Only the upper limit was changed for X, so OK does not push the default guess over the 7.
  EXPECT_EQ(MainBlock->Variable[FindVariable("x1")]->Guess, 7);
  EXPECT_EQ(MainBlock->Variable[FindVariable("y")]->Units, "kg");
  EXPECT_EQ(MainBlock->Variable[FindVariable("y")]->Upper, InfinityValue);
  // There is one line for each changed letter, naming just the changed fields. The lines run by
  // letter, G, T, X, Y, although X was edited first.
  EXPECT_EQ(recorded.lines,
            (std::vector<std::string>{"DEFVARINFO G  GUESS=300.5", "DEFVARINFO T   DISPLAY=F2",
                                      "DEFVARINFO X  UPPER=100", "DEFVARINFO Y  UNITS='kg'"}));
}

TEST(DefaultInfo, StoreLoadAndCancel) {
  test::TempFolder folder;
  DefaultVarInfo[Row('Q')] = {2.5L, -1, 8, {FloatDecimal, 3}, "kJ/kg"};
  const DefaultVarArray stored = DefaultVarInfo;
  {
    DefaultInfoForm form;
    FakeUI().chosenFiles = {(folder.Path() / "my.dvi").string()};
    EXPECT_TRUE(form.StoreClick());
  }
  const std::string bytes = test::ReadFileBytes(folder.Path() / "my.dvi");
  // An 11-byte header and 26 entries of 64 bytes: 11 + 26 * 64 = 1675.
  ASSERT_EQ(bytes.size(), 1675u);
  // The header is a length byte, 5, and the mark "DVI_1", filled with zeros up to 11 bytes.
  EXPECT_EQ(bytes.substr(0, 11), std::string("\x05"
                                             "DVI_1\0\0\0\0\0",
                                             11));
  EXPECT_EQ(DefaultVarFileChoice, (folder.Path() / "my.dvi").string());
  // The start-up reader takes the same file.
  std::filesystem::copy_file(folder.Path() / "my.dvi", folder.Path() / DefaultVarFileName);
  DataFolder = folder.Text();
  // Cleared first, so that the units found afterwards can only come from the file.
  DefaultVarInfo = DefaultVarArray{};
  ReadDefaultVarFile();
  EXPECT_EQ(DefaultVarInfo[Row('Q')].Units, "kJ/kg");

  // Load, then Cancel: the entries in force at the opening.
  DefaultVarInfo = DefaultVarArray{};
  {
    DefaultInfoForm form;
    FakeUI().chosenFiles = {(folder.Path() / "my.dvi").string()};
    form.LoadBTNClick();
    EXPECT_EQ(DefaultVarInfo[Row('Q')].Guess, 2.5L);
    EXPECT_EQ(DefaultVarInfo[Row('Q')].DisplayF, (DecForm{FloatDecimal, 3}));
    form.CancelBtnClick();
    // The form was opened on default entries, so Cancel turns the loaded guess 2.5 back into 1.
    EXPECT_EQ(DefaultVarInfo[Row('Q')].Guess, 1);
  }

  // A ".PRF" name writes the preferences and keeps the dialog open.
  DefaultInfoForm prf;
  FakeUI().chosenFiles = {(folder.Path() / "my.PRF").string()};
  // False means here that the dialog stays open, not that the write failed. A failed write gives
  // false too, so the file itself is checked.
  EXPECT_FALSE(prf.StoreClick());
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "my.PRF"));
  EXPECT_EQ(stored[Row('Q')].Units, "kJ/kg");
}

TEST(DefaultInfo, DamagedFilesAreRefused) {
  test::TempFolder folder;
  const std::string whole = [] {
    const std::vector<std::uint8_t> b = DefaultVarFileBytes(DefaultVarArray{});
    return std::string(b.begin(), b.end());
  }();
  std::string foreign = whole;
  // Replaces the length byte and mark but keeps the size, so this file can be refused for its
  // header alone; the short one keeps 1000 of the 1675 bytes.
  foreign.replace(0, 6, std::string("\x03XYZ\0\0", 6));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"short.dvi", whole.substr(0, 1000)}, {"foreign.dvi", foreign}};
  for (const auto& c : cases) {
    // A value that the default entries do not have, so that even a partly loaded or reset list
    // would show.
    DefaultVarInfo[Row('B')].Guess = 42;
    DefaultInfoForm form;
    FakeUI().chosenFiles = {folder.Write(c.name, c.bytes)};
    form.LoadBTNClick();
    EXPECT_EQ(DefaultVarInfo[Row('B')].Guess, 42) << c.name;
    ASSERT_FALSE(FakeUI().alerts.empty());
    EXPECT_EQ(FakeUI().alerts.back().text,
              (folder.Path() / c.name).string() +
                  " is not a default variable information file; nothing was loaded.");
  }

  // A units length above 30 reads 30 characters.
  std::string longUnits = whole;
  // The first entry starts behind the 11-byte header and has its units length at offset 33; 33 + 1
  // + 30 characters make up its 64 bytes. Taking the 200 as it stands would read on into the
  // following entries.
  longUnits[11 + 33] = static_cast<char>(200);
  DefaultVarArray read;
  ASSERT_TRUE(
      ReadDefaultVarBytes(std::vector<std::uint8_t>(longUnits.begin(), longUnits.end()), read));
  EXPECT_EQ(read[0].Units.size(), 30u);

  // A file that cannot be written: reported, nothing written.
  DefaultInfoForm form;
  // The parent folders do not exist, and Store must report the failure without creating them.
  FakeUI().chosenFiles = {(folder.Path() / "no" / "such" / "x.dvi").string()};
  const size_t alerts = FakeUI().alerts.size();
  EXPECT_FALSE(form.StoreClick());
  EXPECT_GT(FakeUI().alerts.size(), alerts);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "no"));
}

}  // namespace
}  // namespace zol
