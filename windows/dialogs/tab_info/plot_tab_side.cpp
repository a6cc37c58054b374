/*
 * Keeps the state behind the plot part of the tab dialog and carries out its buttons, without
 * touching any widget. FormActivate must run first, since it makes the time sequence fields of the
 * shared TabInfo consistent; the click handlers then change that TabInfo in place. Templates are
 * written from and read into the live plot, so an apply shows at once and is undone by loading the
 * copy saved before the first one. Picture saving passes its settings through the global
 * FormatInfo.
 */
#include "windows/dialogs/tab_info/plot_tab_side.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/io_errors.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "plot/picture_save_names.h"
#include "plot/plot_list.h"
#include "plot/plot_template.h"
#include "plot/plot_view_link.h"
#include "windows/plot/plot_copy_to_clip.h"
#include "windows/dialogs/tab_info/tab_info_paths.h"

namespace zol {

namespace {

// File errors as the alerts number them.
constexpr int FileNotFoundError = 2;

constexpr const char* TemplateFilter = "ZOL Plot Template (*.EPT)|*.EPT";
constexpr const char* TimeSequenceOn = "[X] Time Sequence Display";
constexpr const char* TimeSequenceOff = "[ ] Time Sequence Display";

// A template's window size and plot rectangle go to the Plot window.
class TemplateTarget : public PlotTemplateWindow {
 public:
  explicit TemplateTarget(PlotWindowModel& plots) : plots_(plots) {}
  void SetWindowSize(int width, int height) override { PlotView().ResizeWindow(width, height); }
  void SetPlotRect(const SmallRect& rect) override {
    // The base class sees the rectangle first, then the plots are resized to it.
    PlotTemplateWindow::SetPlotRect(rect);
    plots_.doaResize(rect);
  }

 private:
  PlotWindowModel& plots_;
};

// The default template of this process: two running copies of the program
// must not share it.
std::string DefaultTemplateName() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  const std::string name = "DefPlotTemplate@" + std::to_string(getpid()) + ".EPT";
  return ((error ? std::filesystem::path(".") : folder) / name).string();
}

}  // namespace

PlotTabInfoForm::PlotTabInfoForm(PlotWindowModel& plots, TabInfo& info)
    : plots_(plots), info_(info) {}

// Only a default template that was really written is removed, and a failed removal is ignored
// because a destructor must not throw.
PlotTabInfoForm::~PlotTabInfoForm() {
  std::error_code ignored;
  if (TemplateSaved) std::filesystem::remove(TemplateFileName, ignored);
}

void PlotTabInfoForm::FormActivate() {
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  const bool is3D = first && first->PlotType == PlotTypeInd::Plot3D;
  // DistributableMode hides the groups just as a 3-D plot does, and Animate is forced to 0 so that
  // SaveBtnClick takes the single picture path.
  if (is3D || DistributableMode) {
    info_.HelpTopic = 6;
    info_.Animate = 0;
    info_.PlotGroupsVisible = false;
    return;
  }
  info_.HelpTopic = 7;
  info_.PlotGroupsVisible = true;
  if (info_.Animate > 2) info_.Animate = 0;
  LoopChecked = info_.Animate == 2;
  // Placing the track bar keeps the display's state as it was.
  const std::uint8_t animate = info_.Animate;
  // An interval that was never set (0 or less) starts at 1, and one above 100 is clamped to 100.
  // The call also switches the display on, which is why Animate is held before it and put back
  // after it.
  AnimationIntervalChange(info_.AInterval <= 0 ? TrackBarMin : info_.AInterval);
  info_.Animate = animate;
}

std::string PlotTabInfoForm::AnimationCaption() const {
  return info_.Animate != 0 ? TimeSequenceOn : TimeSequenceOff;
}

std::string PlotTabInfoForm::SaveCaption() const { return info_.Animate != 0 ? "Movie" : "Save"; }

void PlotTabInfoForm::AnimationClick() {
  // Any nonzero state goes to 0; from 0 the loop box picks 2 (looping) or 1.
  info_.Animate = info_.Animate != 0 ? 0 : (LoopChecked ? 2 : 1);
}

void PlotTabInfoForm::AnimationIntervalChange(std::int32_t position) {
  TrackBarPosition = std::clamp(position, TrackBarMin, TrackBarMax);
  info_.Animate = LoopChecked ? 2 : 1;
  info_.AInterval = TrackBarPosition;
}

