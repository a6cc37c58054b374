/*
 * Builds the dialog's widgets over a FormatSolnForm that the caller owns and the dialog holds by
 * reference. The form keeps the state and decides the texts; a menu choice goes to the form first,
 * and Update then reads captions and enabled states back. Colours and the key box write to the
 * form at once, while the units and the comment are taken when OK is pressed, just before
 * OKBtnClick. FormatSolutionVariable wraps this for the Solution window: it switches CurrentBlock
 * for the time the dialog is open and activates the window again afterwards.
 */
#include "windows/solution/qt/format_variables_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/units/qt/unit_list_dialog.h"
#include "windows/solution/qt/solution_form.h"

namespace zol {

namespace {

QColor ToColor(const RgbColor& c) { return QColor(c.Red, c.Green, c.Blue); }

// Asks the given colour function for codes 0 to 9 in order, so a row's index is the colour code
// itself and can be stored in FC or BC unchanged.
std::vector<ColorListItem> SolutionColors(RgbColor (*color)(int)) {
  std::vector<ColorListItem> items;
  for (int i = 0; i <= 9; ++i) items.push_back({ToColor(color(i)), QString()});
  return items;
}

// The memo's lines as the editor holds them.
QString MemoLines(const std::string& text) {
  // The editor breaks lines at a bare line feed while the form keeps CR LF pairs; the OK handler
  // makes the reverse change.
  return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A "-" entry becomes a separator, which still takes a place in actions(); positions after it
// count it too.
QMenu* Menu(QWidget* parent, std::initializer_list<const char*> items) {
  auto* menu = new QMenu(parent);
  for (const char* item : items) {
    if (QString::fromLatin1(item) == QLatin1String("-")) {
      menu->addSeparator();
      continue;
    }
    menu->addAction(QString::fromLatin1(item))->setCheckable(true);
  }
  return menu;
}

}  // namespace

TFormatSolnDlg::TFormatSolnDlg(FormatSolnForm& form, QWidget* parent)
    : TDlgForm(FormatSolnForm::HelpContext, parent), form_(form) {
  // Has to come before the widgets are filled: the caption, the visibility flags and the starting
  // values below are read from the form afterwards.
  form_.Activate();
  setWindowTitle(ToQString(form_.Caption()));
  GroupBox1 = new QGroupBox(this);
  FormatL = new QLabel(QStringLiteral("Format:"), GroupBox1);
  Stylebox = new QPushButton(GroupBox1);
  DigitBox = new QPushButton(GroupBox1);
  UnitsLabel = new QLabel(QStringLiteral("Units:"), GroupBox1);
  Unitstr = new QLineEdit(GroupBox1);
  HiliteLabel = new QLabel(QStringLiteral("Hilite:"), GroupBox1);
  HiliteBox = new QPushButton(GroupBox1);
  FGLabel = new QLabel(QStringLiteral("FG:"), GroupBox1);
  BGLabel = new QLabel(QStringLiteral("BG:"), GroupBox1);
  FColorBox = new ColorListBox(SolutionColors(SolutionForeColor), GroupBox1);
  BColorBox = new ColorListBox(SolutionColors(SolutionBackColor), GroupBox1);
  ComplexStyleBox = new QPushButton(GroupBox1);
  KeyVariableCB = new QCheckBox(QStringLiteral("Key Variable"), GroupBox1);
  Memo1 = new QPlainTextEdit(GroupBox1);
  Memo1->setFixedHeight(60);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  // Enter presses OK; the four menu boxes give up auto-default below, or Enter on a focused box
  // would open its menu instead.
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  for (QPushButton* box : {Stylebox, DigitBox, HiliteBox, ComplexStyleBox})
    box->setAutoDefault(false);
  Stylebox->setFixedWidth(110);
  HiliteBox->setFixedWidth(90);
  ComplexStyleBox->setFixedWidth(100);
  for (ColorListBox* colors : {FColorBox, BColorBox}) colors->setFixedWidth(56);

  StylePopUp =
      Menu(this, {"Auto format", "&Fixed decimal", "&Exponential", "En&gineering", "Time"});
  DigitPopUp = Menu(this, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  TimePopup = new QMenu(this);
  TimePopup->addAction(QStringLiteral("Hr:Min"));
  TimePopup->addAction(QStringLiteral("Hr:Min:Sec"));
  HilitePopup = Menu(this, {"Normal", "Underline", "Bold", "Box", "-", "Hidden"});
  ComplexStylePopUp = Menu(this, {"Rectangular", "Polar (degrees)", "Polar (radians)"});
  // The width is passed as a function because the group has no layout yet at this point.
  AttachUnitsList(*Unitstr, *this, [this] { return GroupBox1->width(); });

  // The group: format, units, highlight and colours, complex display, key.
  auto* group = new QGridLayout(GroupBox1);
  group->addWidget(FormatL, 0, 0);
  auto* format = new QHBoxLayout;
  format->addWidget(Stylebox);
  format->addWidget(DigitBox);
  format->addStretch();
  group->addLayout(format, 0, 1);
  group->addWidget(UnitsLabel, 1, 0);
  group->addWidget(Unitstr, 1, 1);
  group->addWidget(HiliteLabel, 2, 0);
  auto* hilite = new QHBoxLayout;
  hilite->addWidget(HiliteBox);
  hilite->addWidget(FGLabel);
  hilite->addWidget(FColorBox);
  hilite->addWidget(BGLabel);
  hilite->addWidget(BColorBox);
  hilite->addStretch();
  group->addLayout(hilite, 2, 1);
  group->addWidget(ComplexStyleBox, 3, 1, Qt::AlignLeft);
  group->addWidget(KeyVariableCB, 4, 0, 1, 2);
  group->addWidget(Memo1, 5, 0, 1, 2);
  QHBoxLayout* buttons = CenteredButtonRow({OKBtn, CancelBtn});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBox1);
  layout->addLayout(buttons);
  // Ties the dialog's size to its contents, so it grows and shrinks when the comment box is shown
  // or hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // What the caller hides, and what the variable offers.
  for (QWidget* w : std::initializer_list<QWidget*>{HiliteLabel, FGLabel, BGLabel, HiliteBox,
                                                    FColorBox, BColorBox})
    w->setVisible(!form_.HideHilite);
  ComplexStyleBox->setVisible(form_.ComplexVisible);
  KeyVariableCB->setVisible(form_.KeyVisible);
  // Set before the toggled signal is connected, so filling the box does not run KeyVariableClick.
  KeyVariableCB->setChecked(form_.KeyChecked);
  Memo1->setVisible(form_.MemoVisible);
  Memo1->setPlainText(MemoLines(form_.MemoText));
  Unitstr->setText(ToQString(form_.UnitStr));
  // A colour code outside 0 to 9 shows the nearest end row. The signals are connected further
  // down, so the form's own value stays until the user picks another row.
  FColorBox->setCurrentIndex(std::clamp(form_.FC, 0, 9));
  BColorBox->setCurrentIndex(std::clamp(form_.BC, 0, 9));

  connect(Stylebox, &QPushButton::clicked, this,
          [this] { PopUpBelow(*Stylebox, *StylePopUp, form_.CheckedStyleItem()); });
  // One button serves two menus: the form says whether the time layouts or the digits 0 to 9
  // apply, and the digit count is also the position in its menu.
  connect(DigitBox, &QPushButton::clicked, this, [this] {
    if (form_.DigitBoxOpensTimeMenu())
      PopUpBelow(*DigitBox, *TimePopup, -1);
    else
      PopUpBelow(*DigitBox, *DigitPopUp, form_.Form.Digits);
  });
  // Codes 1 to 4 stand at positions 0 to 3 and code 0 at position 5: "Bold" is code 3 and opens at
  // position 2.
  connect(HiliteBox, &QPushButton::clicked, this, [this] {
    // "Hidden" follows the separator.
    PopUpBelow(*HiliteBox, *HilitePopup, form_.Hilite == 0 ? 5 : form_.Hilite - 1);
  });
  connect(ComplexStyleBox, &QPushButton::clicked, this,
          [this] { PopUpBelow(*ComplexStyleBox, *ComplexStylePopUp, form_.CS); });
  const QList<QAction*> styles = StylePopUp->actions();
  for (int i = 0; i < styles.size(); ++i)
    connect(styles[i], &QAction::triggered, this, [this, i] {
      // StyleItems turns the menu position into the form's style item, so it must keep the order
      // and length of StylePopUp.
      form_.StyleMenuClick(FormatSolnForm::StyleItems[i]);
      Update();
    });
  const QList<QAction*> digits = DigitPopUp->actions();
  for (int d = 0; d < digits.size(); ++d)
    connect(digits[d], &QAction::triggered, this, [this, d] {
      form_.DigitMenuClick(d);
      Update();
    });
  const QList<QAction*> times = TimePopup->actions();
  for (int t = 0; t < times.size(); ++t)
    connect(times[t], &QAction::triggered, this, [this, t] {
      // The time layouts share the digit handler and count from 1: "Hr:Min" passes 1, "Hr:Min:Sec"
      // passes 2.
      form_.DigitMenuClick(t + 1);
      Update();
    });
  const QList<QAction*> hilites = HilitePopup->actions();
  for (int i = 0; i < hilites.size(); ++i) {
    if (hilites[i]->isSeparator()) continue;
    // Reverse of the position used when the menu opens: 0 to 3 give 1 to 4, and position 5 gives
    // 0. Position 4 is the separator, skipped above.
    const int hilite = i < 4 ? i + 1 : 0;
    connect(hilites[i], &QAction::triggered, this, [this, hilite] {
      form_.HiliteMenuClick(hilite);
      Update();
    });
  }
  const QList<QAction*> complexes = ComplexStylePopUp->actions();
  for (int i = 0; i < complexes.size(); ++i)
    connect(complexes[i], &QAction::triggered, this, [this, i] {
      form_.ComplexMenuClick(i);
      Update();
    });
  connect(FColorBox, &QComboBox::currentIndexChanged, this, [this](int i) { form_.FC = i; });
  connect(BColorBox, &QComboBox::currentIndexChanged, this, [this](int i) { form_.BC = i; });
  // The form handles the click first; the comment's text and visibility are then both read back
  // from it.
  connect(KeyVariableCB, &QCheckBox::toggled, this, [this](bool on) {
    form_.KeyVariableClick(on);
    Memo1->setPlainText(MemoLines(form_.MemoText));
    Memo1->setVisible(form_.MemoVisible);
  });
  // Cutting the text fires textChanged again; that second call finds the length within the limit
  // and stops, so the recursion ends after one step.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
    QString text = Memo1->toPlainText();
    if (text.size() > FormatSolnForm::MemoMaxLength) {
      text.truncate(FormatSolnForm::MemoMaxLength);
      Memo1->setPlainText(text);
    }
  });
  // The form gets both edited texts before OKBtnClick runs, since they are not passed on while the
  // user types.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    form_.UnitStr = FromQString(Unitstr->text());
    form_.MemoText = FromQString(Memo1->toPlainText().replace(QLatin1Char('\n'), "\r\n"));
    form_.OKBtnClick();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  Update();
  Unitstr->setFocus();
}

