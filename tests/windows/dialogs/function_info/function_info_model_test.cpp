// The Function Information dialog's lists, choices and examples in its
// four modes, what it keeps between showings, and its buttons.
#include "windows/dialogs/function_info/function_info_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/charsets.h"
#include "core/folders.h"
#include "core/function_table.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/substance_table.h"
#include "core/types.h"
#include "properties/property_factory.h"
#include "solver/external_routines.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_equations_editor.h"
#include "tests/support/recording_help.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/dialogs/function_info/library_fixtures.h"
#include "windows/dialogs/function_info/function_info_mode.h"
#include "windows/dialogs/function_info/library_manager_access.h"
#include "windows/dialogs/function_info/thermo_substance_names.h"
#include "windows/warnings/help_viewer.h"

namespace zol {
namespace {

// The loader as the dialog sees it: the library files it lists.
class FakeLoader : public LibraryManagerAccess {
 public:
  // Registers itself for as long as it lives, so a test gets the fake loader just by holding one.
  // Tests without it see an empty slot.
  FakeLoader() { LibraryManagerAccessSlot().Set(this); }
  ~FakeLoader() override { LibraryManagerAccessSlot().Set(nullptr); }
  std::vector<std::string> LoadedLibraries() override { return loaded; }
  std::vector<std::string> loaded;
};

using test::RecordingViewer;

// Fixture around a fresh form. The function and substance tables are global and are built before
// each test, because some tests add to them.
class FunctionInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildFunctionTable();
    BuildSubstanceTable();
  }
  // The position of the first item whose text begins with text.
  static int Find(const std::vector<FunctionInfoItem>& items, const std::string& text) {
    // A search from position 0 can match only at the start, so this is a prefix test. With a
    // trailing blank, as in "Enthalpy ", it accepts only the whole name. The result is -1 when
    // nothing fits.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].text.rfind(text, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  // Outline texts must match exactly, since short names such as "f" or "p" would be ambiguous as
  // prefixes.
  static int Find(const std::vector<OutlineItem>& items, const std::string& text) {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].text == text) return static_cast<int>(i);
    return -1;
  }
  // The outline's texts, each routine indented under its library.
  std::vector<std::string> OutlineTexts() const {
    std::vector<std::string> texts;
    for (const OutlineItem& item : form.Outline1)
      texts.push_back((item.topLevel ? "" : "  ") + item.text);
    return texts;
  }
  // Clicks in the order a user must follow: mode, kind, substance, function. Each position is
  // looked up only after the click before it, because the lists depend on the earlier choices.
  void ChooseFluid(SubstanceKind kind, const std::string& substance, const std::string& function) {
    form.ThermoFunctionsClick();
    form.KindClick(kind);
    form.ListBox2Click(Find(form.ListBox2, substance));
    form.ListBox1Click(Find(form.ListBox1, function + " "));
  }
  FunctionInfoForm form;
};

