// The model of the "Curve Fit Plotted Data" dialog (TCurveFitDlg): it lists
// the curves of the shown plot, offers the five fit kinds, previews the
// equation in symbols and, after "Fit", with the fitted values; "Plot" adds
// a 31-point curve of the fitted function to the plot, with the equation as
// a legend text and on the clipboard when asked.
//
// Each control is a plain field of what it shows and the operations are the
// controls' handlers, so that the view stays a thin copy and tests drive the
// dialog without one.  The guess dialog, the statistics dialog and the
// repaint of the preview are virtual: the view shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "plot/plot_canvas.h"
#include "windows/plot/curve_fit.h"

namespace zol {

class CurveFitForm {
 public:
  static constexpr int HelpTopic = 72;
  static constexpr int ExitHelpTopic = 721;
  // The preview box.
  static constexpr int PreviewWidth = 407, PreviewHeight = 51;
  // Tags of the kind buttons: 200 + the kind.
  static constexpr int PolyTag = 201, UserTag = 205;
  static constexpr int CurvePoints = 31;
  // The user equation's memo holds at most this many characters.
  static constexpr int MaxUserEqnLength = 255;
  inline static const std::string EnterS = "Enter your equation here in the form ";
  inline static const std::string CoefS =
      " The coefficients which are to be determined must be represented as a0, a1, a2, ... a6.";

  CurveFitForm();
  virtual ~CurveFitForm();
  CurveFitForm(const CurveFitForm&) = delete;
  CurveFitForm& operator=(const CurveFitForm&) = delete;

  CurveFitState Fit;

  // The controls.
  std::vector<std::string> ListItems;  // one per curve, by PlotLineName
  int ListIndex = -1;
  std::array<bool, 5> KindChecked{};  // PolyB, ExpoB, PowerB, LogB, UserB
  int SpinTag = 1;                    // the polynomial order shown
  std::string XName, YName;
  bool LegendChecked = true, CopyChecked = false;
  bool LegendEnabled = false, CopyEnabled = false, StatsEnabled = false;
  std::string OKCaption = "Fit";
  bool OKEnabled = true;
  bool PaintEqnVisible = true;
  bool UserEqnVisible = false;
  std::string UserEqnText;
  bool RetryVisible = false;
  // The memo is to get the focus with all its text selected.
  bool FocusUserEqn = false;

  bool DidFit = false;
  bool toClip = false;
  std::string Eqn;
  // What the preview shows: the text with its markup and its palette
  // colour (1 blue, 2 red); empty: nothing.
  std::string PreviewText;
  int PreviewColor = 1;

  enum class Result { None, OK, Cancel };
  Result ModalResult = Result::None;

  void FormActivate();
  void ListBoxClick(int index);
  // The kind buttons, 1 to 5.
  void KindClick(int kind);
  void SpinDIGUpClick();
  void SpinDIGDownClick();
  void XNameChange(const std::string& text);
  void YNameChange(const std::string& text);
  void UserEqnChange(const std::string& text);
  void OKBtnClick();
  void StatsBtnClick();
  void CancelBtnClick();
  void RetryBtnClick();

  // The steps the handlers share.
  int CheckedButtonTag(int low, int high) const;
  void GetSelectedPlotPtr();
  void GetAxisNames();
  void SetFit();
  void SetPlot();
  void doCurveFit();
  void MakeEqn(bool UseA);
  std::string CoefficientText(int k, bool UseA);
  void MakePlot();
  void CopytoClip();

  // Draws the preview onto a canvas whose origin is the box's top-left
  // corner: normal, raised and lowered runs of the text.
  void DrawText(PlotCanvas& canvas) const;

 protected:
  // The view's parts: the guess dialog (true when it closed with OK), the
  // statistics dialog and the preview's repaint.
  virtual bool ShowGuessDialog() { return true; }
  virtual void ShowStatsDialog() {}
  virtual void RepaintPreview() {}

 private:
  void CheckMyButton(int tag);
  void NamesChanged();
};

// The Plots menu's plot choice for the dialog: false (CurrentPlotNo 0)
// without a plot, else the plot of the selected tab becomes CurrentPlotNo.
bool SelectCurveFitPlot();

}  // namespace zol
