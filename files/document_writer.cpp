#include "files/document_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "core/alerts.h"
#include "core/binary_io.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/io_errors.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/program_version.h"
#include "core/report_error.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/windows/equations_window.h"
#include "files/carried_sections.h"
#include "files/compressed_document.h"
#include "files/document_blocks.h"
#include "files/document_header.h"
#include "files/document_settings.h"
#include "files/document_tables.h"
#include "files/document_uncertainty.h"
#include "files/document_variables.h"
#include "files/document_window_positions.h"
#include "files/export_file.h"
#include "files/kept_directives.h"
#include "files/library_file.h"
#include "files/older_layout_sections.h"
#include "files/rich_text.h"

namespace zol {

FileWriteFunction DocumentWriteCall = ::write;

namespace {

constexpr int AccessDeniedIOError = 5;
constexpr int SharingIOError = 32;
constexpr int DiskFullIOError = 101;

void PutBytes(ByteWriter& out, const std::string& bytes) {
  for (char c : bytes) out.PutByte(static_cast<std::uint8_t>(c));
}

// The design's I/O number of a system error.
int IOErrorNumber(int systemError) {
  switch (systemError) {
    case ENOSPC: return DiskFullIOError;
    case EACCES:
    case EPERM:
    case EROFS: return AccessDeniedIOError;
    case EBUSY:
    case ETXTBSY: return SharingIOError;
    default: return ErrUnexpectedIO;
  }
}

// Shows the error of a failed write; ErrorState takes its message.
void ShowIOError(int systemError) {
  const int number = IOErrorNumber(systemError);
  SetErrorIfNone(number == AccessDeniedIOError ? ErrFileAccessDenied
                 : number == SharingIOError    ? ErrSharingViolation
                                               : ErrUnexpectedIO);
  if (number != ErrUnexpectedIO) {
    ReportIOError(number);
    return;
  }
  // Any other system error: 389 with its own number, shown directly since
  // that number may coincide with one of the design's (EIO is 5).
  SetErrorArg(1, std::to_string(systemError != 0 ? systemError : ErrUnexpectedIO));
  ShowAlert(GetMessageText(ErrUnexpectedIO), AlertError, true);
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

std::string UpperExtension(const std::string& fileName) {
  return UpperCase(std::filesystem::path(fileName).extension().string());
}

// The file that a save replaces: the end of a chain of symbolic links, so
// the links stay.
std::filesystem::path SaveTarget(std::filesystem::path path) {
  constexpr int MaxLinks = 40;  // a loop of links ends here
  std::error_code ec;
  for (int link = 0; link < MaxLinks && std::filesystem::is_symlink(path, ec); ++link) {
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

// A file with no write permission bit for anyone is marked read-only.  The
// bits decide rather than access(), which lets root write anything.
bool MarkedReadOnly(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& requested, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path target = SaveTarget(requested);
  // A rename needs only a writable folder; the file's own mark must hold too.
  if (MarkedReadOnly(target)) {
    ShowIOError(EACCES);
    return false;
  }
  const std::filesystem::path folder =
      target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    ShowIOError(errno);
    return false;
  }
  struct stat old {};
  const mode_t mode =
      ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0666 & ~CurrentUmask();
  std::size_t written = 0;
  int error = 0;
  while (written < bytes.size()) {
    const ssize_t n = DocumentWriteCall(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : 0;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  if (written == bytes.size() && ::fchmod(fd, mode) != 0) error = errno;
  if (written == bytes.size() && error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  bool ok = CheckBlockWrite(bytes.size(), written, error);
  if (ok && ::rename(pattern.c_str(), target.c_str()) != 0) {
    SetPreparedError("Unable to create backup file " +
                     PathText(target.parent_path() / ("~" + target.filename().string())) + ".  " +
                     PathText(requested) + " was not saved.");
    ReportError(ErrPreparedText, 0, 0, 0);
    ok = false;
  }
  if (!ok) ::unlink(pattern.c_str());
  return ok;
}

namespace {

// The bytes of the form the extension chooses.
std::vector<std::uint8_t> SavedFileBytes(const std::string& extension, const std::string& fileName,
                                         bool purge) {
  if (extension == ".ZOL") return WriteDocument(purge);
  if (extension == ".LIB") return WriteLibraryFile();
  if (extension == ".ZOZ") return CompressDocument(fileName, WriteDocument(purge));
  return WriteTextFile();
}

}  // namespace

bool CheckBlockWrite(std::size_t requested, std::size_t written, int systemError) {
  if (systemError == 0 && written == requested) return true;
  ShowIOError(systemError);
  return false;
}

std::vector<std::uint8_t> WriteDocument(bool purge) {
  if (!MainBlock) CreateMainBlock();
  ByteWriter out;
  WriteDocumentHeader(out, ProgramVersion);
  std::string shown;
  std::vector<HighlightRun> highlights;
  WindowOf<EquationsWindow>().GetContent(shown, highlights);
  const std::string text = WriteRichText(shown + KeptDirectives(), highlights);
  out.PutInt32(static_cast<std::int32_t>(text.size()));
  PutBytes(out, text);
  WriteUnitSystem(out);
  WriteStopCriteria(out);
  WriteDefaultVariables(out);
  const VariableRenumbering renumbering = WriteBlockVariables(
      out, *MainBlock, purge && !CarriedSectionsHoldVariableNumbers(), ParametricTableVariables());
  WriteTableWindowsSection(out, renumbering);
  out.PutInt32(0);  // separator
  WriteCarriedSection(out, CarriedSection::Plots);
  for (std::uint8_t byte : WriteMinMaxBlockRenumbered(renumbering)) out.PutByte(byte);
  WriteWindowPositions(out);
  WriteCarriedSection(out, CarriedSection::DiagramWindows);
  WriteStringListSection(out);
  WriteCarriedSection(out, CarriedSection::DiagramObjects);
  WriteOtherBlocks(out);
  WriteUncertaintySection(out, renumbering);
  WriteCustomColors(out);
  WriteFunctionLocals(out);
  WriteVariableComments(out, renumbering);
  WriteVarInfoEquations(out);
  return out.Bytes();
}

std::vector<std::uint8_t> WriteTextFile() {
  ByteWriter out;
  PutBytes(out, std::string("{$DS") + DecimalChar + "}");
  std::string shown;
  std::vector<HighlightRun> highlights;
  WindowOf<EquationsWindow>().GetContent(shown, highlights);
  PutBytes(out, shown);
  PutBytes(out, std::string("\0\r\n", 3));
  return out.Bytes();
}

bool SaveDocument(const std::string& fileName, bool purge, bool autoSave) {
  UI().SetCalcCursor(CalcCursor::HourGlass);
  const std::string extension = UpperExtension(fileName);
  MacroMemoAdd("SAVE " + fileName);
  bool saved = false;
  if (extension == ".XPT") {
    saved = WriteExportFile(fileName);
  } else if (extension == ".ZOZ" && !ZipAvailable) {
    SetError(ErrZipDisabled);
    ShowAlert(GetMessageText(ErrZipDisabled), AlertWarning, true);
  } else {
    const std::filesystem::path path = ExactFilePath(fileName);
    // Documents, plain or packed, ask first when they would leave sections out.
    const bool document = extension == ".ZOL" || extension == ".ZOZ";
    if (!document || AgreeToSaveWithoutOlderSections(autoSave)) {
      // The editor stands still while a document takes its text, and
      // afterwards shows the same lines again with the caret at the start.
      EquationsWindow& window = WindowOf<EquationsWindow>();
      const std::int32_t firstLine = window.FirstVisibleLine();
      if (document) window.FreezeDrawing();
      const std::vector<std::uint8_t> bytes = SavedFileBytes(extension, fileName, purge);
      if (document) window.ReleaseDrawing();
      // Only packing an archive can fail here: an unexpected error, nothing written.
      saved = bytes.empty() ? CheckBlockWrite(1, 0, 0) : ReplaceFile(path, bytes);
      if (document) {
        window.SetCaret(0);
        window.SetFirstVisibleLine(firstLine);
      }
    }
    if (saved && !autoSave) {
      const std::filesystem::path target = SaveTarget(path);
      std::error_code ec;
      std::filesystem::remove(target.parent_path() / ("~" + target.filename().string()), ec);
    }
  }
  if (saved && !autoSave) DocumentSaved = true;
  UI().SetCalcCursor(CalcCursor::Arrow);
  return saved;
}

}  // namespace zol
