// Viscosity, conductivity and Prandtl number of the ideal gases.  The
// expected values were computed independently (Python and mpmath) from the
// correlation forms and the coefficients as published for the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "tests/properties/ideal_gas_calls.h"

namespace zol {
namespace {

using test::Call;
using test::Near;

// Checks viscosity, conductivity and Prandtl number of ideal gases as functions of temperature
// alone. Each test builds a gas after choosing its units, calls an operation through Call, and
// compares the result by relative error, since the values run from 1E-5 to nearly 1. The fixture
// collects warnings, while errors go to the globals ErrorState and ErrorArgs. A temperature
// outside a correlation's range gives a warning and still a value; a wrong set of inputs or a gas
// without coefficients gives an error.
class IdealGasTransport : public test::RecordedWarnings {};

TEST_F(IdealGasTransport, CorrelationsOfEachForm) {
  struct Case {
    const char* what;
    PropertyObjectPtr (*make)();
    // A maker and not an object, so that each case builds its own gas inside the loop.
    test::StateOperation op;
    Extended expected;
  };
  const Case cases[] = {
      {"Air mu (form 5)", InitIdealGasAir, &PropertyObject::Viscosity, 1.85738561569837638E-5L},
      {"Air k (form 0)", InitIdealGasAir, &PropertyObject::Conductivity, 0.025647554104L},
      {"Air Pr", InitIdealGasAir, &PropertyObject::Prandtl, 0.72760377914371372L},
      {"CH4 mu (form 0)", InitIdealGasCH4, &PropertyObject::Viscosity, 1.1168594724E-5L},
      {"CH4 k", InitIdealGasCH4, &PropertyObject::Conductivity, 0.03424910254L},
      {"O2 mu (form 3)", InitIdealGasO2, &PropertyObject::Viscosity, 2.06784796932779699E-5L},
      {"O2 k (form 3)", InitIdealGasO2, &PropertyObject::Conductivity, 0.0268507642547524611L},
      {"NO mu (form 2)", InitIdealGasNO, &PropertyObject::Viscosity, 1.92002951991061503E-5L},
      {"H2 mu (form 5)", InitIdealGasH2, &PropertyObject::Viscosity, 8.95381547080493936E-6L},
  };
  for (const Case& c : cases) {
    const PropertyObjectPtr obj = c.make();
    // 26.85 C is 300 K. The Prandtl number is viscosity times cp over conductivity: 1.8574E-5 *
    // 1004.7 / 0.025648 = 0.7276, with cp in J/kg-K.
    EXPECT_TRUE(Near(Call(*obj, c.op, {{IndicatorT, 26.85L}}), c.expected, 1E-12L)) << c.what;
  }
  const PropertyObjectPtr co2 = InitIdealGasCO2();
  EXPECT_TRUE(Near(Call(*co2, &PropertyObject::Viscosity, {{IndicatorT, 126.85L}}),
                   1.9612263356E-5L, 1E-12L));
  EXPECT_TRUE(Near(Call(*co2, &PropertyObject::Conductivity, {{IndicatorT, 126.85L}}),
                   0.024697390064L, 1E-12L));
  // Covers all the calls above: none may have set an error or left a warning.
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(Warnings().empty());
}

// The Prandtl number is the same with kJ, with J and per kmol; in English
// units viscosity is in lb_m/ft-hr.
TEST_F(IdealGasTransport, ThePrandtlNumberIsTheSameInTheSIUnitSystems) {
  for (int system = 0; system < 3; ++system) {
    // Pass 0 is kJ per kg, pass 1 J per kg and pass 2 kJ per kmol.
    UnitSettings.EUnits = system == 1 ? Joule : kJoule;
    UnitSettings.Specific = system == 2 ? Molar : Mass;
    const PropertyObjectPtr air = InitIdealGasAir();
    // The number for cp changes with the units, for example 1.0047 in kJ and 1004.7 in J per kg,
    // so the Prandtl number stays the same only if that factor is taken out.
    EXPECT_TRUE(Near(Call(*air, &PropertyObject::Prandtl, {{IndicatorT, 26.85L}}),
                     0.72760377914371372L, 1E-12L))
        << system;
    EXPECT_TRUE(Near(Call(*air, &PropertyObject::Viscosity, {{IndicatorT, 26.85L}}),
                     1.85738561569837638E-5L, 1E-12L))
        << system;
  }
  // The loop leaves molar units set; viscosity does not depend on them, as its last pass shows.
  UnitSettings.Units = Eng;
  const PropertyObjectPtr air = InitIdealGasAir();
  // 80.33 F is again 300 K (26.85 * 1.8 + 32), so only the unit of the result differs: 1.8574E-5 *
  // 2419.1 = 0.04493.
  EXPECT_TRUE(Near(Call(*air, &PropertyObject::Viscosity, {{IndicatorT, 80.33L}}),
                   1.85738561569837638E-5L * 2419.1L, 1E-9L));
}

TEST_F(IdealGasTransport, OutsideTheirRangeCorrelationsWarn) {
  const PropertyObjectPtr air = InitIdealGasAir();
  // 2226.85 C is 2500 K, above the limit of 2000 K, yet the correlation is still evaluated there.
  EXPECT_TRUE(Near(Call(*air, &PropertyObject::Viscosity, {{IndicatorT, 2226.85L}}), 6.9526823E-5L,
                   1E-12L));
  // The warning gives the temperature in K, although the input was in C.
  EXPECT_EQ(Warnings(),
            std::vector<std::string>{
                "Temperature is out of range for Viscosity of Air.  The allowable range "
                "is 80 < T [K] < 2000. The temperature provided to this function is "
                "2500 K."});
  // Emptied so that the next comparison sees only the two warnings that follow.
  Warnings().clear();
  const PropertyObjectPtr co = InitIdealGasCO();
  Call(*co, &PropertyObject::Viscosity, {{IndicatorT, 70 - 273.15L}});
  const PropertyObjectPtr ch4 = InitIdealGasCH4();
  Call(*ch4, &PropertyObject::Conductivity, {{IndicatorT, 150 - 273.15L}});
  // Both temperatures lie below the lower limits, 70 K under 73.2 and 150 K under 200; the
  // warnings come in the order of the calls.
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{
                "Temperature is out of range for Viscosity of CO.  The allowable range is 73.2 < "
                "T [K] < 1273. The temperature provided to this function is 70 K.",
                "Temperature is out of range for Conductivity of CH4.  The allowable range is 200 "
                "< T [K] < 1270. The temperature provided to this function is 150 K."}));
  // The message parameters of the program stay as they were.
  EXPECT_EQ(ErrorArgs[1], "");
}

