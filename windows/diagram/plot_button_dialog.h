// "Show Plot Window Button": the plot that a plot button shows, or that a
// picture in the diagram draws, with the button's caption, face, place,
// size and name, or the picture's place, size and aspect.  A parameter
// dialog as TCalcButtonDlg.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/handler_slot.h"
#include "core/types.h"

namespace zol {

class TDiagPlotButtonDlg {
 public:
  static constexpr int OKResult = 1;
  static constexpr int CancelResult = 2;
  static constexpr int DeleteResult = 6;
  enum class Field { None, Left, Top, Width, Height, Name };

  TDiagPlotButtonDlg();
  ~TDiagPlotButtonDlg();
  TDiagPlotButtonDlg(const TDiagPlotButtonDlg&) = delete;
  TDiagPlotButtonDlg& operator=(const TDiagPlotButtonDlg&) = delete;

  // The fields.  PlotWindowNo is the plot's number from 1.
  std::int32_t PlotWindowNo = -1;
  bool isButton = true;
  bool isNew = true;
  bool MaintainAspect = false;
  // Height over width of a picture.
  Extended Aspect = 0;
  std::string theCaption;
  std::string GlyphFileName;
  // The face (GlyphIndB): 0 plain, 1 standard icon, 2 picture.
  int GlyphInd = 1;
  std::int32_t LB = 10, TB = 10, WB = 75, HB = 25;
  std::array<SmallInt, 4> VarNo{};
  SmallInt HideVarNo = 0;
  bool isHidden = false;

  // The entries.
  std::vector<std::string> PlotNameList;
  int PlotNameIndex = 0;
  bool showPlotRB = false;
  bool doLinkRB = true;
  bool KindEnabled = true;
  bool ButtonGroupVisible = true;
  bool PlotGroupVisible = false;
  bool MaintainAspectCB = false;
  bool DeleteVisible = false;
  std::string Label1 = "Caption:";
  std::string Edit1 = "Show plot";
  std::string LeftE, TopE, WidthE, HeightE, NameEdit;
  static constexpr int NameEditLength = 20;
  bool HideB = false;

  void FormActivate();
  void doLinkRBClick();
  void showPlotRBClick();
  void PlotNameListChange(int index);
  // Leaving a size box of a picture whose aspect is kept sets the other.
  void WidthEExit();
  void HeightEExit();
  // The face chosen: the picture face asks for the picture file.
  void GlyphIndBChange(int face);
  // Entering or clicking Edit1 with the picture face asks for the file too.
  void Edit1Enter();
  // The file chosen: its size goes into the size boxes.
  void PictureChosen(const std::string& fileName);
  void FixCaption();
  bool NameUnderlined() const;
  bool OKBtnClick();
  Field ErrorField = Field::None;

 private:
  // The size boxes and the aspect take the selected plot's rectangle.
  void ShowPlotSize();
  bool activating_ = true;
  int LastInd = 0;
};

// Shows the dialog modally and answers its modal result.  The windowed
// program registers it; without it the dialog is cancelled.
class PlotButtonDialogs {
 public:
  virtual ~PlotButtonDialogs() = default;
  virtual int ShowPlotButtonDialog(TDiagPlotButtonDlg& /*dialog*/) {
    return TDiagPlotButtonDlg::CancelResult;
  }
};

HandlerSlot<PlotButtonDialogs>& PlotButtonDialogRunners();

}  // namespace zol
