/*
 * Runs the open dialog for lookup tables and reads the chosen files in order. Each file goes
 * through ReadLookupFile, which asks for a format file where needed, reports a failure once and
 * records a macro line on success. ErrorState carries errors between the reader and this code, so
 * it is cleared before the first read and after a failure.
 */
#include "app/lookup_open.h"

#include <optional>
#include <string>
#include <vector>

#include "app/calculate_commands.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/io_errors.h"
#include "core/macro_recording.h"
#include "core/messages.h"
#include "core/model_disposal.h"
#include "core/program_flags.h"
#include "core/windows/lookup_table_window.h"
#include "tables/lookup_file_io.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

int LookupOpenFilterIndex = 1;

namespace {

// A format file for a text file; empty when the user cancels.
std::string AskFormatFile() {
  FileDialogRequest request;
  request.title = "Select Format File";
  request.filter = "Format File (*.fmt)|*.fmt";
  request.startFolder = PreferenceFolders.empty() ? std::string() : PreferenceFolders[0];
  const std::optional<FileDialogAnswer> chosen = UI().OpenFileDialog(request);
  return chosen && !chosen->files.empty() ? chosen->files.front() : std::string();
}

// The reader reports most of its failures itself; one it left unshown is
// shown here: the message of ErrorState, else the input/output error.
void ReportLookupFailure(std::int32_t code) {
  if (ErrorState > 0)
    ShowAlert(GetMessageText(ErrorState), AlertError, true);
  else
    ReportIOError(code);
}

// Reads one file; false when it failed (reported).
bool ReadLookupFile(const std::string& fileName, bool useFormat) {
  std::string formatFile;
  // The question comes once for each file that is not ".LKT"; a cancelled dialog leaves the name
  // empty, and the file is still read.
  if (useFormat && FileExtension4(fileName) != ".LKT") formatFile = AskFormatFile();
  const std::uint64_t alertsBefore = AlertsShown;
  const std::int32_t code = OpenLookupFile(fileName, formatFile, false);
  if (code != 0 || ErrorState > 0) {
    // An unchanged alert count means the reader showed nothing, so the failure is reported here;
    // otherwise the user would see it twice.
    if (AlertsShown == alertsBefore) ReportLookupFailure(code);
    return false;
  }
  MacroMemoAdd("OpenLookup " + fileName);
  return true;
}

}  // namespace

FileDialogRequest LookupOpenRequest() {
  FileDialogRequest request;
  request.title = "Open Lookup Table";
  request.filter =
      "ZOL Lookup files (*.LKT)|*.LKT|Text Lookup files (*.TXT)|*.TXT|CSV data files "
      "(*.CSV)|*.CSV|Data files (*.DAT)|*.DAT|All types (*.*)|*.*";
  request.filterIndex = LookupOpenFilterIndex;
  request.startFolder = PreferenceFolders.empty() ? std::string() : PreferenceFolders[0];
  request.several = true;
  request.checkBoxes = {{ReadWithFormatText, false}};
  // The filter entry is kept whether the dialog ends with OK or Cancel.
  request.onClose = [](int filterIndex, const std::vector<int>& /*chosen*/) {
    LookupOpenFilterIndex = filterIndex;
  };
  return request;
}

void OpenLookupTable1Click() {
  if (CalculateStopRequested()) return;
  if (TableForm* lookup = TableWindows[LookupKind]) lookup->MultipleTableRefresh();
  const std::optional<FileDialogAnswer> chosen = UI().OpenFileDialog(LookupOpenRequest());
  if (!chosen || chosen->files.empty()) return;
  // The request has a single box, so the first entry is its state; an empty answer counts as not
  // ticked.
  const bool useFormat = !chosen->checked.empty() && chosen->checked.front();
  RememberFolder(FolderPart(chosen->files.front()));
  DocumentSaved = false;
  if (TableForm* lookup = TableWindows[LookupKind]) lookup->DisposeUndo();
  // ReadLookupFile takes a positive ErrorState as failure, so one left from earlier work would
  // make a good file fail.
  ErrorState = 0;
  for (const std::string& fileName : chosen->files) {
    if (!ReadLookupFile(fileName, useFormat)) {
      // The error has been shown by now, so it must not linger for later commands.
      ErrorState = 0;
      return;
    }
  }
  // Fetched again, because the window may have been missing before the files were read.
  TableForm* lookup = TableWindows[LookupKind];
  if (lookup == nullptr) return;
  lookup->TabControl1Change();
  if (lookup->Screen) lookup->Screen->Repaint();
  WindowOf<LookupTableWindow>().ShowFocus();
  DocumentSaved = false;
  // Equations compiled before the new tables were read are discarded.
  ClearCompiledModel(0);
}

}  // namespace zol
