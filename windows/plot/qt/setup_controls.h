// The widgets of the plot set-up dialogs shown from their models' control
// records (windows/plot/plot_setup.h), the small format menus of their
// axes, and what the New Plot and X-Y-Z Plot set-ups share.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <string>

#include "platform/qt/qt_text.h"
#include "windows/plot/plot_setup.h"

class QGridLayout;

namespace zol {

void ShowControl(QWidget* widget, const SetupControl& control);
// The text too, set only when it differs (the caret stays).
void ShowEdit(QLineEdit* edit, const SetupControl& control);
// A check box or radio button with its check mark.
template <class Box>
void ShowBox(Box* box, const SetupControl& control) {
  ShowControl(box, control);
  box->setChecked(control.Checked);
}
// A drop-down list: its entries (refilled when they differ) and the entry
// chosen.
void ShowList(QComboBox* box, const SetupList& list);
// A list box: its entries, refilled only when they differ; which are
// selected is left to the caller.
void ShowListEntries(QListWidget* widget, const SetupList& list);

// A refused entry (nullptr: none) gets the focus with its text selected.
void FocusRefused(QWidget* refused);

// The number style chosen from the menu under box: 'A' automatic, 'F'
// fixed decimal, 'E' exponential, the current one checked; 0 when the
// menu was closed without a choice.
char ChooseStyleLetter(QWidget* parent, QPushButton* box, const std::string& current);
// The digits 0 to 9 chosen from the menu under box; -1 without a choice.
int ChooseDigits(QWidget* parent, QPushButton* box, const std::string& current);

// An axis box's rows from firstRow of grid: Minimum, Maximum and the
// interval (its caption a label of the caller's) with their edits, and
// beside them Linear and Log (one button group) and the grid check box;
// linear may be nullptr for an axis without a scale kind.
void LayOutAxisRows(QGridLayout* grid, int firstRow, QLineEdit* min, QLineEdit* max,
                    QWidget* intervalCaption, QWidget* interval, QRadioButton* linear,
                    QRadioButton* log, QCheckBox* gridLines);

// The controls both plot set-ups share, on a Dialog over its model Form:
// the tab name, description, table lists, first and last run or row, and
// the x and y axes' grid boxes and format buttons, shown from the model ...
template <class Dialog, class Form>
void ShowSharedControls(Dialog& d, const Form& f) {
  ShowEdit(d.TitleEdit, f.TitleEdit);
  ShowEdit(d.DescriptionEdit, f.DescriptionEdit);
  ShowBox(d.doPrintCB, f.doPrintCB);
  ShowList(d.WhichTableBox, f.WhichTableBox);
  ShowList(d.TableIDBox, f.TableIDBox);
  d.SpinFirst->setValue(f.SpinFirst.Value);
  d.SpinLast->setValue(f.SpinLast.Value);
  ShowBox(d.GridX, f.GridX);
  ShowBox(d.GridY, f.GridY);
  for (auto [button, control] :
       {std::pair{d.XStylebox, &f.XStylebox}, std::pair{d.XDigitBox, &f.XDigitBox},
        std::pair{d.YStyleBox, &f.YStyleBox}, std::pair{d.YDigitBox, &f.YDigitBox}}) {
    ShowControl(button, *control);
    button->setText(ToQString(control->Text));
  }
}

// ... and read back into it.
template <class Dialog, class Form>
void ReadSharedControls(const Dialog& d, Form& f) {
  f.TitleEdit.Text = FromQString(d.TitleEdit->text());
  f.DescriptionEdit.Text = FromQString(d.DescriptionEdit->text());
  f.doPrintCB.Checked = d.doPrintCB->isChecked();
  f.WhichTableBox.ItemIndex = d.WhichTableBox->currentIndex();
  f.TableIDBox.ItemIndex = d.TableIDBox->currentIndex();
  f.SpinFirst.Value = d.SpinFirst->value();
  f.SpinLast.Value = d.SpinLast->value();
  f.GridX.Checked = d.GridX->isChecked();
  f.GridY.Checked = d.GridY->isChecked();
}

// The table lists, the x column list and the axes' scale buttons go to
// their handlers in the model, and the format buttons open their menus;
// each change runs through act, the dialog's step that reads the widgets,
// runs the change and shows the model again.
template <class Dialog, class Form, class Act>
void ConnectSharedControls(Dialog* d, Form& f, Act act) {
  const auto handle = [d, &f, act](auto* widget, auto signal, void (Form::*handler)()) {
    QObject::connect(widget, signal, d,
                     [&f, act, handler] { act([&f, handler] { (f.*handler)(); }); });
  };
  handle(d->WhichTableBox, qOverload<int>(&QComboBox::activated), &Form::WhichTableBoxChange);
  handle(d->TableIDBox, qOverload<int>(&QComboBox::activated), &Form::TableIDBoxChange);
  handle(d->ListBoxX, &QListWidget::itemClicked, &Form::ListBoxXClick);
  handle(d->LinearX, &QRadioButton::clicked, &Form::LinearXClick);
  handle(d->LogX, &QRadioButton::clicked, &Form::LogXClick);
  handle(d->LinearY, &QRadioButton::clicked, &Form::LinearYClick);
  handle(d->LogY, &QRadioButton::clicked, &Form::LogYClick);
  for (const bool xAxis : {true, false}) {
    QPushButton* style = xAxis ? d->XStylebox : d->YStyleBox;
    QObject::connect(style, &QPushButton::clicked, d, [d, &f, act, style, xAxis] {
      const char letter = ChooseStyleLetter(d, style, xAxis ? f.XStylebox.Text : f.YStyleBox.Text);
      if (!letter) return;
      act([&f, xAxis, letter] { xAxis ? f.SetXStyle(letter) : f.SetYStyle(letter); });
    });
    QPushButton* digitBox = xAxis ? d->XDigitBox : d->YDigitBox;
    QObject::connect(digitBox, &QPushButton::clicked, d, [d, &f, act, digitBox, xAxis] {
      const int digits = ChooseDigits(d, digitBox, xAxis ? f.XDigitBox.Text : f.YDigitBox.Text);
      if (digits < 0) return;
      act([&f, xAxis, digits] { xAxis ? f.SetXDigits(digits) : f.SetYDigits(digits); });
    });
  }
}

}  // namespace zol
