// TResidualForm: the Residuals window.  It draws the residuals listing
// (windows/residuals/residual_listing.h) into a read-only text view, with a
// status bar that shows the values of the equation under the mouse and a
// pop-up menu for the unit checks of a line.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

#include "core/qt/window_bases.h"
#include "core/windows/residuals_window.h"
#include "windows/residuals/residual_listing.h"

namespace zol {

class TResidualForm : public TGForm {
 public:
  explicit TResidualForm(QWidget* parent = nullptr);

  QPlainTextEdit* ResDisplay;
  QLabel* Statusbar;
  QMenu* PopupMenu1;
  QAction* Comment1;
  QAction* CheckUnits1;
  QAction* IgnoreUnitConversionErrors1;
  QAction* Copy1;
  QMenu* StatusPopUp;
  QAction* ShowUnits1;
  bool ShowStatusBarUnits = true;
  // The line last clicked; -1 none.
  int PopUpLine = -1;
  int ShowTopLine = 0;
  ResidualListing Listing;

  // Rebuilds the listing and draws it.
  void SetupDisplay();
  // Tab stops that put every field of a column at one place.
  void SetColumnStops();
  // Draws one line again (after a unit command changed it).
  void RedrawLine(int line);
  // A press on the viewer line: the pop-up items follow its equation; a
  // second left press within 200 ms jumps to the equation.
  void MouseDownOnLine(int line, bool rightButton, const QPoint& globalPos);
  void MouseOverLine(int line);
  void JumptoEqns();
  void CheckUnits();
  // Variable Information in units mode on the line's equation.
  void ShowEquationUnits(std::size_t line);
  void ToggleUnitChecking();
  // Selects the next match from the selection start (one past it when
  // asked); the fourth sound when there is none.
  bool Find(const QString& text, QTextDocument::FindFlags options = {}, bool pastSelection = false);
  void CopytoClip();
  // Selects the equation's line.
  void FindEqn(const EquationRec* eqn);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  class ResidualsModel : public FormModel<ResidualsWindow> {
   public:
    using FormModel::FormModel;
    TResidualForm& Form() { return static_cast<TResidualForm&>(form_); }
    void Show() override;
    void ShowFocus() override { Show(); }
    void BringToFront() override { Show(); }
    void FindEqn(const EquationRec* eqn) override { Form().FindEqn(eqn); }
    void ClearForNewModel() override;
    EditFacts EditState() override;
    void Edit(EditCommand command) override;
    void CaretOneOn() override;
    void CaretToTop() override;
    bool Find(const std::string& text, SearchOptions options) override;
    void Print() override;
  };
  class ListingHighlighter;
  void ClearDisplay();
  ResidualsModel model_{*this};
  QElapsedTimer lastDown_;
  int lastDownLine_ = -1;
};

}  // namespace zol