TEST_F(FunctionInfo, TheFirstShowingOpensTheMathFunctionsOnTheFirstName) {
  form.FormActivate();
  EXPECT_EQ(form.CurrentButton, MathMode);
  ASSERT_FALSE(form.ListBox1.empty());
  EXPECT_EQ(form.ListBox1Index, 0);
  std::vector<std::string> shown;
  // Entry 0 is not a function, so the count starts at 1. Functions with a negative TexStyle are
  // left out of the list.
  for (std::size_t n = 1; n < FunctionTable.size(); ++n) {
    if (FunctionTable[n].TexStyle >= 0) shown.push_back(FunctionTable[n].Name);
  }
  // The list is ordered without regard to case, so both names are raised to upper case before they
  // are compared.
  std::sort(shown.begin(), shown.end(),
            [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
  ASSERT_EQ(form.ListBox1.size(), shown.size());
  EXPECT_EQ(form.ListBox1[0].text, shown[0]);
  // An item's data is its index in FunctionTable, which leads from the sorted list back to the
  // unsorted table.
  EXPECT_EQ(form.Example, FunctionTable[static_cast<std::size_t>(form.ListBox1[0].data)].Example);
  for (const FunctionInfoItem& item : form.ListBox1)
    EXPECT_GE(FunctionTable[static_cast<std::size_t>(item.data)].TexStyle, 0) << item.text;
  // Help opens the function's topic.
  test::RecordingHelpWindow help;
  form.ListBox1Click(1);
  form.HelpBtnClick();
  EXPECT_EQ(
      help.topics,
      std::vector<int>{FunctionTable[static_cast<std::size_t>(form.ListBox1[1].data)].HelpID});
}

TEST_F(FunctionInfo, ModeAndSubstanceComeBackUntilThePreferencesAreAccepted) {
  form.FormActivate();
  form.ThermoFunctionsClick();
  // A position other than 0, so that a list merely reset to its start cannot pass for a restored
  // one.
  form.ListBox2Click(3);
  const std::string substance = form.ListBox2[3].text;
  // The mode and substance are remembered when the form is left. The change made after this must
  // therefore not reach the next showing.
  form.FormDeactivate();
  form.MathfunctionsClick();  // what the next showing must undo
  form.FormActivate();
  EXPECT_EQ(form.CurrentButton, FluidMode);
  EXPECT_EQ(form.ListBox2Index, 3);
  EXPECT_NE(form.Example.find(substance), std::string::npos) << form.Example;
  form.FormDeactivate();
  LastFuncInfoMode = 0;  // the Preferences dialog's OK
  form.FormActivate();
  EXPECT_EQ(form.CurrentButton, MathMode);
}

TEST_F(FunctionInfo, EachKindListsItsSubstances) {
  const struct {
    SubstanceKind kind;
    // A kind may cover several values of SubstanceType: real fluids take both 2 and -2.
    std::vector<std::int32_t> types;
  } kinds[] = {{SubstanceKind::RealFluids, {2, -2}},
               {SubstanceKind::IdealGases, {1}},
               {SubstanceKind::AirH2O, {3}},
               {SubstanceKind::Brines, {102}}};
  form.ThermoFunctionsClick();
  for (const auto& k : kinds) {
    form.KindClick(k.kind);
    std::size_t expected = 0;
    // The table is used from 1 up to and including SubstanceCount, and entry 0 is unused.
    for (std::int32_t n = 1; n <= SubstanceCount; ++n) {
      if (std::count(k.types.begin(), k.types.end(),
                     SubstanceTable[static_cast<std::size_t>(n)].SubstanceType))
        ++expected;
    }
    // The count catches a missing substance and the loop below catches a foreign one. Neither
    // check would be enough alone.
    EXPECT_EQ(form.ListBox2.size(), expected);
    for (const FunctionInfoItem& item : form.ListBox2) {
      const std::int32_t type = SubstanceTable[static_cast<std::size_t>(item.data)].SubstanceType;
      EXPECT_TRUE(std::count(k.types.begin(), k.types.end(), type)) << item.text;
    }
  }
}

TEST_F(FunctionInfo, FluidExamplesFollowTheChoices) {
  ChooseFluid(SubstanceKind::RealFluids, "Water", "Enthalpy");
  EXPECT_EQ(form.Example, "h[1]=Enthalpy(Water,T=T[1],P=P[1])");
  // A typed index replaces the array form: T[1] becomes T1 in each variable of the example.
  form.IndexEditChange("1");
  EXPECT_EQ(form.Example, "h1=Enthalpy(Water,T=T1,P=P1)");
  // Box 2 takes box 1's temperature: box 1 moves on to pressure.
  form.IPBox2Change(0);
  // Both boxes may not hold the same property. When box 2 takes temperature, box 1 has to give it
  // up, and the order of the arguments changes with it.
  EXPECT_EQ(form.Example, "h1=Enthalpy(Water,P=P1,T=T1)");
  form.ListBox1Click(Find(form.ListBox1, "MolarMass "));
  // Molar mass needs no state, so the box for the independent properties goes and only the
  // substance is left as an argument.
  EXPECT_FALSE(form.Controls.independentBox);
  EXPECT_EQ(form.Example, "MW1=MolarMass(Water)");
  // Under the decimal comma the arguments part with ";".
  SetLanguageCharacters(',');
  // The example is built on the click, so the function has to be chosen again after the separator
  // changes.
  form.ListBox1Click(Find(form.ListBox1, "Enthalpy "));
  EXPECT_EQ(form.Example, "h1=Enthalpy(Water;T=T1;P=P1)");
  // Put back before the brine case, whose expected text again has commas.
  SetLanguageCharacters('.');

  // A brine's long name stays in the list; its boxes cannot be changed.
  ChooseFluid(SubstanceKind::Brines, "EG (", "Density");
  EXPECT_EQ(form.ListBox2[static_cast<std::size_t>(form.ListBox2Index)].text,
            "EG (Ethylene Glycol-Water)");
  EXPECT_FALSE(form.Boxes.box1.enabled);
  EXPECT_FALSE(form.Boxes.box2.enabled);
  // For a brine the second box offers concentration alone, which is why it is disabled.
  EXPECT_EQ(form.Boxes.box2.entries, std::vector<int>{ConcentrationEntry});
  // The example uses only the short name EG, without the description in brackets that the list
  // shows.
  EXPECT_EQ(form.Example, "Density(EG,T=T1,C=C1)");

  ChooseFluid(SubstanceKind::AirH2O, "AirH2O", "Enthalpy");
  // Moist air takes three properties, one more than the fluids above.
  EXPECT_EQ(form.Example, "h1=Enthalpy(AirH2O,T=T1,D=DP1,P=P1)");
  ChooseFluid(SubstanceKind::RealFluids, "Water", "T_sat");
  // The saturation temperature follows from one property, so the second box is hidden.
  EXPECT_FALSE(form.Boxes.box2.visible);
  EXPECT_EQ(form.Example, "T_sat1=T_sat(Water,P=P1)");
}

TEST_F(FunctionInfo, FluidInfoOpensTheTopicOrShowsTheDescription) {
  test::RecordingHelpWindow help;
  ChooseFluid(SubstanceKind::RealFluids, "Water", "Enthalpy");
  form.FluidInfoClick();
  ASSERT_EQ(help.topics.size(), 1u);
  EXPECT_EQ(help.topics[0],
            SubstanceTable[static_cast<std::size_t>(FindSubstanceEntry("WATER", 1))].InfoNo);

  // A user's gas file carries a description instead of a topic.
  SubstanceRec gas;
  gas.Name = gas.UCName = "MYGAS";
  gas.SubstanceType = IdealGasType;
  SubstanceDescriptions = {"Another gas", "My own gas"};
  // A negative InfoNo points into the descriptions, counted from 1: -2 is the second one, "My own
  // gas".
  gas.InfoNo = -2;
  SubstanceTable.push_back(gas);
  // Has to follow the push_back. The lists run up to SubstanceCount, so without this the new gas
  // would stay invisible. One is taken off for the unused entry 0.
  SubstanceCount = static_cast<std::int32_t>(SubstanceTable.size()) - 1;
  ChooseFluid(SubstanceKind::IdealGases, "MYGAS", "Enthalpy");
  form.FluidInfoClick();
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "My own gas");
  EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Information);
  // The description is plain information, so no sound may come with it.
  EXPECT_TRUE(test::FakeUI().sounds.empty());
}

