// The Report window: created hidden, empty until the window itself comes.
#pragma once

#include "core/qt/window_bases.h"

namespace zol {

class TReportForm : public TGForm {
 public:
  explicit TReportForm(QWidget* parent = nullptr)
      : TGForm(ReportWindowSlot + 1, QStringLiteral("Report Window"), parent) {
    SetModel(model_);
  }

 private:
  FormModel<WindowModel> model_{*this};
};

}  // namespace zol
