// The user's libraries as start-up finds them: every kind of library file
// registered with its number, owner and help file, the faults reported by
// name, the walk over the user library folders and the manager list.  The
// built test libraries are copied under the names each case needs.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/external_libraries.h"
#include "app/library_include.h"
#include "app/library_manager.h"
#include "app/user_libraries.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/startup_settings.h"
#include "core/error_state.h"
#include "core/equations_text.h"
#include "core/program_flags.h"
#include "core/user_interface.h"
#include "files/library_file.h"
#include "solver/external_routines.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

namespace fs = std::filesystem;
// Ends in a slash because file names are appended to it directly.
const std::string Built = std::string(ZOL_BINARY_DIR) + "/tests/userlib/";

// Tells whether the process still has a library mapped, without loading it. RTLD_NOLOAD makes
// dlopen return a handle only for a library that is already open.
bool StillOpen(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  // A successful probe adds a reference to the library. Unless it is given back, the probe itself
  // would keep the library open and later checks would find it so.
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// Puts a built library at a new path, making the folders on the way. The file name matters, since
// for some kinds it names the routine to look for. The path comes back as a string, so the call
// can stand inside LoadLibraryFile.
std::string Copy(const std::string& builtName, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy_file(Built + builtName, to, fs::copy_options::overwrite_existing);
  return to.string();
}

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // Binary mode keeps the bytes as given, including CR LF. The stream is a temporary, so the file
  // is closed and complete when the statement ends.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Returns the texts of the alerts shown since the last call and empties the list. Some tests call
// it only for the emptying, so that a later check sees nothing older.
std::vector<std::string> AlertTexts() {
  std::vector<std::string> texts;
  for (const auto& alert : test::FakeUI().alerts) texts.push_back(alert.text);
  test::FakeUI().alerts.clear();
  return texts;
}

// Compares the name exactly, letter case included, and gives null when it is not registered. The
// pointer leads into the global list, so it must not be used after that list changes.
const ExternalProcedureRec* Procedure(const std::string& name) {
  for (const ExternalProcedureRec& rec : ExternalProcedures)
    if (rec.Name == name) return &rec;
  return nullptr;
}

// A program tree of our own: ProgramFolder is root/prog, its USERLIB the
// first user library folder.
struct LibraryTree {
  // Must be declared before userlib, whose initializer uses it: members are initialized in the
  // order of their declaration.
  test::TempFolder root;
  fs::path userlib = root.Path() / "prog/USERLIB";
  LibraryTree() {
    // The argument is the path of the program file itself; its folder becomes the program folder.
    // ResetAllGlobalState drops this setting, so tests that reset in mid-course call
    // SetProgramFolders again.
    SetProgramFolders((root.Path() / "prog/zol").string());
    fs::create_directories(userlib);
  }
};

TEST(UserLibraries, EachKindOfLibraryRegistersItsRoutines) {
  LibraryTree tree;
  const fs::path lib = tree.userlib;
  Copy("POLYVAL.dlf", lib / "POLYVAL.dlf");
  // Two help files fit the library. The CHM is expected to win over the PDF, and to be found
  // although its name differs in letter case from the library's.
  Write(lib / "polyval.CHM", "help");
  Write(lib / "POLYVAL.pdf", "help");
  ASSERT_TRUE(LoadLibraryFile((lib / "POLYVAL.dlf").string(), false));
  ASSERT_EQ(ExternalFunctions.size(), 1u);
  const ExternalFunctionRec& polyval = ExternalFunctions[0];
  EXPECT_EQ(polyval.Name, "POLYVAL");
  EXPECT_EQ(polyval.RoutineNo, 1);
  EXPECT_TRUE(polyval.OwnsHandle);
  EXPECT_EQ(polyval.Folder, lib.string());
  EXPECT_EQ(polyval.LibraryPath, (lib / "POLYVAL.dlf").string());
  EXPECT_EQ(polyval.HelpFile, (lib / "polyval.CHM").string());
  // The same name from another folder: nothing, silently.
  EXPECT_FALSE(LoadLibraryFile(Copy("POLYVAL.dlf", lib / "again/polyval.DLF"), false));
  EXPECT_EQ(ExternalFunctions.size(), 1u);

  Copy("testprocs.so", lib / "testprocs.so");
  Write(lib / "testprocs.htm", "help");
  ASSERT_TRUE(LoadLibraryFile((lib / "testprocs.so").string(), false));
  std::vector<std::string> names;
  for (const ExternalProcedureRec& rec : ExternalProcedures) {
    // Packs name, interface and ownership into one string, so that a single comparison covers
    // order and content, as in "RECT2POLAR/list/owns".
    names.push_back(rec.Name + (rec.Interface == ProcedureInterface::Array ? "/array" : "/list") +
                    (rec.OwnsHandle ? "/owns" : ""));
    EXPECT_EQ(rec.HelpFile, (lib / "testprocs.htm").string());
  }
  // Five procedures come from one open library, but only the first record owns the handle, so the
  // library is closed once and not five times.
  EXPECT_EQ(names, (std::vector<std::string>{"RECT2POLAR/list/owns", "THROWER/list", "CRASHER/list",
                                             "STATS/array", "THROWARRAY/array"}));
  EXPECT_EQ(LoadedDllFiles, std::vector<std::string>{"testprocs.so"});
  EXPECT_TRUE(AlertTexts().empty());

  // A general library without name lists registers nothing, says nothing
  // and is closed again.
  const std::string gone = (lib / "libzolgone.so").string();
  fs::copy_file(std::string(ZOL_BINARY_DIR) + "/tests/userlib-deps/libzolgone.so", gone);
  EXPECT_TRUE(LoadLibraryFile(gone, false));
  EXPECT_EQ(ExternalProcedures.size(), 5u);
  EXPECT_TRUE(AlertTexts().empty());
  EXPECT_FALSE(StillOpen(gone));

  // Releasing the owner leaves the library open for the others.
  ExternalProcedures.erase(ExternalProcedures.begin());
  EXPECT_TRUE(StillOpen(lib / "testprocs.so"));
  // STATS is called after the owner's record is gone. This would fail if erasing that record had
  // unmapped the code behind ArrayEntry.
  const ExternalProcedureRec* stats = Procedure("STATS");
  char text[ExternalTextBuffer] = "";
  std::int32_t status = 0, nIn = 3, nOut = 3;
  // The arrays have the minimum length of the array interface, although only three values go in
  // and three are asked for.
  double inputs[ZOL_MIN_ARRAY_LENGTH] = {1, 2, 3}, outputs[ZOL_MIN_ARRAY_LENGTH] = {};
  stats->ArrayEntry(text, 0, &status, &nIn, inputs, &nOut, outputs);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(outputs[0], 2);
  ResetAllGlobalState();
  EXPECT_FALSE(StillOpen(lib / "testprocs.so"));
  EXPECT_FALSE(StillOpen(lib / "POLYVAL.dlf"));
}

TEST(UserLibraries, OneFileOfEachProcedureKindAndTheGeneralLibraryAsDll) {
  LibraryTree tree;
  const fs::path lib = tree.userlib;
  // The library holds five procedures, yet a .dlp or .fdl file registers only the one it is named
  // after. So rect2polar.dlp gives RECT2POLAR through the list interface and Stats.FDL gives STATS
  // through the array interface, whatever the letter case of name and extension.
  EXPECT_TRUE(LoadLibraryFile(Copy("testprocs.so", lib / "rect2polar.dlp"), false));
  EXPECT_TRUE(LoadLibraryFile(Copy("testprocs.so", lib / "Stats.FDL"), false));
  ASSERT_EQ(ExternalProcedures.size(), 2u);
  EXPECT_EQ(ExternalProcedures[0].Name, "RECT2POLAR");
  EXPECT_NE(ExternalProcedures[0].ListEntry, nullptr);
  EXPECT_EQ(ExternalProcedures[1].Name, "STATS");
  EXPECT_NE(ExternalProcedures[1].ArrayEntry, nullptr);
  ResetAllGlobalState();
  SetProgramFolders((tree.root.Path() / "prog/zol").string());
  // The same library as a .DLL registers all five procedures, because here its own name lists
  // count and not the file name.
  EXPECT_TRUE(LoadLibraryFile(Copy("testprocs.so", lib / "TESTPROCS.DLL"), false));
  EXPECT_EQ(ExternalProcedures.size(), 5u);
  EXPECT_EQ(LoadedDllFiles, std::vector<std::string>{"TESTPROCS.DLL"});
}

// Names listed in mixed case keep their spelling and are called in any case.
TEST(UserLibraries, RoutinesListedInMixedCaseAreCalledByName) {
  LibraryTree tree;
  const fs::path to = tree.userlib / "mixedcase.so";
  fs::copy_file(std::string(ZOL_BINARY_DIR) + "/tests/userlib-deps/mixedcase.so", to);
  ASSERT_TRUE(LoadLibraryFile(to.string(), false));
  ASSERT_EQ(ExternalFunctions.size(), 1u);
  EXPECT_EQ(ExternalFunctions[0].Name, "TwiceX");
  ASSERT_EQ(ExternalProcedures.size(), 1u);
  EXPECT_EQ(ExternalProcedures[0].Name, "HalfX");
  LoadLibraryFile(to.string(), false);  // again: the names are taken
  EXPECT_EQ(ExternalFunctions.size() + ExternalProcedures.size(), 2u);
  // TwiceX doubles, so y = 6 + 2 = 8, and HalfX then gives h = 4. Each call is spelled in a letter
  // case that differs from the listed name.
  test::SolveText("y = TWICEX(3) + twicex(1)\r\nCALL halfx(y : h)");
  EXPECT_EQ(ErrorState, 0) << ErrorMessageText;
  EXPECT_EQ(test::MainValue("y"), 8);
  EXPECT_EQ(test::MainValue("h"), 4);
}

TEST(UserLibraries, FaultsAreReportedByNameAndRegisterNothing) {
  LibraryTree tree;
  const fs::path lib = tree.userlib;
  // Depends on libzolgone.so, which is not copied along, so the system loader fails on the
  // dependency and names that library in its message.
  const std::string gone = std::string(ZOL_BINARY_DIR) + "/tests/userlib-deps/NEEDSGONE.dlf";
  fs::copy_file(gone, lib / "NEEDSGONE.dlf");
  // Long enough for the loader to reach the header check. The ten bytes of tiny.dlf are turned
  // down earlier, as too short, which gives a different message.
  Write(lib / "broken.dlf", std::string(2048, 'x'));
  Write(lib / "tiny.dlf", "0123456789");
  // "MZ" is the signature that opens a Windows executable; it is enough for the file to be
  // reported as a Windows library.
  Write(lib / "old.dll", "MZ" + std::string(200, '\0'));
  // A sound library under the wrong name: the function looked for is OTHER, from the file name,
  // and the library has only POLYVAL.
  Copy("POLYVAL.dlf", lib / "other.dlf");
  Copy("testprocs.so", lib / "nothere.dlp");
  Copy("testprocs.so", lib / "nothere.fdl");
  test::TempFolder outside;
  const std::string stranger = Copy("POLYVAL.dlf", outside.Path() / "POLYVAL.dlf");
  const struct {
    std::string file, alert;
  } cases[] = {
      {(lib / "broken.dlf").string(),
       "Unexpected error (invalid ELF header) occurred while reading " +
           (lib / "broken.dlf").string() + "."},
      {(lib / "tiny.dlf").string(), "Unexpected error (file too short) occurred while reading " +
                                        (lib / "tiny.dlf").string() + "."},
      {(lib / "NEEDSGONE.dlf").string(),
       "Unexpected error (libzolgone.so: cannot open shared object file: No such file or "
       "directory) occurred while reading " +
           (lib / "NEEDSGONE.dlf").string() + "."},
      {(lib / "old.dll").string(), (lib / "old.dll").string() + " is a Windows library"},
      {(lib / "other.dlf").string(),
       "Did not find function OTHER in " + (lib / "other.dlf").string()},
      {(lib / "nothere.dlp").string(),
       "Did not find procedure NOTHERE in " + (lib / "nothere.dlp").string()},
      {(lib / "nothere.fdl").string(),
       "Did not find procedure NOTHERE in " + (lib / "nothere.fdl").string()},
      {stranger, stranger + " is not in a user library folder and was not loaded."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_FALSE(LoadLibraryFile(c.file, false));
    const std::vector<std::string> alerts = AlertTexts();
    ASSERT_EQ(alerts.size(), 1u);
    // Only the beginning is compared, so an alert may go on after the expected text.
    EXPECT_EQ(alerts[0].substr(0, c.alert.size()), c.alert);
  }
  EXPECT_TRUE(ExternalFunctions.empty());
  EXPECT_TRUE(ExternalProcedures.empty());
  // This library could be opened and only the search for its procedure failed, so it must have
  // been closed again on that path.
  EXPECT_FALSE(StillOpen(lib / "nothere.dlp"));
}

TEST(UserLibraries, StartUpWalksTheFoldersInOrderOnceEach) {
  LibraryTree tree;
  const fs::path lib = tree.userlib;
  test::TempFolder extra, linked;
  // Only the middle entry names a folder. The empty ones must not lead the walk anywhere.
  PreferenceFolders = {"", extra.Text(), ""};
  // The system folder is walked before the rest of USERLIB, so STATS heads the expected order.
  Copy("testprocs.so", lib / "ZOL_System/stats.fdl");
  Write(lib / "broken.dlf", "not a library");
  Copy("POLYVAL.dlf", lib / "POLYVAL.dlf");
  // The dot in the folder's name must not make the walk take it for a file with an extension.
  Copy("testprocs.so", lib / "v1.2/rect2polar.dlp");
  Write(lib / "v1.2/rect2polar.chm", "help");
  // THROWER is missing from the expected order, because folders whose names start with a dot are
  // passed over.
  Copy("testprocs.so", lib / ".hidden/thrower.dlp");
  Copy("testprocs.so", linked.Path() / "crasher.dlp");
  // One link leads to a folder outside the tree, whose library must be found. The other leads back
  // to USERLIB itself, where the walk has to stop instead of circling or registering files twice.
  fs::create_directory_symlink(linked.Path(), lib / "elsewhere");
  fs::create_directory_symlink(lib, lib / "loop");
  // These few bytes are no loadable library, yet JANAF is expected among the procedures, after
  // those of USERLIB and before those of the extra folder.
  Write(tree.root.Path() / "prog/data/USERLIB/janaf.dlp", "data");
  Copy("testprocs.so", extra.Path() / "throwarray.fdl");
  // Two text books in one folder: only A.TXB, the first by name, appears in the expected list.
  Write(lib / "b.txb", "");
  Write(lib / "A.TXB", "");
  Write(lib / "ZOL_System/s.txb", "");
  Write(extra.Path() / "z.txb", "");
  Write(tree.root.Path() / "prog/USERLIB/ZOL_SYSTEM/Solid-Liquid_Props/Tin/x", "");

  ReadExternals();
  // Drops the alert that broken.dlf caused.
  AlertTexts();
  std::vector<std::string> order;
  for (const ExternalProcedureRec& rec : ExternalProcedures) order.push_back(rec.Name);
  EXPECT_EQ(order, (std::vector<std::string>{"STATS", "RECT2POLAR", "CRASHER", "JANAF",
                                             "THROWARRAY", "CURVEFIT1D"}));
  ASSERT_EQ(ExternalFunctions.size(), 1u);
  // Numbers go by the files met and not by the successful loads, so the broken file takes 1 and
  // POLYVAL gets 2.
  EXPECT_EQ(ExternalFunctions[0].RoutineNo, 2);  // broken.dlf was counted
  EXPECT_EQ(Procedure("RECT2POLAR")->HelpFile, (lib / "v1.2/rect2polar.chm").string());
  EXPECT_TRUE(SystemFolderScanned);
  EXPECT_EQ(TextBookFiles,
            (std::vector<std::string>{(lib / "ZOL_System/s.txb").string(), (lib / "A.TXB").string(),
                                      (extra.Path() / "z.txb").string()}));
  // Of the text books found, the last one becomes the current file.
  EXPECT_EQ(TextBookFileName, (extra.Path() / "z.txb").string());
  EXPECT_EQ(LibraryHelpFiles, std::vector<std::string>{(lib / "v1.2/rect2polar.chm").string()});
  EXPECT_NE(
      std::find(FolderList.begin(), FolderList.end(),
                (tree.root.Path() / "prog/USERLIB/ZOL_SYSTEM/Solid-Liquid_Props/Tin").string()),
      FolderList.end());
  // A library its link leads to counts as the user's.
  EXPECT_TRUE(InUserLibraryFolders((linked.Path() / "crasher.dlp").string()));

  // The built-in procedures: CURVEFIT1D once however often, REZODER6 only
  // when asked (a distributable program's start).
  AddCurveFit1DProcedure();
  // The list of names was taken before the two calls around this line, so it shows what start-up
  // alone registered.
  EXPECT_EQ(std::count(order.begin(), order.end(), "REZODER6"), 0);
  AddLegacyRefpropProcedure();
  // Just one more than after start-up: the repeated CURVEFIT1D added nothing and REZODER6 added
  // itself.
  EXPECT_EQ(ExternalProcedures.size(), order.size() + 1);
  EXPECT_EQ(ExternalProcedures.back().Name, "REZODER6");

  // With Ctrl held nothing loads but CURVEFIT1D, and the linked folder is
  // still the user's.
  ResetAllGlobalState();
  SetProgramFolders((tree.root.Path() / "prog/zol").string());
  // Set after the reset and before ReadExternals, which has to see the key as held.
  test::FakeUI().ctrlDown = true;
  ReadExternals();
  ASSERT_EQ(ExternalProcedures.size(), 1u);
  EXPECT_EQ(ExternalProcedures[0].Name, "CURVEFIT1D");
  EXPECT_TRUE(ExternalFunctions.empty());
  EXPECT_TRUE(TextBookFiles.empty());
  EXPECT_TRUE(InUserLibraryFolders((linked.Path() / "crasher.dlp").string()));
  test::FakeUI().ctrlDown = false;
}

TEST(UserLibraries, ModelsCallTheRoutinesOfStartUpAndOfInclude) {
  LibraryTree tree;
  // Takes routine number 1, so POLYVAL is registered as 2. The model below then shows that a
  // function whose number differs from its place in the list is still called correctly.
  Write(tree.userlib / "broken.dlf", "not a library");
  Copy("POLYVAL.dlf", tree.userlib / "POLYVAL.dlf");
  const std::string procedures = Copy("testprocs.so", tree.userlib / "more/testprocs.so");
  fs::rename(tree.userlib / "more", tree.root.Path() / "more");  // not scanned
  ReadExternals();
  ASSERT_EQ(ExternalFunctions.size(), 1u);
  EXPECT_EQ(ExternalFunctions[0].RoutineNo, 2);
  EXPECT_TRUE(ExternalProcedures.size() == 1);  // CURVEFIT1D

  InstallLibraryIncludeHook();
  const fs::path inside = tree.userlib / "testprocs.so";
  // The library arrives in USERLIB only after start-up has read the folders, so STATS can come
  // from nowhere but the $INCLUDE line.
  fs::copy_file(tree.root.Path() / "more/testprocs.so", inside);
  test::SolveText("$INCLUDE " + inside.string() +
                  "\r\ny = POLYVAL(2, 1, 1)\r\nCALL STATS(1, 2, 3 : m, s, w)");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(test::MainValue("y"), 3);
  EXPECT_EQ(test::MainValue("m"), 2);
  EXPECT_EQ(test::MainValue("w"), 2);
  AlertTexts();
  // The one outside the user's folders is refused.
  ExternalProcedures.clear();
  test::SolveText("$INCLUDE " + (tree.root.Path() / "more/testprocs.so").string() +
                  "\r\nCALL STATS(1, 2, 3 : m, s, w)");
  const std::vector<std::string> alerts = AlertTexts();
  ASSERT_FALSE(alerts.empty());
  // Only the first alert is checked. The refusal has to come before whatever the model says about
  // the CALL it cannot resolve.
  EXPECT_NE(alerts[0].find("is not in a user library folder"), std::string::npos);
}

TEST(UserLibraries, TheManagerListSwitchesFilesOffAndKeepsItsLines) {
  LibraryTree tree;
  test::TempFolder config;
  // Leads the program's configuration folder into the temporary one, so the manager list is
  // written there and not among the files of whoever runs the test.
  setenv("XDG_CONFIG_HOME", config.Text().c_str(), 1);
  DefaultsWritable = true;
  const std::string polyval = Copy("POLYVAL.dlf", tree.userlib / "POLYVAL.dlf");
  const std::string stats = Copy("testprocs.so", tree.userlib / "Stats.fdl");
  const fs::path managerFile = config.Path() / "zol/LibraryManager.txt";

  ReadExternals();
  // Without a list, start-up writes one: a line for each library file it walked, switched on with
  // Y.
  EXPECT_EQ(test::ReadFileBytes(managerFile), polyval + " Y\r\n" + stats + " Y\r\n");
  EXPECT_EQ(ExternalFunctions.size(), 1u);

  // Another letter case still matches; a missing file's line goes, a line
  // outside the walk stays.
  test::TempFolder outside;
  const std::string kept = Copy("POLYVAL.dlf", outside.Path() / "p.dlf");
  std::string upperPolyval = polyval;
  std::transform(upperPolyval.begin(), upperPolyval.end(), upperPolyval.begin(), ::toupper);
  // The new list has a switched-off line in capitals, a missing file, a file outside the walk, a
  // blank line and an unchanged line. The missing file and the blank line must go, while the
  // others keep their order and spelling, including the small n.
  Write(managerFile,
        upperPolyval + " n\r\n/gone/x.dlf Y\r\n" + kept + " Y\r\n\r\n" + stats + " Y\r\n");
  ResetAllGlobalState();
  SetProgramFolders((tree.root.Path() / "prog/zol").string());
  DefaultsWritable = true;
  ReadExternals();
  EXPECT_TRUE(ExternalFunctions.empty());
  EXPECT_EQ(test::ReadFileBytes(managerFile),
            upperPolyval + " n\r\n" + kept + " Y\r\n" + stats + " Y\r\n");

  // Nothing changed: the file is not written again.
  struct stat before {};
  stat(managerFile.c_str(), &before);
  // Moves the file's time back an hour, so that a rewrite would show even if it fell within the
  // same clock tick as the first one.
  fs::last_write_time(managerFile, fs::last_write_time(managerFile) - std::chrono::hours(1));
  const auto written = fs::last_write_time(managerFile);
  ReadExternals();
  EXPECT_EQ(fs::last_write_time(managerFile), written);

  // A folder where the file should be: 616 names it.
  fs::remove(managerFile);
  // Creating a folder below it turns the list's own path into a folder that is not empty, so the
  // list can be neither read nor written as a file.
  fs::create_directories(managerFile / "x");
  ResetAllGlobalState();
  SetProgramFolders((tree.root.Path() / "prog/zol").string());
  DefaultsWritable = true;
  ReadExternals();
  const std::vector<std::string> alerts = AlertTexts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find(managerFile.string()), std::string::npos);
  // The environment belongs to the whole process, so the variable must not stay behind for other
  // tests.
  unsetenv("XDG_CONFIG_HOME");
}

// The list is the user's: read-only defaults neither obey nor write it, and
// a start with Ctrl held, which loads nothing, drops none of its lines.
TEST(UserLibraries, TheManagerListIsLeftAloneWhenNotInUse) {
  LibraryTree tree;
  test::TempFolder config;
  setenv("XDG_CONFIG_HOME", config.Text().c_str(), 1);
  const std::string polyval = Copy("POLYVAL.dlf", tree.userlib / "POLYVAL.dlf");
  const std::string stats = Copy("testprocs.so", tree.userlib / "Stats.fdl");
  const fs::path managerFile = config.Path() / "zol/LibraryManager.txt";
  // POLYVAL is switched off here. With read-only defaults it is loaded all the same, which shows
  // that the list was not obeyed.
  const std::string lines = polyval + " N\r\n" + stats + " Y\r\n";
  Write(managerFile, lines);

  DefaultsWritable = false;
  ReadExternals();
  EXPECT_EQ(ExternalFunctions.size(), 1u);
  EXPECT_EQ(test::ReadFileBytes(managerFile), lines);

  ResetAllGlobalState();
  SetProgramFolders((tree.root.Path() / "prog/zol").string());
  // Writable defaults put the list back in use, so only the held key keeps it from being changed.
  // Since nothing is loaded, a rewrite based on the files met would lose both lines.
  DefaultsWritable = true;
  test::FakeUI().ctrlDown = true;
  ReadExternals();
  test::FakeUI().ctrlDown = false;
  EXPECT_TRUE(ExternalFunctions.empty());
  EXPECT_EQ(test::ReadFileBytes(managerFile), lines);
  unsetenv("XDG_CONFIG_HOME");
}

TEST(UserLibraries, LibraryRoutinesSortByNameAndShareTheirHelpFiles) {
  const char* names[] = {"zeta", "Alpha", "mid", "BETA"};
  const char* help[] = {"/h/a.chm", "/h/a.chm", "$", "/h/b.pdf"};
  // UserFunctions is filled from index 1, while the two plain arrays start at 0.
  for (int n = 1; n <= 4; ++n) {
    auto routine = std::make_unique<UserFunctionRec>();
    routine->Name = names[n - 1];
    routine->FromLibrary = true;
    routine->HelpText = help[n - 1];
    UserFunctions.Replace(n, std::move(routine));
  }
  NUserFunctions = 4;
  // Both bounds are included, so all four routines take part.
  SortLibraryFunctions(1, NUserFunctions);
  std::vector<std::string> sorted;
  for (int n = 1; n <= 4; ++n) sorted.push_back(UserFunctions[n]->Name);
  EXPECT_EQ(sorted, (std::vector<std::string>{"Alpha", "BETA", "mid", "zeta"}));
  ExternalProcedureRec fit;
  fit.Name = "CURVEFIT1D";
  fit.HelpFile = "/h/fit.chm";
  ExternalProcedures.push_back(fit);
  BuildLibraryHelpMenu();
  // The shared a.chm is listed once. The "$" of the third routine is not taken for a file, and the
  // help file of the built-in CURVEFIT1D is left out.
  EXPECT_EQ(LibraryHelpFiles, (std::vector<std::string>{"/h/a.chm", "/h/b.pdf"}));
  // Only the last extension is cut off; the dot inside the name stays.
  EXPECT_EQ(LibraryHelpCaption("/h/My.Lib.CHM"), "My.Lib");
}

TEST(UserLibraries, BadManagerLinesAreDroppedWithoutHarm) {
  // Mixes CR, LF and CR LF as line ends and adds a line without a path, an overlong name and a
  // Windows path. The piece with the NUL needs its explicit length of 6, as the string would
  // otherwise end after "/a".
  const std::string bytes = std::string("\r\nY\r/x N\n") + std::string(10000, 'q') + " Y\n" +
                            std::string("/a\0b Y", 6) + "\rC:\\lib\\x.dlf Y\n/etc Y\r\n/tmp y";
  LibraryManagerList list = LibraryManagerList::Parse(bytes);
  // Any of the three line ends closes a line and blank lines are not kept. This leaves "Y", "/x
  // N", the long name, the name with the NUL, the Windows path, "/etc Y" and "/tmp y", seven in
  // all.
  EXPECT_EQ(list.Lines().size(), 7u);
  // The line says "/x N" and is found as "/X". The choice letter is read in either case too, as
  // "/tmp y" shows.
  EXPECT_EQ(list.ChoiceFor("/X"), LibraryChoice::Skip);
  EXPECT_EQ(list.ChoiceFor("/tmp"), LibraryChoice::Load);
  list.DropMissingFiles();  // folders and NUL-cut names are no files
  EXPECT_TRUE(list.Lines().empty());
  // Empty names are kept, also the one after the last comma, so the position of a name in the list
  // is not shifted.
  EXPECT_EQ(SplitNameList("A,,B,"), (std::vector<std::string>{"A", "", "B", ""}));
}

// The bytes of a library file as the program saves one.
std::string LibraryBytes(const std::vector<std::string>& lines) {
  test::CheckLines(lines);
  const std::vector<std::uint8_t> bytes = WriteLibraryFile();
  ResetAllGlobalState();
  AlertTexts();
  return std::string(bytes.begin(), bytes.end());
}

const std::vector<std::string> MLines = {"FUNCTION f(x)",   "f := 2*x", "END",
                                         "MODULE M(a : b)", "b = a",    "END"};

// Expects the name in capitals, because only the stored name is converted. Places are counted from
// 1 and may be empty, and the loop stops at the shorter of NUserFunctions and the list itself.
const UserFunctionRec* Function(const std::string& name) {
  for (int n = 1; n <= NUserFunctions && n < static_cast<int>(UserFunctions.size()); ++n)
    if (UserFunctions[n] && UpperCase(UserFunctions[n]->Name) == name) return UserFunctions[n];
  return nullptr;
}

// Counts all the matches, so a routine registered twice is noticed; Function would return the
// first and hide the second.
int FunctionCount(const std::string& name) {
  int count = 0;
  for (int n = 1; n <= NUserFunctions && n < static_cast<int>(UserFunctions.size()); ++n)
    if (UserFunctions[n] && UpperCase(UserFunctions[n]->Name) == name) ++count;
  return count;
}

// Searches as Function does, from index 1 and past empty places, with the name given in capitals.
const BlockRec* Block(const std::string& name) {
  for (std::size_t b = 1; b < BlockList.size(); ++b)
    if (BlockList[b] && UpperCase(BlockList[b]->Name) == name) return BlockList[b];
  return nullptr;
}

TEST(UserLibraries, LibraryFilesJoinAtStartUpOnceEach) {
  const std::string m = LibraryBytes(MLines);
  const std::string bad = LibraryBytes({"FUNCTION g(x)", "g := 2*/x", "END"});
  const std::string system = LibraryBytes({"FUNCTION h(x)", "h := x + 1", "END"});
  LibraryTree tree;
  const std::string path = (tree.userlib / "m.lib").string();
  const std::string help = (tree.userlib / "m.chm").string();
  Write(path, m);
  Write(help, "help");
  Write(tree.userlib / "bad.lib", bad);  // before m.lib in name order
  Write(tree.userlib / "ZOL_System/s.lib", system);
  ReadExternals();
  // The faulty library says so as a model would; the next one still loads.
  const std::vector<std::string> alerts = AlertTexts();
  EXPECT_EQ(alerts, std::vector<std::string>{"There is a syntax error in this equation."});
  EXPECT_EQ(FunctionCount("H"), 1);  // the system folder lies inside USERLIB

  const UserFunctionRec* f = Function("F");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->FromLibrary);
  EXPECT_EQ(f->LibraryFile, path);
  EXPECT_EQ(f->HelpText, help);
  // The routine came from a file, so it has no position in the Equations text. The module's
  // StartPos and EndPos say the same.
  EXPECT_EQ(f->TextStart, -1);
  EXPECT_EQ(f->TextEnd, -1);
  const BlockRec* module = Block("M");
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(module->isExternal);
  EXPECT_EQ(module->inFileName, path);
  EXPECT_EQ(module->StartPos, -1);
  EXPECT_EQ(module->EndPos, -1);
  // A loaded library is remembered as its path and its help file, joined by the character 1.
  EXPECT_NE(std::find(LoadedLibraryFiles.begin(), LoadedLibraryFiles.end(), path + '\x01' + help),
            LoadedLibraryFiles.end());
  EXPECT_TRUE(EquationsText.empty());
  test::SolveText("y = f(3)");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(test::MainValue("y"), 6);

  // Again: quiet asks nothing and loads nothing; otherwise it asks, and
  // Cancel loads nothing while OK reloads, f replacing itself as any
  // library routine replaced while a library loads says.
  const std::string question = "Library file m.lib has been previously loaded.  Reload?";
  EXPECT_FALSE(LoadLibraryFile(path, true));
  EXPECT_TRUE(AlertTexts().empty());
  // The answer must be waiting before the call, since the fake replies at once when the question
  // is asked.
  test::FakeUI().answers.push_back(mrCancel);
  EXPECT_FALSE(LoadLibraryFile(path, false));
  EXPECT_EQ(AlertTexts(), std::vector<std::string>{question});
  test::FakeUI().answers.push_back(mrOk);
  EXPECT_TRUE(LoadLibraryFile(path, false));
  const std::vector<std::string> reload = AlertTexts();
  ASSERT_EQ(reload.size(), 2u);
  EXPECT_EQ(reload[0], question);
  EXPECT_EQ(reload[1].rfind("Function f was previously defined in file " + path, 0), 0u);
  // The reloaded f took the place of the old one instead of joining it as a second entry.
  EXPECT_EQ(FunctionCount("F"), 1);
  EXPECT_EQ(Function("F")->LibraryFile, path);
  test::SolveText("y = f(4)");
  EXPECT_EQ(test::MainValue("y"), 8);
}