TEST_F(FunctionInfo, TheNasaKindListsTheRecordsOfItsFile) {
  test::TempFolder folder;
  ProgramFolder = folder.Text();
  // One record past the list's limit, and a piece of one more.
  std::string bytes;
  for (int n = 1; n <= NasaSpeciesListLimit + 1; ++n) {
    // Each record has a fixed size and starts with one byte for the length of the name, followed
    // by the name. For "S10" that byte is 3, and the rest stays zero.
    std::string record(NasaRecordSize, '\0');
    const std::string name = "S" + std::to_string(n);
    record[0] = static_cast<char>(name.size());
    record.replace(1, name.size(), name);
    bytes += record;
  }
  // The literal is split because a hex escape takes in each hex digit that follows: written
  // together, the C of "CO2" would become part of the escape. These four bytes are less than a
  // record and must be ignored.
  folder.Write("USERLIB/ZOL_SYSTEM/NASA.DAT", bytes +
                                                  "\x03"
                                                  "CO2");
  test::RecordingHelpWindow help;
  ChooseFluid(SubstanceKind::Nasa, "S10", "Cp");
  // The file holds 1264 whole records, and the list stops at its limit of 1263. S1264 is therefore
  // not found below.
  EXPECT_EQ(form.ListBox2.size(), 1263u);
  // The data is the record's number in the file, counted from 1.
  EXPECT_EQ(form.ListBox2[static_cast<std::size_t>(form.ListBox2Index)].data, 10);
  EXPECT_EQ(Find(form.ListBox2, "S1264"), -1);
  EXPECT_EQ(form.Example, "cp[1]=Cp(S10,T=T[1])");
  form.FluidInfoClick();
  EXPECT_EQ(help.topics, std::vector<int>{590});

  // Without the file the list is empty and there is no example.
  ProgramFolder = folder.Text() + "/nowhere";
  form.KindClick(SubstanceKind::Nasa);
  EXPECT_TRUE(form.ListBox2.empty());
  EXPECT_EQ(form.Example, "");
  // The folder is global, so it is emptied for the tests after this one.
  ProgramFolder.clear();
}

