/*
 * Opens, clears and saves the current document, choosing the reader or writer by the file name's
 * extension. Opening an export file gives up the old auto-save copy before reading, while other
 * files do so only once OpenModelFile has succeeded. Besides the returned bool, the outcome
 * reaches callers through DocumentFileName, DocumentSaved and ErrorState.
 */
#include "files/model_document.h"

#include <filesystem>
#include <vector>

#include "compiler/model_reset.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/macro_recording.h"
#include "core/main_window_shell.h"
#include "core/message_ids.h"
#include "core/model_file_reading.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "files/export_file.h"
#include "files/kept_directives.h"
#include "files/model_text.h"
#include "platform/codepage.h"

namespace zol {

std::string AutoSaveFileName;

namespace {

// Only forgets the name; the file itself is not deleted here.
void ResetDocumentState() { AutoSaveFileName.clear(); }
ZOL_RESET_HOOK(ResetDocumentState)

std::string DocumentExtension(const std::string& fileName) {
  return UpperCase(std::filesystem::path(FilePart(fileName)).extension().string());
}

// The Equations text as plain text reads it back: UTF-8 on disk.
bool WriteEquationsText(const std::filesystem::path& path) {
  const std::string text = Cp1252ToUtf8(EquationsText);
  return ReplaceFile(path, text);
}

}  // namespace

void DropAutoSaveFile() {
  std::error_code ec;
  // With ec, a file that is already gone or cannot be deleted raises no exception; the name is
  // forgotten either way.
  if (!AutoSaveFileName.empty()) std::filesystem::remove(AutoSaveFileName, ec);
  AutoSaveFileName.clear();
}

bool OpenModelDocument(const std::string& fileName) {
  if (DocumentExtension(fileName) == ".XPT") {
    DropAutoSaveFile();
    DocumentFileName = PathText(ResolveFilePath(fileName).lexically_normal());
    MacroMemoAdd(GetMessageText(MsgOpen) + fileName);
    const bool read = ReadExportFile(fileName);
    DocumentSaved = true;
    if (read) MainShell().DocumentOpened(DocumentFileName);
    return read;
  }
  // Every other file, documents and texts alike, opens through the reader,
  // which shows what went wrong.
  const bool read = OpenModelFile(false, fileName);
  if (!read) return false;
  DropAutoSaveFile();
  MacroMemoAdd(GetMessageText(MsgOpen) + fileName);
  // An orderly stop keeps what was read, but the caller learns of it.
  if (!DocumentSaved && ErrorState == 0) ErrorState = ErrDocumentDamaged;
  MainShell().DocumentOpened(DocumentFileName);
  // False here can still mean an open document: after a stopped read DocumentSaved is false,
  // though DocumentOpened has been told.
  return DocumentSaved;
}

void NewModelDocument() {
  ResetModel();
  DropAutoSaveFile();
  DocumentFileName.clear();
  EquationsText.clear();
  DocumentSaved = true;
  MacroMemoAdd("NEW");
}

bool SaveModelDocument(const std::string& fileName) {
  const std::string extension = DocumentExtension(fileName);
  if (extension == ".XPT") {
    if (!WriteExportFile(fileName)) {
      // Gives the caller an error number when the writer left none.
      if (ErrorState <= 0) ErrorState = ErrFileNotFound;
      return false;
    }
  } else if (IsBinaryModelFile(fileName)) {
    // Returns directly, so the DocumentSaved below is set for ".XPT" and ".TXT" alone.
    return SaveDocument(fileName);
  } else if (extension == ".TXT") {
    // The failed write has shown its error.
    if (!WriteEquationsText(ExactFilePath(fileName))) return false;
  } else {
    // For "plan.DOC" the message gets "DOC". An empty extension is passed as it is, since
    // substr(1) of it would throw.
    SetErrorArg(1, extension.empty() ? extension : extension.substr(1));
    SetPreparedError(GetMessageText(ErrSaveFormatUnavailable));
    return false;
  }
  DocumentSaved = true;
  return true;
}

}  // namespace zol
