// "Show Plot Window Button": the plot that a plot button shows, or that a
// picture in the diagram draws, with the button's caption, face, place,
// size and name, or the picture's place, size and aspect.  A parameter
// dialog as TCalcButtonDlg.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/handler_slot.h"
#include "core/types.h"
#include "windows/diagram/button_dialog_fields.h"

namespace zol {

class TDiagPlotButtonDlg : public ButtonDialogFields {
 public:
  static constexpr int DeleteResult = 6;

  TDiagPlotButtonDlg();

  // The fields.  PlotWindowNo is the plot's number from 1.
  std::int32_t PlotWindowNo = -1;
  bool isButton = true;
  bool isNew = true;
  bool MaintainAspect = false;
  // Height over width of a picture.
  Extended Aspect = 0;

  // The entries beside the shared ones.
  std::vector<std::string> PlotNameList;
  int PlotNameIndex = 0;
  bool showPlotRB = false;
  bool doLinkRB = true;
  bool KindEnabled = true;
  bool ButtonGroupVisible = true;
  bool PlotGroupVisible = false;
  bool MaintainAspectCB = false;
  bool DeleteVisible = false;

  void FormActivate();
  void doLinkRBClick();
  void showPlotRBClick();
  void PlotNameListChange(int index);
  // Leaving a size box of a picture whose aspect is kept sets the other.
  void WidthEExit();
  void HeightEExit();
  bool OKBtnClick() override;

 private:
  // The size boxes and the aspect take the selected plot's rectangle.
  void ShowPlotSize();
};

// Shows the dialog modally and answers its modal result.  The windowed
// program registers it; without it the dialog is cancelled.
class PlotButtonDialogs {
 public:
  virtual ~PlotButtonDialogs() = default;
  virtual int ShowPlotButtonDialog(TDiagPlotButtonDlg& /*dialog*/) { return ButtonDialogCancel; }
};

HandlerSlot<PlotButtonDialogs>& PlotButtonDialogRunners();

}  // namespace zol
