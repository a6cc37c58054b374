// The Diagram window: created hidden, empty until the window itself comes.
#pragma once

#include "core/qt/window_bases.h"
#include "core/windows/diagram_window.h"

namespace zol {

class TDiagramForm : public ModelForm<DiagramWindow> {
 public:
  explicit TDiagramForm(QWidget* parent = nullptr)
      : ModelForm(DiagramWindowSlot + 1, QStringLiteral("Diagram Window"), parent) {}
};

}  // namespace zol
