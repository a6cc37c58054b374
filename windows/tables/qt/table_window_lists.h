// The two lists of a dialog that works on one table: the table windows and
// the tabs of the chosen one, shown from a model with Windows (Kind,
// Caption), WindowIndex, Tabs, TabIndex and TabsVisible, and choices that go
// to its WhichTableBoxChange and TableIDBoxChange.
#pragma once

#include <QComboBox>
#include <QSignalBlocker>
#include <string>

#include "platform/qt/qt_text.h"

namespace zol {

// Refills both lists quietly.
template <class Model>
void ShowTableWindowLists(QComboBox* windows, QComboBox* tabs, const Model& model) {
  const QSignalBlocker quietWindows(windows);
  const QSignalBlocker quietTabs(tabs);
  windows->clear();
  for (const auto& line : model.Windows) windows->addItem(ToQString(line.Caption), line.Kind);
  windows->setCurrentIndex(model.WindowIndex);
  tabs->clear();
  for (const std::string& tab : model.Tabs) tabs->addItem(ToQString(tab));
  tabs->setCurrentIndex(model.TabIndex);
  tabs->setVisible(model.TabsVisible);
}

// A choice in either list goes to the model, then sync shows the dialog
// again.
template <class Model, class Sync>
void ConnectTableWindowLists(QWidget* dialog, QComboBox* windows, QComboBox* tabs, Model& model,
                             Sync sync) {
  QObject::connect(windows, &QComboBox::activated, dialog, [&model, sync](int index) {
    model.WhichTableBoxChange(index);
    sync();
  });
  QObject::connect(tabs, &QComboBox::activated, dialog, [&model, sync](int index) {
    model.TableIDBoxChange(index);
    sync();
  });
}

}  // namespace zol
