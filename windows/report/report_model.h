// The report: the Report window's formatted text with its live fields.  It
// exists with or without a display, so a document read without windows can
// have its fields refreshed and its text reported.  It keeps the report
// entry of the document (KeptDiagramRecords.ReportText): an entry that was
// neither edited nor refreshed into new text keeps the bytes it was read
// with, and a change stores the writer's bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rich_text.h"
#include "core/windows/report_window.h"
#include "windows/report/report_fields.h"

namespace zol {

class ReportModel : public ReportWindow {
 public:
  // Loads the document's report entry when another document was read since;
  // true when it did.
  bool TakeDocumentReport();
  const RichDocument& Document() {
    TakeDocumentReport();
    return document_;
  }
  const std::vector<VarInfo>& VarInfoList() {
    TakeDocumentReport();
    return varInfoList_;
  }

  // The user changed the text: it is stored and the document is changed.
  void Edited(RichDocument document);
  // The user changed the text in the window's editor: the document is
  // changed, and the text is taken from the editor (EditorDocument) only
  // when the report is next read or the document is written, not at every
  // keystroke.
  void EditorChanged();
  // Fields that came into the editor with a text (an import) get fresh
  // entries, so that they keep working.
  void AddFieldEntries(const RichDocument& piece);
  // A new field for the window's editor: kind for variable varNo in format
  // (the character before the caret's), two blanks after it.  Empty when
  // varNo names no variable.
  std::vector<RichRun> NewField(FieldKind kind, std::int32_t varNo, const CharacterFormat& format);
  // A field of kind for variable varNo at place with two blanks after it;
  // answers the place after them.
  TextPlace InsertVariable(TextPlace place, FieldKind kind, std::int32_t varNo);

  // The text with its marks as plain text, for the LaTeX report.
  std::string Text() override;
  std::int32_t TextLength() override;
  void RefreshLiveFields() override;
  void ClearForNewModel() override;
  // Into the open print job, from its current line.
  void Print() override;
  void StoreReport() override;
  // The last refresh: how many fields it wrote.
  std::int32_t LastRewritten() const { return lastRefresh_.Rewritten; }
  // The fields the last refresh made read differently.
  const std::vector<FieldEdit>& LastEdits() const { return lastRefresh_.Edits; }

 protected:
  // The text of the window's editor after EditorChanged.
  virtual RichDocument EditorDocument() { return document_; }

 private:
  RichDocument document_;
  std::vector<VarInfo> varInfoList_;
  // The entry as it was last loaded or stored.
  std::optional<std::vector<std::uint8_t>> entry_;
  bool loaded_ = false;
  // The editor holds edits that are not taken yet.
  bool editorChanged_ = false;
  FieldRefresh lastRefresh_;

  void Store();
};

}  // namespace zol
