#include "windows/tables/qt/save_table_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/dialog_state.h"
#include "core/window_places.h"
#include "platform/qt/qt_text.h"

namespace zol {

TSaveTableDlg::TSaveTableDlg(SaveTableDialog& model, QWidget* parent)
    : TDlgForm(0, parent), model_(model) {
  DialogActive = true;
  setWindowTitle(QStringLiteral("Save Table"));
  TableBox = new QGroupBox(QStringLiteral("Table"), this);
  WhichTableBox = new QComboBox(TableBox);
  WhichTableBox->setMaxVisibleItems(4);
  TableIDBox = new QComboBox(TableBox);
  auto* boxes = new QVBoxLayout(TableBox);
  boxes->addWidget(WhichTableBox);
  boxes->addWidget(TableIDBox);
  OKBtn = new QPushButton(QStringLiteral("Save"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TableBox);
  layout->addLayout(buttons);
  resize(320, sizeHint().height());
  Sync();
  connect(WhichTableBox, &QComboBox::activated, this, [this](int index) {
    model_.ChooseWindow(index);
    Sync();
  });
  connect(TableIDBox, &QComboBox::activated, this, [this](int index) {
    model_.ChooseTab(index);
    Sync();
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    model_.Save();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TSaveTableDlg::~TSaveTableDlg() { DialogActive = false; }

void TSaveTableDlg::Sync() {
  const QSignalBlocker quietWindows(WhichTableBox);
  const QSignalBlocker quietTabs(TableIDBox);
  WhichTableBox->clear();
  for (const SaveTableDialog::WindowLine& line : model_.Windows)
    WhichTableBox->addItem(ToQString(line.Caption), line.Kind);
  WhichTableBox->setCurrentIndex(model_.WindowIndex);
  TableIDBox->clear();
  for (const std::string& tab : model_.Tabs) TableIDBox->addItem(ToQString(tab));
  TableIDBox->setCurrentIndex(model_.TabIndex);
  TableIDBox->setVisible(model_.TabsVisible);
  OKBtn->setEnabled(model_.SaveEnabled);
}

void OpenSaveTableDialog() {
  SaveTableDialog model;
  model.Activate(Places().FrontWindowNo());
  TSaveTableDlg dialog(model, QApplication::activeWindow());
  dialog.exec();
}

}  // namespace zol
