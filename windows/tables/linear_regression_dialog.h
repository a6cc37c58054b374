// The Linear Regression dialog (TLinearRegressionDlg) as a model: the choice
// of table window, tab, variables, point range and equation form, the
// equation picture laid out character by character, the picking of terms to
// leave out of the fit, Fit, Copy, Plot and the statistics dialog's texts
// (TLinRegressStatsDlg).  The computations are LinearRegression's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "tables/linear_regression.h"

namespace zol {

// How the view measures the picture's text: the width of text in "Arial"
// at a size in points.
class RegressionMetrics {
 public:
  virtual ~RegressionMetrics() = default;
  virtual int TextWidth(std::string_view text, int points) const = 0;
};

// One piece of text of the equation picture, Y its top.
struct EquationGlyph {
  int X = 0;
  int Y = 0;
  std::string Text;
  int Points = 10;
};

// What the picture shows: blue text before a fit and black after it, a red
// cross over each excluded term and a frame round the picked one.
struct EquationPicture {
  std::vector<EquationGlyph> Glyphs;
  bool Fitted = false;
  std::vector<TRect> Crosses;
  bool HasFrame = false;
  TRect Frame;
  int Height = 0;  // the vertical scroll range
};

class LinearRegressionForm {
 public:
  static constexpr int HelpTopic = 175;
  static constexpr int FirstLineX = 5, FirstLineY = 5;
  static constexpr int WrappedLineX = 25, LineStep = 20;
  static constexpr int NormalPoints = 10, SmallPoints = 8;

  LinearRegression Fit;

  // One line of the window list.
  struct WindowLine {
    int Kind = 0;
    std::string Caption;
  };
  std::vector<WindowLine> Windows;
  int WindowIndex = -1;
  std::vector<std::string> Tabs;
  bool TabsVisible = false;
  int TabIndex = -1;

  // The two lists (the same names) and their choices.
  std::vector<std::string> Names;
  int Dependent = -1;
  std::vector<bool> Independent;

  // The point range: both spins run from SpinMin to SpinMax.
  std::int32_t SpinFirst = 1, SpinLast = 1, SpinMin = 1, SpinMax = 1;
  bool CrossTermsChecked = false, CrossTermsEnabled = true;

  std::string OKCaption = "Fit", CancelCaption = "Cancel", ExcludeCaption = "Exclude";
  bool OKEnabled = true, ExcludeEnabled = false, StatsEnabled = false;

  std::array<TRect, RegressionTermLimit + 1> TermRect;
  std::int32_t SelectedTerm = -1;
  // The plot tab that the last Plot made (-1: none yet).
  std::int32_t LastPlot = -1;

  LinearRegressionForm();

  // The table window in front (its number; 0 none) is chosen.
  void FormActivate(int frontWindowNo);
  // A window line, or a tab of the chosen window, is chosen.
  void WhichTableBoxChange(int index);
  void TableIDBoxChange(int index);
  // The dependent variable chosen; an independent one ticked or unticked.
  void ListBox1Click(int index);
  void ListBox2Click(int index);
  // The order one up (at most 6) or down (at least 0).
  void SpinDIGUpClick();
  void SpinDIGDownClick();
  std::int32_t Order() const { return Fit.PolyOrder; }
  void CrossTermsBoxClick(bool on);

  // The empty picture: blue text before a fit, black after it.
  EquationPicture ClearEqn() const;
  // The equation picture laid out for a picture clientWidth pixels wide.
  EquationPicture DrawEqn(const RegressionMetrics& metrics, int clientWidth);
  // ImageMouseDown: a click at (x, y) of the picture picks a term or, on the
  // picked one or outside every term, clears the pick.  Nothing after a fit.
  void ImageMouseDown(int x, int y);

  // OKBtnClick.
  enum class OKOutcome {
    Fitted,        // the fitted equation is shown
    Copied,        // the equation went to the clipboard: the dialog closes
    Failed,        // an error alert was shown
    FirstRefused,  // the First Row spin is refused
    LastRefused,   // the Last Row spin is refused
  };
  OKOutcome OKBtnClick();
  // Before a fit toggles the picked term's exclusion; after it ("Plot")
  // makes the regression plot, replacing the last one while it is still the
  // last tab.  False when the plot was abandoned.
  bool ExcludeBtnClick();

  // The statistics dialog's texts.
  struct Statistics {
    std::string NoPts, rms, bias, R2;
    std::vector<std::array<std::string, 3>> Cells;  // row 0: the heads
  };
  Statistics Stats() const;
  // The statistics dialog's "Copy to Clipboard": puts the value columns of
  // each coefficient row on the clipboard.
  static void CopytoClip(const Statistics& stats);

 private:
  void TableIDFill();
  // The lists and the point range of the chosen table, with no choice made.
  void LoadTable();
  void SetList1();
  void SetList2();
  void SetRows();
  // The picked term's frame; an excluded term's red cross.
  void FrameIt(EquationPicture& picture) const;
  void ExcludeIt(EquationPicture& picture, std::int32_t term) const;
  // The regression plot of the fitted points; false when it was abandoned.
  bool DoPlot();
  // The symbolic equation of the choice, with the buttons of an unfitted
  // form; OK only with both a dependent and an independent variable.
  void Rebuild();
  void ResetButtons();
  void ClearRects();
  // The dependent column's units as its axis title shows them.
  std::string DependentUnits() const;
  std::array<int, 5> TableIDBoxIndex{};
};

}  // namespace zol
