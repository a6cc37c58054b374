/*
 * Turns substance numbers and names into property objects, and swaps the object in an equation
 * when a string names its substance. AllocatePropertyObject asks the registered
 * PropertyFamilyMaker for an object and then adds the settings common to all families.
 * AllocateCallSite builds on it and keeps Helmholtz fluids in SharedFluids, so that several call
 * sites can use one fluid. FindSubstance searches the substance table, then NASA.DAT, and splices
 * the new object into the equation's list. Failures show up in ErrorState, with a null result or
 * an unchanged obj, so callers have to test for them.
 */
#include "properties/property_factory.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <utility>

#include "core/binary_io.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/message_ids.h"
#include "core/property_caches.h"
#include "core/string_pool.h"
#include "core/substance_table.h"
#include "core/text_helpers.h"
#include "core/warning_list.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/helmholtz_site.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/refrigerants_brines/family_constructors.h"

namespace zol {

namespace {

// Its table entry is the same InitSteamNbs that other steam numbers use; the flag set in Make is
// what tells ice apart.
constexpr std::int32_t IceSubstance = 77;
constexpr std::int32_t LastHelpTopicSubstance = 79;  // InfoNo is kept up to here
constexpr int ReadPastEndError = 100;

// Fills index 0 with a plain base object, so that substance n sits at index n of the table.
// Inserting or reordering entries there would give later numbers another fluid.
PropertyObjectPtr InitPropertyObject() { return std::make_unique<PropertyObject>(); }

// The constructors of substances 0..127, by number.
constexpr std::array<PropertyConstructor, BuiltinSubstanceCount + 1> kConstructors = {
    InitPropertyObject,
    InitIdealGasAir,
    InitMoistAir,
    InitMartinHouAmmonia,
    InitIdealGasCH4,
    InitIdealGasC2H6,
    InitIdealGasC3H8,
    InitIdealGasC4H10,
    InitIdealGasCO,
    InitIdealGasCO2,
    InitIdealGasH2,
    InitIdealGasH2O,
    InitIdealGasN2,
    InitIdealGasNO2,
    InitIdealGasO2,
    InitMartinHouR11,
    InitMartinHouR12,
    InitHelmholtzR123,
    InitMartinHouR13,
    InitMartinHouR134a,
    InitMartinHouR14,
    InitMartinHouR22,
    InitMartinHouR114,
    InitMartinHouR500,
    InitMartinHouR502,
    InitIdealGasSO2,
    InitSteamNbs,
    InitIdealGasNO,
    InitHelmholtzNitrogen,
    InitHelmholtzCarbonDioxide,
    InitSteamNbs,
    InitHelmholtzOxygen,
    InitMartinHouPropane,
    InitHelmholtzHelium,
    InitHelmholtzEthylene,
    InitHelmholtzNPentane,
    InitSteamNbs,
    InitHelmholtzR32,
    InitMartinHouR141b,
    InitHelmholtzPropane,
    InitHelmholtzNButane,
    InitHelmholtzAmmonia,
    InitSteamNbs,
    InitHelmholtzCarbonDioxide,
    InitMartinHouR407C,
    InitMartinHouR410A,
    InitMartinHouR404A,
    InitHelmholtzR134a,
    InitHelmholtzEthane,
    InitHelmholtzR23,
    InitHelmholtzAmmonia,
    InitHelmholtzMethane,
    InitHelmholtzPropane,
    InitHelmholtzIsobutane,
    InitHelmholtzNButane,
    InitHelmholtzNeon,
    InitHelmholtzSteamIAPWS,
    InitHelmholtzR22,
    InitHelmholtzR152a,
    InitHelmholtzArgon,
    InitHelmholtzIsopentane,
    InitHelmholtzPropylene,
    InitHelmholtzRC318,
    InitMartinHouR507A,
    InitHelmholtzMethanol,
    InitHelmholtzHydrogen,
    InitIdealGasC2H4,
    InitHelmholtzCarbonMonoxide,
    InitHelmholtzNHexane,
    InitIdealGasC2H2,
    InitIdealGasC8H18,
    InitIdealGasC6H14,
    InitIdealGasC2H5OH,
    InitHelmholtzR125,
    InitHelmholtzAir,
    InitHelmholtzXenon,
    InitMartinHouR508B,
    InitSteamNbs,
    InitHelmholtzCyclohexane,
    InitHelmholtzDeuterium,
    InitHelmholtzEthanol,
    InitHelmholtzNOctane,
    InitHelmholtzR143a,
    InitHelmholtzSulfurHexafluoride,
    InitHelmholtzNHeptane,
    InitHelmholtzR116,
    InitHelmholtzR124,
    InitHelmholtzKrypton,
    InitHelmholtzHydrogenSulfide,
    InitHelmholtzNDodecane,
    InitHelmholtzFluorine,
    InitHelmholtzToluene,
    InitIdealGasC5H12,
    InitHelmholtzR227ea,
    InitIdealGasHe,
    InitMartinHouR423A,
    InitIdealGasAr,
    InitHelmholtzR218,
    InitHelmholtzR245fa,
    InitHelmholtzR41,
    InitHelmholtzNNonane,
    InitHelmholtzR142b,
    InitHelmholtzNDecane,
    InitIdealGasCH3OH,
    InitHelmholtzParaHydrogen,
    InitHelmholtzSiloxane1,
    InitHelmholtzSiloxane2,
    InitHelmholtzAcetone,
    InitMartinHouR1234yf,
    InitHelmholtzR1234ze,
    InitHelmholtzSulfurDioxide,
    InitMartinHouHFE7500,
    InitBrineEG,
    InitBrinePG,
    InitBrineEA,
    InitBrineMA,
    InitBrineGLYC,
    InitBrineNH3W,
    InitBrineK2CO3,
    InitBrineCaCl2,
    InitBrineMgCl2,
    InitBrineNaCl,
    InitBrineKAC,
    InitBrineKFO,
    InitBrineLiCl,
    InitHelmholtzBenzene,
    InitHelmholtzDimethylether,
    InitHelmholtzSiloxane3,
};

HandlerSlot<PropertyFamilyMaker> FamilyMaker;

void ResetFamilyMaker() { FamilyMaker.Set(nullptr); }
ZOL_RESET_HOOK(ResetFamilyMaker)

// The Helmholtz fluids that call sites share, by substance number, each
// made by the first site of its substance.  A change of units or a model
// cleared forgets them; the sites of compiled equations keep theirs alive
// until they go too.
std::map<std::int32_t, std::shared_ptr<HelmholtzFluid>> SharedFluids;

void ForgetSharedFluids() { SharedFluids.clear(); }
ZOL_RESET_HOOK(ForgetSharedFluids)
ZOL_PROPERTY_CACHE(ForgetSharedFluids)

// Puts fresh in the place of old in the equation's list and destroys old;
// false when old is not in the list.
bool Splice(EquationRec& eqn, PropertyObject* old, PropertyObjectPtr fresh) {
  // The walk holds the address of the pointer that leads to an object, not the object itself, so
  // replacing the head and replacing a later object are the same assignment.
  PropertyObject** link = &eqn.FirstPropFunc.Head();
  while (*link && *link != old) link = &(*link)->Next;
  // Nothing has been changed yet at this point; fresh still belongs to its unique_ptr and is
  // destroyed on return.
  if (!*link) return false;
  // The new object takes over the rest of the list and old is cut off from it before being
  // deleted, so the objects behind it stay linked.
  fresh->Next = std::exchange(old->Next, nullptr);
  *link = fresh.release();
  delete old;
  return true;
}

}  // namespace

// Uses at(), so a number outside the table throws std::out_of_range, whereas Make indexes the
// table directly.
PropertyConstructor BuiltinConstructor(std::int32_t n) { return kConstructors.at(n); }

// Expects n in 0..SubstanceCount, which AllocatePropertyObject checks before calling. Numbers up
// to BuiltinSubstanceCount come from the constructor table, higher ones from the type stored in
// their table entry.
PropertyObjectPtr PropertyFamilyMaker::Make(std::int32_t n) {
  if (n <= BuiltinSubstanceCount) {
    PropertyObjectPtr obj = kConstructors[n]();
    if (obj && n == IceSubstance) SetSteamIceFlag(*obj);
    return obj;
  }
  // The user library's files and the species of NASA.DAT.
  const SubstanceRec& entry = SubstanceTable[n];
  // The sign of the type plays no part in choosing the family, so an entry with a negated type
  // gets the same kind of object.
  switch (std::abs(entry.SubstanceType)) {
    case NasaSpeciesType: return InitNasaSpecies(entry.InfoNo);
    case RealFluidType: return InitUserMartinHou(n);
    default: return InitUserIdealGas(n);
  }
}

void SetPropertyFamilyMaker(PropertyFamilyMaker* maker) { FamilyMaker.Set(maker); }

PropertyObjectPtr AllocatePropertyObject(std::int32_t n) {
  PropertyObjectPtr obj;
  // An n out of range leaves obj null and so ends in the same error as a maker that returned
  // nothing.
  if (n >= 0 && n <= SubstanceCount) obj = FamilyMaker.Get().Make(n);
  if (!obj) {
    SetErrorIfNone(ErrPropertyAllocation);
    return nullptr;
  }
  SubstanceRec& entry = SubstanceTable[n];
  // Set after the constructor has run, because one constructor may serve several substances and
  // cannot know which number was asked for.
  obj->SubstanceNo = n;
  entry.InUse = true;
  obj->InfoNo = n <= LastHelpTopicSubstance ? entry.InfoNo : 0;
  obj->Next = nullptr;
  return obj;
}

PropertyObjectPtr AllocateCallSite(std::int32_t n) {
  const auto shared = SharedFluids.find(n);
  if (shared != SharedFluids.end()) {
    // This path does not go through AllocatePropertyObject, so the entry has to be marked in use
    // here.
    SubstanceTable[n].InUse = true;
    // As every new object does: the reference choice may have changed.
    InitHelmholtzReference(*shared->second);
    return std::make_unique<HelmholtzSite>(shared->second);
  }
  // Taken before the object is made; comparing it afterwards shows whether the making itself gave
  // a warning.
  const std::uint64_t warningsBefore = WarningsGiven;
  PropertyObjectPtr obj = AllocatePropertyObject(n);
  // Null for any object that is not a Helmholtz fluid; such an object is returned as it is,
  // without a site around it.
  auto* fluid = dynamic_cast<HelmholtzFluid*>(obj.get());
  // A fluid whose making reported anything is made again for every site,
  // so that each reports it.
  if (!fluid || n > BuiltinSubstanceCount || ErrorState != 0 || WarningsGiven != warningsBefore) {
    return obj;
  }
  // Ownership passes from obj to the shared pointer, and release() keeps the unique_ptr from
  // deleting the same fluid. The map and the first site then hold it together, so clearing the map
  // does not destroy a fluid that a site still uses.
  std::shared_ptr<HelmholtzFluid> made(fluid);
  obj.release();
  SharedFluids[n] = made;
  return std::make_unique<HelmholtzSite>(std::move(made));
}

// The replacement is completely prepared before the old object is touched, so each early return
// leaves both the equation's list and obj as they were. A species already appended to the
// substance table stays there even if a later step fails.
void FindSubstance(std::int32_t nameId, EquationRec& eqn, PropertyObject*& obj) {
  if (!obj) {
    SetErrorIfNone(ErrPropertyAllocation);
    return;
  }
  // The trimmed original spelling is kept for the error message; the searches use the upper-case
  // form.
  const std::string written = TrimBlanks(GetPoolString(nameId));
  const std::string name = UpperCase(written);
  std::int32_t n = FindSubstanceEntry(name, 1);
  if (n < 0) {
    const std::int32_t recordNo = FindNasaRecord(name);
    // Must come before the test of recordNo: a record cut short returns its positive number
    // together with an error, and would otherwise pass for a match.
    if (ErrorState > 0) return;
    if (recordNo <= 0) {
      SetError(ErrUnknownSubstance, written);
      ErrorHelpContext = UnknownSubstanceHelp;
      return;
    }
    n = AppendNasaSpecies(name, recordNo);
    if (n == 0) return;
  }
  PropertyObjectPtr fresh = AllocatePropertyObject(n);
  if (!fresh) return;
  // The call's own data moves to the new object; everything that depends on the substance comes
  // from its constructor.
  fresh->FuncCode = obj->FuncCode;
  fresh->NInputs = obj->NInputs;
  fresh->Indicator = obj->Indicator;
  fresh->Quiet = obj->Quiet;
  fresh->SubstanceArg = nameId;
  // A brine takes its concentration C in the first two places as 102; any
  // other substance gets the letter's own code back.
  const bool brine = SubstanceTable[n].SubstanceType == BrineType;
  // Both codes are accepted because the old object may have been a brine or not. Going from a
  // brine to another fluid turns 102 back into IndicatorC, and the reverse swap turns IndicatorC
  // into 102.
  for (int i = 0; i < 2; ++i) {
    std::int32_t& indicator = fresh->Indicator[i];
    if (indicator == IndicatorC || indicator == BrineIndicator) {
      indicator = brine ? BrineIndicator : IndicatorC;
    }
  }
  // Splice takes the unique_ptr and deletes the old object, so this plain pointer is what lets obj
  // be set to the new one afterwards.
  PropertyObject* const made = fresh.get();
  if (!Splice(eqn, obj, std::move(fresh))) {
    ErrorState = ErrPropertyAllocation;
    return;
  }
  obj = made;
}

std::string NasaDataFile() { return ProgramFolder + "/USERLIB/ZOL_SYSTEM/NASA.DAT"; }

// Reads fixed-size records one after another from the start and compares names without regard to
// case. The result counts from 1, which leaves 0 free to mean not found.
std::int32_t FindNasaRecord(const std::string& name) {
  ErrorMessageText.clear();
  const std::string path = NasaDataFile();
  if (!FileExistsAnyCase(path)) return 0;
  std::ifstream in(ResolveFilePath(path), std::ios::binary);
  const std::string wanted = UpperCase(name);
  std::array<std::uint8_t, NasaRecordSize> record{};
  for (std::int32_t recordNo = 1; recordNo <= MaxNasaRecords; ++recordNo) {
    in.read(reinterpret_cast<char*>(record.data()), NasaRecordSize);
    const std::streamsize got = in.gcount();
    // No bytes at all means that the file ended on a record boundary, or could not be opened; both
    // count as name not found.
    if (got == 0) return 0;
    // A file of 1000 bytes holds two records of 497; if neither matches, the third read gets 6
    // bytes and ends here with result 3 and an error.
    if (got < NasaRecordSize) {
      SetPreparedError("Error " + std::to_string(ReadPastEndError) + " while reading NASA.DAT");
      return recordNo;
    }
    ByteReader reader(record.data(), record.size());
    if (UpperCase(reader.GetShortString(NasaNameLength)) == wanted) return recordNo;
  }
  return 0;
}

}  // namespace zol
