/*
 * Moves one Parametric table between the open model and a file of its own. Storing asks for a name
 * and leaves the writing to the table form; retrieving loads the whole file into memory, checks
 * the header, then lets ReadTableBlock add the table. Failures travel through ErrorState, which is
 * cleared before the work starts and again once the failure has been shown. The window's place and
 * name are applied only after the block has been read, since until then there may be no Parametric
 * window.
 */
#include "app/stored_tables.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "app/calculate_commands.h"
#include "app/windows_menu.h"
#include "core/alerts.h"
#include "core/binary_io.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/io_errors.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/report_error.h"
#include "core/types.h"
#include "core/user_interface.h"
#include "tables/lookup_file_io.h"
#include "tables/table_block.h"
#include "tables/table_model_links.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// Each capacity excludes the length byte, so the two strings fill 16 and 256 bytes; with four
// 32-bit integers the header is 288 bytes.
constexpr int VersionCapacity = 15;
constexpr int DocumentNameCapacity = 255;
// The version, the model's name and the window's place and size.
constexpr std::size_t HeaderBytes = 16 + 256 + 4 * 4;
// An I/O error number for a file too short for its header (read past the end).
constexpr int ReadPastEndError = 100;
constexpr int FileNotFoundError = 2;

// Null while no Parametric window exists, so callers test it or first make sure that a table was
// added.
TableForm* ParametricTable() { return TableWindows[ParametricKind]; }

// The table's name: the file's name without folder, cut before ".PAR".
std::string ParametricTableNameOfFile(const std::string& fileName) {
  // The search runs on an upper-cased copy, so "Run1.Par" gives "Run1"; a name without the
  // extension is kept whole.
  std::string name = FilePart(fileName);
  const std::size_t extension = UpperCase(name).find(".PAR");
  if (extension != std::string::npos) name.erase(extension);
  return name;
}

FileDialogRequest TableFileRequest(const std::string& title) {
  FileDialogRequest request;
  request.title = title;
  request.filter = "Parametric table files (*.par)|*.par";
  request.defaultExtension = "PAR";
  return request;
}

// An empty file still counts as read and is turned away later by the header's length check.
bool ReadWholeFile(const std::string& fileName, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(ExactFilePath(fileName), std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

std::string ProposedStoredTableName(const std::string& tabCaption) {
  std::string name = tabCaption + ".par";
  // A colon cannot stand in a Windows file name: "Table 1:2" is proposed as "Table 1 2.par".
  for (char& c : name)
    if (c == ':') c = ' ';
  return name;
}

void StoreParametricTable1Click() {
  if (CalculateStopRequested()) return;
  TableForm* table = ParametricTable();
  if (table == nullptr || table->TabIndex < 0) return;
  const std::string caption = table->TabIndex < static_cast<std::int32_t>(table->Tabs.size())
                                  ? table->Tabs[table->TabIndex]
                                  : table->TableName;
  FileDialogRequest request = TableFileRequest("Store Parametric Table in File");
  request.initialName = ProposedStoredTableName(caption);
  const std::optional<FileDialogAnswer> chosen = UI().SaveFileDialog(request);
  if (!chosen || chosen->files.empty()) return;
  const std::string fileName = chosen->files.front().substr(0, 255);
  // StoreTable tells of failure only through ErrorState, so an older error left there would pass
  // for a failed write.
  ErrorState = 0;
  table->StoreTable(fileName);
  if (ErrorState != 0) {
    // The writer has already shown why the file was not written.
    ErrorState = 0;
    return;
  }
  RememberFolder(FolderPart(fileName));
}

void RetrieveParametricTable1Click() {
  if (CalculateStopRequested()) return;
  const std::optional<FileDialogAnswer> chosen =
      UI().OpenFileDialog(TableFileRequest("Retrieve Parametric Table from File"));
  if (!chosen || chosen->files.empty()) return;
  const std::string& fileName = chosen->files.front();
  // The folder is remembered even if the read then fails, whereas storing remembers it only after
  // success.
  RememberFolder(FolderPart(fileName));
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(fileName, bytes)) return ReportIOError(FileNotFoundError);
  RetrieveStoredTable(bytes, fileName);
}

StoredTableRead RetrieveStoredTable(const std::vector<std::uint8_t>& bytes,
                                    const std::string& fileName) {
  ErrorState = 0;
  // Checked before the first read, so the fixed header fields below cannot run past the end.
  if (bytes.size() < HeaderBytes) {
    ReportIOError(ReadPastEndError);
    return StoredTableRead::Refused;
  }
  ByteReader in(bytes);
  const std::string versionText = in.GetShortString(VersionCapacity);
  Extended version = 0;
  std::size_t badPosition = 0;
  // A text that is no number ends the command before the document is marked changed.
  if (!PlainNumber(versionText, version, badPosition)) {
    SetError(ErrIllegalCharacterReading, std::to_string(badPosition), versionText, fileName);
    ShowAlert(GetMessageText(ErrIllegalCharacterReading), AlertError, true);
    ErrorState = 0;
    return StoredTableRead::Refused;
  }
  DocumentSaved = false;
  const std::string modelName = in.GetShortString(DocumentNameCapacity);
  // Names are compared without regard to case, and the user is asked only when they differ.
  if (UpperCase(modelName) != UpperCase(FilePart(DocumentFileName)) &&
      ShowAlert(GetMessageText(MsgTableFromOtherFile), AlertWarningYesNo, true) != mrYes)
    return StoredTableRead::Declined;
  // The reader moves forward through the file, so these four must be read in the stored order, top
  // before left, and before the block.
  const std::int32_t top = in.GetInt32();
  const std::int32_t left = in.GetInt32();
  const std::int32_t width = in.GetInt32();
  const std::int32_t height = in.GetInt32();
  const std::size_t tablesBefore = TableLists[ParametricKind].size();
  // The mark and the table count must be taken before the block is read: one allows the undoing,
  // the other shows whether a table was added.
  const MainVariablesMark variables = TableLinks().MarkMainVariables();
  ReadTableBlock(in, StoredParametricTarget, nullptr, static_cast<double>(version));
  // Success needs both no error and a longer list; a block that adds nothing without an error gets
  // ErrOpenFileUnexpected below.
  if (ErrorState != 0 || TableLists[ParametricKind].size() == tablesBefore) {
    // The columns may have named variables before the block failed.
    TableLinks().RestoreMainVariables(variables);
    if (ErrorState == 0) SetError(ErrOpenFileUnexpected);
    ReportError(ErrorState, 0, 0, 0);
    ErrorState = 0;
    return StoredTableRead::Refused;
  }
  TableForm& table = *ParametricTable();
  table.WindowLeft = left;
  table.WindowTop = top;
  table.WindowWidth = width;
  table.WindowHeight = height;
  // The place is copied to the screen only after all four fields are set; Screen may be null.
  if (table.Screen) table.Screen->TakeWindowPlace();
  ShowWindowItem(WindowItem::Parametric);
  table.TableName = ParametricTableNameOfFile(fileName);
  table.MultipleTableRefresh();
  if (table.Screen) table.Screen->ShowFocus();
  return StoredTableRead::Retrieved;
}

}  // namespace zol
