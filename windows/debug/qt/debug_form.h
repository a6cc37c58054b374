// TDebugForm: the Debug window.  It paints the listing of its mode
// (windows/debug/debug_listing.h) as text rows on a scrolled canvas, carries
// out what a click on it asks for and offers the pop-up menus of its
// equations.
#pragma once

#include <QAbstractScrollArea>
#include <QMdiArea>
#include <QMenu>
#include <vector>

#include "core/windows/debug_window.h"
#include "windows/debug/debug_listing_services.h"
#include "core/model.h"
#include "core/qt/window_bases.h"
#include "platform/qt/qt_text.h"
#include "windows/debug/debug_commands.h"
#include "windows/debug/debug_listing.h"

namespace zol {

class TDebugForm : public TGForm {
 public:
  explicit TDebugForm(QWidget* parent = nullptr);

  DebugListing Listing;
  QAbstractScrollArea* Canvas;
  // What the last click asked for.
  DebugHit LastHit;
  // The equation of the last click on an equation row, and its user routine
  // (0: an equation of a block).
  EquationRec* EqnHndl = nullptr;
  std::int32_t FuncNo = 0;

  QMenu* UnitCheckPopUp;
  QAction* JumptoEquationsWindow1;
  QAction* SetVariableUnits1;
  QAction* Dontcheckthisequation1;
  QAction* Help1;
  QMenu* ConstrainedPopup;
  QAction* MenuItem1;
  QAction* MenuItem2;
  QAction* JumptoResidualsWindow1;
  QAction* Cancel1;

  // Makes the window, into the Debug window's slot, on the main window's
  // client area (none: a top-level window); registered with
  // SetDebugWindowMaker.
  class Maker : public DebugWindowMaker {
   public:
    explicit Maker(QMdiArea* host = nullptr) : host_(host) {}
    void MakeDebugWindow() override;

   private:
    QMdiArea* host_;
  };
  // Shows the listing of mode for block.
  void Open(DebugModeType mode, BlockRec* block);
  // Lays the listing out again and sets the scroll ranges.
  void Relayout();
  // A mouse click at a point of the canvas's viewport (screen point for the
  // pop-up menus).
  void FormMouseDown(const QPoint& at, const QPoint& globalAt);

  // The commands of the pop-up menus.
  void JumptoEquationsWindow1Click();
  void Dontcheckthisequation1Click();
  // An equation of a user routine: the units of its variables.
  void SetVariableUnits1Click();
  void JumptoResidualsWindow1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class Area;
  class DebugModel : public FormModel<DebugWindow> {
   public:
    using FormModel::FormModel;
    TDebugForm& Form() { return static_cast<TDebugForm&>(form_); }
    void ShowBlock(BlockRec* block) override { Form().Open(DebugModeType::DebugMode, block); }
    void ShowConstrainedEquations(BlockRec& block) override {
      Form().Open(DebugModeType::ConstrainedMode, &block);
    }
    void ShowTraceback() override { Form().Open(DebugModeType::TraceBackMode, MainBlock); }
    void ShowUnitChecks() override { Form().Open(DebugModeType::ChkUnitsMode, MainBlock); }
    std::string Caption() override { return FromQString(Form().windowTitle()); }
    // Releasing the window destroys it.
    void Hide() override;
    void BringToFront() override;
  };
  void MakeMenus();
  void Repaint();
  // CharWidth and LineHeight of the listing and the scroll steps.
  void TakeTextMetrics();
  DebugModel model_{*this};
  CompiledModelDebugServices services_;
};

}  // namespace zol
