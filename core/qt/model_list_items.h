// List boxes over a dialog model's items: records with a Text and a
// Selected flag that the model keeps and the view shows.
#pragma once

#include <QListWidget>
#include <QSignalBlocker>
#include <vector>

#include "platform/qt/qt_text.h"

namespace zol {

// Puts the model's items into the list: the texts only when they differ
// from the list's (so the list keeps its scroll position), then each
// item's selection.
template <class Item>
void FillModelList(QListWidget& list, const std::vector<Item>& items) {
  const QSignalBlocker quiet(&list);
  bool same = list.count() == static_cast<int>(items.size());
  for (int i = 0; same && i < list.count(); ++i)
    same = FromQString(list.item(i)->text()) == items[i].Text;
  if (!same) {
    list.clear();
    for (const Item& entry : items) new QListWidgetItem(ToQString(entry.Text), &list);
  }
  for (int i = 0; i < list.count(); ++i) list.item(i)->setSelected(items[i].Selected);
}

}  // namespace zol
