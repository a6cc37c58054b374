/*
 * Builds a modal question with two buttons, wired to QDialog's accept and reject, and turns the
 * result of exec into a yes or no.
 */
#include "app/qt/auto_save_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/qt/window_bases.h"

namespace zol {

TAutoSaveDlg::TAutoSaveDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Message from  AutoSave"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QStringLiteral("Autosave requires that you provide a name for this new file.")));
  auto* buttons = new QHBoxLayout;
  DisableButton = new QPushButton(QStringLiteral("Disable Autosave"));
  SaveAsButton = new QPushButton(QStringLiteral("Save File As..."));
  // The default button, so Enter chooses it.
  SaveAsButton->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(DisableButton);
  buttons->addWidget(SaveAsButton);
  buttons->addStretch();
  layout->addLayout(buttons);
  KeepContentSize(*this);
  connect(DisableButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(SaveAsButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Escape and closing the window also end as Rejected, so they answer false just as "Disable
// Autosave" does.
bool TAutoSaveDlg::AskSaveAs() { return exec() == QDialog::Accepted; }

}  // namespace zol
