/*
 * Makes property objects from substance numbers and from names in a call, then checks the object,
 * the equation's list and the global error state. The factory tests allocate by number; the
 * FindSubstance tests hang objects in an equation, pass an interned name and see whether one
 * object was swapped in its place. Names missing from the built-in table are looked up in
 * NASA.DAT, which the NasaFile tests write under a temporary program folder, and a species found
 * there is appended to the table. The expected counts need a table that starts with 127 entries.
 */
#include "properties/property_factory.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/string_pool.h"
#include "core/substance_table.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/refrigerants_brines/family_constructors.h"
#include "tests/support/fake_property_family.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// NASA.DAT records: 497 bytes, each starting with its species name as a
// length byte and 20 characters; one interval, molar mass 1, no coefficients.
std::string NasaRecords(const std::vector<std::string>& names) {
  std::string bytes;
  for (const std::string& name : names) {
    std::string record(NasaRecordSize, '\0');
    record[0] = static_cast<char>(name.size());
    // Replacing as many bytes as are inserted keeps the record at its fixed size. A name over 20
    // characters would run into the interval count at byte 21.
    record.replace(1, name.size(), name);
    record[21] = 1;
    // The two high bytes of the little-endian double 1.0; its six low bytes, 25 to 30, are already
    // zero.
    record.replace(31, 2, "\xF0\x3F");
    bytes += record;
  }
  return bytes;
}

class NasaFile : public ::testing::Test {
 protected:
  void SetUp() override { ProgramFolder = folder.Text(); }
  // ProgramFolder is global, so it must not keep pointing at this test's folder.
  void TearDown() override { ProgramFolder.clear(); }
  void Write(const std::string& bytes) { folder.Write("USERLIB/ZOL_SYSTEM/NASA.DAT", bytes); }
  test::TempFolder folder;
};

// An equation owning the objects made for the substance numbers, in order.
struct EquationWithObjects {
  explicit EquationWithObjects(const std::vector<std::int32_t>& numbers) {
    // link is the place where the next object hangs, first the list head and then the Next of the
    // object just made, which keeps the order of numbers. A number that yields no object must not
    // be passed, as its Next is read at once.
    PropertyObject** link = &eqn.FirstPropFunc.Head();
    for (std::int32_t n : numbers) {
      *link = AllocatePropertyObject(n).release();
      objects.push_back(*link);
      link = &(*link)->Next;
    }
  }
  std::vector<PropertyObject*> List() const {
    std::vector<PropertyObject*> list;
    for (PropertyObject* obj = eqn.FirstPropFunc; obj; obj = obj->Next) list.push_back(obj);
    return list;
  }
  EquationRec eqn;
  // Plain pointers noted at construction, without ownership. After a swap an entry may point to a
  // destroyed object; List() follows the chain as it is.
  std::vector<PropertyObject*> objects;
};

TEST(PropertyFactory, SubstancesOfOneFluidShareTheirConstructor) {
  EXPECT_EQ(BuiltinConstructor(29), BuiltinConstructor(43));  // CarbonDioxide, R744
  EXPECT_EQ(BuiltinConstructor(95), &InitMartinHouR423A);     // a -2 entry on Martin-Hou
  for (std::int32_t n : {26, 30, 36, 42, 77}) EXPECT_EQ(BuiltinConstructor(n), &InitSteamNbs);
  const PropertyObjectPtr a = AllocatePropertyObject(29);
  const PropertyObjectPtr b = AllocatePropertyObject(43);
  EXPECT_EQ(typeid(*a), typeid(*b));
  EXPECT_EQ(a->SubstanceNo, 29);
  EXPECT_EQ(b->SubstanceNo, 43);
  EXPECT_EQ(a->InfoNo, 289);
  EXPECT_EQ(b->InfoNo, 298);
  EXPECT_TRUE(SubstanceTable[29].InUse);
}

TEST(PropertyFactory, HelpTopicsStayBelowSubstance80) {
  EXPECT_EQ(AllocatePropertyObject(79)->InfoNo, 424);
  ASSERT_EQ(SubstanceTable[80].InfoNo, 450);
  EXPECT_EQ(AllocatePropertyObject(80)->InfoNo, 0);
}

TEST(PropertyFactory, ASubstanceBeyondTheTableMakesNoObject) {
  EXPECT_EQ(AllocatePropertyObject(128), nullptr);
  EXPECT_EQ(ErrorState, ErrPropertyAllocation);
}

TEST(FindSubstance, SwapsTheObjectInPlaceKeepingTheCall) {
  // The three objects start as substance 0, so the one fake counted at the end is the one made for
  // Air.
  test::InstallFakeFluid(1);
  test::ClearFakeLog();
  EquationWithObjects e({0, 0, 0});
  PropertyObject* obj = e.objects[1];
  obj->FuncCode = 216;
  obj->NInputs = 3;
  obj->Indicator = {IndicatorC, IndicatorC, IndicatorC};
  obj->Quiet = true;

  const std::int32_t water = InternString(" water ");
  FindSubstance(water, e.eqn, obj);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(obj->SubstanceNo, 30);
  // The argument stays the interned text as written, blanks included, although the lookup ignores
  // blanks and case.
  EXPECT_EQ(obj->SubstanceArg, water);
  EXPECT_EQ(e.List(), (std::vector<PropertyObject*>{e.objects[0], obj, e.objects[2]}));
  EXPECT_EQ(obj->FuncCode, 216);
  EXPECT_EQ(obj->NInputs, 3);
  EXPECT_TRUE(obj->Quiet);
  EXPECT_EQ(obj->Indicator, (std::array<std::int32_t, 3>{8, 8, 8}));

  FindSubstance(InternString("EG"), e.eqn, obj);  // a brine's C inputs
  EXPECT_EQ(obj->SubstanceNo, 112);
  // C is code 8 for ordinary fluids and 102 for a brine. Only the first two places are converted;
  // the third keeps 8 even with NInputs at 3.
  EXPECT_EQ(obj->Indicator, (std::array<std::int32_t, 3>{102, 102, 8}));

  FindSubstance(InternString("Air"), e.eqn, obj);  // and back
  EXPECT_EQ(obj->Indicator, (std::array<std::int32_t, 3>{8, 8, 8}));

  // The replaced object's destructor runs.
  FindSubstance(InternString("Water"), e.eqn, obj);
  EXPECT_EQ(test::FakeLog().made, 1);
  EXPECT_EQ(test::FakeLog().destroyed, 1);
  EXPECT_EQ(e.List().size(), 3u);
}

