/*
 * Edits an object's rich text in design mode and shows it with live values in use mode. Text is
 * loaded from the owner's bytes, and each design edit is stored back at once. CopyLines holds the
 * design text while the editor shows values; ProcessLines fills it from the last results, and
 * SetDesignMode switches between the two. The pop-up menu acts on the editor in SelectedRTF, which
 * Prepare sets, and leaves the dialogs to whoever receives its signals.
 */
#include "windows/diagram/qt/diagram_rich_edit.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>
#include <cmath>

#include "core/model_status.h"
#include "core/qt/rich_text_commands.h"
#include "platform/qt/qt_text.h"

namespace zol {

// ---------------------------------------------------------------- the editor

TmyRichEdit::TmyRichEdit(PlotObjectRec& owner, QWidget* parent)
    : RichTextEdit(parent), ownerObjectPtr(&owner) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The first edit in design mode lets the bytes read go.
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    // Text put in by Load and values shown in use mode also change the document, but they are no
    // edits and must not overwrite the owner's text.
    if (loading_ || !inConstructionMode) return;
    // Must come before StoreInOwner: DesignBytes prefers readBytes_, so the old text would be
    // stored again in place of the edit.
    readBytes_.reset();
    StoreInOwner();
    emit DesignTextEdited(ownerObjectPtr);
  });
}

void TmyRichEdit::Load(const RichDocument& model) {
  // The flag tells the contentsChanged handler in the constructor that this change is a load.
  loading_ = true;
  SetRichDocument(model);
  loading_ = false;
}

void TmyRichEdit::LoadFromOwner() {
  const std::vector<std::uint8_t> none;
  const std::vector<std::uint8_t>& bytes =
      ownerObjectPtr->RichText ? *ownerObjectPtr->RichText : none;
  // Remembered so that OwnerChanged can tell later whether someone else replaced the object's
  // text.
  ownerBytes_ = bytes;
  // The bytes are kept as read, so an unedited text goes back byte for byte and is not encoded
  // anew.
  readBytes_ = std::string(bytes.begin(), bytes.end());
  Load(ReadRichDocument(*readBytes_));
  CopyfromLines();
}

// The rectangle's corners may be stored in either order, so Left 100 and Right 20 are taken as 20
// to 100. An object smaller than its insets still gets an editor of one pixel.
void TmyRichEdit::PlaceInOwner() {
  const SmallRect& r = ownerObjectPtr->theRect;
  const int left = std::min(r.Left, r.Right), right = std::max(r.Left, r.Right);
  const int top = std::min(r.Top, r.Bottom), bottom = std::max(r.Top, r.Bottom);
  setGeometry(left + RichEditInset, top + RichEditInset,
              std::max(right - left - 2 * RichEditInset, 1),
              std::max(bottom - top - 2 * RichEditInset, 1));
}

// Judged by the scroll range, not by whether a bar is visible: a maximum above 0 means that the
// text is higher than the view.
bool EditorHasVerticalScrollBar(const TmyRichEdit& editor) {
  return editor.verticalScrollBar()->maximum() > 0;
}

// Shrinks the editor in steps of 25 until the text no longer fits, then takes the last step back.
// From 200, a text that needs 130 passes 175 and 150, fails at 125 and ends at 150. A text that
// overflows at the start is left at its height.
void FitHeightToText(TmyRichEdit& editor) {
  constexpr int Step = 25;
  constexpr int LowestStart = 50;
  constexpr int MostSteps = 26;
  editor.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  if (EditorHasVerticalScrollBar(editor)) return;
  // Qt holds back the resize events of a hidden widget, so the scroll range would not follow the
  // steps below.
  editor.show();
  for (int step = 0; step < MostSteps && editor.height() >= LowestStart; ++step) {
    const int before = editor.height();
    editor.resize(editor.width(), before - Step);
    if (EditorHasVerticalScrollBar(editor)) {
      editor.resize(editor.width(), before);
      return;
    }
  }
}

std::vector<std::uint8_t> TmyRichEdit::DesignBytes() const {
  // In use mode the document holds values in place of marks, so the design text comes from
  // CopyLines. In design mode it is the bytes read, or the document's own stream once it has been
  // edited.
  const std::string stream = !inConstructionMode ? CopyLines
                             : readBytes_        ? *readBytes_
                                                 : RichTextStream();
  return std::vector<std::uint8_t>(stream.begin(), stream.end());
}

void TmyRichEdit::StoreInOwner() {
  // ownerBytes_ follows the editor's own writes, so OwnerChanged does not report them as changes
  // from outside.
  ownerBytes_ = DesignBytes();
  ownerObjectPtr->RichText = ownerBytes_;
}

bool TmyRichEdit::OwnerChanged() const {
  const auto& bytes = ownerObjectPtr->RichText;
  // An object without text equals an empty one, so a missing RichText counts as a change only if
  // there were bytes before.
  return bytes ? *bytes != ownerBytes_ : !ownerBytes_.empty();
}

