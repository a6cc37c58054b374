/*
 * Builds the dialogs' button rows and opens a menu under a button. The rows come back without a
 * parent, so the caller must put them into a layout or a widget, which then owns them.
 */
#include "core/qt/dialog_controls.h"

namespace zol {

QHBoxLayout* CenteredButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* button : buttons) row->addWidget(button);
  row->addStretch();
  return row;
}

OKDeleteCancel OKDeleteCancelRow(QWidget& parent) {
  OKDeleteCancel buttons{new QPushButton(QStringLiteral("OK"), &parent),
                         new QPushButton(QStringLiteral("Delete"), &parent),
                         new QPushButton(QStringLiteral("Cancel"), &parent), new QHBoxLayout};
  buttons.ok->setDefault(true);
  buttons.row->addStretch(1);
  for (QPushButton* button : {buttons.ok, buttons.remove, buttons.cancel})
    buttons.row->addWidget(button);
  return buttons;
}

void PopUpBelow(QPushButton& button, QMenu& menu, int checked) {
  const QList<QAction*> items = menu.actions();
  // The index counts separators too, and -1 matches no item, which clears each check.
  for (int i = 0; i < items.size(); ++i) items[i]->setChecked(i == checked);
  // popup() returns at once, before an item is chosen.
  menu.popup(button.mapToGlobal(QPoint(0, button.height())));
}

}  // namespace zol
