// The Report window: created hidden, empty until the window itself comes.
#pragma once

#include "core/qt/window_bases.h"
#include "core/windows/report_window.h"

namespace zol {

class TReportForm : public ModelForm<ReportWindow> {
 public:
  explicit TReportForm(QWidget* parent = nullptr)
      : ModelForm(ReportWindowSlot + 1, QStringLiteral("Report Window"), parent) {}
};

}  // namespace zol
