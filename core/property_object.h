// The base of every property object: one per property call of a compiled
// equation, owned by that equation (EquationRec::FirstPropFunc and the Next
// links).  A family overrides the operations it knows; the base answers the
// others with the "not available" value and its message, so a call of a
// substance whose family is missing reports rather than fails.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

// The state inputs of a call, in the order of the object's Indicator codes;
// entries beyond NInputs are not read.
using PropertyInputs = std::array<Extended, 3>;

// Letter codes of the state inputs (C of a brine is stored as BrineIndicator).
enum PropertyIndicator : std::int32_t {
  IndicatorT = 1,
  IndicatorP = 2,
  IndicatorH = 3,
  IndicatorU = 4,
  IndicatorS = 5,
  IndicatorV = 6,
  IndicatorX = 7,
  IndicatorC = 8,
  IndicatorK = 9,
  IndicatorB = 11,
  IndicatorD = 12,
  IndicatorW = 13,
  IndicatorR = 14,
  BrineIndicator = 102,
};

// The operations in slot order; FamilyOperation is the first operation a
// family adds after the base ones (FreezingPt of the brines).
enum class PropertyOperation {
  Destroy,
  IsIdealGas,
  MolarMass,
  T_crit,
  P_crit,
  v_crit,
  Dipole,
  Temperature,
  Pressure,
  Enthalpy,
  IntEnergy,
  Entropy,
  Volume,
  Quality,
  SpecHeat,
  Cv,
  Viscosity,
  Conductivity,
  WetBulb,
  DewPoint,
  HumRat,
  RelHum,
  Prandtl,
  SoundSpeed,
  SurfaceTension,
  VolExpCoef,
  PlotPoints,
  AcentricFactor,
  Fugacity,
  T_triple,
  T_sat,
  P_sat,
  Enthalpy_fusion,
  ek_LJ,
  sigma_LJ,
  Phase,
  CompressibilityFactor,
  FamilyOperation,
  None,  // a code and sub-code that select nothing
};

// Call codes of the property functions in compiled code.
inline constexpr std::int32_t FirstPropertyCode = 209;
inline constexpr std::int32_t TemperatureCode = 209;
inline constexpr std::int32_t PressureCode = 210;
inline constexpr std::int32_t EnthalpyCode = 211;
inline constexpr std::int32_t IntEnergyCode = 212;
inline constexpr std::int32_t EntropyCode = 213;
inline constexpr std::int32_t VolumeCode = 214;  // sub-code 1 Volume, 2 Density
inline constexpr std::int32_t QualityCode = 215;
inline constexpr std::int32_t StatePropertyCode = 216;      // by sub-code
inline constexpr std::int32_t SubstanceConstantCode = 217;  // by sub-code, no state inputs
inline constexpr std::int32_t SaturationCode = 218;         // 1 T_sat, 2 P_sat
inline constexpr std::int32_t WetBulbCode = 219;
inline constexpr std::int32_t DewPointCode = 220;
inline constexpr std::int32_t HumRatCode = 221;
inline constexpr std::int32_t RelHumCode = 222;
inline constexpr std::int32_t FamilyOperationCode = 223;
inline constexpr std::int32_t LastPropertyCode = 223;
inline constexpr std::int32_t DensitySubCode = 2;
inline constexpr std::int32_t IsIdealGasSubCode = 5;

struct PropertyObject;

// The newest object one family constructor made, for the family to reach;
// empty once that object is destroyed.
class NewestObjectSlot {
 public:
  NewestObjectSlot() = default;
  NewestObjectSlot(const NewestObjectSlot&) = delete;
  NewestObjectSlot& operator=(const NewestObjectSlot&) = delete;
  ~NewestObjectSlot();

  PropertyObject* Get() const { return object_; }
  // Records obj (which remembers the slot, to empty it when destroyed).
  void Set(PropertyObject* obj);
  void Clear();

 private:
  PropertyObject* object_ = nullptr;
};

struct PropertyObject {
  PropertyObject();
  PropertyObject(const PropertyObject&) = delete;
  PropertyObject& operator=(const PropertyObject&) = delete;
  // Destroy: a family's destructor frees what it holds; the base one empties
  // the newest-object slot that still names the object.
  virtual ~PropertyObject();