TEST_F(IdealGasTransport, InputsOtherThanOneTemperatureAreErrors) {
  const PropertyObjectPtr air = InitIdealGasAir();
  struct Case {
    test::StateOperation op;
    const char* arg;
  };
  for (Case c : {Case{&PropertyObject::Viscosity, "ideal gas viscosity"},
                 Case{&PropertyObject::Conductivity, "ideal gas Conductivity"},
                 Case{&PropertyObject::Prandtl, "ideal gas Prandtl"}}) {
    // The added pressure makes two inputs, which is refused even though the temperature is among
    // them.
    Call(*air, c.op, {{IndicatorT, 25}, {IndicatorP, 100}});
    EXPECT_EQ(ErrorState, ErrTemperatureOnlyArgument) << c.arg;
    EXPECT_EQ(ErrorArgs[1], c.arg);
    // Cleared so that the next operation has to set the error itself.
    ErrorState = 0;
  }
  // A gas without a record.
  test::AsIdealGas(air).Coefficients = nullptr;
  for (Case c : {Case{&PropertyObject::Viscosity, "Viscosity"},
                 Case{&PropertyObject::Conductivity, "Thermal conductivity"},
                 Case{&PropertyObject::Prandtl, "Prandtl number"}}) {
    // The failure value differs by operation: Prandtl returns -999, the other two return 1.
    EXPECT_EQ(Call(*air, c.op, {{IndicatorT, 25}}), c.op == &PropertyObject::Prandtl ? -999 : 1);
    EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable) << c.arg;
    // Prandtl has to report its own name, not that of the viscosity or conductivity it depends on.
    EXPECT_EQ(ErrorArgs[1], c.arg);
    ErrorState = 0;
  }
}

}  // namespace
}  // namespace zol
