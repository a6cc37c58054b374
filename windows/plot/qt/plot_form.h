// The Plot window: created hidden at start-up; its model answers from the
// plot list, and the form answers the plot list's questions of the view.
#pragma once

#include "core/qt/window_bases.h"
#include "windows/plot/plot_window_model.h"

namespace zol {

class TPlotForm : public TGForm, public PlotViewLink {
 public:
  explicit TPlotForm(QWidget* parent = nullptr);

  void CaptionChanged(const std::string& caption) override;
  void Close() override { Hide(); }
  SmallPoint DotsPerInch() override;

 private:
  class Model : public PlotWindowModel {
   public:
    Model(TGForm& form, PlotViewLink& view) : PlotWindowModel(view), form_(form) {}
    void Hide() override { form_.Hide(); }

   private:
    TGForm& form_;
  };
  Model model_;
};

}  // namespace zol