void TmyRichEdit::CopyfromLines() { CopyLines = readBytes_ ? *readBytes_ : RichTextStream(); }

void TmyRichEdit::CopytoLines() {
  Load(ReadRichDocument(CopyLines));
  if (parentWidget()) parentWidget()->update();
}

void TmyRichEdit::ProcessLines() {
  if (CopyLines.empty()) return;
  // The document's modified flag serves as a request to fill again: SetDesignMode and
  // RefreshLiveValues set it even when CalcsDone has not moved.
  if (!document()->isModified() && CopyCalcsDone == CalcsDone) return;
  // Starts from the design text each time, since the marks are no longer in the text shown.
  const LiveText live = FillLiveValues(ReadRichDocument(CopyLines));
  HasZOLVariable = live.HasZOLVariable;
  // A text without marks stays as loaded, and is not read again until it
  // or the results change.
  if (live.HasZOLVariable) {
    Load(live.Shown);
    emit LiveValuesShown();
    if (parentWidget()) parentWidget()->update();
  }
  CopyCalcsDone = CalcsDone;
  // Cleared last, after the load, so that the next call can return early.
  document()->setModified(false);
}

void TmyRichEdit::SetAutoSize(bool on) {
  ownerObjectPtr->AutoSizeRTF = on;
  if (!on) return;
  // The item grows or shrinks to its text's height.
  const int height = static_cast<int>(std::ceil(document()->size().height()));
  // The height is rounded up, so a text 36.2 high gets 37 and its last line is not cut. Switching
  // the option off leaves the rectangle as it is.
  SmallRect& r = ownerObjectPtr->theRect;
  r.Bottom = static_cast<SmallInt>(std::min(r.Top, r.Bottom) + height + 2 * RichEditInset);
  PlaceInOwner();
}

void TmyRichEdit::SetDesignMode(bool design) {
  // FollowRichText calls this on each pass; without this test a repeated call would load the text
  // again.
  if (design == inConstructionMode) return;
  if (design) {
    inConstructionMode = true;
    CopytoLines();
  } else {
    // The design text has to be saved before ProcessLines puts values in place of the marks, or
    // the marks would be lost.
    CopyfromLines();
    inConstructionMode = false;
    // Forces a fill even when no new results have come since the last one.
    document()->setModified(true);
    ProcessLines();
  }
  setReadOnly(!design);
}

void TmyRichEdit::mousePressEvent(QMouseEvent* event) {
  // The base class runs first and places the caret; selecting the object comes on top of that.
  RichTextEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) LeftButtonDown();
}

void TmyRichEdit::LeftButtonDown() {
  // Clicks in use mode, or on an object already selected, send no signal.
  if (!inConstructionMode || ownerObjectPtr->Selected) return;
  ownerObjectPtr->Selected = true;
  emit OwnerSelected(ownerObjectPtr);
  if (parentWidget()) parentWidget()->update();
}

// ---------------------------------------------------------------- the menu

namespace {

constexpr const char* ItemProperty = "zolRichMenuItem";

const RichMenuItem* ItemOf(const QAction* action) {
  return static_cast<const RichMenuItem*>(action->property(ItemProperty).value<void*>());
}

}  // namespace

RichEdPopup::RichEdPopup(QWidget* parent) : QMenu(parent) {
  Build(*this, RichEdPopupItems());
  setProperty("helpContext", RichEdPopupHelpContext);
}

// Builds the menu from the item table and calls itself for submenus. The actions keep pointers to
// the items, so the table must outlive the menu.
void RichEdPopup::Build(QMenu& menu, const std::vector<RichMenuItem>& items) {
  for (const RichMenuItem& item : items) {
    if (item.SeparatorBefore) menu.addSeparator();
    const QString caption = QString::fromStdString(item.Caption);
    if (item.Command == RichMenuCommand::Submenu) {
      QMenu* sub = menu.addMenu(caption);
      Build(*sub, item.Items);
      // The check marks are worked out each time the submenu opens, from the selection at that
      // moment.
      if (item.Caption == "Font")
        connect(sub, &QMenu::aboutToShow, this, [this, sub] { CheckFonts(*sub); });
      if (item.Caption == "Style")
        connect(sub, &QMenu::aboutToShow, this, [this, sub] { CheckStyles(*sub); });
      if (item.Caption == "Size")
        connect(sub, &QMenu::aboutToShow, this, [this, sub] { CheckSizes(*sub); });
      continue;
    }
    QAction* action = menu.addAction(caption);
    action->setProperty(ItemProperty,
                        QVariant::fromValue(static_cast<void*>(const_cast<RichMenuItem*>(&item))));
    action->setData(item.Tag);
    const bool checkable = item.Command == RichMenuCommand::Font ||
                           item.Command == RichMenuCommand::Style ||
                           item.Command == RichMenuCommand::Size;
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [this, &item] { Run(item); });
  }
}

