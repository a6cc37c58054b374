// The library manager's choices applied at once: ".lib" files unloaded and
// loaded, the routines of a dynamic library released one by one, the
// textbook menu, and lines that choose nothing.
#include "app/library_choices.h"

#include <gtest/gtest.h>
#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/user_libraries.h"
#include "core/folders.h"
#include "core/model.h"
#include "solver/external_routines.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// Stands in for the program's library actions while it lives and notes the requests. The menu
// notes carry TextBookFileName as it is at the call: "add /LIB/OTHER.TXB" shows that the name is
// set before the menu is added, and "remove /lib/book.txb" that it is cleared only afterwards.
class RecordingActions : public LibraryChoiceActions {
 public:
  RecordingActions() { LibraryChoiceActionsSlot().Set(this); }
  ~RecordingActions() override { LibraryChoiceActionsSlot().Set(nullptr); }
  void LoadLibrary(const std::string& fileName) override { loaded.push_back(fileName); }
  void AddTextBookMenu() override { menus.push_back("add " + TextBookFileName); }
  void RemoveTextBookMenu() override { menus.push_back("remove " + TextBookFileName); }
  std::vector<std::string> loaded;
  std::vector<std::string> menus;
};

// m.lib loaded: a Function and a Module of it.
class LibraryChoices : public ::testing::Test {
 protected:
  void SetUp() override {
    auto routine = std::make_unique<UserFunctionRec>();
    routine->Name = "f";
    routine->FromLibrary = true;
    routine->LibraryFile = "/lib/m.lib";
    UserFunctions.Replace(1, std::move(routine));
    NUserFunctions = 1;
    auto module = std::make_unique<BlockRec>();
    module->Name = "M";
    module->isExternal = true;
    module->inFileName = "/lib/m.lib";
    BlockList.push_back(std::move(module));
    // The \x01 byte parts a library's path from that of its help file; the escape ends at the
    // slash, which is no hex digit. The second library has no help file.
    LoadedLibraryFiles = {"/lib/m.lib\x01/lib/m.chm", "/lib/g.lib"};
    TextBookFileName = "/lib/book.txb";
  }
  RecordingActions actions;
};

TEST_F(LibraryChoices, EachLineChangesWhatItChooses) {
  struct Case {
    const char* what;
    std::string line;
    bool routineKept, moduleExternal;
    std::vector<std::string> loaded;
    std::vector<std::string> libraryFiles;
    std::vector<std::string> menus;
    std::string book;
  };
  const std::vector<std::string> unchanged = {"/lib/m.lib\x01/lib/m.chm", "/lib/g.lib"};
  // A lower-case n chooses nothing. Unloading m.lib empties its function's slot, makes its module
  // no longer external and puts "~" after its entry, which stays in the list. Names passed on to
  // be loaded or shown are in capitals, as /LIB/NEW.LIB is for /lib/new.LIB.
  const Case cases[] = {
      {"unloaded",
       "/lib/m.lib N",
       false,
       false,
       {},
       {"/lib/m.lib\x01/lib/m.chm~", "/lib/g.lib"},
       {},
       "/lib/book.txb"},
      {"loaded already", "  /lib/m.lib Y", true, true, {}, unchanged, {}, "/lib/book.txb"},
      {"loaded now",
       "/lib/new.LIB Y",
       true,
       true,
       {"/LIB/NEW.LIB"},
       unchanged,
       {},
       "/lib/book.txb"},
      {"lower case", "/lib/m.lib n", true, true, {}, unchanged, {}, "/lib/book.txb"},
      {"another kind", "/lib/m.txt N", true, true, {}, unchanged, {}, "/lib/book.txb"},
      {"too short", "Y", true, true, {}, unchanged, {}, "/lib/book.txb"},
      {"a library not loaded", "/lib/none.lib N", true, true, {}, unchanged, {}, "/lib/book.txb"},
      {"the book's menu removed",
       "/lib/book.txb N",
       true,
       true,
       {},
       unchanged,
       {"remove /lib/book.txb"},
       ""},
      {"another book",
       "/lib/other.txb Y",
       true,
       true,
       {},
       unchanged,
       {"add /LIB/OTHER.TXB"},
       "/LIB/OTHER.TXB"},
      {"a dynamic library not loaded",
       "/lib/x.dlf Y",
       true,
       true,
       {"/LIB/X.DLF"},
       unchanged,
       {},
       "/lib/book.txb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from m.lib loaded, whatever the last one changed. This adds another block
    // M, so the module to check is the last in BlockList, and it is dropped again at the end of
    // the case.
    SetUp();
    actions.loaded.clear();
    actions.menus.clear();
    ApplyLibraryChoices({c.line});
    EXPECT_EQ(UserFunctions[1] != nullptr, c.routineKept);
    EXPECT_EQ(BlockList.back()->isExternal, c.moduleExternal);
    EXPECT_EQ(actions.loaded, c.loaded);
    EXPECT_EQ(LoadedLibraryFiles, c.libraryFiles);
    EXPECT_EQ(actions.menus, c.menus);
    EXPECT_EQ(TextBookFileName, c.book);
    BlockList.resize(BlockList.size() - 1);
  }
}

bool StillOpen(const std::string& path) {
  // RTLD_NOLOAD gives a handle only if the library is in memory already, so asking never loads it.
  // A handle found this way counts as one more reference and must be given back, or the library
  // could not close later.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

TEST(LibraryChoicesOfRoutines, ADynamicLibraryClosesWithItsLastRoutine) {
  test::TempFolder root;
  SetProgramFolders((root.Path() / "prog/zol").string());
  const fs::path lib = root.Path() / "prog/USERLIB/testprocs.so";
  fs::create_directories(lib.parent_path());
  fs::copy_file(std::string(ZOL_BINARY_DIR) + "/tests/userlib/testprocs.so", lib);
  ASSERT_TRUE(LoadLibraryFile(lib.string(), false));
  ASSERT_EQ(ExternalProcedures.front().Name, "RECT2POLAR");
  const std::size_t count = ExternalProcedures.size();
  const std::string line = lib.string() + " N";
  // One application releases one routine, though the line names the whole library, so the file
  // must stay open for the routines left.
  ApplyLibraryChoices({line});
  ASSERT_EQ(ExternalProcedures.size(), count - 1);
  EXPECT_TRUE(StillOpen(lib.string()));
  const auto stats = std::find_if(ExternalProcedures.begin(), ExternalProcedures.end(),
                                  [](const ExternalProcedureRec& p) { return p.Name == "STATS"; });
  ASSERT_NE(stats, ExternalProcedures.end());
  char text[ExternalTextBuffer] = "";
  std::int32_t status = 0, nIn = 3, nOut = 3;
  double inputs[ZOL_MIN_ARRAY_LENGTH] = {1, 2, 3}, outputs[ZOL_MIN_ARRAY_LENGTH] = {};
  // A call into the library proves that the code of a remaining routine is still there: the inputs
  // 1, 2 and 3 must give 2 as the first output.
  stats->ArrayEntry(text, 0, &status, &nIn, inputs, &nOut, outputs);
  EXPECT_EQ(outputs[0], 2);
  // There are count - 1 routines left and each pass takes one, so a library of three would need
  // two more passes; the last must close it.
  for (std::size_t left = count - 1; left > 0; --left) ApplyLibraryChoices({line});
  EXPECT_TRUE(ExternalProcedures.empty());
  EXPECT_FALSE(StillOpen(lib.string()));
}

}  // namespace
}  // namespace zol
