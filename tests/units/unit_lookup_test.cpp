#include "units/unit_lookup.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/messages.h"
#include "tests/support/units_table.h"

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

}  // namespace
}  // namespace zol
