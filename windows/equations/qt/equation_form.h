// The Equations window: for now a plain text pane that shows and edits the
// Equations text.
#pragma once

#include <QPlainTextEdit>

#include "core/qt/window_bases.h"

namespace zol {

class TEquationForm : public TGForm {
 public:
  explicit TEquationForm(QWidget* parent = nullptr);

  QPlainTextEdit* Editor() const { return editor_; }
  // Shows EquationsText in the pane, with no undo history.
  void ShowEquationsText();
  // Empties the pane and its undo history.
  void ClearEditor();

 private:
  // An edit of the pane: the Equations text changes and the compiled model
  // and the saved document no longer match it.
  void TextEdited();

  class EquationsModel : public FormModel<EquationsWindow> {
   public:
    using FormModel::FormModel;
    void ClearForNewModel() override { static_cast<TEquationForm&>(form_).ClearEditor(); }
  };

  EquationsModel model_{*this};
  QPlainTextEdit* editor_;
  bool filling_ = false;
};

}  // namespace zol
