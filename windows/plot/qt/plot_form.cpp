#include "windows/plot/qt/plot_form.h"

#include "platform/qt/qt_text.h"

namespace zol {

TPlotForm::TPlotForm(QWidget* parent)
    : TGForm(PlotWindowSlot + 1, QStringLiteral("Plot Window 1"), parent), model_(*this, *this) {
  SetModel(model_);
}

void TPlotForm::CaptionChanged(const std::string& caption) { setWindowTitle(ToQString(caption)); }

SmallPoint TPlotForm::DotsPerInch() {
  return {static_cast<SmallInt>(logicalDpiX()), static_cast<SmallInt>(logicalDpiY())};
}

}  // namespace zol
