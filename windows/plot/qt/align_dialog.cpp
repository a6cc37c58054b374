/*
 * Builds a dialog with two columns of radio buttons, one for each direction, and sets it up from
 * the codes and flags in the caller's setup. A button's place in its column is also its code and
 * its id in the button group, so the accessors can return the checked id directly.
 */
#include "windows/plot/qt/align_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zol {

namespace {

QGroupBox* Group(const QString& title, const std::array<const char*, 6>& captions,
                 std::array<QRadioButton*, 6>& buttons, QButtonGroup& group) {
  auto* box = new QGroupBox(title);
  auto* column = new QVBoxLayout(box);
  for (int code = 0; code < 6; ++code) {
    buttons[code] = new QRadioButton(QString::fromLatin1(captions[code]));
    // The id given here is what checkedId() returns later, so the captions must stay in code
    // order: "Tops", at index 1, gives 1.
    group.addButton(buttons[code], code);
    column->addWidget(buttons[code]);
  }
  return box;
}

}  // namespace

TAllignDlg::TAllignDlg(const AlignDialogSetup& setup, QWidget* parent) : TDlgForm(0, parent) {
  setWindowTitle(QStringLiteral("Alignment"));
  auto* layout = new QVBoxLayout(this);
  auto* groups = new QHBoxLayout;
  groups->addWidget(Group(
      QStringLiteral("Horizontal"),
      {"No change", "Left sides", "Right sides", "Centers", "Space Equally", "Center wrt X-axis"},
      HorizontalButtons, horizontal_));
  groups->addWidget(
      Group(QStringLiteral("Vertical"),
            {"No change", "Tops", "Bottoms", "Centers", "Space Equally", "Center wrt Y-axis"},
            VerticalButtons, vertical_));
  layout->addLayout(groups);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // The setup codes index the arrays unchecked and must lie in 0 to 5.
  HorizontalButtons[setup.Horizontal]->setChecked(true);
  VerticalButtons[setup.Vertical]->setChecked(true);
  // Code 0, "No change", is not touched here, so it stays available whatever the flags say.
  for (auto* list : {&HorizontalButtons, &VerticalButtons}) {
    for (int code : {AlignLeading, AlignTrailing, AlignCenters})
      (*list)[code]->setEnabled(setup.SidesEnabled);
    (*list)[AlignSpaceEqually]->setEnabled(setup.SpaceEquallyEnabled);
    (*list)[AlignOnAxis]->setVisible(setup.AxisButtonsShown);
  }
}

}  // namespace zol
