// The alignment dialog, shared by the Plot and Diagram windows: one group
// of choices for each direction, offered as the selection allows; OK gives
// the two chosen codes (windows/plot/plot_alignment.h).
#pragma once

#include <QButtonGroup>
#include <QRadioButton>
#include <array>

#include "core/qt/window_bases.h"
#include "windows/plot/plot_alignment.h"

namespace zol {

class TAllignDlg : public TDlgForm {
 public:
  TAllignDlg(const AlignDialogSetup& setup, QWidget* parent = nullptr);

  int AllignH() const { return horizontal_.checkedId(); }
  int AllignV() const { return vertical_.checkedId(); }
  // The choices by code, for each direction.
  std::array<QRadioButton*, 6> HorizontalButtons{};
  std::array<QRadioButton*, 6> VerticalButtons{};

 private:
  QButtonGroup horizontal_, vertical_;
};

}  // namespace zol
