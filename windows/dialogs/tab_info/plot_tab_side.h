// The plot side of the tab information dialog while it is open: the time
// sequence display, the plot templates (with the default template that
// Cancel restores) and the saving of the plot as a picture.
#pragma once

#include <cstdint>
#include <string>

#include "windows/dialogs/tab_info/plot_save_dialog.h"
#include "windows/dialogs/tab_info/tab_info.h"
#include "windows/plot/plot_window_model.h"

namespace zol {

class PlotTabInfoForm {
 public:
  static constexpr int TrackBarMin = 1, TrackBarMax = 100;

  // The plot side of the dialog opened on info.
  PlotTabInfoForm(PlotWindowModel& plots, TabInfo& info);
  // The default template goes with the dialog.
  ~PlotTabInfoForm();
  PlotTabInfoForm(const PlotTabInfoForm&) = delete;
  PlotTabInfoForm& operator=(const PlotTabInfoForm&) = delete;

  // The groups of a plot that is not 3-D (help topic 7), with the time
  // sequence settings made consistent; a 3-D plot hides them (topic 6).
  void FormActivate();

  bool LoopChecked = false;
  std::int32_t TrackBarPosition = TrackBarMin;
  std::string AnimationCaption() const;  // "[X] Time Sequence Display" or "[ ] ..."
  std::string SaveCaption() const;       // "Movie" or "Save"

  // A click on the time sequence group switches it on and off.
  void AnimationClick();
  // The track bar moved: the display is on at that speed.
  void AnimationIntervalChange(std::int32_t position);
  // OK: the loop box decides between 1 and 2 while the display is on.
  void OKBtnClick();

  // "Save Template": true when a template was written (the dialog then
  // closes with OK).
  bool SaveTemplateClick();
  // "Apply Template": the plot's look is kept in the default template
  // before the first apply, then the chosen template is applied.
  void LoadTemplateBtnClick();
  // Cancel: the look from before the first apply comes back.
  void CancelBtnClick();
  // The Save button: the plot as a picture, or its frames while the time
  // sequence display is on.
  void SaveBtnClick();

  // Writes and applies a template; false (the error reported) when the file
  // cannot be written or read.
  bool SaveTemplate(const std::string& fileName);
  bool LoadTemplate(const std::string& fileName);

  bool TemplateSaved = false;
  std::string TemplateFileName;

 private:
  PlotWindowModel& plots_;
  TabInfo& info_;
};

}  // namespace zol
