// A fake property family for the tests of the property road before any real
// family exists: every operation records its call (which object, which
// operation, quiet or not, the inputs) and answers with a value that the
// tests can compute independently.  Installed for a substance number as a
// family of the tests' own (fake_families.h).
#pragma once

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/property_object.h"
#include "tests/support/fake_families.h"

namespace zol::test {

struct FakeCall {
  const PropertyObject* object;
  std::string operation;
  bool quiet;
  PropertyInputs inputs;
};

struct FakeFamilyLog {
  std::vector<FakeCall> calls;
  int made = 0;       // objects constructed
  int destroyed = 0;  // objects destroyed
  // A positive error that an operation sets while quiet (priming), 0 none.
  int errorWhenQuiet = 0;
};

// The log of the fakes; each test starts it empty.
inline FakeFamilyLog& FakeLog() {
  static FakeFamilyLog log;
  return log;
}

// State operations answer in[0] / in[1] (Volume(T, P): T / P; in[0] alone for
// one input), constants 18.
class FakeFluid : public PropertyObject {
 public:
  explicit FakeFluid(NewestObjectSlot* newest = nullptr) {
    ++FakeLog().made;
    if (newest) newest->Set(this);
  }
  ~FakeFluid() override { ++FakeLog().destroyed; }

  Extended IsIdealGas() override { return Constant("IsIdealGas"); }
  Extended MolarMass() override { return Constant("MolarMass"); }
  Extended T_crit() override { return Constant("T_crit"); }
  Extended P_crit() override { return Constant("P_crit"); }
  Extended v_crit() override { return Constant("v_crit"); }
  Extended Dipole() override { return Constant("Dipole"); }
  Extended Temperature(const PropertyInputs& in) override { return State("Temperature", in); }
  Extended Pressure(const PropertyInputs& in) override { return State("Pressure", in); }
  Extended Enthalpy(const PropertyInputs& in) override { return State("Enthalpy", in); }
  Extended IntEnergy(const PropertyInputs& in) override { return State("IntEnergy", in); }
  Extended Entropy(const PropertyInputs& in) override { return State("Entropy", in); }
  Extended Volume(const PropertyInputs& in) override { return State("Volume", in); }
  Extended Quality(const PropertyInputs& in) override { return State("Quality", in); }
  Extended SpecHeat(const PropertyInputs& in) override { return State("SpecHeat", in); }
  Extended Cv(const PropertyInputs& in) override { return State("Cv", in); }
  Extended Viscosity(const PropertyInputs& in) override { return State("Viscosity", in); }
  Extended Conductivity(const PropertyInputs& in) override { return State("Conductivity", in); }
  Extended WetBulb(const PropertyInputs& in) override { return State("WetBulb", in); }
  Extended DewPoint(const PropertyInputs& in) override { return State("DewPoint", in); }
  Extended HumRat(const PropertyInputs& in) override { return State("HumRat", in); }
  Extended RelHum(const PropertyInputs& in) override { return State("RelHum", in); }
  Extended Prandtl(const PropertyInputs& in) override { return State("Prandtl", in); }
  Extended SoundSpeed(const PropertyInputs& in) override { return State("SoundSpeed", in); }
  Extended SurfaceTension(const PropertyInputs& in) override { return State("SurfaceTension", in); }
  Extended VolExpCoef(const PropertyInputs& in) override { return State("VolExpCoef", in); }
  Extended AcentricFactor() override { return Constant("AcentricFactor"); }
  Extended Fugacity(const PropertyInputs& in) override { return State("Fugacity", in); }
  Extended T_triple() override { return Constant("T_triple"); }
  Extended T_sat(const PropertyInputs& in) override { return State("T_sat", in); }
  Extended P_sat(const PropertyInputs& in) override { return State("P_sat", in); }
  Extended Enthalpy_fusion() override { return Constant("Enthalpy_fusion"); }
  Extended ek_LJ() override { return Constant("ek_LJ"); }
  Extended sigma_LJ() override { return Constant("sigma_LJ"); }
  Extended Phase(const PropertyInputs& in) override { return State("Phase", in); }
  Extended CompressibilityFactor(const PropertyInputs& in) override {
    return State("CompressibilityFactor", in);
  }
  Extended FamilyOperation(const PropertyInputs& in) override { return State("FreezingPt", in); }

 private:
  void Record(const std::string& operation, const PropertyInputs& in) {
    FakeLog().calls.push_back({this, operation, Quiet, in});
    if (Quiet && FakeLog().errorWhenQuiet > 0) ErrorState = FakeLog().errorWhenQuiet;
  }
  Extended State(const std::string& operation, const PropertyInputs& in) {
    Record(operation, in);
    return in[1] != 0 ? in[0] / in[1] : in[0];
  }
  Extended Constant(const std::string& operation) {
    Record(operation, {});
    return 18;
  }
};

// Objects of substance n come from the fake from now on.
inline void InstallFakeFluid(std::int32_t n) {
  InstallFakeFamily(n, [] { return std::make_unique<FakeFluid>(); });
}

// Starts the log afresh; every test starts with an empty one.
inline void ClearFakeLog() { FakeLog() = FakeFamilyLog{}; }
ZOL_RESET_HOOK(ClearFakeLog)

}  // namespace zol::test
