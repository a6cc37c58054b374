// "$INCLUDE" lines of the set-up pass: a text file is read into the pass
// line by line; a library, variable-information, preferences, macro or units
// file goes to the later parts; a missing file may be browsed for.
#include <algorithm>
#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "compiler/setup_pass.h"
#include "compiler/setup_pass_state.h"
#include "compiler/solve_model.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_file_reading.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/user_interrupt.h"
#include "core/windows/equations_window.h"

namespace zol::setup_pass {

namespace {

constexpr size_t IncludeNameStart = 9;  // after "$INCLUDE "

// located: the name that reaches the file from the current folder.
void ReadIncludedTextFile(const std::string& name, const std::string& located) {
  ++SetUpLineNo;
  std::string content;
  if (!ReadModelFileBytes(ResolveFilePath(located), name, content)) {
    ReportError(ErrorState, StatementSelBeg, StatementSelEnd, SetUpLineNo);
    StopReading();
    return;
  }
  std::vector<std::string> lines = SplitLines(content);
  const char keptSource = SourceDecimalChar;
  if (!lines.empty() && lines[0].rfind("{$DS", 0) == 0 && lines[0].size() > 4) {
    SourceDecimalChar = lines[0][4];
    lines[0] = lines[0].size() > 6 ? lines[0].substr(6) : std::string();
  }
  IncludedTextMode = true;
  const LineSource keptLineSource = Pass.source;
  for (size_t i = 0; i < lines.size() && ErrorState == 0 && !InterruptRequested; ++i) {
    std::string line = lines[i];
    // The first line too: the text starts right after the "{$DS" mark.
    ConvertSeparators(line);
    if (line.empty()) continue;
    Pass.source = LineSource::IncludedFile;
    Pass.place = LinePlacement{-1, {}};
    Pass.lineEnd = -1;
    Pass.isRest = false;
    ProcessSetUpLine(line);
    while (Pass.hasRest && ErrorState == 0 && !InterruptRequested) {
      Pass.hasRest = false;
      Pass.isRest = true;
      ProcessSetUpLine(PendingRest());
    }
  }
  Pass.source = keptLineSource;
  SourceDecimalChar = keptSource;
  IncludedTextMode = false;
}

// The upper-case extension of a file name, with its dot ("" without one).
std::string ExtensionOf(const std::string& name) {
  const size_t dot = FilePart(name).rfind('.');
  return dot == std::string::npos ? "" : UpperCase(FilePart(name).substr(dot));
}

// Replaces the included file's name in the Equations text by the one the
// user browsed to.
void ReplaceIncludedName(const std::string& oldName, const std::string& newName) {
  const size_t lineStart = static_cast<size_t>(std::max(0, Pass.place.SelStart));
  const size_t at = EquationsText.find(oldName, lineStart);
  if (at == std::string::npos) return;
  EquationsText.replace(at, oldName.size(), newName);
  // The editor shows the rewritten line too.
  if (EquationsEditorLines* editor = WindowOf<EquationsWindow>().Editor()) {
    EquationsTextLines text;
    const int line = text.LineFromChar(static_cast<int>(at));
    editor->SetLine(line, text.Line(line));
  }
  Pass.text = EquationsText + '\r';
  Pass.pos += newName.size() - oldName.size();
}

}  // namespace

void IncludeDiagramFile(const std::string& line) {
  std::string name = line.size() > IncludeNameStart ? line.substr(IncludeNameStart) : "";
  name = LeadingBlanksRemoved(name);
  if (!LocateFile(name)) {
    SetError(ErrFileNotFound, name + MessageTableText(MsgReferencedInInclude));
  } else if (ExtensionOf(name) != ".TXT") {
    SetError(ErrDiagramIncludeNotText, line);
  } else {
    ReadIncludedTextFile(name, LocatedFileName(name));
    return;
  }
  HandleSetUpError();
  StopReading();
}

void IncludeFile(const std::string& line) {
  std::string name = line.size() > IncludeNameStart ? line.substr(IncludeNameStart) : "";
  name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
  name = name.substr(0, name.find_first_of("{\""));
  name = TrimBlanks(name);
  // A units list only replaces the list the unit picker offers: a missing
  // one is no reason to stop, and the model is set up as without it.
  if (ExtensionOf(name) == ".UNT" && !LocateFile(name)) {
    PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
    return;
  }
  // A folder is no file to browse for: reading it says what it is.
  if (!LocateFile(name) && !FolderExistsAnyCase(name)) {
    if (!BrowseForMissingFileWanted(name)) {
      StopReading();
      return;
    }
    const std::string chosen = SetUpPassWork().BrowseForFile(name);
    if (chosen.empty()) {
      StopReading();
      return;
    }
    ReplaceIncludedName(name, chosen);
    name = chosen;
  }
  const std::string located = LocatedFileName(name);
  RememberFolder(PathText(ResolveFilePath(located).parent_path()));
  IncludedFiles.push_back({"$Include " + name, SetUpLineNo});
  const std::string extension = ExtensionOf(name);
  if (extension == ".ZOL") {
    ReportError(ErrIncludeNotTextFile, StatementSelBeg, StatementSelEnd, SetUpLineNo);
    ErrorState = ErrIncludeNotTextFile;
    StopReading();
  } else if (extension == ".VAR" || extension == ".DLF" || extension == ".DLP" ||
             extension == ".FDL" || extension == ".DLL" || extension == ".SO" ||
             extension == ".LIB" || extension == ".PRF" || extension == ".EMF" ||
             extension == ".UNT") {
    if (!SetUpPassWork().IncludeOtherFile(located, extension)) StopReading();
  } else {
    ReadIncludedTextFile(name, located);
  }
}

}  // namespace zol::setup_pass

namespace zol {

bool BrowseForMissingFileWanted(const std::string& name) {
  SetErrorArg(1, name);
  if (!SkipConfirmations)
    return ShowAlert(GetMessageText(MsgBrowseForInclude), AlertWarningYesNo, true) == mrYes;
  ShowAlert(GetMessageText(ErrFileNotFound), AlertError, true);
  return false;
}

}  // namespace zol
