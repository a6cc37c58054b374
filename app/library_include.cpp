#include "app/library_include.h"

#include <string>
#include <utility>
#include <vector>

#include "app/external_libraries.h"
#include "app/user_libraries.h"
#include "compiler/setup_pass.h"
#include "compiler/setup_pass_state.h"
#include "core/equation_fonts.h"
#include "core/equations_text.h"
#include "core/file_names.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "files/preferences_file.h"
#include "units/default_units.h"

namespace zol {

namespace {

// What a nested compile of a ".lib" file would overwrite in the pass that
// named it.
struct KeptPassState {
  setup_pass::PassState pass = setup_pass::Pass;
  std::string equations = EquationsText;
  std::int32_t passNo = SetUpPassNo;
  std::int32_t lineNo = SetUpLineNo;
  bool includedText = IncludedTextMode;
  bool secondPass = NeedSecondPass;
  bool checkOnly = CheckOnlyMode;
  bool distributable = DistributableMode;
  BlockRec* block = CurrentBlock;
  std::int32_t routine = CurrentRoutine;
  std::vector<std::pair<std::string, std::int32_t>> included = IncludedFiles;
  std::int32_t lastStatement = LastStatementStart;

  void Restore() {
    setup_pass::Pass = std::move(pass);
    EquationsText = std::move(equations);
    SetUpPassNo = passNo;
    SetUpLineNo = lineNo;
    IncludedTextMode = includedText;
    NeedSecondPass = secondPass;
    CheckOnlyMode = checkOnly;
    DistributableMode = distributable;
    CurrentBlock = block;
    CurrentRoutine = routine;
    IncludedFiles = std::move(included);
    LastStatementStart = lastStatement;
  }
};

class LibraryIncludeHandler : public SetUpPassHandler {
 public:
  bool IncludeOtherFile(const std::string& name, const std::string& extension) override {
    if (extension == ".PRF") return IncludePreferences(name);
    if (extension == ".UNT") return IncludeUnitsList(name);
    const LibraryKind kind = LibraryKindOf(name);
    if (kind == LibraryKind::NotALibrary) return true;
    KeptPassState kept;
    DistributableMode = false;
    const bool equations = kind == LibraryKind::Equations;
    if (equations) IncludedTextMode = true;
    const int keptError = std::exchange(ErrorState, 0);
    LoadLibraryFile(name, true);
    // The first pass forgives a library's error: the second reports it.
    if (equations && kept.passNo == 1 && ErrorState != 0) {
      ErrorState = 0;
      kept.secondPass = true;
    }
    if (ErrorState == 0) ErrorState = keptError;
    kept.Restore();
    if (equations) SortLibraryFunctions(1, NUserFunctions);
    ++SetUpLineNo;
    return true;
  }

 private:
  // A units list named in the equations replaces the list the unit picker
  // offers, a changed list being saved to its own file first.  A file that
  // cannot be read sounds and leaves the list; the set-up goes on.
  static bool IncludeUnitsList(const std::string& name) {
    SaveChangedUnitsList();
    std::vector<std::string> list;
    int ioError = 0;
    if (!ReadUnitsListFile(name, list, ioError)) {
      PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
      return true;
    }
    DefaultUnitsList = std::move(list);
    // The list's file by its full name: the picker shows it as caption.
    DefaultUnitsFileName = PathText(ResolveFilePath(name));
    DefaultUnitsFromFile = false;
    DefaultUnitsChanged = false;
    return true;
  }
  // A preferences file named in the equations becomes the current settings
  // and the equation fonts are made again.  A file that cannot be read has
  // shown its error and applied nothing: the set-up stops there, so that
  // the model is not solved with settings other than those asked for.
  static bool IncludePreferences(const std::string& name) {
    if (!ReadPreferencesFile(name)) return false;
    CreateEquationFonts();
    return true;
  }
};

LibraryIncludeHandler Handler;

}  // namespace

void InstallLibraryIncludeHook() { SetSetUpPassHandler(&Handler); }

}  // namespace zol
