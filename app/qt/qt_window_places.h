// The window places seam of the windowed program: the document windows are
// the sub-windows of the main window's client area.  Rectangles are given in
// the main window's own coordinates (its corner is 0, 0), and the frame,
// caption and tool bar sizes are those of the main window, so that a
// document saved and opened again puts its windows where they stood.
#pragma once

#include <QObject>

#include "core/window_places.h"

namespace zol {

class TGForm;
class TZOL_D;

// Installs itself while it lives; a child of the main window.
class QtWindowPlaces : public QObject, public WindowPlaces {
 public:
  explicit QtWindowPlaces(TZOL_D& main);
  ~QtWindowPlaces() override;

  int ScreenWidth() override;
  int FrameWidth() override;
  int CaptionHeight() override;
  int ToolBarHeight() override;
  ScreenRect Bounds(int windowNo) override;
  bool IsVisible(int windowNo) override;
  bool IsMaximized(int windowNo) override;
  int ListPosition(int windowNo) override;
  int FrontWindowNo() override;
  void Close(int windowNo) override;
  void Move(int windowNo, int x, int y, int width, int height) override;
  void ShowInFront(int windowNo) override;
  void MakeFrontWindow(int windowNo) override;
  void MaximizeFirstWindow() override;
  int SolutionTabIndex() override;
  SolutionTabSizes TabSizes() override;
  void SetTabSizes(const SolutionTabSizes& sizes) override;
  SmallPoint DiagramOffset() override;
  void SetDiagramOffset(SmallPoint offset) override;
  void HomeEquationsEditor() override;

 private:
  TGForm* Form(int windowNo) const;
  TZOL_D& main_;
};

}  // namespace zol
