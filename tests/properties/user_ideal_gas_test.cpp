// A user gas whose file could not be read: the object has no record, and
// every state operation answers -999 with the reader's error again.
#include "properties/idealgas_steam_air/user_ideal_gas.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/error_state.h"
#include "core/messages.h"
#include "core/substance_table.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "tests/properties/ideal_gas_calls.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

TEST(UserIdealGas, WithoutARecordEveryStateOperationFailsWithTheReadersError) {
  test::TempFolder folder;
  AddPropertyFile(folder.Write("Bad.IDG", "Bad gas\r\n28\r\n0\r\n"));
  // The gas takes entry 128, and that number is used below both to build the object and to index
  // SubstanceTable, so the test stops here if the count differs.
  ASSERT_EQ(SubstanceCount, 128);
  const PropertyObjectPtr obj = InitUserIdealGas(128);
  const std::string error = "Error in reading Bad gas on line 3.";
  EXPECT_EQ(GetMessageText(ErrorState), error);
  auto& gas = dynamic_cast<UserIdealGasFluid&>(*obj);
  EXPECT_EQ(gas.Record, nullptr);
  EXPECT_EQ(SubstanceTable[128].DataHndl, nullptr);

  using test::Call;
  const std::function<Extended()> calls[] = {
      [&] {
        return Call(gas, &PropertyObject::Enthalpy, {{IndicatorT, 25}});
      },
      [&] {
        return Call(gas, &PropertyObject::Entropy, {{IndicatorT, 25}, {IndicatorP, 100}});
      },
      [&] {
        return Call(gas, &PropertyObject::Volume, {{IndicatorT, 25}, {IndicatorP, 100}});
      },
      [&] {
        return Call(gas, &PropertyObject::Temperature, {{IndicatorH, 25}});
      },
      [&] {
        return Call(gas, &PropertyObject::Viscosity, {{IndicatorT, 25}});
      },
  };
  // ErrorState is cleared before each call, so the message compared afterwards must have been
  // raised by that call and not left over from the constructor or the call before it.
  for (const auto& call : calls) {
    ErrorState = 0;
    EXPECT_EQ(call(), -999);
    EXPECT_EQ(GetMessageText(ErrorState), error);
  }
  ErrorState = 0;
  EXPECT_EQ(gas.IdealGasEnthalpyOfT(300), -999);
  EXPECT_EQ(ErrorState, ErrReadingLine);
}

// Below UserTmin the enthalpy warns whatever the quiet flag and the error
// state; above UserTmax only when not quiet and no error is pending; the
// entropy never warns.
using UserIdealGasWarnings = test::RecordedWarnings;

// The file gives 200 and 2000 as its temperature limits, so 150 K lies below the range and 2500 K
// above it.
TEST_F(UserIdealGasWarnings, BelowTheRangeAlwaysAboveItWhenNotQuiet) {
  test::TempFolder folder;
  std::string text = "TestGas\r\n28\r\n100\r\n200\r\n2000\r\n29.1 0\r\n";
  for (int pair = 2; pair <= 10; ++pair) text += "0 0\r\n";
  AddPropertyFile(folder.Write("TestGas.IDG", text + "298.15\r\n100\r\n1000\r\n200\r\n"));
  const PropertyObjectPtr obj = InitUserIdealGas(128);
  ASSERT_EQ(ErrorState, 0);
  auto& gas = dynamic_cast<UserIdealGasFluid&>(*obj);
  struct Case {
    Extended T;
    bool quiet;
    int pendingError;
    bool warns;
  };
  const Case cases[] = {
      {150, false, 0, true},  {150, true, ErrReadingLine, true},    {2500, false, 0, true},
      {2500, true, 0, false}, {2500, false, ErrReadingLine, false},
  };
  // Warnings are emptied for each case, and the entropy runs first: once its list is seen to be
  // empty, the count after the enthalpy call belongs to the enthalpy alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.T << " K, quiet " << c.quiet << ", error " << c.pendingError);
    Warnings().clear();
    gas.Quiet = c.quiet;
    ErrorState = c.pendingError;
    gas.IdealGasEntropyOfT(c.T);
    EXPECT_TRUE(Warnings().empty());
    gas.IdealGasEnthalpyOfT(c.T);
    EXPECT_EQ(Warnings().size(), c.warns ? 1u : 0u);
  }
  // The last case leaves a pending error set, which must not reach the tests that follow.
  ErrorState = 0;
}

}  // namespace
}  // namespace zol
