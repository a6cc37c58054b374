// The Diagram window's rich-text items: one editor for each object of kind
// PRTF in the window, and the window's item menu.
#include <algorithm>
#include <set>

#include "core/program_flags.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/diagram_rich_edit.h"
#include "windows/diagram/qt/insert_variable_dialog.h"
#include "windows/report/qt/set_tabs_form.h"

namespace zol {

void TDiagramForm::BuildRichTextMenu() {
  richTextMenu_ = new RichEdPopup(this);
  // "Properties" opens the object's properties as a double click does.
  connect(richTextMenu_, &RichEdPopup::PropertiesRequested, this, [this](PlotObjectRec* owner) {
    owner->Selected = true;
    model_.FormDblClick(*state_);
  });
  // "Insert Variable": the chosen variable's mark replaces the selection.
  connect(richTextMenu_, &RichEdPopup::InsertVariableRequested, this, [this](TmyRichEdit*) {
    TInsertVarintoRTFDlg choice;
    TInsertVarintoRTFDlgForm dialog(choice, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const auto chosen =
        std::find_if(choice.List.begin(), choice.List.end(),
                     [&](const auto& entry) { return entry.VarNo == choice.VarNo; });
    if (chosen != choice.List.end())
      richTextMenu_->InsertVariableRTF(choice.InsertType, chosen->Name);
  });
  connect(richTextMenu_, &RichEdPopup::TabsRequested, this,
          [this](TmyRichEdit* editor) { RunSetTabsDialog(*editor, this); });
}

void TDiagramForm::FollowRichText() {
  std::set<const PlotObjectRec*> present;
  const bool design = state_->DesignMode();
  for (PlotObjectRec* owner : model_.RichTextObjects(*state_)) {
    PlotObjectRec& object = *owner;
    present.insert(&object);
    TmyRichEdit*& edit = richEdits_[&object];
    if (edit == nullptr) {
      edit = new TmyRichEdit(object, canvas_);
      edit->LoadFromOwner();
      connect(edit, &RichTextEdit::ContextMenuRequested, this, [this, edit](const QPoint& at) {
        // The item menu edits the design text only.
        if (edit->inConstructionMode) richTextMenu_->PopupFor(*edit, at);
      });
      connect(edit, &TmyRichEdit::OwnerSelected, this, [this] { canvas_->update(); });
      connect(edit, &TmyRichEdit::DesignTextEdited, this, [] { DocumentSaved = false; });
    } else if (edit->OwnerChanged()) {
      // An undo or a new document: the design text comes from the object.
      edit->SetDesignMode(true);
      edit->LoadFromOwner();
    }
    edit->SetDesignMode(design);
    // Drawn in use mode, the item shows the results of the last solve.
    if (!design) edit->ProcessLines();
    edit->PlaceInOwner();
    edit->show();
  }
  for (auto it = richEdits_.begin(); it != richEdits_.end();) {
    if (present.count(it->first)) {
      ++it;
      continue;
    }
    if (richTextMenu_->SelectedRTF == it->second) richTextMenu_->SelectedRTF = nullptr;
    delete it->second;
    it = richEdits_.erase(it);
  }
}

void TDiagramForm::RefreshLiveValues() {
  FollowRichText();
  for (const auto& [object, edit] : richEdits_) {
    if (!edit->HasZOLVariable) continue;
    edit->document()->setModified(true);
    edit->ProcessLines();
  }
}

TmyRichEdit* TDiagramForm::RichEditor(const PlotObjectRec& object) const {
  const auto found = richEdits_.find(&object);
  return found == richEdits_.end() ? nullptr : found->second;
}

}  // namespace zol
