// The editor of a Diagram rich-text item (TmyRichEdit) and the item's menu
// (RichEdPopup).  The editor is loaded from the item's rich-text bytes and
// stands 5 pixels inside its rectangle.  In design mode the user edits it;
// in use mode it shows the design text with live values (ProcessLines),
// rebuilt when the text or the results changed.  The design text goes back
// to the item for writing: the bytes it was read from while it is unedited,
// the writer's after an edit.
#pragma once

#include <QMenu>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/qt/rich_text_edit.h"
#include "windows/diagram/diagram_rich_text.h"
#include "windows/diagram/diagram_rich_text_menu.h"

namespace zol {

// Pixels between an item's rectangle and its editor.
inline constexpr int RichEditInset = 5;

class TmyRichEdit : public RichTextEdit {
  Q_OBJECT

 public:
  TmyRichEdit(PlotObjectRec& owner, QWidget* parent = nullptr);

  PlotObjectRec* ownerObjectPtr;
  // The design text as rich text, kept while live values are shown.
  std::string CopyLines;
  bool CopyCalcsDone = false;
  bool inConstructionMode = true;
  bool HasZOLVariable = false;

  // Loads the owner's bytes and keeps them as the design copy.
  void LoadFromOwner();
  // The editor stands inside the owner's rectangle.
  void PlaceInOwner();
  // The design text for writing the document.
  std::vector<std::uint8_t> DesignBytes() const;
  // Hands the design text back to the owner object; every edit in design
  // mode does, so that the document writer finds it there.
  void StoreInOwner();
  // The owner's bytes changed since the editor last loaded or stored them
  // (an undo, a document read).
  bool OwnerChanged() const;

  void ProcessLines();
  void CopyfromLines();
  void CopytoLines();
  bool IsAutoSize() const { return ownerObjectPtr->AutoSizeRTF; }
  void SetAutoSize(bool on);
  // The mode of the window: design mode edits, use mode shows live values.
  void SetDesignMode(bool design);

 signals:
  // The shown text was rebuilt with live values.
  void LiveValuesShown();
  // A left press in design mode on an owner that is not selected.
  void OwnerSelected(PlotObjectRec* owner);
  // An edit in design mode changed the owner's design text.
  void DesignTextEdited(PlotObjectRec* owner);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void LeftButtonDown();
  void Load(const RichDocument& model);
  // The bytes read, until the first edit in design mode.
  std::optional<std::string> readBytes_;
  // The owner's bytes as last loaded or stored.
  std::vector<std::uint8_t> ownerBytes_;
  bool loading_ = false;
};

// The editor shows a vertical scroll bar: its text does not fit.
bool EditorHasVerticalScrollBar(const TmyRichEdit& editor);
// An editor whose text fits is made lower, 25 pixels a step, until the
// text would no longer fit (at most 26 steps, none from below 50 pixels).
void FitHeightToText(TmyRichEdit& editor);

// The item menu.  Prepare sets the editor it acts on (SelectedRTF) and
// enables the items as a right click does.
class RichEdPopup : public QMenu {
  Q_OBJECT

 public:
  explicit RichEdPopup(QWidget* parent = nullptr);

  TmyRichEdit* SelectedRTF = nullptr;
  void Prepare(TmyRichEdit& editor);
  // The right click: prepared and popped up at the pointer.
  void PopupFor(TmyRichEdit& editor, const QPoint& globalPos);
  // The action of a caption path ("Size", "12"), or nullptr.
  QAction* Item(const QString& caption, const QString& subCaption = {}) const;

  // The text "#" + kind + name + " " replaces the selection (the Insert
  // Variable dialog's OK).
  void InsertVariableRTF(int kind, const std::string& name);

 signals:
  void PropertiesRequested(PlotObjectRec* owner);
  void InsertVariableRequested(TmyRichEdit* editor);
  void TabsRequested(TmyRichEdit* editor);

 private:
  void Build(QMenu& menu, const std::vector<RichMenuItem>& items);
  void Run(const RichMenuItem& item);
  void CheckFonts(QMenu& menu);
  void CheckStyles(QMenu& menu);
  void CheckSizes(QMenu& menu);
};

}  // namespace zol
