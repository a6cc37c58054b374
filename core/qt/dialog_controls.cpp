#include "core/qt/dialog_controls.h"

namespace zol {

QHBoxLayout* CenteredButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* button : buttons) row->addWidget(button);
  row->addStretch();
  return row;
}

void PopUpBelow(QPushButton& button, QMenu& menu, int checked) {
  const QList<QAction*> items = menu.actions();
  for (int i = 0; i < items.size(); ++i) items[i]->setChecked(i == checked);
  menu.popup(button.mapToGlobal(QPoint(0, button.height())));
}

}  // namespace zol