// Refreshes what depends on the chosen format. The colours, units, key box and comment are left
// alone, because their widgets hold the user's input themselves.
void TFormatSolnDlg::Update() {
  HiliteBox->setText(ToQString(form_.HiliteText()));
  Stylebox->setText(ToQString(form_.StyleText()));
  DigitBox->setText(ToQString(form_.DigitText()));
  // The box is widened when the form reports a longer text than a digit needs.
  DigitBox->setFixedWidth(form_.DigitBoxWide() ? 80 : 22);
  ComplexStyleBox->setText(ToQString(form_.ComplexText()));
  Stylebox->setEnabled(form_.StyleEnabled());
  FormatL->setEnabled(form_.FormatLabelEnabled());
  DigitBox->setEnabled(form_.DigitsEnabled());
  ComplexStyleBox->setEnabled(form_.ComplexEnabled());
}

bool ShowFormatSolnDlg(FormatSolnForm& form, QWidget* parent) {
  TFormatSolnDlg dialog(form, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool FormatSolutionVariable(TSolutionForm& window, BlockRec* block, std::int32_t varNo) {
  SolutionFormatTarget target;
  target.Block = block;
  target.VarNo = varNo;
  return FormatSolutionVariable(window, target);
}

// A null Block keeps the current block. The previous CurrentBlock is put back before the window is
// activated, so the window is rebuilt for the block it had; this happens after Cancel as well as
// OK.
bool FormatSolutionVariable(TSolutionForm& window, const SolutionFormatTarget& target) {
  BlockRec* kept = CurrentBlock;
  if (target.Block != nullptr) CurrentBlock = target.Block;
  FormatSolnForm form;
  form.VarNo = target.VarNo;
  form.FuncNo = target.FuncNo;
  form.SParHndl = target.SParHndl;
  form.theCaption = target.Caption;
  form.SolutionTabName = window.View.TabName;
  const bool ok = ShowFormatSolnDlg(form, &window);
  CurrentBlock = kept;
  window.FormActivate();
  return ok;
}

}  // namespace zol
