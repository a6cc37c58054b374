// The table column format dialog on screen (TFormatTableDlg): the format
// group with its example caption, the header, position and statistics
// groups, Delete, OK and Cancel.  QtFormatTableDialog puts it behind the
// table window's column-format command.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <memory>

#include "core/qt/color_list_box.h"
#include "core/qt/window_bases.h"
#include "windows/tables/format_column_dialog.h"

namespace zol {

class TFormatTableDlg : public TDlgForm {
 public:
  TFormatTableDlg(FormatTableFields& fields, TableForm* table, QWidget* parent = nullptr);

  FormatTableForm Form;
  QGroupBox* FormatGroup;
  QPushButton* Stylebox;
  QLabel* DigitBoxLabel;
  QPushButton* DigitBox;
  QLabel* ColorLabel;
  ColorListBox* ColorBox;
  QLabel* WidthLabel;
  QSpinBox* SpinWidth;
  QLabel* PixelsLabel;
  QPlainTextEdit* Memo1;
  QGroupBox* HeaderGroup;
  QLineEdit* Units;
  QLineEdit* Title;
  QGroupBox* PositionGroup;
  QLineEdit* ColEdit;
  QPushButton* SpinColUp;
  QPushButton* SpinColDown;
  QPushButton* DeleteBtn;
  QGroupBox* StatisticsGroup;
  QLineEdit* Sum;
  QLineEdit* Average;
  QLineEdit* StdDev;
  QLineEdit* Minimum;
  QLineEdit* Maximum;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QMenu* StyleMenu;
  QMenu* DigitMenu;
  QMenu* TimeMenu;

 private:
  void ShowExample();
  void ShowPosition();
};

// The dialog behind doFormat.
class QtFormatTableDialog : public FormatTableDialog {
 public:
  explicit QtFormatTableDialog(QWidget* parent) : parent_(parent) {}
  int ShowModal(FormatTableFields& fields) override;

 private:
  QWidget* parent_;
};

}  // namespace zol
