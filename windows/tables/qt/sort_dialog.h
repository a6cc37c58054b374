// TSortForm on screen: the order, what moves with the key and the row range;
// OK hands the fields back to the form, and the window sorts by them.
#pragma once

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/qt/window_bases.h"
#include "windows/tables/table_sort.h"

namespace zol {

class TSortForm : public TDlgForm {
 public:
  TSortForm(SortForm& form, QWidget* parent = nullptr);

  QRadioButton* Ascending;
  QRadioButton* Descending;
  QRadioButton* thisColumn;
  QRadioButton* AllColumns;
  QSpinBox* TopSpin;
  QSpinBox* BotSpin;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  void OKClick();
  SortForm& form_;
};

}  // namespace zol
