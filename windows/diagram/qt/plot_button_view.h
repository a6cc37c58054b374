// A Diagram button on screen: a push button with its picture, the red
// dotted frame while selected, and a mouse grab for the design-mode drag.
// Its presses go to the button's model (windows/diagram/plot_button.h).
#pragma once

#include <QPushButton>
#include <memory>
#include <optional>

#include "windows/diagram/standard_button_pictures.h"
#include "windows/diagram/plot_button.h"

namespace zol {

class TDiagramForm;

class TPlotButton : public QPushButton {
 public:
  TPlotButton(TDiagramForm& form, DiagramButtonRec& button, QWidget* parent);
  ~TPlotButton() override;
  DiagramButtonRec& Record() const { return button_; }
  // Caption, picture, place and visibility from the record.
  void FollowRecord();
  // The window dropped the button: it does nothing more until it goes.
  void Forget() { gone_ = true; }
  // Dropped, or its record freed before the window synced: every handler
  // leaves the record alone.
  bool Gone() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TDiagramForm& form_;
  DiagramButtonRec& button_;
  bool gone_ = false;
  bool framed_ = false;
  // The picture shown, so that following the record sets it only when it
  // changed (setting a picture repaints the button).
  std::shared_ptr<const RgbBitmap> shownGlyph_;
  std::optional<StandardPicture> shownPicture_;
  bool pictureSet_ = false;
};

}  // namespace zol