// A library file m.lib with its help file, a Function, a Procedure and a
// Module, and routines of other libraries.
class LibraryRoutines : public FunctionInfo {
 protected:
  void SetUp() override {
    FunctionInfo::SetUp();
    // The text after \x01 is the path of the library's help file. The entry ending in "~" must not
    // appear in the outline, and neither must its routine "old".
    loader.loaded = {"/lib/m.lib\x01/lib/m.chm", "/lib/gone.lib~"};
    Routine(1, "f", "/lib/m.lib", "FUNCTION f(x, y)", -1);
    // The 8 counts from 1 within "p(a, b , c)" and falls on the second comma. That comma parts
    // inputs from outputs, so the example shows a colon there and starts with CALL. With -1 the
    // routine is a function.
    Routine(2, "p", "/lib/m.lib", "FUNCTION p(a, b , c)", 8);
    // This library is not among the loaded ones, so g stands on the top level with no library
    // above it.
    Routine(3, "g", "/other/g.lib", "FUNCTION g(x)", -1);
    Routine(4, "old", "/lib/gone.lib", "FUNCTION old(x)", -1);
    // A private routine belongs to its library alone and must not be offered in the outline.
    Routine(5, "secret", "/lib/m.lib", "FUNCTION secret(x)", -1)->isPrivate = true;
    auto module = std::make_unique<BlockRec>();
    module->Name = "M";
    module->isExternal = true;
    module->NAlphaVar = 1;
    module->inFileName = "/lib/m.lib";
    module->HeaderLine = "MODULE M(a : b)";
    BlockList.push_back(std::move(module));
    // The outline's data for a module is ModuleDataBase plus its index in BlockList, which tells
    // it apart from a routine's number. The module was just added, so it is the last block.
    moduleData = ModuleDataBase + static_cast<std::int32_t>(BlockList.size()) - 1;
  }
  UserFunctionRec* Routine(int n, const std::string& name, const std::string& file,
                           const std::string& header, std::int32_t colon) {
    auto routine = std::make_unique<UserFunctionRec>();
    routine->Name = name;
    routine->FromLibrary = true;
    routine->LibraryFile = file;
    routine->HelpText = "$";
    routine->HeaderLine = header;
    routine->ColonPos = colon;
    // Keeps the highest number in use, so routines can be added in any order.
    NUserFunctions = std::max(NUserFunctions, n);
    // The table takes over ownership. The plain pointer it returns lets a test change the routine
    // afterwards, as is done for isPrivate.
    return UserFunctions.Replace(static_cast<std::size_t>(n), std::move(routine));
  }
  FakeLoader loader;
  std::int32_t moduleData = 0;
};

TEST_F(LibraryRoutines, TheOutlineHoldsTheLibrariesWithTheirRoutines) {
  form.FormActivate();
  EXPECT_TRUE(form.UserlibraryEnabled);
  form.UserlibraryClick();
  const std::vector<std::string> texts = OutlineTexts();
  EXPECT_EQ(texts, (std::vector<std::string>{"m.lib", "  f", "  p", "  M", "g"}));
  // Library nodes carry negative data, so a click can tell them from routines and modules.
  EXPECT_LT(form.Outline1[0].data, 0);
  EXPECT_EQ(form.Outline1[3].data, moduleData);

  const struct {
    const char* item;
    const char* example;
  } examples[] = {
      {"f", "f(x, y)"}, {"p", "CALL p(a, b : c)"}, {"M", "CALL M(a : b)"}, {"g", "g(x)"}};
  for (const auto& e : examples) {
    form.Outline1Click(Find(form.Outline1, e.item));
    EXPECT_EQ(form.Example, e.example);
    EXPECT_TRUE(form.Controls.view);
    EXPECT_TRUE(form.Controls.viewEnabled);
    EXPECT_TRUE(form.Controls.helpEnabled);
  }

  // The library node's help is its compiled help file, on the desktop.
  {
    test::RecordingDesktopOpener desktop;
    // Item 0 is the library m.lib itself. It has help to show but no code of its own and no
    // example.
    form.Outline1Click(0);
    EXPECT_FALSE(form.Controls.viewEnabled);
    EXPECT_EQ(form.Example, "");
    form.HelpBtnClick();
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_NE(desktop.opened[0].find("m.chm"), std::string::npos);
  }
  // A routine without a help file shows its library's help comment; View
  // Code lists the library at the routine.
  RecordingViewer viewer;
  form.Outline1Click(Find(form.Outline1, "f"));
  form.HelpBtnClick();
  form.ViewClick();
  ASSERT_EQ(viewer.requests.size(), 2u);
  EXPECT_EQ(viewer.requests[0].FileName, "/lib/m.lib");
  // The routine is looked up in the help text by its name in upper case.
  EXPECT_EQ(viewer.requests[0].FuncName, "F");
  EXPECT_TRUE(viewer.requests[0].LibFile);
  EXPECT_TRUE(viewer.requests[1].doViewLibFile);
  EXPECT_EQ(viewer.requests[1].FileName, "/lib/m.lib");
  EXPECT_EQ(viewer.requests[1].CSearchFor, "f(x, y)");
  form.Outline1Click(Find(form.Outline1, "p"));
  form.ViewClick();
  // The text searched for is the example without CALL, with the colon in place of the header's
  // comma.
  EXPECT_EQ(viewer.requests.back().CSearchFor, "p(a, b : c)");
}

