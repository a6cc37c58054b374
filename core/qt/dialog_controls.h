// Small pieces the dialogs share: the centred row of their buttons, and
// the menu that a panel-like button opens with the current item checked.
#pragma once

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <initializer_list>

namespace zol {

// The buttons side by side in the middle of a row.
QHBoxLayout* CenteredButtonRow(std::initializer_list<QPushButton*> buttons);

// An item dialog's OK (the default), Delete and Cancel, at the right of a row.
struct OKDeleteCancel {
  QPushButton* ok;
  QPushButton* remove;
  QPushButton* cancel;
  QHBoxLayout* row;
};
OKDeleteCancel OKDeleteCancelRow(QWidget& parent);

// Opens the menu below the button with item `checked` checked (-1 none).
void PopUpBelow(QPushButton& button, QMenu& menu, int checked);

}  // namespace zol