  std::int32_t FuncCode = 0;      // code of the call, 209..223
  std::int32_t SubstanceNo = 0;   // index into SubstanceTable
  std::int32_t InfoNo = 0;        // the entry's InfoNo below substance 80, else 0
  std::int32_t SubstanceArg = 0;  // string id of the substance name the object was made for
  bool Quiet = false;             // set while the compiler primes the object
  std::int32_t NInputs = 0;       // state inputs of the call, 0..3
  std::array<std::int32_t, 3> Indicator{};
  PropertyObject* Next = nullptr;  // the equation's next object
  Extended MolarHFusion = 0;
  NewestObjectSlot* NewestSlot = nullptr;  // the slot that names this object, if any

  virtual Extended IsIdealGas();
  virtual Extended MolarMass();
  virtual Extended T_crit();
  virtual Extended P_crit();
  virtual Extended v_crit();
  virtual Extended Dipole();
  virtual Extended Temperature(const PropertyInputs& in);
  virtual Extended Pressure(const PropertyInputs& in);
  virtual Extended Enthalpy(const PropertyInputs& in);
  virtual Extended IntEnergy(const PropertyInputs& in);
  virtual Extended Entropy(const PropertyInputs& in);
  virtual Extended Volume(const PropertyInputs& in);
  virtual Extended Quality(const PropertyInputs& in);
  virtual Extended SpecHeat(const PropertyInputs& in);
  virtual Extended Cv(const PropertyInputs& in);
  virtual Extended Viscosity(const PropertyInputs& in);
  virtual Extended Conductivity(const PropertyInputs& in);
  virtual Extended WetBulb(const PropertyInputs& in);
  virtual Extended DewPoint(const PropertyInputs& in);
  virtual Extended HumRat(const PropertyInputs& in);
  virtual Extended RelHum(const PropertyInputs& in);
  virtual Extended Prandtl(const PropertyInputs& in);
  virtual Extended SoundSpeed(const PropertyInputs& in);
  virtual Extended SurfaceTension(const PropertyInputs& in);
  virtual Extended VolExpCoef(const PropertyInputs& in);
  // Property-plot points: mode is ten times the plot kind plus an item
  // number; the family fills the settings and the two point lists.
  virtual void PlotPoints(std::int32_t mode, std::int32_t& item, std::array<Extended, 10>& settings,
                          std::int32_t& count, std::vector<Extended>& x, std::vector<Extended>& y);
  virtual Extended AcentricFactor();
  virtual Extended Fugacity(const PropertyInputs& in);
  virtual Extended T_triple();
  virtual Extended T_sat(const PropertyInputs& in);
  virtual Extended P_sat(const PropertyInputs& in);
  virtual Extended Enthalpy_fusion();
  virtual Extended ek_LJ();
  virtual Extended sigma_LJ();
  virtual Extended Phase(const PropertyInputs& in);
  virtual Extended CompressibilityFactor(const PropertyInputs& in);
  // The family's own operation behind code 223 (FreezingPt of the brines).
  virtual Extended FamilyOperation(const PropertyInputs& in);

 protected:
  // The answer of an operation the object does not have: -999, text in
  // ErrorArgs[1], and message 215 unless quiet or an error is pending.
  Extended NotAvailable(const std::string& what);
  // The same with message 118, reported even when quiet or over an error.
  Extended NotApplicable(const std::string& what);
};

using PropertyObjectPtr = std::unique_ptr<PropertyObject>;

// How many property objects exist: a check that objects made for a moment
// (an operation's temporary objects) are all freed again.
std::int64_t LivePropertyObjects();

// The operation that a call code and sub-code select (Density and Volume
// both select Volume; SpecHeat and Cp both SpecHeat); None for a
// combination without one.
PropertyOperation OperationForCall(std::int32_t code, std::int32_t subCode);

// Calls the operation on obj with the inputs (a constant operation ignores
// them); None and PlotPoints give -999.
Extended CallPropertyOperation(PropertyObject& obj, PropertyOperation op, const PropertyInputs& in);

}  // namespace zol
