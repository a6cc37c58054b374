#include "app/library_include.h"

#include <string>
#include <utility>
#include <vector>

#include "app/external_libraries.h"
#include "app/preferences_include.h"
#include "app/user_libraries.h"
#include "compiler/setup_pass.h"
#include "compiler/setup_pass_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "macros/macro_window_seam.h"
#include "windows/macro/macro_window_model.h"
#include "core/settings.h"
#include "info/var_info_file.h"
#include "core/sounds.h"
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
    // A file that cannot be read has shown its error and applied nothing:
    // the set-up stops there, so that the model is not solved with settings
    // other than those asked for.
    if (extension == ".PRF") return UsePreferencesFile(name);
    if (extension == ".EMF") return IncludeMacroFile(name);
    if (extension == ".UNT") return IncludeUnitsList(name);
    // The file's guesses, limits and formats apply to the variables the pass
    // has made so far, in use or not; a bad line ends the file, not the set-up.
    if (extension == ".VAR") {
      ReadVarInfoFile(name, true, false);
      return true;
    }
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
  // A macro file named in the equations opens in the Macro window; it is not
  // run (a macro that solves would include itself again).  A window that
  // exists keeps its text, and during a macro run nothing happens.
  static bool IncludeMacroFile(const std::string& name) {
    if (MacroRunning || MacroWindowRun || OpenMacroWindowModel()) return true;
    const std::string kept = MacroFileName;
    MacroFileName = PathText(ResolveFilePath(name));
    MacroWindow().Create();
    if (!OpenMacroWindowModel()) {
      MacroFileName = kept;
      return true;
    }
    MacroWindow().LoadMacroFile(MacroFileName);
    return true;
  }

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
};

LibraryIncludeHandler Handler;

}  // namespace

void InstallLibraryIncludeHook() { SetSetUpPassHandler(&Handler); }

}  // namespace zol
