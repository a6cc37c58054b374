// THelpDistDlg: what Help Index says in a distributable program whose model
// has no help file of its own.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace zol {

inline constexpr const char* DistributableHelpText = "This is a distributable version of ZOL";

class THelpDistDlg : public QDialog {
 public:
  explicit THelpDistDlg(QWidget* parent = nullptr);
  QLabel* Label1;
  QPushButton* OKBtn;
};

}  // namespace zol
