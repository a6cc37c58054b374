// TDebugForm: the Debug window.  It paints the listing of its mode
// (windows/debug/debug_listing.h) as text rows on a scrolled canvas and turns
// clicks into the listing's jumps.
#pragma once

#include <QAbstractScrollArea>
#include <QElapsedTimer>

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

  // Shows the listing of mode for block.
  void Open(DebugModeType mode, BlockRec* block);
  // Lays the listing out again and sets the scroll ranges.
  void Relayout();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  class Area;
  QElapsedTimer activated_;
  DebugListingServices services_;
};

}  // namespace zol
