// The one rich-text control of the program: formatted text with embedded
// pictures, shared by the Diagram's rich-text items, the Report and the
// Formatted Equations window.  It holds the formatted-text model through a
// QTextDocument, reads and writes its rich text, pastes pictures, rich text
// and plain text, and shows no context menu of its own: a right click asks
// its window for the window's menu.
#pragma once

#include <QTextEdit>
#include <string>
#include <string_view>

#include "core/rich_text.h"

namespace zol {

class RichTextEdit : public QTextEdit {
  Q_OBJECT

 public:
  explicit RichTextEdit(QWidget* parent = nullptr);

  // The content as the model, and as rich text.
  void SetRichDocument(const RichDocument& model);
  RichDocument GetRichDocument() const;
  void LoadRichText(std::string_view stream);
  std::string RichTextStream() const;

  // The selection is exactly one embedded picture or object.
  bool Objectselected() const;
  // Empties the text and drops its pictures.
  void Clear();
  // What a copy or a drag of the selection carries.
  QMimeData* SelectionMimeData() const { return createMimeDataFromSelection(); }
  // Puts the data in at the caret as a paste does.
  void InsertMimeData(const QMimeData* source) { insertFromMimeData(source); }

 signals:
  // A right click at a global position: the window pops up its menu.
  void ContextMenuRequested(const QPoint& globalPos);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

// The MIME type of rich text on the clipboard.
inline constexpr const char* RichTextMimeType = "text/rtf";

}  // namespace zol
