// The texts of a list widget's items, for the Table dialogs' tests.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

namespace zol::test {

// The items' texts, top to bottom.
inline std::vector<std::string> ListItemTexts(const QListWidget& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text().toStdString());
  return texts;
}

}  // namespace zol::test
