// The widgets of the plot set-up dialogs shown from their models' control
// records (windows/plot/plot_setup.h), and the small format menus of their
// axes.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "windows/plot/plot_setup.h"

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
// A drop-down list: its entries (refilled when their number differs) and
// the entry chosen.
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

}  // namespace zol
