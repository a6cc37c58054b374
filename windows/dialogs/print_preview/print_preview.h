// The print preview's decisions: where the page and the buttons go, which
// buttons work, the zoom, the keys, and the re-run of the job after Back.
// The dialog (qt/preview_dialog.h) shows the page the job drew and waits
// for one of these decisions to set PreviewAction.
#pragma once

#include <functional>
#include <string>

#include "core/types.h"

namespace zol {

struct PreviewPoint {
  int X = 0;
  int Y = 0;
};

struct PreviewLayout {
  TRect ScrollBox;  // the scroll box's place and client size
  int ImageWidth = 0;
  int ImageHeight = 0;
  bool ZoomVisible = true;  // portrait pages only
  // The buttons' top-left corners.
  PreviewPoint Next, Back, Cancel, Zoom;
};

// What the dialog's buttons measure.
struct PreviewButtons {
  int Width = 75;
  int Height = 25;
};

enum class PreviewKey { Enter, Escape, PageUp, PageDown, Home, End, Left, Right, Up, Down, Other };

// A key's effect: an action for the job, or a scroll of the zoomed page.
struct PreviewKeyEffect {
  int Action = 0;  // PreviewNext, PreviewCancel, or 0
  bool ScrollTo = false;
  int X = 0;  // with ScrollTo the positions, else a change of them
  int Y = 0;
};

class PrintPreviewModel {
 public:
  // The page is shown zoomed in; kept from one run to the next after Back.
  static bool Zoom;
  // The shown bitmap's height over PrintPageHeight: 1.0 unless zoomed.
  static double ZoomFactor;

  // Lays the dialog out over a screen of width × height pixels (ppi its
  // pixels per inch) for the job's page.
  PreviewLayout SetSize(int width, int height, int ppi, const PreviewButtons& buttons) const;
  // Back works from page 2 on.
  bool BackEnabled() const;
  void Next();
  void Back();
  void Cancel();
  // Zooms in on a scroll box of that client width (the bitmap as wide as
  // it), or out again; answers the image's size.
  void ZoomIn(int clientWidth, int& imageWidth, int& imageHeight);
  void ZoomOut();
  // What a key does; nextEnabled while Next works, clientHeight the scroll
  // box's, and which scroll bars are shown.
  PreviewKeyEffect Key(PreviewKey key, bool nextEnabled, int clientHeight, bool horizontalBar,
                       bool verticalBar) const;
};

// A preview of the printout draw: the job runs in preview mode, and after
// Back runs again from the start, showing only the page before the one that
// was shown.  The title as for printing.
void RunPrintPreview(const std::string& title, const std::function<void()>& draw);

}  // namespace zol