TEST_F(LibraryRoutines, ARoutineGoneMeanwhileShowsNothing) {
  form.FormActivate();
  form.UserlibraryClick();
  // Looked up while the routine still exists. The outline is not filled again, so its items now
  // point at things that are gone.
  const int f = Find(form.Outline1, "f");
  // Empties the routine's place without moving the others, so the number stored in the outline now
  // leads to nothing.
  UserFunctions.Replace(1, nullptr);
  BlockList.erase(BlockList.size() - 1);
  RecordingViewer viewer;
  for (int item : {f, Find(form.Outline1, "M")}) {
    form.Outline1Click(item);
    EXPECT_EQ(form.Example, "");
    form.HelpBtnClick();
    form.ViewClick();
  }
  EXPECT_TRUE(viewer.requests.empty());
}

TEST_F(FunctionInfo, WithoutLibrariesTheirModesCannotBeChosen) {
  form.FormActivate();
  EXPECT_FALSE(form.UserlibraryEnabled);
  EXPECT_FALSE(form.ExternalfunctionsEnabled);
  // The click is sent although the mode is disabled, and the form answers with a message in place
  // of an example.
  form.UserlibraryClick();
  EXPECT_EQ(form.Example, "There are no ZOL library files.");
  form.ExternalfunctionsClick();
  EXPECT_EQ(form.Example, "There are no external library routines");
}

// Uses real shared libraries from the build folder, because the form gets its examples by calling
// the routines themselves.
class ExternalRoutines : public FunctionInfo {
 protected:
  void SetUp() override {
    FunctionInfo::SetUp();
    const std::string folder = std::string(ZOL_BINARY_DIR) + "/tests/userlib";
    ExternalFunctionRec polyval;
    polyval.Name = "POLYVAL";
    polyval.Folder = folder;
    polyval.LibraryPath = folder + "/POLYVAL.dlf";
    polyval.Library = OpenRoutineLibrary(polyval.LibraryPath);
    polyval.Entry = reinterpret_cast<ExternalFunctionEntry>(polyval.Library->Symbol("POLYVAL"));
    ExternalFunctions.push_back(polyval);
    const std::string procs = folder + "/testprocs.so";
    // The three procedures share one handle, held by each record, so the library stays loaded as
    // long as a record could still call into it.
    const std::shared_ptr<SharedLibrary> library = OpenRoutineLibrary(procs);
    for (const char* name : {"RECT2POLAR", "THROWER", "CRASHER"}) {
      ExternalProcedureRec procedure;
      procedure.Name = name;
      procedure.Folder = folder;
      procedure.LibraryPath = procs;
      procedure.Library = library;
      procedure.ListEntry = reinterpret_cast<ListProcedureEntry>(library->Symbol(name));
      ExternalProcedures.push_back(procedure);
    }
    // This routine has no library file or entry point. It stands on the outline's top level, and
    // its example comes from the message table.
    ExternalProcedureRec curveFit;
    curveFit.Name = "CURVEFIT1D";
    curveFit.Interface = ProcedureInterface::Array;
    ExternalProcedures.push_back(curveFit);
  }
};

