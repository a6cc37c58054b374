/*
 * Builds and runs the dialog that formats table columns: number style, digits, colour, width,
 * header, position and statistics. The state lives in the dialog's Form member; style and digit
 * choices go to it and ShowExample then redraws whatever depends on them, while ShowPosition does
 * the same for the column number. Colour, width and position reach the form as they change, but
 * units and title only on OK. The dialog ends with a result code that ShowModal returns, so its
 * caller can tell OK, Delete and Cancel apart.
 */
#include "windows/tables/qt/format_column_dialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/units/qt/unit_list_dialog.h"

namespace zol {

namespace {

// Keeps the order of TableBackColors, because the colour box's index is stored directly as
// BackColorIndex. The name is passed with its length, so it need not end in a null character.
std::vector<ColorListItem> ColumnColors() {
  std::vector<ColorListItem> items;
  for (const TableBackColor& c : TableBackColors)
    items.push_back({QColor(c.Color.Red, c.Color.Green, c.Color.Blue),
                     QString::fromLatin1(c.Name.data(), static_cast<int>(c.Name.size()))});
  return items;
}

QLineEdit* ReadOnlyBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setReadOnly(true);
  box->setFixedWidth(110);
  return box;
}

}  // namespace

TFormatTableDlg::TFormatTableDlg(FormatTableFields& fields, TableForm* table, QWidget* parent)
    : TDlgForm(FormatTableForm::HelpContext, parent), Form(fields, table) {
  setWindowTitle(ToQString(Form.Caption));
  FormatGroup = new QGroupBox(this);
  Stylebox = new QPushButton(FormatGroup);
  Stylebox->setFixedWidth(110);
  DigitBoxLabel = new QLabel(QStringLiteral("Digits:"), FormatGroup);
  DigitBox = new QPushButton(FormatGroup);
  DigitBox->setFixedWidth(40);
  ColorLabel = new QLabel(QStringLiteral("Background color"), FormatGroup);
  ColorBox = new ColorListBox(ColumnColors(), FormatGroup);
  ColorBox->setFixedWidth(110);
  WidthLabel = new QLabel(QStringLiteral("Column width"), FormatGroup);
  SpinWidth = new QSpinBox(FormatGroup);
  SpinWidth->setRange(FormatTableForm::MinWidth, FormatTableForm::MaxWidth);
  PixelsLabel = new QLabel(QStringLiteral("pixels"), FormatGroup);
  Memo1 = new QPlainTextEdit(FormatGroup);
  Memo1->setReadOnly(true);
  Memo1->setPlainText(QString::fromLatin1(FormatTableForm::HiddenNote[0]) + "\n" +
                      QString::fromLatin1(FormatTableForm::HiddenNote[1]) + "\n" +
                      QString::fromLatin1(FormatTableForm::HiddenNote[2]));
  Memo1->setFixedHeight(64);
  // Push buttons in a QDialog are auto-default, so Enter would press the focused one; turning that
  // off leaves Enter to the OK button.
  for (QPushButton* box : {Stylebox, DigitBox}) box->setAutoDefault(false);
  auto* format = new QGridLayout(FormatGroup);
  format->addWidget(new QLabel(QStringLiteral("Style:"), FormatGroup), 0, 0);
  format->addWidget(Stylebox, 0, 1);
  format->addWidget(DigitBoxLabel, 0, 2);
  format->addWidget(DigitBox, 0, 3);
  format->addWidget(ColorLabel, 1, 0, 1, 2);
  format->addWidget(ColorBox, 1, 2, 1, 2);
  format->addWidget(WidthLabel, 2, 0, 1, 2);
  auto* width = new QHBoxLayout;
  width->addWidget(SpinWidth);
  width->addWidget(PixelsLabel);
  format->addLayout(width, 2, 2, 1, 2);
  format->addWidget(Memo1, 3, 0, 1, 4);

  HeaderGroup = new QGroupBox(QStringLiteral("Column Header"), this);
  Units = new QLineEdit(HeaderGroup);
  Title = new QLineEdit(HeaderGroup);
  auto* header = new QFormLayout(HeaderGroup);
  header->addRow(QStringLiteral("Units:"), Units);
  header->addRow(QStringLiteral("Title:"), Title);
  // The width is passed as a function because the group has not been laid out yet while the
  // constructor runs.
  AttachUnitsList(*Units, *this, [this] { return HeaderGroup->width(); });

  PositionGroup = new QGroupBox(QStringLiteral("Position"), this);
  ColEdit = new QLineEdit(PositionGroup);
  ColEdit->setMaxLength(3);
  ColEdit->setFixedWidth(40);
  SpinColUp = new QPushButton(QStringLiteral("\u25B2"), PositionGroup);
  SpinColDown = new QPushButton(QStringLiteral("\u25BC"), PositionGroup);
  for (QPushButton* b : {SpinColUp, SpinColDown}) {
    b->setFixedSize(20, 14);
    b->setAutoDefault(false);
  }
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  spin->addWidget(SpinColUp);
  spin->addWidget(SpinColDown);
  auto* position = new QHBoxLayout(PositionGroup);
  position->addWidget(new QLabel(QStringLiteral("Move to column number "), PositionGroup));
  position->addWidget(ColEdit);
  position->addLayout(spin);
  position->addStretch();
  DeleteBtn = new QPushButton(QStringLiteral("Delete"), this);
  DeleteBtn->setAutoDefault(false);

  StatisticsGroup = new QGroupBox(QStringLiteral("Statistics"), this);
  Sum = ReadOnlyBox(StatisticsGroup);
  Average = ReadOnlyBox(StatisticsGroup);
  StdDev = ReadOnlyBox(StatisticsGroup);
  Minimum = ReadOnlyBox(StatisticsGroup);
  Maximum = ReadOnlyBox(StatisticsGroup);
  auto* statistics = new QFormLayout(StatisticsGroup);
  statistics->addRow(QStringLiteral("Sum:"), Sum);
  statistics->addRow(QStringLiteral("Average:"), Average);
  statistics->addRow(QStringLiteral("Std. Dev:"), StdDev);
  statistics->addRow(QStringLiteral("Minimum:"), Minimum);
  statistics->addRow(QStringLiteral("Maximum:"), Maximum);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  auto* left = new QVBoxLayout;
  left->addWidget(FormatGroup);
  left->addWidget(HeaderGroup);
  auto* right = new QVBoxLayout;
  right->addWidget(PositionGroup);
  right->addWidget(StatisticsGroup);
  right->addWidget(DeleteBtn, 0, Qt::AlignLeft);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  QHBoxLayout* buttons = CenteredButtonRow({OKBtn, CancelBtn});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(buttons);
  // Ties the dialog's size to its contents, so it shrinks and grows as ShowExample hides and shows
  // controls.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  StyleMenu = new QMenu(this);
  const char* const styles[] = {"&Auto format", "&Fixed decimal", "Exponential", "Engineering",
                                "Time",         "String",         "Hidden"};
  // The index i picks both the text here and the entry of StyleItems, so the two lists must keep
  // the same order. Hidden comes last, so leaving it out does not shift the other items; it is
  // also the one item without a check mark.
  for (int i = 0; i < 7; ++i) {
    if (i == 6 && !Form.HiddenOffered) break;
    QAction* item = StyleMenu->addAction(QString::fromLatin1(styles[i]));
    item->setCheckable(i != 6);
    connect(item, &QAction::triggered, this, [this, i] {
      Form.StyleMenuClick(FormatTableForm::StyleItems[i]);
      ShowExample();
    });
  }
  DigitMenu = new QMenu(this);
  // Each item's index equals its digit, which lets the digit count serve directly as the item to
  // check when the menu opens.
  for (int d = 0; d <= 9; ++d) {
    QAction* item = DigitMenu->addAction(QString::number(d));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, d] {
      Form.DigitMenuClick(d);
      ShowExample();
    });
  }
  TimeMenu = new QMenu(this);
  // Time formats go through the same call as digits: 1 stands for Hr:Min and 2 for Hr:Min:Sec.
  for (int t = 1; t <= 2; ++t)
    connect(TimeMenu->addAction(t == 1 ? QStringLiteral("Hr:Min") : QStringLiteral("Hr:Min:Sec")),
            &QAction::triggered, this, [this, t] {
              Form.DigitMenuClick(t);
              ShowExample();
            });

  // The opening's states.
  Title->setText(ToQString(Form.Title));
  Units->setText(ToQString(Form.Units));
  Title->setEnabled(Form.TitleEnabled);
  DeleteBtn->setVisible(Form.DeleteVisible);
  HeaderGroup->setVisible(!Form.SeveralColumns);
  PositionGroup->setVisible(!Form.SeveralColumns);
  SpinWidth->setValue(Form.Width);
  // The index is limited to 0 to 7, so -1 selects the first colour and 9 the last.
  ColorBox->setCurrentIndex(std::clamp(fields.BackColorIndex, 0, 7));
  ShowPosition();
  ShowExample();
  (Form.TitleEnabled ? Title : Units)->setFocus();

  connect(Stylebox, &QPushButton::clicked, this, [this] {
    // "String" only for a string column in the Parametric and Arrays windows.
    StyleMenu->actions()[5]->setEnabled(Form.StringItemEnabled());
    PopUpBelow(*Stylebox, *StyleMenu, Form.CheckedStyleItem());
  });
  connect(DigitBox, &QPushButton::clicked, this, [this] {
    // One button serves two menus. The time menu gets -1 because its items are not checkable.
    if (Form.DigitBoxOpensTimeMenu())
      PopUpBelow(*DigitBox, *TimeMenu, -1);
    else
      PopUpBelow(*DigitBox, *DigitMenu, Form.F.Form.Digits);
  });
  connect(SpinColUp, &QPushButton::clicked, this, [this] {
    Form.SpinUp();
    ShowPosition();
  });
  connect(SpinColDown, &QPushButton::clicked, this, [this] {
    Form.SpinDown();
    ShowPosition();
  });
  // textEdited is sent for typing only, so the setText in ShowPosition does not come back here as
  // a new entry.
  connect(ColEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { Form.ColEditChange(FromQString(text)); });
  // Once editing ends, the field is rewritten with the position the form holds, whatever was
  // typed.
  connect(ColEdit, &QLineEdit::editingFinished, this, [this] {
    Form.ColEditChange(FromQString(ColEdit->text()));
    ShowPosition();
  });
  // Colour and width are connected after their first values are set, so opening the dialog writes
  // nothing back to the form.
  connect(ColorBox, &QComboBox::currentIndexChanged, this,
          [this](int i) { Form.F.BackColorIndex = i; });
  connect(SpinWidth, &QSpinBox::valueChanged, this, [this](int w) { Form.Width = w; });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] {
    Form.DeleteBtnClick();
    // Closes with a code of its own, so the caller can tell a deletion from OK.
    done(FormatDialogDelete);
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    Form.Units = FromQString(Units->text());
    Form.Title = FromQString(Title->text());
    // The position is read once more, so OK uses the text as it stands in the field. If the form
    // then refuses, the dialog stays open.
    Form.ColEditChange(FromQString(ColEdit->text()));
    if (Form.OKBtnClick()) done(FormatDialogOk);
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormatTableDlg::ShowPosition() { ColEdit->setText(QString::number(Form.Position)); }

// Brings the controls in line with the form after a style or digit choice. For a hidden column the
// note takes the place of the digit, colour and width controls, and position and statistics
// disappear; those two groups also stay away when several columns are formatted.
void TFormatTableDlg::ShowExample() {
  const bool hidden = Form.NoteVisible();
  FormatGroup->setTitle(ToQString(Form.GroupCaption()));
  Stylebox->setText(ToQString(Form.StyleText()));
  Stylebox->setEnabled(Form.StyleBoxEnabled());
  DigitBox->setText(ToQString(Form.DigitText()));
  DigitBox->setEnabled(Form.DigitsEnabled());
  DigitBoxLabel->setEnabled(Form.DigitsEnabled());
  for (QWidget* w : std::initializer_list<QWidget*>{ColorLabel, ColorBox, WidthLabel, SpinWidth,
                                                    PixelsLabel, DigitBoxLabel, DigitBox})
    w->setVisible(!hidden);
  PositionGroup->setVisible(!hidden && !Form.SeveralColumns);
  StatisticsGroup->setVisible(!hidden && !Form.SeveralColumns);
  Memo1->setVisible(hidden);
  Sum->setText(ToQString(Form.Statistics.Sum));
  Average->setText(ToQString(Form.Statistics.Average));
  StdDev->setText(ToQString(Form.Statistics.StdDev));
  Minimum->setText(ToQString(Form.Statistics.Minimum));
  Maximum->setText(ToQString(Form.Statistics.Maximum));
}

int QtFormatTableDialog::ShowModal(FormatTableFields& fields) {
  // The bounds test guards the array index: a TN outside 1 to 4, such as 0 or 5, gives the dialog
  // no table window instead of reading another element.
  TableForm* table = fields.TN >= 1 && fields.TN <= 4 ? TableWindows[fields.TN] : nullptr;
  TFormatTableDlg dialog(fields, table, parent_);
  return dialog.exec();
}

}  // namespace zol
