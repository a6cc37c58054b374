// TSaveTableDlg: "Save Table", the table window and its table to save;
// Save asks for the file and writes it.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "core/qt/window_bases.h"
#include "windows/tables/save_table_dialog.h"

namespace zol {

class TSaveTableDlg : public TDlgForm {
 public:
  // Shows the model as its activation left it.
  explicit TSaveTableDlg(SaveTableDialog& model, QWidget* parent = nullptr);
  ~TSaveTableDlg() override;

  QGroupBox* TableBox;
  QComboBox* WhichTableBox;
  QComboBox* TableIDBox;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  SaveTableDialog& model_;
  // The boxes follow the model.
  void Sync();
};

// The Tables menu's "Save Table": the dialog over the window in front.
void OpenSaveTableDialog();

}  // namespace zol