TEST_F(ExternalRoutines, EachRoutineShowsItsCallTemplate) {
  form.FormActivate();
  EXPECT_TRUE(form.ExternalfunctionsEnabled);
  form.ExternalfunctionsClick();
  const std::vector<std::string> texts = OutlineTexts();
  // File names are shown in upper case, and the routines below them are sorted: CRASHER comes
  // first although it was added last.
  EXPECT_EQ(texts,
            (std::vector<std::string>{"POLYVAL.DLF", "  POLYVAL", "TESTPROCS.SO", "  CRASHER",
                                      "  RECT2POLAR", "  THROWER", "CURVEFIT1D"}));
  form.Outline1Click(Find(form.Outline1, "POLYVAL"));
  EXPECT_EQ(form.Example, "y = POLYVAL(x, c0, c1, c2, ...)");
  EXPECT_FALSE(form.Controls.view);
  form.Outline1Click(Find(form.Outline1, "RECT2POLAR"));
  EXPECT_EQ(form.Example, "CALL RECT2POLAR('deg', x, y : r, theta)");
  form.Outline1Click(Find(form.Outline1, "CURVEFIT1D"));
  EXPECT_EQ(form.Example, MessageTableText(MsgCurveFitExample));
  form.Outline1Click(Find(form.Outline1, "CRASHER"));
  EXPECT_EQ(form.Example, "no example available");
  form.Outline1Click(Find(form.Outline1, "TESTPROCS.SO"));
  // A library node shows a single blank here, unlike the empty text of a ZOL library node.
  EXPECT_EQ(form.Example, " ");
  EXPECT_FALSE(form.Controls.helpEnabled);

  // A routine that throws: the error, and the example stays.
  form.Outline1Click(Find(form.Outline1, "POLYVAL"));
  form.Outline1Click(Find(form.Outline1, "THROWER"));
  EXPECT_EQ(form.Example, "y = POLYVAL(x, c0, c1, c2, ...)");
  // Exactly one alert, so the CRASHER click above, which had no example to offer, raised none.
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  const std::string& alert = test::FakeUI().alerts[0].text;
  EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Error);
  EXPECT_NE(alert.find("THROWER"), std::string::npos) << alert;
  EXPECT_NE(alert.find(MessageTableText(MsgCheckExternalInputs)), std::string::npos) << alert;

  // CURVEFIT1D's help is the program's topic.
  test::RecordingHelpWindow help;
  form.Outline1Click(Find(form.Outline1, "CURVEFIT1D"));
  form.HelpBtnClick();
  EXPECT_EQ(help.topics, std::vector<int>{483});
}

// A routine unloaded since the outline was filled changes nothing.
TEST_F(ExternalRoutines, ARoutineGoneMeanwhileLeavesTheExample) {
  form.FormActivate();
  form.ExternalfunctionsClick();
  const int thrower = Find(form.Outline1, "THROWER");
  const int curveFit = Find(form.Outline1, "CURVEFIT1D");
  // Leaves a known example on show, so that the clicks below can prove they did not change it.
  form.Outline1Click(Find(form.Outline1, "POLYVAL"));
  // Both lists are emptied while the outline keeps its items, so the positions taken above lead to
  // routines that no longer exist.
  ExternalProcedures.clear();
  ExternalFunctions.clear();
  test::RecordingHelpWindow help;
  for (int item : {thrower, curveFit}) {
    form.Outline1Click(item);
    EXPECT_EQ(form.Example, "y = POLYVAL(x, c0, c1, c2, ...)");
    form.HelpBtnClick();
  }
  EXPECT_TRUE(help.topics.empty());
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

TEST_F(FunctionInfo, PasteInsertsTheExampleAtTheCaretAndLeavesTheClipboard) {
  test::RecordingEquationsEditor equations;
  equations.text = "x = 1\r\ny = 2";
  // Seven characters, \r and \n included, come before the second line, so the caret stands just in
  // front of "y".
  equations.caret = 7;
  // Pasting must not go by way of the clipboard, so what the user had copied earlier has to be
  // there afterwards.
  test::FakeUI().clipboard = {"kept"};
  form.FormActivate();
  form.PasteClick();
  EXPECT_EQ(equations.text, "x = 1\r\n" + form.Example + "y = 2");
  EXPECT_EQ(test::FakeUI().clipboard, std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace zol
