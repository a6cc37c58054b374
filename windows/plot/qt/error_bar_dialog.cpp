/*
 * Connects the two error bar groups with their form. A user's click goes through Act, which reads
 * all widgets into the form, runs the form's handler and lets Reload show the result, so handlers
 * work on what is on screen. Both groups use the same build, show and read methods, each with its
 * own Side of the form. OK reads the widgets itself and closes the dialog only when the form's
 * result says so.
 */
#include "windows/plot/qt/error_bar_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "windows/plot/qt/setup_controls.h"

namespace zol {

TErrorBarDlg::TErrorBarDlg(ErrorBarForm& form, QWidget* parent)
    : TDlgForm(ErrorBarForm::HelpTopic, parent), form_(form) {
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // Comes before MakeSide and Reload, which take captions and state from the form.
  form_.FormActivate();
  Upper = MakeSide(form_.Upper, ToQString(form_.UpperGB.Text));
  Lower = MakeSide(form_.Lower, ToQString(form_.LowerGB.Text));
  IdenticalCB = new QCheckBox(ToQString(form_.IdenticalCB.Text), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);

  auto* layout = new QVBoxLayout(this);
  auto* groups = new QHBoxLayout;
  groups->addWidget(Upper.Group);
  groups->addWidget(Lower.Group);
  layout->addLayout(groups);
  layout->addWidget(IdenticalCB);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addStretch();
  buttons->addWidget(CancelBtn);
  // Cancel's right edge stays 30 pixels from the dialog's right edge.
  const int outerRight = layout->contentsMargins().right();
  // The layout's own right margin already counts towards the gap: with a margin of 11 the row adds
  // 30 - 11 = 19, and with 30 or more it adds 0 instead of a negative margin.
  buttons->setContentsMargins(0, 0, std::max(0, CancelRightGap - outerRight), 0);
  layout->addLayout(buttons);

  // The clicked signal comes from the user only; setChecked in Reload does not raise it.
  connect(IdenticalCB, &QCheckBox::clicked, this,
          [this] { Act([this] { form_.IdenticalCBClick(); }); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    form_.CancelBtnClick();
    reject();
  });
  // Last, because it fills the widgets of both groups and activates the layout, which must all
  // exist by then.
  Reload();
}

// Builds one group and ties it to its side of the form. The handlers capture the side by
// reference, so the form must outlive the dialog; they do not capture v, a local whose pointers
// are copied out to the caller.
TErrorBarDlg::SideView TErrorBarDlg::MakeSide(ErrorBarForm::Side& side, const QString& caption) {
  SideView v;
  v.Group = new QGroupBox(caption, this);
  // The three radio buttons share v.Group as parent, which makes Qt treat them as exclusive among
  // themselves and independent of the other group's three.
  v.AbsoluteRB = new QRadioButton(ToQString(side.AbsoluteRB.Text), v.Group);
  v.AbsEdit = new QLineEdit(v.Group);
  v.RelativeRB = new QRadioButton(ToQString(side.RelativeRB.Text), v.Group);
  v.RelEdit = new QLineEdit(v.Group);
  // Short edits leave the radio captions room in the narrow dialog.
  for (QLineEdit* edit : {v.AbsEdit, v.RelEdit}) edit->setMaximumWidth(60);
  v.TableRB = new QRadioButton(ToQString(side.TableRB.Text), v.Group);
  v.TableBox = new QGroupBox(QStringLiteral("Table"), v.Group);
  v.WhichTableBox = new QComboBox(v.TableBox);
  v.TableIDBox = new QComboBox(v.TableBox);
  v.Columns = new QListWidget(v.Group);
  auto* tableLayout = new QVBoxLayout(v.TableBox);
  tableLayout->addWidget(v.WhichTableBox);
  tableLayout->addWidget(v.TableIDBox);
  // Each edit sits right of its radio button, apart from the table row's
  // columns, so the captions keep their width in the narrow dialog.
  auto* rows = new QVBoxLayout(v.Group);
  for (auto [radio, edit] :
       {std::pair{v.AbsoluteRB, v.AbsEdit}, std::pair{v.RelativeRB, v.RelEdit}}) {
    auto* row = new QHBoxLayout;
    row->addWidget(radio);
    row->addWidget(edit);
    rows->addLayout(row);
  }
  rows->addWidget(v.TableRB);
  auto* table = new QHBoxLayout;
  table->addWidget(v.TableBox);
  table->addWidget(v.Columns);
  rows->addLayout(table);

  using Source = ErrorBarForm::Source;
  for (auto [radio, source] :
       {std::pair{v.AbsoluteRB, Source::Absolute}, std::pair{v.RelativeRB, Source::Relative},
        std::pair{v.TableRB, Source::Table}})
    connect(radio, &QRadioButton::clicked, this, [this, &side, source] {
      Act([this, &side, source] { form_.SourceClick(side, source); });
    });
  // The activated signal is raised by the user's choice, not when ShowSide sets the index. Its row
  // argument is ignored, since ReadSide has stored currentIndex before the handler runs.
  connect(v.WhichTableBox, &QComboBox::activated, this,
          [this, &side](int) { Act([this, &side] { form_.WhichTableBoxChange(side); }); });
  connect(v.TableIDBox, &QComboBox::activated, this,
          [this, &side](int) { Act([this, &side] { form_.TableIDBoxChange(side); }); });
  return v;
}

void TErrorBarDlg::ShowSide(SideView& view, const ErrorBarForm::Side& side) {
  ShowBox(view.AbsoluteRB, side.AbsoluteRB);
  ShowBox(view.RelativeRB, side.RelativeRB);
  ShowBox(view.TableRB, side.TableRB);
  ShowEdit(view.AbsEdit, side.AbsEdit);
  ShowEdit(view.RelEdit, side.RelEdit);
  ShowList(view.WhichTableBox, side.Table.WhichTableBox);
  ShowList(view.TableIDBox, side.Table.TableIDBox);
  ShowListEntries(view.Columns, side.Columns);
  // Only after the entries are filled in, as a row must exist to become current; -1 leaves no row
  // current.
  view.Columns->setCurrentRow(side.Columns.ItemIndex);
}

// The radio buttons are left out: their choice reaches the form through SourceClick. A box or list
// with nothing chosen gives -1.
void TErrorBarDlg::ReadSide(const SideView& view, ErrorBarForm::Side& side) {
  side.AbsEdit.Text = FromQString(view.AbsEdit->text());
  side.RelEdit.Text = FromQString(view.RelEdit->text());
  side.Table.WhichTableBox.ItemIndex = view.WhichTableBox->currentIndex();
  side.Table.TableIDBox.ItemIndex = view.TableIDBox->currentIndex();
  side.Columns.ItemIndex = view.Columns->currentRow();
}

void TErrorBarDlg::Reload() {
  // While this is set Act does nothing, so a signal raised by filling one widget cannot read the
  // others back half filled.
  Act.Loading = true;
  setWindowTitle(ToQString(form_.Caption));
  Upper.Group->setTitle(ToQString(form_.UpperGB.Text));
  ShowSide(Upper, form_.Upper);
  ShowSide(Lower, form_.Lower);
  Lower.Group->setVisible(form_.LowerGB.Visible);
  IdenticalCB->setChecked(form_.IdenticalCB.Checked);
  // The model's width: narrow with one group, wide with both.
  setFixedWidth(form_.FormWidth);
  // The lower group may just have been shown or hidden, so the layout is worked out again before
  // adjustSize takes its height from it; the width stays fixed.
  layout()->activate();
  adjustSize();
  Act.Loading = false;
}

void TErrorBarDlg::ReadControls() {
  ReadSide(Upper, form_.Upper);
  ReadSide(Lower, form_.Lower);
  form_.IdenticalCB.Checked = IdenticalCB->isChecked();
}

// Does not use Act: an accepted form closes the dialog, and a refused one is not reloaded, so the
// texts stay as the user typed them.
void TErrorBarDlg::OKBtnClick() {
  ReadControls();
  form_.OKBtnClick();
  if (form_.ModalResult == ErrorBarForm::Result::OK) {
    accept();
    return;
  }
  // A refused number keeps its edit's text selected.
  for (auto [edit, control] : {std::pair{Upper.AbsEdit, &form_.Upper.AbsEdit},
                               std::pair{Upper.RelEdit, &form_.Upper.RelEdit},
                               std::pair{Lower.AbsEdit, &form_.Lower.AbsEdit},
                               std::pair{Lower.RelEdit, &form_.Lower.RelEdit}})
    if (form_.Refused == control) edit->selectAll();
}

bool ShowErrorBarDialog(ErrorBarForm& form, QWidget* parent) {
  TErrorBarDlg dialog(form, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zol
