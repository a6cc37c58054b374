// The constructors of the built-in Martin-Hou refrigerants: one table row of
// constants each, and the shared record of the fluid's type.
#include <memory>
#include <string>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/substance_table.h"
#include "properties/refrigerants_brines/family_constructors.h"
#include "properties/refrigerants_brines/martin_hou_file.h"
#include "properties/refrigerants_brines/martin_hou_fluid.h"

namespace zol {

namespace {

constexpr Extended NotGiven = -999;

// The rows below fill these members by position, so a member added or moved here shifts the later
// values of the rows, often without a compile error. The surface tension limits are in kelvin,
// because SurfaceTension compares them with a temperature already converted to SI.
struct FluidRow {
  std::int32_t type;
  Extended molarMass;
  Extended hFusion;  // kJ/kmol; 0 or negative: not available
  Extended dipole, epsilonLJ, sigmaLJ;
  Extended surfTensTMin, surfTensTMax, surfTensCoef, surfTensExp;
  Extended plotTMin, plotTMax, plotPMin, plotPMax;
  bool zeotropic;
};

// Constants that MakeBlend adds on top of a FluidRow. A brace list shorter than its array still
// compiles and leaves zeros at the end, so the counts 3, 6, 2 and 4 must be kept by hand.
struct BlendRow {
  Extended rhoCrit;
  std::array<Extended, 3> visc;
  std::array<Extended, 6> viscRho;
  std::array<Extended, 2> cond;
  std::array<Extended, 4> condRho;
};

// Short form of NotGiven that keeps the rows narrow. SurfaceTension refuses a negative lower
// limit, so N in surfTensTMin also switches that property off for the fluid.
constexpr Extended N = NotGiven;

// R11 .. HFE7500 in the order of the constructors below.
constexpr FluidRow kR11{1, 137.38L, 7900, 0.45L, 363.6L, 5.447L, N, N, N, N, N, N, N, N, false};
// Read by position: type 2, molar mass 120.91, no heat of fusion, dipole 0.5, epsilonLJ 297.2,
// sigmaLJ 5.186, surface tension from 173.1 to 383.15 K with its coefficient and exponent, four
// plot limits not given, not zeotropic.
constexpr FluidRow kR12{2,          120.91L,  N, 0.5L, 297.2L, 5.186L, 173.1L, 383.15L,
                        0.0564527L, 1.27005L, N, N,    N,      N,      false};
constexpr FluidRow kR13{3, 104.47L, 0, 0.51L, 204.0L, 4.971L, N, N, N, N, N, N, N, N, false};
constexpr FluidRow kR14{4,         88.01L, 710, 0.0L, 164.4L, 4.543L, 145.2L, 223.15L,
                        0.046313L, 1.361L, N,   N,    N,      N,      false};
constexpr FluidRow kR22{5,         86.476L, 4120, 1.4L, 284.7L, 4.666L, 123.15L, 363.15L,
                        0.061918L, 1.2348L, N,    N,    N,      N,      false};
constexpr FluidRow kR114{6, 170.94L, 1510, 0.66L, 323.3L, 5.77L, N, N, N, N, N, N, N, N, false};
// The dipole entry is -99 rather than NotGiven, so a comparison with -999 would not match it.
constexpr FluidRow kR500{7, 99.31L, N, -99, N, N, N, N, N, N, N, N, N, N, false};
constexpr FluidRow kR502{8, 111.64L, N, -99, N, N, N, N, N, N, N, N, N, N, false};
constexpr FluidRow kR134a{9,        102.03L, N, 2.06L, 299.36L, 4.689L, 170.0L, 374.1L,
                          0.06015L, 1.2596L, N, N,     N,       N,      false};
constexpr FluidRow kAmmonia{10, 17.031L, 5660, 1.5L, 558.3L, 2.9L, N,    N,
                            N,  N,       360,  1260, N,      N,    false};
// The collision diameter in angstrom (4.7, not a nanometre value).
constexpr FluidRow kPropane{15,       44.097L, 3530, 0.0L, 358.9L, 4.7L, 86.0L, 369.8L,
                            0.05326L, 1.2453L, N,    N,    N,      N,    false};
// The last number, plotPMax, is 0 and not NotGiven. The value matters beyond plots, since the
// property operations hand PlotPMax to MHSolveState.
constexpr FluidRow kR141b{20, 116.95L, N, 2.01L, 370.4L, 5.493L, N, N, N, N, N, N, N, 0, false};
// The upper surface tension limit is a Rankine figure turned into kelvin: 647.9 / 1.8 is about
// 359.94 K.
constexpr FluidRow kR407C{21,           86.202L,    N, -99,     N,    N, 220.0L, 647.9L / 1.8L,
                          0.063375424L, 1.2533592L, N, 684.67L, 2.0L, N, true};
constexpr FluidRow kR410A{22,           72.584L,    N,       -99,     N,    N,   200.0L, 345.0L,
                          0.066245056L, 1.2483712L, 359.67L, 684.67L, 2.0L, 600, true};
constexpr FluidRow kR404A{23,           97.6L,     N, -99, N, N, 200.0L, 345.0L,
                          0.048704521L, 1.252844L, N, N,   N, N, true};
// The zeotropic flag is false although MakeBlend builds this fluid: the flag and the object's
// class are separate choices. The integer 619 is divided in long double because of 1.8L, giving
// about 343.89 K.
constexpr FluidRow kR507A{24,           98.86L,    N,       -99,     N,    N,   220.0L, 619 / 1.8L,
                          0.048523774L, 1.251764L, 369.67L, 684.67L, 2.0L, 700, false};
constexpr FluidRow kR508B{25,       95.39L, N,       -99,     N,    N,   150.0L, 516.86L / 1.8L,
                          0.04927L, 1.235L, 339.67L, 609.67L, 2.0L, 800, false};
// Equal to kR410A apart from type number and molar mass, but a separate copy: an edit to one row
// does not reach the other.
constexpr FluidRow kR423A{26,           125.96L,    N,       -99,     N,    N,   200.0L, 345.0L,
                          0.066245056L, 1.2483712L, 359.67L, 684.67L, 2.0L, 600, true};
constexpr FluidRow kR1234yf{27,       114.0416L, N,       -99,     N,    N,   243.0L, 377.8L,
                            0.05983L, 1.37L,     419.67L, 609.67L, 2.0L, 800, false};
constexpr FluidRow kHFE7500{28,      414.0L, N,       -99,    N,      N,   298.0L, 302.0L,
                            0.0162L, 1.0L,   459.67L, 972.0L, 0.001L, 900, false};

constexpr BlendRow kR407CBlend{
    512.7L,
    {-1.507L, 0.04894L, -9.305E-06L},
    {-0.003038L, 0.0002927L, -9.559E-07L, 1.739E-09L, -1.455E-12L, 4.756E-16L},
    {-9.628L, 0.07638L},
    {13.92L, 13.04L, -6.62L, 1.992L}};
// R410A and R423A share their transport values.
constexpr BlendRow kR410ABlend{
    551.9L,
    {-2.695L, 0.0585L, -2.129E-05L},
    {0.009047L, 5.784E-05L, 1.309E-07L, -2.422E-10L, 9.424E-14L, 3.933E-17L},
    {-8.872L, 0.0741L},
    {19.74L, -2.755L, 7.3L, -0.3437L}};
constexpr BlendRow kR404ABlend{
    488.5L,
    {0.9766L, 0.03676L, 2.938E-06L},
    {0.00226L, 0.0001786L, -4.202E-07L, 8.489E-10L, -8.67E-13L, 3.566E-16L},
    {-8.624L, 0.0736L},
    {15.74L, 6.13L, -3.139L, 1.143L}};
constexpr BlendRow kR507ABlend{
    492.5L,
    {-2.53L, 0.05626L, -2.323E-05L},
    {0.0005308L, 0.0002234L, -6.742E-07L, 1.411E-09L, -1.388E-12L, 5.274E-16L},
    {-8.656L, 0.07383L},
    {13.79L, 7.435L, -4.356L, 1.535L}};

// Copies the row and attaches the record of its type. Coefficients points into the shared cache,
// so two R11 objects use the same record and neither may delete it. The first fluid of a type
// triggers the table scan in GetMHCoefficients.
void FillFluid(MartinHouFluid& fluid, const FluidRow& row) {
  fluid.MHTypeNumber = row.type;
  fluid.Mmolar = row.molarMass;
  fluid.MolarHFusion = row.hFusion;
  fluid.DipoleMoment = row.dipole;
  fluid.EpsilonLJ = row.epsilonLJ;
  fluid.SigmaLJ = row.sigmaLJ;
  fluid.SurfTensTMin = row.surfTensTMin;
  fluid.SurfTensTMax = row.surfTensTMax;
  fluid.SurfTensCoef = row.surfTensCoef;
  fluid.SurfTensExp = row.surfTensExp;
  fluid.PlotTMin = row.plotTMin;
  fluid.PlotTMax = row.plotTMax;
  fluid.PlotPMin = row.plotPMin;
  fluid.PlotPMax = row.plotPMax;
  fluid.IsZeotropic = row.zeotropic;
  fluid.Coefficients = GetMHCoefficients(row.type);
}

// Each constructor keeps its newest object in a slot of its own, emptied at
// reset.
template <const FluidRow& Row>
PropertyObjectPtr MakeFluid() {
  // Static locals belong to one instantiation, so each row passed as Row has a separate slot.
  static NewestObjectSlot newest;
  // The initialiser runs once, on the first call, so the hook is registered once however many
  // objects follow. The lambda needs no capture because newest is static and outlives the call.
  static const bool resets = RegisterResetHook([] { newest.Clear(); });
  (void)resets;
  auto fluid = std::make_unique<MartinHouFluid>();
  FillFluid(*fluid, Row);
  // The slot takes a plain pointer while ownership stays with fluid. This has to precede the
  // return, which moves the object out and would leave get() null.
  newest.Set(fluid.get());
  return fluid;
}

// The slot depends on the pair of rows: R410A and R423A pass the same Blend but different Row
// arguments, so they are separate instantiations with separate slots and hooks.
template <const FluidRow& Row, const BlendRow& Blend>
PropertyObjectPtr MakeBlend() {
  static NewestObjectSlot newest;
  static const bool resets = RegisterResetHook([] { newest.Clear(); });
  (void)resets;
  auto fluid = std::make_unique<MartinHouBlendFluid>();
  FillFluid(*fluid, Row);
  fluid->BlendRhoCrit = Blend.rhoCrit;
  fluid->BlendVisc = Blend.visc;
  fluid->BlendViscRho = Blend.viscRho;
  fluid->BlendCond = Blend.cond;
  fluid->BlendCondRho = Blend.condRho;
  newest.Set(fluid.get());
  return fluid;
}

}  // namespace

PropertyObjectPtr InitMartinHouR11() { return MakeFluid<kR11>(); }
PropertyObjectPtr InitMartinHouR12() { return MakeFluid<kR12>(); }
PropertyObjectPtr InitMartinHouR13() { return MakeFluid<kR13>(); }
PropertyObjectPtr InitMartinHouR14() { return MakeFluid<kR14>(); }
PropertyObjectPtr InitMartinHouR22() { return MakeFluid<kR22>(); }
PropertyObjectPtr InitMartinHouR114() { return MakeFluid<kR114>(); }
PropertyObjectPtr InitMartinHouR500() { return MakeFluid<kR500>(); }
PropertyObjectPtr InitMartinHouR502() { return MakeFluid<kR502>(); }
PropertyObjectPtr InitMartinHouR134a() { return MakeFluid<kR134a>(); }
PropertyObjectPtr InitMartinHouAmmonia() { return MakeFluid<kAmmonia>(); }
PropertyObjectPtr InitMartinHouPropane() { return MakeFluid<kPropane>(); }
PropertyObjectPtr InitMartinHouR141b() { return MakeFluid<kR141b>(); }
PropertyObjectPtr InitMartinHouR407C() { return MakeBlend<kR407C, kR407CBlend>(); }
PropertyObjectPtr InitMartinHouR410A() { return MakeBlend<kR410A, kR410ABlend>(); }
PropertyObjectPtr InitMartinHouR404A() { return MakeBlend<kR404A, kR404ABlend>(); }
PropertyObjectPtr InitMartinHouR507A() { return MakeBlend<kR507A, kR507ABlend>(); }
PropertyObjectPtr InitMartinHouR508B() { return MakeFluid<kR508B>(); }
PropertyObjectPtr InitMartinHouR423A() { return MakeBlend<kR423A, kR410ABlend>(); }
PropertyObjectPtr InitMartinHouR1234yf() { return MakeFluid<kR1234yf>(); }
PropertyObjectPtr InitMartinHouHFE7500() { return MakeFluid<kHFE7500>(); }
// A fluid of a user ".MHE" file: its record is read once and cached; an
// object whose file failed to read has none, and the reader's error stands.
PropertyObjectPtr InitUserMartinHou(std::int32_t substanceNo) {
  // The number indexes SubstanceTable and the coefficient cache unchecked, so it must be valid in
  // both. Built-in types occupy cache entries 1 to 28, so a user fluid numbered in that range
  // would meet a built-in record.
  auto fluid = std::make_unique<MartinHouFluid>();
  fluid->MHTypeNumber = substanceNo;
  fluid->MolarHFusion = NotGiven;
  fluid->PlotPMax = 0;
  const std::string& path = SubstanceTable[substanceNo].FilePath;
  // Has to run before the cache is read below, since the record attached there comes from this
  // reader. The path is cut to its first 255 characters.
  ReadMHEFile(path.substr(0, 255), substanceNo, fluid->Mmolar, fluid->IsZeotropic);
  // The cache holds only complete records, so a failed read attaches none;
  // an error pending from before still gets the record, which the object's
  // operations cannot do without.
  fluid->Coefficients = MHCoefficientCache[substanceNo];
  return fluid;
}

}  // namespace zol
