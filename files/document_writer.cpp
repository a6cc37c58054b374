#include "files/document_writer.h"

#include <filesystem>

#include "core/alerts.h"
#include "core/binary_io.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_replace.h"
#include "core/file_names.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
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

void PutBytes(ByteWriter& out, const std::string& bytes) {
  for (char c : bytes) out.PutByte(static_cast<std::uint8_t>(c));
}

std::string UpperExtension(const std::string& fileName) {
  return UpperCase(std::filesystem::path(fileName).extension().string());
}

// The bytes of the form the extension chooses.
std::vector<std::uint8_t> SavedFileBytes(const std::string& extension, const std::string& fileName,
                                         bool purge) {
  if (extension == ".ZOL") return WriteDocument(purge);
  if (extension == ".LIB") return WriteLibraryFile();
  if (extension == ".ZOZ") return CompressDocument(fileName, WriteDocument(purge));
  return WriteTextFile();
}

}  // namespace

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
      const std::vector<std::uint8_t> bytes = SavedFileBytes(extension, fileName, purge);
      if (document) window.ReleaseDrawing();
      // Only packing an archive can fail here: nothing is written.
      if (bytes.empty()) {
        SetWriteFailure(path, 0, std::filesystem::exists(SaveTarget(path)));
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
