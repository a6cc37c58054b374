#include "files/document_writer.h"

#include <algorithm>
#include <filesystem>

#include "core/alerts.h"
#include "core/binary_io.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_replace.h"
#include "core/file_names.h"
#include "core/global_reset.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_file_reading.h"
#include "core/program_flags.h"
#include "core/program_version.h"
#include "core/report_error.h"
#include "core/user_interface.h"
#include "core/windows/equations_window.h"
#include "files/compressed_document.h"
#include "files/document_blocks.h"
#include "files/document_diagram_buttons.h"
#include "files/document_diagram_controls.h"
#include "files/document_diagram_objects.h"
#include "files/document_diagram_windows.h"
#include "files/document_header.h"
#include "files/document_plots.h"
#include "files/document_save_limits.h"
#include "files/document_settings.h"
#include "files/document_tables.h"
#include "files/document_uncertainty.h"
#include "files/document_variables.h"
#include "files/document_window_positions.h"
#include "files/export_file.h"
#include "files/kept_directives.h"
#include "files/library_file.h"
#include "files/older_layout_sections.h"
#include "core/rich_text.h"

namespace zol {

namespace {

void RestoreSavedDocumentLimit() { SavedDocumentLimit = MaxModelTextBytes; }
ZOL_RESET_HOOK(RestoreSavedDocumentLimit)

// The first 16-bit count of the document being written that did not fit
// ("40000 Diagram objects"); "" while every count fits.
std::string CountTooLarge;
void ClearCountTooLarge() { CountTooLarge.clear(); }
ZOL_RESET_HOOK(ClearCountTooLarge)

void PutBytes(ByteWriter& out, const std::string& bytes) {
  for (char c : bytes) out.PutByte(static_cast<std::uint8_t>(c));
}

std::string UpperExtension(const std::string& fileName) {
  return UpperCase(std::filesystem::path(fileName).extension().string());
}

// What is saved is what can be opened again: bytes that a read would refuse
// as too large are refused here, before anything is written.
bool OpensAgain(const std::vector<std::uint8_t>& bytes, const std::string& fileName) {
  if (bytes.size() <= SavedDocumentLimit) return true;
  SetError(ErrDocumentTooLargeToSave, fileName, std::to_string(bytes.size()),
           std::to_string(SavedDocumentLimit >> 20));
  return false;
}

// The bytes of the form the extension chooses; none (ErrorState set) when
// they cannot be saved.
std::vector<std::uint8_t> SavedFileBytes(const std::string& extension, const std::string& fileName,
                                         bool purge) {
  if (extension == ".LIB") return WriteLibraryFile();
  std::vector<std::uint8_t> bytes =
      extension == ".ZOL" || extension == ".ZOZ" ? WriteDocument(purge) : WriteTextFile();
  if (bytes.empty() || !OpensAgain(bytes, fileName)) return {};
  if (extension == ".ZOZ") return CompressDocument(fileName, bytes);
  return bytes;
}

}  // namespace

std::uintmax_t SavedDocumentLimit = MaxModelTextBytes;

void PutStoredCount(ByteWriter& out, std::int64_t count, const char* what) {
  constexpr std::int64_t Largest = 32767;
  if (count > Largest && CountTooLarge.empty()) CountTooLarge = std::to_string(count) + " " + what;
  out.PutInt16(static_cast<std::int16_t>(std::clamp<std::int64_t>(count, 0, Largest)));
}

std::vector<std::uint8_t> WriteDocument(bool purge) {
  if (!MainBlock) CreateMainBlock();
  CountTooLarge.clear();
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
  const bool purgeVariables =
      purge && !KeptRecordsHoldVariableNumbers() && !PlotObjectsHoldVariableNumbers();
  // What the tables, plots and the Diagram name is kept; only a purge asks.
  std::vector<int> named;
  if (purgeVariables) {
    named = ParametricTableVariables();
    for (const std::vector<int>& more :
         {PlotVariableNumbers(), DiagramItemVariableNumbers(), DiagramObjectVariableNumbers(),
          DiagramControlVariableNumbers(), DiagramButtonVariableNumbers()})
      named.insert(named.end(), more.begin(), more.end());
  }
  const VariableRenumbering renumbering =
      WriteBlockVariables(out, *MainBlock, purgeVariables, named);
  WriteTableWindowsSection(out, renumbering);
  out.PutInt32(0);  // separator
  WriteDocumentPlots(out, renumbering);
  for (std::uint8_t byte : WriteMinMaxBlockRenumbered(renumbering)) out.PutByte(byte);
  WriteWindowPositions(out);
  WriteDiagramSection(out, renumbering);
  WriteStringListSection(out);
  WriteDiagramObjectsSection(out, renumbering);
  WriteOtherBlocks(out);
  WriteUncertaintySection(out, renumbering);
  WriteCustomColors(out);
  WriteFunctionLocals(out);
  WriteVariableComments(out, renumbering);
  WriteVarInfoEquations(out);
  // A count that a document stores in 16 bits would wrap: nothing is saved.
  if (!CountTooLarge.empty()) {
    SetError(ErrDocumentCountTooLarge, CountTooLarge);
    return {};
  }
  return out.TakeBytes();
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
      ErrorState = 0;
      const std::vector<std::uint8_t> bytes = SavedFileBytes(extension, fileName, purge);
      if (document) window.ReleaseDrawing();
      // A document that could not be made or packed: nothing is written.
      if (bytes.empty()) {
        if (ErrorState == 0) SetWriteFailure(path, 0, std::filesystem::exists(SaveTarget(path)));
        ReportError(ErrorState, 0, 0, 0);
      } else {
        saved = ReplaceFile(path, bytes);
      }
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
