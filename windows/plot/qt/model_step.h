// The step a dialog view runs for each user action on it: the widgets are
// read into the model, the model's handler runs, and the model is shown
// again.
#pragma once

#include <functional>
#include <utility>

namespace zol {

class ModelStep {
 public:
  ModelStep(std::function<void()> readControls, std::function<void()> reload)
      : readControls_(std::move(readControls)), reload_(std::move(reload)) {}

  template <class Change>
  void operator()(Change change) {
    if (Loading) return;
    readControls_();
    change();
    reload_();
  }

  // Set while the view fills its widgets itself: the signals that raises
  // run no step.
  bool Loading = false;

 private:
  std::function<void()> readControls_, reload_;
};

}  // namespace zol
