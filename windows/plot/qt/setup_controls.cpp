/*
 * Carries the set-up models' control records into Qt widgets, and offers the small pieces the
 * set-up dialogs build on: focusing a refused entry, the format menus and the rows of an axis box.
 * The Show functions go one way, from model to widget, and touch texts and entries only where they
 * differ. The menus return the choice and leave storing it to the caller.
 */
#include "windows/plot/qt/setup_controls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>

#include "platform/qt/qt_text.h"

namespace zol {

void ShowControl(QWidget* widget, const SetupControl& control) {
  widget->setVisible(control.Visible);
  widget->setEnabled(control.Enabled);
}

void ShowEdit(QLineEdit* edit, const SetupControl& control) {
  ShowControl(edit, control);
  if (edit->text() != ToQString(control.Text)) edit->setText(ToQString(control.Text));
}

void ShowList(QComboBox* box, const SetupList& list) {
  box->setVisible(list.Visible);
  box->setEnabled(list.Enabled);
  // Refilled whenever an entry differs: the tabs of two table kinds may be
  // as many.
  QStringList items;
  for (const std::string& item : list.Items) items << ToQString(item);
  QStringList shown;
  for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
  if (shown != items) {
    box->clear();
    box->addItems(items);
  }
  // Set after a possible refill, because clear() drops the current entry; -1 shows none. This does
  // not emit activated, the signal ConnectSharedControls listens to, so showing the model does not
  // run its handlers.
  box->setCurrentIndex(list.ItemIndex);
}

void ShowListEntries(QListWidget* widget, const SetupList& list) {
  widget->setVisible(list.Visible);
  widget->setEnabled(list.Enabled);
  QStringList items;
  for (const std::string& item : list.Items) items << ToQString(item);
  bool same = widget->count() == items.size();
  // The counts are compared first, so item(i) exists for every i tested. An equal list is left
  // untouched because clear() would also drop the user's selection.
  for (int i = 0; same && i < items.size(); ++i) same = widget->item(i)->text() == items[i];
  if (!same) {
    widget->clear();
    widget->addItems(items);
  }
}

void FocusRefused(QWidget* refused) {
  // A hidden widget cannot usefully take the focus, so it is passed over. Widgets other than line
  // edits and spin boxes get the focus only.
  if (!refused || !refused->isVisible()) return;
  refused->setFocus();
  if (auto* edit = qobject_cast<QLineEdit*>(refused)) edit->selectAll();
  if (auto* spin = qobject_cast<QSpinBox*>(refused)) spin->selectAll();
}

char ChooseStyleLetter(QWidget* parent, QPushButton* box, const std::string& current) {
  QMenu menu(parent);
  for (const auto& [caption, letter] :
       {std::pair{"Automatic", 'A'}, std::pair{"Fixed decimal", 'F'},
        std::pair{"Exponential", 'E'}}) {
    QAction* item = menu.addAction(QString::fromLatin1(caption));
    item->setCheckable(true);
    item->setChecked(current == std::string(1, letter));
    item->setData(QChar::fromLatin1(letter));
  }
  // The menu opens at the button's lower left corner, and exec waits until it closes, returning
  // nullptr without a choice.
  QAction* chosen = menu.exec(box->mapToGlobal(QPoint(0, box->height())));
  return chosen ? chosen->data().toChar().toLatin1() : '\0';
}

int ChooseDigits(QWidget* parent, QPushButton* box, const std::string& current) {
  QMenu menu(parent);
  for (int d = 0; d <= 9; ++d) {
    QAction* item = menu.addAction(QString::number(d));
    item->setCheckable(true);
    item->setChecked(current == std::to_string(d));
    item->setData(d);
  }
  QAction* chosen = menu.exec(box->mapToGlobal(QPoint(0, box->height())));
  // -1 stands for no choice, since 0 is a valid number of digits.
  return chosen ? chosen->data().toInt() : -1;
}

void LayOutAxisRows(QGridLayout* grid, int firstRow, QLineEdit* min, QLineEdit* max,
                    QWidget* intervalCaption, QWidget* interval, QRadioButton* linear,
                    QRadioButton* log, QCheckBox* gridLines) {
  // The grid should already be set on its box, which becomes the parent of the labels and the
  // button group and deletes them with itself.
  QWidget* group = grid->parentWidget();
  grid->addWidget(new QLabel(QStringLiteral("Minimum"), group), firstRow, 0);
  grid->addWidget(min, firstRow, 1);
  grid->addWidget(new QLabel(QStringLiteral("Maximum"), group), firstRow + 1, 0);
  grid->addWidget(max, firstRow + 1, 1);
  grid->addWidget(intervalCaption, firstRow + 2, 0);
  grid->addWidget(interval, firstRow + 2, 1);
  // Without linear, log and gridLines are not placed either, so they may be nullptr too.
  if (!linear) return;
  auto* kinds = new QButtonGroup(group);
  kinds->addButton(linear);
  kinds->addButton(log);
  grid->addWidget(linear, firstRow, 2);
  grid->addWidget(log, firstRow + 1, 2);
  grid->addWidget(gridLines, firstRow + 2, 2);
}

}  // namespace zol
