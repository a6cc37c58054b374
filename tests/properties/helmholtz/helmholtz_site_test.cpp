// Call sites of a Helmholtz fluid: one shared fluid object per substance,
// each site answering as an object of its own would.
#include "properties/helmholtz/helmholtz_site.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/error_state.h"
#include "core/property_caches.h"
#include "properties/helmholtz/iapws95_water.h"
#include "properties/property_factory.h"

namespace zol {
namespace {

constexpr std::int32_t R134aSiteEntry = 47;

HelmholtzSite& AsSite(const PropertyObjectPtr& obj) {
  auto* site = dynamic_cast<HelmholtzSite*>(obj.get());
  if (!site) throw std::bad_cast();
  return *site;
}

TEST(HelmholtzSite, SitesOfOneSubstanceShareItsFluidUntilTheCachesAreForgotten) {
  const PropertyObjectPtr a = AllocateCallSite(SteamIapwsSubstance);
  PropertyObjectPtr b = AllocateCallSite(SteamIapwsSubstance);
  const PropertyObjectPtr r134a = AllocateCallSite(R134aSiteEntry);
  EXPECT_EQ(&AsSite(a).Fluid(), &AsSite(b).Fluid());
  EXPECT_NE(&AsSite(a).Fluid(), &AsSite(r134a).Fluid());
  EXPECT_EQ(a->SubstanceNo, SteamIapwsSubstance);
  EXPECT_EQ(r134a->SubstanceNo, R134aSiteEntry);

  a->NInputs = 2;
  a->Indicator = {IndicatorT, IndicatorP, 0};
  const Extended h = a->Enthalpy({100, 1000, 0});
  // A new model's sites get a fluid of their own; the old sites keep theirs.
  InvalidatePropertyCaches();
  const PropertyObjectPtr c = AllocateCallSite(SteamIapwsSubstance);
  EXPECT_NE(&AsSite(c).Fluid(), &AsSite(a).Fluid());
  b.reset();  // a alone holds the old fluid now
  EXPECT_EQ(a->Enthalpy({100, 1000, 0}), h);
  EXPECT_EQ(ErrorState, 0);
}

// Two sites at different pressures, their calls interleaved, against two
// objects of their own making the same calls: each site keeps its own last
// Newton point and saturation memories, and the shared fluid keeps its own
// fields.  (Neighbouring calls differ, so that the family's last state
// answers none of them.)
std::vector<Extended> InterleavedTemperatures(std::array<PropertyObject*, 2> objects) {
  const Extended pressures[] = {1000, 5000};
  std::vector<Extended> answers;
  for (int step = 0; step < 20; ++step) {
    for (int k = 0; k < 2; ++k) {
      PropertyObject& obj = *objects[k];
      obj.NInputs = 2;
      obj.Indicator = {IndicatorP, IndicatorH, 0};
      answers.push_back(obj.Temperature({pressures[k], 200 + 150 * static_cast<Extended>(step)}));
      obj.Indicator[1] = IndicatorX;
      answers.push_back(obj.Temperature({pressures[k], 0}));
    }
  }
  return answers;
}

TEST(HelmholtzSite, EachSiteAnswersAsAnObjectOfItsOwn) {
  PropertyObjectPtr sites[] = {AllocateCallSite(SteamIapwsSubstance),
                               AllocateCallSite(SteamIapwsSubstance)};
  PropertyObjectPtr own[] = {AllocatePropertyObject(SteamIapwsSubstance),
                             AllocatePropertyObject(SteamIapwsSubstance)};
  const std::vector<Extended> bySites = InterleavedTemperatures({sites[0].get(), sites[1].get()});
  EXPECT_EQ(bySites, InterleavedTemperatures({own[0].get(), own[1].get()}));
  const HelmholtzFluid& fluid = AsSite(sites[0]).Fluid();
  EXPECT_EQ(fluid.LastNewtonPoint.pair, 0);
  EXPECT_EQ(fluid.NInputs, 0);
  EXPECT_EQ(ErrorState, 0);
}

}  // namespace
}  // namespace zol
