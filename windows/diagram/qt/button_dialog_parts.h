// The parts the button dialogs share on screen: the face choice, the
// "Location" and "Size" boxes, the "Name" group with "Hide", and the row of
// OK, Delete and Cancel.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "windows/diagram/button_dialog_entries.h"

class QDialog;
class QHBoxLayout;

namespace zol {

struct ButtonDialogParts {
  QComboBox* GlyphIndB = nullptr;
  QGroupBox* BoundsG = nullptr;
  QLabel* LeftLabel = nullptr;
  QLabel* TopLabel = nullptr;
  QLineEdit* LeftE = nullptr;
  QLineEdit* TopE = nullptr;
  QLineEdit* WidthE = nullptr;
  QLineEdit* HeightE = nullptr;
  QGroupBox* NameGroup = nullptr;
  QLineEdit* NameEdit = nullptr;
  QCheckBox* HideB = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* DeleteBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  // Makes the parts on the dialog; Delete and Cancel close it with their
  // results, OK is the caller's.
  ButtonDialogParts(QDialog& dialog, int nameLength, int deleteResult, int cancelResult);
  // OK, Delete and Cancel at the right of a row.
  QHBoxLayout* ButtonRow() const;
  // A name underlines "Left", "Top" and "Hide": variables give them.
  void UnderlineNamed(bool named) const;
  // Focuses and selects the entry that refused OK (none: nothing).
  void FocusRefused(ButtonDialogEntries::Field field) const;
  // The face, the boxes, the name and "Hide" as the dialog's model holds
  // them, and back into it.
  void Show(const ButtonDialogEntries& entries) const;
  void Take(ButtonDialogEntries& entries) const;
};

}  // namespace zol