// LOADLIB in a macro loads through the loader the start-up installs: a
// library file's routines join the model, while a dynamic library outside
// the user library folders is refused and the macro goes on.
TEST(UserLibraries, MacroLoadlibLoadsThroughTheStartUpLoader) {
  const std::string m = LibraryBytes(MLines);
  LibraryTree tree;
  // Runs before the macro because it installs the loader that LOADLIB goes through.
  LoadUserLibrariesAtStart();
  test::TempFolder macros;
  macros.Write("m.lib", m);
  const std::string stranger = Copy("testprocs.so", macros.Path() / "testprocs.so");
  MacroRunning = true;
  // The macro names its libraries without a folder, so they are looked for here.
  CurrentFolder = macros.Text();
  const test::MacroRun run =
      test::RunMacroText(macros, "LOADLIB m.lib\nLOADLIB testprocs.so\nA = 1\n");
  EXPECT_EQ(ErrorState, 0) << ErrorMessageText;
  const std::vector<std::string> body = run.Body();
  // Stops the test before the lines are indexed if the macro ended early.
  ASSERT_GE(body.size(), 4u);
  EXPECT_EQ(body[0], "Loading library file m.lib");
  EXPECT_EQ(body[1], "Loading library file testprocs.so");
  EXPECT_EQ(body[2].rfind("Error: " + stranger + " is not in a user library folder", 0), 0u);
  EXPECT_EQ(body[3], "A = 1");
  EXPECT_EQ(Procedure("RECT2POLAR"), nullptr);
  // The refused library must not remain open, nor may its procedures be registered.
  EXPECT_FALSE(StillOpen(stranger));
  const UserFunctionRec* f = Function("F");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->LibraryFile, (macros.Path() / "m.lib").string());
  test::SolveText("y = f(3)");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(test::MainValue("y"), 6);
}

TEST(UserLibraries, IncludedLibraryFilesJoinTheModelWhereTheyAreNamed) {
  const std::string m = LibraryBytes(MLines);
  LibraryTree tree;
  test::TempFolder models;
  const std::string path = (models.Path() / "m.lib").string();
  Write(path, m);
  InstallLibraryIncludeHook();
  test::SolveText("$INCLUDE " + path + "\r\ny = f(3)\r\nz = y + 1");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(test::MainValue("y"), 6);
  EXPECT_EQ(test::MainValue("z"), 7);
  // The library's routines join the model without their text being put into the equations the user
  // sees.
  EXPECT_EQ(EquationsText, "$INCLUDE " + path + "\r\ny = f(3)\r\nz = y + 1");
  // Clears what the first model reported, so that the last check sees the alerts of the faulty
  // model only.
  AlertTexts();
  // A fault two lines below the include is on that line of the model.
  test::SolveText("$INCLUDE " + path + "\r\ny = f(3)\r\nz = y +* 1");
  EXPECT_NE(ErrorState, 0);
  EXPECT_EQ(SetUpLineNo, 3);
  EXPECT_EQ(AlertTexts(), std::vector<std::string>{"There is a syntax error in this equation."});
}

}  // namespace
}  // namespace zol
