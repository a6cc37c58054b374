// Families of the tests' own for chosen substances: the factory's family
// maker is replaced by one that makes their objects and leaves every other
// substance to its real family.  Each test starts without any.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "core/global_reset.h"
#include "core/property_object.h"
#include "properties/property_factory.h"

namespace zol::test {

class FakeFamilies : public PropertyFamilyMaker {
 public:
  std::map<std::int32_t, std::function<PropertyObjectPtr()>> makers;

  PropertyObjectPtr Make(std::int32_t n) override {
    if (const auto fake = makers.find(n); fake != makers.end()) return fake->second();
    return PropertyFamilyMaker::Make(n);
  }
};

inline FakeFamilies& InstalledFakeFamilies() {
  static FakeFamilies families;
  return families;
}

// Objects of substance n come from make from now on; an empty make gives
// the substance its family back.
inline void InstallFakeFamily(std::int32_t n, std::function<PropertyObjectPtr()> make) {
  FakeFamilies& families = InstalledFakeFamilies();
  if (make) {
    families.makers[n] = std::move(make);
  } else {
    families.makers.erase(n);
  }
  SetPropertyFamilyMaker(&families);
}

inline void ClearFakeFamilies() { InstalledFakeFamilies().makers.clear(); }
ZOL_RESET_HOOK(ClearFakeFamilies)

}  // namespace zol::test
