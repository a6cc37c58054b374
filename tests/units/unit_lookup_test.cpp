#include "units/unit_lookup.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/messages.h"
#include "tests/support/units_table.h"
#include "units/units_table.h"

namespace zol {
namespace {

TEST(UnitLookup, OneUpperCaseName) {
  test::LoadShippedUnitsTable();
  struct Case {
    const char* name;
    long double factor;
    DimensionVector dimensions;  // L M T D A C N $ I
    int error;
  };
  const Case cases[] = {
      {"FT", 0.3048L, {1}, 0},
      {" (FT) ", 0.3048L, {1}, 0},  // parentheses and outer blanks are
                                    // dropped
      {"", 1, {}, 0},
      {"DIM", 1, {}, 0},
      {"FTT", 1, {}, 346},
      {"FT*LBF", 1, {}, 347},  // a "*" asks for a hyphen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorState = 0;
    ErrorHelpContext = 0;
    DimensionVector dimensions{};
    dimensions.fill(7);
    EXPECT_EQ(c.factor, LookupUnit(c.name, dimensions));
    EXPECT_EQ(c.dimensions, dimensions);
    EXPECT_EQ(c.error, ErrorState);
    if (c.error) {
      EXPECT_EQ(182, ErrorHelpContext);
    }
  }
  EXPECT_EQ("FT*LBF is not a recognized unit.  Use a hyphen (not *) to separate dimensions.",
            GetMessageText(ErrorState));
}

// A lookup answers from the table as it stands now, after it was cleared
// or grew, in both search directions.
TEST(UnitLookup, FollowsTheTableAsItChanges) {
  const auto unit = [](const char* name, long double factor) {
    UnitDefinitionRec u;
    u.Name = name;
    u.Factor = factor;
    return u;
  };
  const auto factorOf = [](const char* name) {
    ErrorState = 0;
    DimensionVector dimensions{};
    const Extended factor = LookupUnit(name, dimensions);
    return ErrorState == 0 ? factor : -1;
  };
  FreeUnitsTable();
  AppendUnit(unit("g", 0.001L));
  EXPECT_EQ(0.001L, factorOf("G"));
  EXPECT_EQ(-1, factorOf("OZ"));
  AppendUnit(unit("oz", 0.0283495L));
  AppendUnit(unit("G", 1E-4L));
  AppendUnit(unit("oz", 2.95735E-5L));
  EXPECT_EQ(0.0283495L, factorOf("OZ"));
  EXPECT_EQ(0.001L, factorOf("G"));
  UnitSearchBackward = true;
  EXPECT_EQ(2.95735E-5L, factorOf("OZ"));
  EXPECT_EQ(0.001L, factorOf("G"));  // "G" is spelled otherwise than "g"
  UnitSearchBackward = false;
  UnitsTable.clear();
  EXPECT_EQ(-1, factorOf("G"));
  test::LoadShippedUnitsTable();
  EXPECT_EQ(0.3048L, factorOf("FT"));
  ErrorState = 0;
}

}  // namespace
}  // namespace zol