// Finds an item by caption, or an entry of its submenu when subCaption is given; null when there
// is none.
QAction* RichEdPopup::Item(const QString& caption, const QString& subCaption) const {
  for (QAction* action : actions()) {
    if (action->text() != caption) continue;
    if (subCaption.isEmpty()) return action;
    if (!action->menu()) return nullptr;
    for (QAction* sub : action->menu()->actions())
      if (sub->text() == subCaption) return sub;
  }
  return nullptr;
}

void RichEdPopup::Prepare(TmyRichEdit& editor) {
  SelectedRTF = &editor;
  const bool selected = editor.textCursor().hasSelection();
  // Looked up by caption and used without a test, so the item table must hold Cut, Copy and Undo
  // under these names.
  Item("Cut")->setEnabled(selected);
  Item("Copy")->setEnabled(selected);
  Item("Undo")->setEnabled(editor.document()->isUndoAvailable());
}

void RichEdPopup::PopupFor(TmyRichEdit& editor, const QPoint& globalPos) {
  Prepare(editor);
  // popup returns at once, so the command runs later on SelectedRTF; FollowRichText clears that
  // pointer when it deletes the editor.
  popup(globalPos);
}

void RichEdPopup::CheckFonts(QMenu& menu) {
  const std::string face = SelectedRTF ? SelectionFormat(*SelectedRTF).FontName : std::string();
  for (QAction* action : menu.actions()) {
    const RichMenuItem* item = action->isSeparator() ? nullptr : ItemOf(action);
    if (!item) continue;
    // "Default" is never checked; names compare in upper case.
    action->setChecked(item->Tag != 0 &&
                       action->text().toUpper() == QString::fromStdString(face).toUpper());
  }
}

void RichEdPopup::CheckStyles(QMenu& menu) {
  const CharacterFormat format = SelectedRTF ? SelectionFormat(*SelectedRTF) : CharacterFormat{};
  for (QAction* action : menu.actions()) {
    const RichMenuItem* item = action->isSeparator() ? nullptr : ItemOf(action);
    if (!item || item->Command != RichMenuCommand::Style) continue;
    // Tag 1 is bold, 2 italic and the rest underline, the same coding as in Run.
    action->setChecked(item->Tag == 1   ? format.Bold
                       : item->Tag == 2 ? format.Italic
                                        : format.Underline);
  }
}

void RichEdPopup::CheckSizes(QMenu& menu) {
  const std::int32_t size = SelectedRTF ? SelectionFormat(*SelectedRTF).Size : 0;
  for (QAction* action : menu.actions()) {
    const RichMenuItem* item = action->isSeparator() ? nullptr : ItemOf(action);
    if (!item || item->Command != RichMenuCommand::Size) continue;
    // Tags are in points and the format's size in twips, 20 to the point, so the entry 12 is
    // checked for a size of 240.
    action->setChecked(item->Tag * TwipsPerPoint == size);
  }
}

void RichEdPopup::InsertVariableRTF(int kind, const std::string& name) {
  if (!SelectedRTF) return;
  // Kind 1 and name "Temp" give "#1Temp " with a trailing space. Selected text is replaced by it.
  SelectedRTF->textCursor().insertText(ToQString("#" + std::to_string(kind) + name + " "));
}

void RichEdPopup::Run(const RichMenuItem& item) {
  TmyRichEdit* editor = SelectedRTF;
  if (!editor) return;
  // The division is made in floating point to keep half points: 210 twips are 10.5, and Larger
  // then sets 11.5.
  const double points = SelectionFormat(*editor).Size / static_cast<double>(TwipsPerPoint);
  switch (item.Command) {
    case RichMenuCommand::Properties: emit PropertiesRequested(editor->ownerObjectPtr); break;
    case RichMenuCommand::InsertVariable: emit InsertVariableRequested(editor); break;
    case RichMenuCommand::Cut: editor->cut(); break;
    case RichMenuCommand::Copy: editor->copy(); break;
    case RichMenuCommand::Paste: editor->paste(); break;
    case RichMenuCommand::Undo: editor->undo(); break;
    case RichMenuCommand::Font:
      SetSelectionFont(*editor, item.Tag == 0 ? std::string() : item.Caption);
      break;
    case RichMenuCommand::Style:
      ToggleSelectionStyle(*editor, item.Tag == 1   ? TextStyleBit::Bold
                                    : item.Tag == 2 ? TextStyleBit::Italic
                                                    : TextStyleBit::Underline);
      break;
    case RichMenuCommand::Subscript: ToggleSelectionScript(*editor, false); break;
    case RichMenuCommand::Superscript: ToggleSelectionScript(*editor, true); break;
    case RichMenuCommand::Size: SetSelectionSize(*editor, item.Tag); break;
    case RichMenuCommand::Smaller: SetSelectionSize(*editor, points - 1); break;
    case RichMenuCommand::Larger: SetSelectionSize(*editor, points + 1); break;
    case RichMenuCommand::Color: SetSelectionColor(*editor, item.Tag); break;
    case RichMenuCommand::Tabs: emit TabsRequested(editor); break;
    case RichMenuCommand::Submenu: break;
  }
}

}  // namespace zol