TEST(FindSubstance, ADestroyedObjectLeavesItsConstructorsSlotEmpty) {
  // A static can be named in a lambda without captures, and it outlives this test along with the
  // installed constructor.
  static NewestObjectSlot newest;
  test::InstallFakeFamily(1, [] { return std::make_unique<test::FakeFluid>(&newest); });
  EquationWithObjects e({1});
  PropertyObject* obj = e.objects[0];
  EXPECT_EQ(newest.Get(), obj);
  FindSubstance(InternString("Water"), e.eqn, obj);
  EXPECT_EQ(newest.Get(), nullptr);
}

TEST(FindSubstance, AnObjectOutsideTheEquationIsNotSwapped) {
  EquationWithObjects e({1, 30});
  PropertyObjectPtr stray = AllocatePropertyObject(0);
  PropertyObject* obj = stray.get();
  FindSubstance(InternString("Water"), e.eqn, obj);
  EXPECT_EQ(ErrorState, ErrPropertyAllocation);
  // On failure the caller's pointer still names its old object, and the list is unchanged.
  EXPECT_EQ(obj, stray.get());
  EXPECT_EQ(e.List(), e.objects);
}

TEST(FindSubstance, AnUnknownNameIsReportedAsWritten) {
  EquationWithObjects e({0});
  PropertyObject* obj = e.objects[0];
  FindSubstance(InternString(" Unobtainium"), e.eqn, obj);
  EXPECT_EQ(ErrorState, ErrUnknownSubstance);
  EXPECT_EQ(ErrorArgs[1], "Unobtainium");
  EXPECT_EQ(ErrorHelpContext, 360);
  EXPECT_EQ(obj, e.objects[0]);
}

TEST_F(NasaFile, ASpeciesOfTheFileBecomesATableEntry) {
  Write(NasaRecords({"CH3", "OH", "C2H5"}));
  EquationWithObjects e({0});
  PropertyObject* obj = e.objects[0];
  FindSubstance(InternString("oh "), e.eqn, obj);
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(SubstanceCount, 128);
  EXPECT_EQ(SubstanceTable[128].Name, "OH");
  EXPECT_EQ(SubstanceTable[128].SubstanceType, NasaSpeciesType);
  // For a species of the file InfoNo holds its record number, counted from 1; FindNasaRecord
  // answers 0 for no match.
  EXPECT_EQ(SubstanceTable[128].InfoNo, 2);
  EXPECT_EQ(obj->SubstanceNo, 128);
  EXPECT_EQ(FindNasaRecord("C2H5"), 3);
  EXPECT_EQ(FindNasaRecord("CH4"), 0);
}

TEST_F(NasaFile, OnlyTheFirst1262RecordsCount) {
  std::vector<std::string> names(MaxNasaRecords, "X");
  names.push_back("LATE");
  Write(NasaRecords(names));
  EXPECT_EQ(FindNasaRecord("LATE"), 0);
  EquationWithObjects e({0});
  PropertyObject* obj = e.objects[0];
  FindSubstance(InternString("Late"), e.eqn, obj);
  EXPECT_EQ(ErrorState, ErrUnknownSubstance);
  EXPECT_EQ(SubstanceCount, 127);
}

TEST_F(NasaFile, ARecordCutShortIsAReadError) {
  std::string bytes = NasaRecords({"CH3", "OH", "C2H5"});
  // The cut leaves 2 * 497 + 30 = 1024 bytes. The name is complete, so record 3 is still returned,
  // but with the read error set.
  bytes.resize(2 * NasaRecordSize + 30);  // the third record's name, but not the rest
  Write(bytes);
  EXPECT_EQ(FindNasaRecord("C2H5"), 3);
  EXPECT_EQ(ErrorState, ErrPreparedText);
  EXPECT_EQ(ErrorMessageText, "Error 100 while reading NASA.DAT");
}

TEST_F(NasaFile, ALongNameFieldIsCutToItsTwentyCharacters) {
  std::string bytes = NasaRecords({"A"});
  bytes[0] = static_cast<char>(200);
  // The 25 letters run past the name field, so a reader trusting the length byte would return a
  // longer name and miss the match.
  bytes.replace(1, 25, std::string(25, 'N'));
  Write(bytes);
  EXPECT_EQ(FindNasaRecord(std::string(20, 'N')), 1);
}

TEST_F(NasaFile, NoSpeciesIsAddedToAFullTable) {
  Write(NasaRecords({"OH"}));
  while (SubstanceCount < MaxSubstanceNo) AppendNasaSpecies("X", 1);
  EquationWithObjects e({0});
  PropertyObject* obj = e.objects[0];
  FindSubstance(InternString("OH"), e.eqn, obj);
  EXPECT_EQ(ErrorState, ErrTooManySubstances);
  EXPECT_EQ(ErrorArgs[1], "250");
  EXPECT_EQ(SubstanceCount, 250);
}

}  // namespace
}  // namespace zol
