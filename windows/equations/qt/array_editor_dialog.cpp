/*
 * Shows an ArrayEditorForm as a dialog and carries edits both ways. The form holds the values:
 * ReadGrid copies the cells into it, a form method changes it, and Reload fills the widgets from
 * it again. The handlers for sizes, a chosen name and paste call ReadGrid first, because Reload
 * would overwrite what was typed since. OpenArrayEditor runs the dialog between PrepareArrayEditor
 * and FinishArrayEditor.
 */
#include "windows/equations/qt/array_editor_dialog.h"

#include <QAbstractScrollArea>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "core/dialog_state.h"
#include "core/equation_fonts.h"
#include "core/held_value.h"
#include "core/model.h"
#include "core/user_interface.h"
#include "core/windows/equations_window.h"
#include "platform/qt/qt_text.h"

namespace zol {

// form is kept by reference and must outlive the dialog. The first Reload comes before the signals
// are connected, so filling the widgets runs none of the handlers below.
TInsertArrayDlg::TInsertArrayDlg(ArrayEditorForm& form, QWidget* parent)
    : TDlgForm(ArrayEditorForm::HelpContext, parent), form_(form) {
  DialogActive = true;
  setWindowTitle(QString::fromLatin1(ArrayEditorForm::Caption));
  ArrayNameList = new QComboBox(this);
  ArrayNameList->setEditable(true);
  ArrayNameList->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& name : form_.Names) ArrayNameList->addItem(ToQString(name));
  Grid = new QTableWidget(this);
  RowEdit = new QSpinBox(this);
  RowEdit->setRange(1, ArrayEditorForm::MaxSize);
  ColEdit = new QSpinBox(this);
  ColEdit->setRange(1, ArrayEditorForm::MaxSize);
  UseArrayNotation = new QCheckBox(QStringLiteral("Use Array Range Notation"), this);
  CopyButton = new QPushButton(QStringLiteral("Copy"), this);
  PasteButton = new QPushButton(QStringLiteral("Paste"), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  Cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(new QLabel(QStringLiteral("Rows"), this));
  sizes->addWidget(RowEdit);
  sizes->addWidget(new QLabel(QStringLiteral("Columns"), this));
  sizes->addWidget(ColEdit);
  sizes->addStretch();
  sizes->addWidget(CopyButton);
  sizes->addWidget(PasteButton);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(UseArrayNotation);
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ArrayNameList);
  layout->addLayout(sizes);
  layout->addWidget(Grid);
  layout->addLayout(buttons);
  const TRect& place = ArrayEditorKept.Place;
  // Right and Bottom are stored as left plus width and top plus height, so the differences give
  // the size.
  if (place.Right > place.Left && place.Bottom > place.Top)
    setGeometry(place.Left, place.Top, place.Right - place.Left, place.Bottom - place.Top);
  else
    resize(360, 420);
  UseArrayNotation->setChecked(form_.UseArrayNotation);
  PasteButton->setEnabled(UI().ClipboardHasText());
  Reload();
  ArrayNameList->setFocus();

  connect(ArrayNameList, &QComboBox::textActivated, this, [this](const QString& text) {
    ReadGrid();
    form_.ChooseName(FromQString(text));
    Reload();
  });
  connect(ArrayNameList, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (loading_) return;
    form_.Name = FromQString(text);
    Grid->setHorizontalHeaderLabels({});
    Reload();
  });
  connect(RowEdit, &QSpinBox::valueChanged, this, [this](int rows) {
    if (loading_) return;
    ReadGrid();
    form_.SetSize(rows, form_.Cols());
    Reload();
  });
  connect(ColEdit, &QSpinBox::valueChanged, this, [this](int cols) {
    if (loading_) return;
    ReadGrid();
    form_.SetSize(form_.Rows(), cols);
    Reload();
  });
  connect(CopyButton, &QPushButton::clicked, this, &TInsertArrayDlg::CopyButtonClick);
  connect(PasteButton, &QPushButton::clicked, this, &TInsertArrayDlg::PasteButtonClick);
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    ReadGrid();
    form_.UseArrayNotation = UseArrayNotation->isChecked();
    const TRect place{x(), y(), x() + width(), y() + height()};
    // The place is kept even if OKBtnClick refuses and the dialog stays open; Cancel doesn't store
    // it.
    ArrayEditorKept.Place = place;
    if (form_.OKBtnClick(ElementLineLimit())) accept();
  });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TInsertArrayDlg::~TInsertArrayDlg() { DialogActive = false; }