void PlotTabInfoForm::OKBtnClick() {
  // Ticking the loop box changes only LoopChecked, so a running display still has its old value
  // here: 1 with the box now ticked becomes 2. A display that is off stays off.
  if (info_.Animate != 0) info_.Animate = LoopChecked ? 2 : 1;
}

bool PlotTabInfoForm::SaveTemplate(const std::string& fileName) {
  // The template is built in memory first, so ReplaceFile gets the complete text in one piece.
  std::ostringstream out(std::ios::binary);
  WritePlotTemplate(out);
  // Written whole: a failed save keeps the old template and says why.
  return ReplaceFile(ExactFilePath(fileName), out.str());
}

bool PlotTabInfoForm::LoadTemplate(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    ReportIOError(FileNotFoundError);
    return false;
  }
  TemplateTarget target(plots_);
  // A result above 0 is the number of the line that could not be used; it and the file name fill
  // the two arguments of the alert text.
  if (const int line = ReadPlotTemplate(in, target); line > 0) {
    SetErrorArg(1, std::to_string(line));
    SetErrorArg(2, fileName);
    ShowAlert(GetMessageText(ErrTemplatePlotRect), AlertError, true);
    return false;
  }
  DocumentSaved = false;
  MPRFreshen(PlotTabIndex + 1);
  PlotView().Repaint();
  return true;
}

bool PlotTabInfoForm::SaveTemplateClick() {
  FileDialogRequest request;
  request.title = "Save ZOL Plot Template ";
  request.filter = TemplateFilter;
  request.defaultExtension = "EPT";
  request.confirmOverwrite = false;
  const auto answer = UI().SaveFileDialog(request);
  if (!answer || answer->files.empty()) return false;
  return SaveTemplate(answer->files.front());
}

void PlotTabInfoForm::LoadTemplateBtnClick() {
  FileDialogRequest request;
  request.title = "Apply ZOL Plot Template";
  request.filter = "ZOL Plot Template File(.EPT)|*.EPT";
  request.defaultExtension = "EPT";
  request.confirmOverwrite = false;
  const auto answer = UI().OpenFileDialog(request);
  if (!answer || answer->files.empty()) return;
  // Only the first apply saves the current look. Saving again on a second apply would overwrite
  // the original look with that of the first template, and Cancel would restore the wrong one.
  if (!TemplateSaved) {
    TemplateFileName = DefaultTemplateName();
    // Without the default template the apply goes on; Cancel then has
    // nothing to restore.
    TemplateSaved = SaveTemplate(TemplateFileName);
  }
  LoadTemplate(answer->files.front());
}

void PlotTabInfoForm::CancelBtnClick() {
  std::error_code ignored;
  // Does nothing when no template was applied or the default template could not be written.
  if (TemplateSaved && std::filesystem::exists(TemplateFileName, ignored))
    LoadTemplate(TemplateFileName);
}

void PlotTabInfoForm::SaveBtnClick() {
  TPlotSaveDialog dialog(info_.Animate != 0, info_.FileName);
  const std::optional<std::string> chosen = dialog.Execute();
  if (!chosen) return;
  const std::string& fileName = *chosen;
  // Comes after the cancel check, so a cancelled dialog leaves the selection as it was.
  plots_.ClearSelection();
  // The dialog's colour and resolution replace the preferences only while the picture is written.
  // Both are put back before the alert, so a failed save restores them too, and the next save
  // dialog again proposes the preference's colour.
  const bool heldColor = FormatInfo.CopyPlotInColor;
  const SmallInt heldResolution = FormatInfo.PlotCopyRes;
  FormatInfo.CopyPlotInColor = dialog.doColor;
  FormatInfo.PlotCopyRes = static_cast<SmallInt>(dialog.Resolution);
  RememberFolder(FolderOfPath(fileName));
  const PictureKind kind = SavedPictureKind(fileName);
  // Both calls return 0 on success and otherwise a message number, which is shown below.
  const int error = info_.Animate != 0 ? AnimateToFiles(kind, fileName, TabSaveJpegQuality)
                                       : CopyToClip(kind, fileName, TabSaveJpegQuality);
  FormatInfo.CopyPlotInColor = heldColor;
  FormatInfo.PlotCopyRes = heldResolution;
  if (error != 0) ShowAlert(GetMessageText(error), AlertError, true);
}

}  // namespace zol
