/*
 * Lets the user pick a table window and one of its tables, then has the model save it. The model
 * holds the choice; Sync redraws both boxes and the Save button from it, once at construction and
 * again as the callback given to ConnectTableWindowLists. DialogActive is raised by the
 * constructor and lowered by the destructor.
 */
#include "windows/tables/qt/save_table_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/dialog_state.h"
#include "core/window_places.h"
#include "windows/tables/qt/table_window_lists.h"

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
  ConnectTableWindowLists(this, WhichTableBox, TableIDBox, model_, [this] { Sync(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    // The model saves while the dialog is still open; accept closes it once Save has returned.
    model_.Save();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TSaveTableDlg::~TSaveTableDlg() { DialogActive = false; }

void TSaveTableDlg::Sync() {
  ShowTableWindowLists(WhichTableBox, TableIDBox, model_);
  OKBtn->setEnabled(model_.SaveEnabled);
}

void OpenSaveTableDialog() {
  // The model is declared before the dialog that refers to it, so it is destroyed last, and it is
  // activated first because the constructor already draws from it.
  SaveTableDialog model;
  model.Activate(Places().FrontWindowNo());
  TSaveTableDlg dialog(model, QApplication::activeWindow());
  dialog.exec();
}

}  // namespace zol
