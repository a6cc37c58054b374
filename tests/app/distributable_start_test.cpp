// A written program's start without a window: its record's "US setting"
// puts the "." conventions in place under a decimal-comma locale before its
// model is read; without it the locale's conventions stand.
#include "app/distributable_start.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/external_libraries.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/held_value.h"
#include "core/program_flags.h"
#include "files/distributable_program.h"
#include "files/model_document.h"
#include "solver/external_routines.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

TEST(DistributableStart, UsSettingHoldsUnderADecimalComma) {
  struct Case {
    std::uint8_t usSetting;
    char decimal, arg, statement, thousands;
    const char* text;
  };
  for (const Case& c : {Case{1, '.', ',', ';', ',', "x = max(1.5, 2); y = 3"},
                        Case{0, ',', ';', ':', '.', "x = max(1,5; 2): y = 3"}}) {
    SCOPED_TRACE(static_cast<int>(c.usSetting));
    ResetAllGlobalState();
    test::TempFolder folder;
    ProgramFileOverride = folder.Write("zol", "stand-in program");
    // The data folder outlives the reset of a test.
    const Held<std::string> dataFolder(DataFolder, folder.MakeFolder("data"));
    EquationsText = "x = max(1.5, 2); y = 3";
    DistributableRec record;
    record.FileNames[0] = folder.Text() + "/m.zol";
    ASSERT_TRUE(SaveModelDocument(record.FileNames[0]));
    record.USSetting = c.usSetting;
    std::string program;
    ASSERT_TRUE(WriteDistributableProgram(record, folder.Text() + "/app/app", {}, program));

    // The program starts under a locale with the decimal comma.
    SavedDecimalChar = u',';
    SetLanguageCharacters(',');
    ProgramFileOverride = program;
    DistributableMode = true;
    PrepareDistributableStart();
    EXPECT_EQ(DecimalChar, c.decimal);
    EXPECT_EQ(SavedDecimalChar, static_cast<char16_t>(c.decimal));
    EXPECT_EQ(ArgSeparator, c.arg);
    EXPECT_EQ(StatementSeparator, c.statement);
    EXPECT_EQ(ThousandsChar, c.thousands);
    EXPECT_EQ(NumberChars, std::string("0123456789") + c.decimal + "E+-");
    EXPECT_EQ(std::count_if(ExternalProcedures.begin(), ExternalProcedures.end(),
                            [](const auto& procedure) { return procedure.Name == "REZODER6"; }),
              1);
    ASSERT_TRUE(OpenChosenDistributableModel({}));
    EXPECT_EQ(EquationsText, c.text);
  }
}

}  // namespace
}  // namespace zol
