// TDebugForm: the Debug window.  It paints the listing of its mode
// (windows/debug/debug_listing.h) as text rows on a scrolled canvas and turns
// clicks into the listing's jumps.
#pragma once

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QMdiArea>

#include "core/model.h"
#include "core/qt/window_bases.h"
#include "windows/debug/debug_listing.h"

namespace zol {

class TDebugForm : public TGForm {
 public:
  explicit TDebugForm(QWidget* parent = nullptr);

  DebugListing Listing;
  QAbstractScrollArea* Canvas;
  // What the last click asked for (the Qt program carries it out).
  DebugHit LastHit;

  // The main window's client area that takes the window when it is made.
  static inline QMdiArea* Host = nullptr;
  // Makes the window into the Debug window's slot (DebugWindowMaker).
  static DebugWindow* Make();
  // Shows the listing of mode for block.
  void Open(DebugModeType mode, BlockRec* block);
  // Lays the listing out again and sets the scroll ranges.
  void Relayout();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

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
    // Releasing the window destroys it.
    void Hide() override;
    void BringToFront() override { Form().Show(); }
  };
  DebugModel model_{*this};
  QElapsedTimer activated_;
  DebugListingServices services_;
};

}  // namespace zol