int TInsertArrayDlg::ElementLineLimit() const {
  // The Equations editor's client width (the dialog's owner when there is
  // no editor on screen), in characters of the equation font.
  const QWidget* area = parentWidget() ? parentWidget() : this;
  if (auto* editor = dynamic_cast<QAbstractScrollArea*>(WindowOf<EquationsWindow>().Editor()))
    area = editor->viewport();
  // An area 800 pixels wide and a character width of 8 give 800 / (8 + 2) = 80. A very narrow area
  // still gives 20, and a character width of 0 counts as 1.
  return std::max(20, area->width() / (std::max(EquationCharWidth, 1) + 2));
}

void TInsertArrayDlg::Reload() {
  // While this is set, the handlers for typed names and sizes return at once, so setEditText and
  // setValue below don't lead back here.
  loading_ = true;
  // Setting the text would move the cursor to its end, so equal text is left alone, as while the
  // user types a name.
  if (ArrayNameList->currentText() != ToQString(form_.Name))
    ArrayNameList->setEditText(ToQString(form_.Name));
  Grid->setRowCount(form_.Rows());
  Grid->setColumnCount(form_.Cols());
  QStringList rows, cols;
  for (std::int32_t r = 1; r <= form_.Rows(); ++r) rows << ToQString(form_.RowHeader(r));
  for (std::int32_t c = 1; c <= form_.Cols(); ++c) cols << ToQString(form_.ColumnHeader(c));
  Grid->setVerticalHeaderLabels(rows);
  Grid->setHorizontalHeaderLabels(cols);
  for (std::int32_t r = 0; r < form_.Rows(); ++r)
    for (std::int32_t c = 0; c < form_.Cols(); ++c) {
      const QString text = ToQString(form_.Grid.Cells[r][c]);
      QTableWidgetItem* item = Grid->item(r, c);
      // A new cell has no item until one is made here; the table owns it from setItem on.
      if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(r, c, item);
      }
      if (item->text() != text) item->setText(text);
    }
  RowEdit->setValue(form_.Rows());
  ColEdit->setValue(form_.Cols());
  loading_ = false;
}

void TInsertArrayDlg::ReadGrid() {
  // A cell without an item leaves the form's value as it was. Rows and columns count from 0 here,
  // but from 1 in CopyText and Paste.
  for (std::int32_t r = 0; r < form_.Rows() && r < Grid->rowCount(); ++r)
    for (std::int32_t c = 0; c < form_.Cols() && c < Grid->columnCount(); ++c)
      if (const QTableWidgetItem* item = Grid->item(r, c))
        form_.Grid.Cells[r][c] = FromQString(item->text().trimmed());
}

void TInsertArrayDlg::CopyButtonClick() {
  ReadGrid();
  const QList<QTableWidgetSelectionRange> ranges = Grid->selectedRanges();
  if (ranges.isEmpty()) return;
  // Of several selected ranges the first is copied. ranges is a list of its own, so s still holds
  // after setCurrentCell changes the selection.
  const QTableWidgetSelectionRange& s = ranges.first();
  UI().CopyTextToClipboard(
      form_.CopyText(s.topRow() + 1, s.leftColumn() + 1, s.bottomRow() + 1, s.rightColumn() + 1),
      true);
  Grid->setCurrentCell(s.topRow(), s.leftColumn());
  PasteButton->setEnabled(true);
}

void TInsertArrayDlg::PasteButtonClick() {
  const std::optional<std::string> text = UI().ClipboardText();
  if (!text) return;
  ReadGrid();
  // The answer is not used: Reload also shows the cells pasted before a field that is no number.
  form_.Paste(*text, Grid->currentRow() + 1, Grid->currentColumn() + 1);
  Reload();
}

void TInsertArrayDlg::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) return PasteButtonClick();
  if (event->matches(QKeySequence::Copy)) return CopyButtonClick();
  // In the grid Enter moves down a row and stops at the last one; passed on, it could press the
  // dialog's default button. With no current cell it goes to the first.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Grid->hasFocus()) {
    Grid->setCurrentCell(std::min(Grid->currentRow() + 1, Grid->rowCount() - 1),
                         std::max(Grid->currentColumn(), 0));
    return;
  }
  TDlgForm::keyPressEvent(event);
}

bool OpenArrayEditor(QWidget* parent) {
  bool accepted = false;
  if (PrepareArrayEditor()) {
    const Held<BlockRec*> block(CurrentBlock, MainBlock);
    // The form works on the current block as it is built, so block comes before it. The dialog
    // refers to form, so it is made last and destroyed first.
    ArrayEditorForm form;
    TInsertArrayDlg dialog(form, parent);
    accepted = dialog.exec() == QDialog::Accepted;
  }
  // Reached also when PrepareArrayEditor answers false, and only after the dialog and the form are
  // gone.
  FinishArrayEditor();
  return accepted;
}

}  // namespace zol
