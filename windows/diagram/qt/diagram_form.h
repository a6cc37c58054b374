// The Diagram window: created hidden, empty until the window itself comes.
#pragma once

#include "core/qt/window_bases.h"

namespace zol {

class TDiagramForm : public TGForm {
 public:
  explicit TDiagramForm(QWidget* parent = nullptr)
      : TGForm(DiagramWindowSlot + 1, QStringLiteral("Diagram Window"), parent) {
    SetModel(model_);
  }

 private:
  FormModel<DiagramWindow> model_{*this};
};

}  // namespace zol
