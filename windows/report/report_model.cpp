/*
 * Keeps the report's document in step with the bytes held in KeptDiagramRecords. Most methods call
 * TakeDocumentReport first, which either takes in pending editor changes or reloads after another
 * document was read; those that change the text then call Store. Skipping the first step could
 * overwrite a newly read report with the old one.
 */
#include "windows/report/report_model.h"

#include <utility>

#include "core/program_flags.h"
#include "files/kept_diagram_records.h"
#include "windows/report/headless_report.h"
#include "windows/report/report_print.h"

namespace zol {

// Answers true only when the kept bytes differ from those last seen or nothing was loaded yet, so
// that the text and its entries were read anew.
bool ReportModel::TakeDocumentReport() {
  if (loaded_ && entry_ == KeptDiagramRecords.ReportText) {
    if (editorChanged_) {
      editorChanged_ = false;
      document_ = EditorDocument();
      Store();
    }
    return false;
  }
  // Another document was read: its report replaces what the editor held.
  editorChanged_ = false;
  loaded_ = true;
  entry_ = KeptDiagramRecords.ReportText;
  const std::vector<std::uint8_t> bytes = entry_.value_or(std::vector<std::uint8_t>{});
  document_ = ReadRichDocument(std::string(bytes.begin(), bytes.end()));
  varInfoList_ = CreateVarInfoList(document_);
  return true;
}

void ReportModel::Store() {
  const std::string text = WriteRichDocument(document_);
  KeptDiagramRecords.ReportText = std::vector<std::uint8_t>(text.begin(), text.end());
  // entry_ must match what was just stored, or the next TakeDocumentReport would take our own text
  // for another document and reload it.
  entry_ = KeptDiagramRecords.ReportText;
  loaded_ = true;
}

void ReportModel::Edited(RichDocument document) {
  TakeDocumentReport();
  document_ = std::move(document);
  Store();
  DocumentSaved = false;
}

// Just notes the change; the editor's text is fetched at the next TakeDocumentReport.
void ReportModel::EditorChanged() {
  editorChanged_ = true;
  DocumentSaved = false;
}

void ReportModel::StoreReport() {
  if (editorChanged_) TakeDocumentReport();
}

void ReportModel::AddFieldEntries(const RichDocument& piece) {
  TakeDocumentReport();
  for (VarInfo& entry : CreateVarInfoList(piece)) {
    bool known = false;
    for (const VarInfo& old : varInfoList_) known = known || old.VarNo == entry.VarNo;
    if (!known) varInfoList_.push_back(std::move(entry));
  }
}

std::vector<RichRun> ReportModel::NewField(FieldKind kind, std::int32_t varNo,
                                           const CharacterFormat& format) {
  TakeDocumentReport();
  // The qualifier is needed because the member of the same name hides the free function.
  return zol::NewField(kind, varNo, format, true, varInfoList_);
}

TextPlace ReportModel::InsertVariable(TextPlace place, FieldKind kind, std::int32_t varNo) {
  TakeDocumentReport();
  const TextPlace after = InsertField(document_, place, kind, varNo, true, varInfoList_);
  Store();
  DocumentSaved = false;
  return after;
}

std::string ReportModel::Text() {
  TakeDocumentReport();
  return PlainText(document_);
}

std::int32_t ReportModel::TextLength() { return static_cast<std::int32_t>(Text().size()); }

void ReportModel::RefreshLiveFields() {
  TakeDocumentReport();
  lastRefresh_ = UpdateFields(document_, varInfoList_);
  // New values are stored, but the document is not changed by them.
  if (lastRefresh_.TextChanged) Store();
}

void ReportModel::Print() { PrintReportInJob(WithoutFieldMarks(Document())); }

void ReportModel::ClearForNewModel() {
  document_ = {};
  varInfoList_.clear();
  entry_.reset();
  // Forces a fresh read next time, even if the new model has no report and both entries are empty.
  loaded_ = false;
  editorChanged_ = false;
}

ReportWindow& HeadlessReport() {
  static ReportModel report;
  return report;
}

}  // namespace zol
