// The main window's tool bar "Speedbar": one button a command, in the
// order and groups of the tool bar's table (app/tool_bar.h), each with a
// small picture of its own drawn here.
#pragma once

#include <QToolBar>
#include <array>
#include <functional>

#include "app/tool_bar.h"

namespace zol {

class TSpeedbar : public QToolBar {
 public:
  // run carries out a button's command; the highlight button takes the
  // place of its own button.
  TSpeedbar(const std::function<void(ToolButton)>& run, QWidget* highlightButton,
            QWidget* parent = nullptr);

  QAction* Button(ToolButton button) const { return buttons_[static_cast<std::size_t>(button)]; }
  // Copies the idle pass's state onto the buttons, touching only what
  // changed so that an unchanged tool bar is not repainted.
  void Apply(const ToolBarState& state);

 protected:
  // The screen cursor over the tool bar is the arrow.
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::array<QAction*, ToolButtonCount> buttons_{};
  bool englishUnits_ = false;
};

// The picture of a button; the Unit System button has one for each unit
// system.
QIcon ToolButtonIcon(ToolButton button, bool englishUnits = false);

}  // namespace zol
