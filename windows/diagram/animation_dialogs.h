// The animation bar's two dialogs as models: "Animation Bar
// Characteristics" (the bar's action, table and place) and "Save Diagram
// Window Animation Files" (the movie's folder, type and frame spacing).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zol {

class AnimationBar;
class DiagramModel;

// The Parametric table window's tab captions (none without the window) and
// the tab shown (0-based, -1 none).
std::vector<std::string> ParametricTabCaptions();
std::int32_t ParametricTabShown();

class TAnimButtonDlg {
 public:
  TAnimButtonDlg();
  ~TAnimButtonDlg();
  TAnimButtonDlg(const TAnimButtonDlg&) = delete;
  TAnimButtonDlg& operator=(const TAnimButtonDlg&) = delete;
  // The dialog's result for Delete.
  static constexpr int DeleteResult = 3;

  std::int32_t theAction = 0;
  std::int32_t TableID = 0;
  std::int32_t LB = 0;
  std::int32_t TB = 0;

  // What activation shows.  captions: the Parametric tabs; currentTab the
  // selected one (0-based, -1 none).
  void FormActivate(const std::vector<std::string>& captions, std::int32_t currentTab);
  std::string LeftText, TopText;
  std::vector<std::string> TableEntries;
  std::int32_t TableIndex = 0;
  bool TableListEnabled = true;
  bool TableListVisible = false;
  // The action chosen: 0 Solve hides the list, 1 Solve Table shows it.
  void ActionClick(std::int32_t tag);
  // OK with the list's index and the location edits' texts.  An empty or
  // unreadable location plays the Error sound and answers the field to focus
  // (0 left, 1 top); nullopt when the fields are stored.
  std::optional<int> OKBtnClick(std::int32_t tableIndex, const std::string& left,
                                const std::string& top);
};

class TSaveMovieDlg {
 public:
  static constexpr const char* Caption = "Save Diagram Window Animation Files";
  // From the bar's folder and spacing, with the type of MovieFileType.
  TSaveMovieDlg(const std::string& folder, std::int32_t saveEvery);
  ~TSaveMovieDlg();
  TSaveMovieDlg(const TSaveMovieDlg&) = delete;
  TSaveMovieDlg& operator=(const TSaveMovieDlg&) = delete;
  std::string DirectoryName;
  std::int32_t NFrames = 1;
  std::int32_t MovieType = 0;
  std::string Label;
  // A type chosen: the label names its extension.
  void MovieTypeDDChange(std::int32_t type);
  // The dialog closes: the type is kept for the next one.
  void FormDestroy();
  // OK: the folder trimmed and without a trailing separator, made when the
  // user agrees; nullopt (with its alert) when there is none to save in.
  std::optional<std::string> CheckedFolder() const;
};

// The settings dialog as it opens: the Diagram's action and table, and the
// bar's place.
void LoadAnimationSettings(TAnimButtonDlg& dialog, const DiagramModel& model);

// OK of the movie dialog: the bar saves the animation's frames; a refused
// folder leaves movie saving off.  While an animation runs unpaused nothing
// changes.
void SaveMovieOK(AnimationBar& bar, const TSaveMovieDlg& dialog);

}  // namespace zol
