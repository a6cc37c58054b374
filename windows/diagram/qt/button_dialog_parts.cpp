/*
 * Creates a set of common button dialog widgets inside a QDialog that it is given, for use as a
 * part and not as a base class. Show copies a ButtonDialogEntries into the widgets and Take copies
 * the boxes back. Delete and Cancel are connected here and close the dialog with the caller's
 * codes. The face list and OK are left unconnected, so the dialog that uses the parts has to
 * handle them, place the groups in its layout and call FocusRefused when an entry is turned down.
 */
#include "windows/diagram/qt/button_dialog_parts.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

void Underline(QWidget& widget, bool on) {
  QFont font = widget.font();
  font.setUnderline(on);
  widget.setFont(font);
}

}  // namespace

// All widgets get the dialog or one of its groups as parent, so Qt deletes them with the dialog
// and the pointers kept here must not be used after that.
ButtonDialogParts::ButtonDialogParts(QDialog& dialog, int nameLength, int deleteResult,
                                     int cancelResult) {
  GlyphIndB = new QComboBox(&dialog);
  GlyphIndB->addItems({QStringLiteral("Plain button (no icon)"),
                       QStringLiteral("Button with standard icon"),
                       QStringLiteral("Button with picture")});

  BoundsG = new QGroupBox(QStringLiteral("Location"), &dialog);
  LeftLabel = new QLabel(QStringLiteral("Left"), BoundsG);
  TopLabel = new QLabel(QStringLiteral("Top"), BoundsG);
  LeftE = new QLineEdit(BoundsG);
  TopE = new QLineEdit(BoundsG);
  WidthE = new QLineEdit(BoundsG);
  HeightE = new QLineEdit(BoundsG);
  auto* grid = new QGridLayout(BoundsG);
  grid->addWidget(LeftLabel, 0, 0);
  grid->addWidget(LeftE, 0, 1);
  grid->addWidget(TopLabel, 1, 0);
  grid->addWidget(TopE, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Width"), BoundsG), 0, 2);
  grid->addWidget(WidthE, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Height"), BoundsG), 1, 2);
  grid->addWidget(HeightE, 1, 3);
  for (QLineEdit* box : {LeftE, TopE, WidthE, HeightE}) {
    // Four characters at most, so 9999 is the largest number that fits. The limit is on length
    // alone, and letters are not kept out.
    box->setMaxLength(4);
    box->setFixedWidth(50);
  }

  NameGroup = new QGroupBox(QStringLiteral("Name"), &dialog);
  NameEdit = new QLineEdit(NameGroup);
  NameEdit->setMaxLength(nameLength);
  HideB = new QCheckBox(QStringLiteral("Hide"), NameGroup);
  auto* nameRow = new QHBoxLayout(NameGroup);
  nameRow->addWidget(NameEdit);
  nameRow->addWidget(HideB);

  OKBtn = new QPushButton(QStringLiteral("OK"), &dialog);
  OKBtn->setDefault(true);
  DeleteBtn = new QPushButton(QStringLiteral("Delete"), &dialog);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), &dialog);
  // The handlers capture the dialog and a copy of the code but not this object, so they do not
  // depend on how long the parts object lives.
  QObject::connect(DeleteBtn, &QPushButton::clicked, &dialog,
                   [&dialog, deleteResult] { dialog.done(deleteResult); });
  QObject::connect(CancelBtn, &QPushButton::clicked, &dialog,
                   [&dialog, cancelResult] { dialog.done(cancelResult); });
}

// Makes a new layout without a parent at each call. The caller must add it to the dialog's layout,
// which then owns it, and should call this once, as the buttons are the same each time.
QHBoxLayout* ButtonDialogParts::ButtonRow() const {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QPushButton* button : {OKBtn, DeleteBtn, CancelBtn}) row->addWidget(button);
  return row;
}

void ButtonDialogParts::UnderlineNamed(bool named) const {
  Underline(*LeftLabel, named);
  Underline(*TopLabel, named);
  Underline(*HideB, named);
}

// The underline is worked out from the entries, not from the widgets, so later typing in the name
// box needs its own call to UnderlineNamed.
void ButtonDialogParts::Show(const ButtonDialogEntries& entries) const {
  GlyphIndB->setCurrentIndex(entries.GlyphInd);
  LeftE->setText(ToQString(entries.LeftE));
  TopE->setText(ToQString(entries.TopE));
  WidthE->setText(ToQString(entries.WidthE));
  HeightE->setText(ToQString(entries.HeightE));
  NameEdit->setText(ToQString(entries.NameEdit));
  HideB->setChecked(entries.HideB);
  UnderlineNamed(entries.NameUnderlined());
}

// GlyphInd is not read back. A changed face has to reach the entries through the dialog's own
// handling of GlyphIndB.
void ButtonDialogParts::Take(ButtonDialogEntries& entries) const {
  entries.LeftE = FromQString(LeftE->text());
  entries.TopE = FromQString(TopE->text());
  entries.WidthE = FromQString(WidthE->text());
  entries.HeightE = FromQString(HeightE->text());
  entries.NameEdit = FromQString(NameEdit->text());
  entries.HideB = HideB->isChecked();
}

// Field::None returns before the pointer is used, and the other cases each set it, so a field
// added to the enum needs a case here too.
void ButtonDialogParts::FocusRefused(ButtonDialogEntries::Field field) const {
  using Field = ButtonDialogEntries::Field;
  QLineEdit* entry = nullptr;
  switch (field) {
    case Field::Left: entry = LeftE; break;
    case Field::Top: entry = TopE; break;
    case Field::Width: entry = WidthE; break;
    case Field::Height: entry = HeightE; break;
    case Field::Name: entry = NameEdit; break;
    case Field::None: return;
  }
  entry->setFocus();
  entry->selectAll();
}

}  // namespace zol
