// The bases of the windows: TGForm for the document windows (sub-windows of
// the main window's client area) and TDlgForm for the dialogs.
#pragma once

#include <QDialog>
#include <QMdiSubWindow>
#include <cstdint>

#include "core/windows/window_slots.h"

namespace zol {

class TGForm : public QMdiSubWindow {
 public:
  // tag: the window number (slot tag - 1 of WindowTable; 98 and 99 have none).
  TGForm(int tag, const QString& caption, QWidget* parent = nullptr);
  ~TGForm() override;

  // Shows the window (restored when minimized), keeps it reachable inside
  // the main window's client area and repaints it.
  void Show();
  // Hides the window; it keeps its slot.
  void Hide();
  // Shows the window as the active one on top of the others, with the input.
  void ShowInFront();

  int Tag() const { return tag_; }
  // The window is shown, as far as the program is concerned.
  bool IsVisible = false;
  // Tick count of the window's last activation.
  std::uint32_t ActivateTime = 0;
  // The window's model, in its slot while the form exists.
  WindowModel* Model() const { return model_; }
  // Lets go of the model when the form is deleted later than its model was
  // freed: by then a new model may sit at the old address in the slot.
  void ForgetModel() { model_ = nullptr; }

  // A window can float outside the main window only when more than one
  // monitor is attached.
  static bool CanFloat();

 protected:
  // Derived forms put their model in the window's slot.
  void SetModel(WindowModel& model);
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  int tag_;
  WindowModel* model_ = nullptr;
};

// The model of a form whose window is hidden through its interface.
template <class Kind>
class FormModel : public Kind {
 public:
  explicit FormModel(TGForm& form) : form_(form) {}
  void Hide() override { form_.Hide(); }

 protected:
  TGForm& form_;
};

// A document window with a model of its kind in its slot.
template <class Kind>
class ModelForm : public TGForm {
 public:
  ModelForm(int tag, const QString& caption, QWidget* parent) : TGForm(tag, caption, parent) {
    SetModel(model_);
  }

 private:
  FormModel<Kind> model_{*this};
};

// The dialog takes the size of its layout's content, following it when rows
// show or hide, and the window system gives it no resizing frame.
void KeepContentSize(QDialog& dialog);

// A dialog whose F1 key and caption help button open its help topic at once.
// It keeps the size it opens at, so the window system gives it no resizing
// frame.
class TDlgForm : public QDialog {
 public:
  explicit TDlgForm(int helpContext, QWidget* parent = nullptr);
  int HelpContext;
  // The topic F1 and the caption's help button open; a dialog of several
  // pages gives the topic of the page shown.
  virtual int HelpTopic() const { return HelpContext; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace zol
