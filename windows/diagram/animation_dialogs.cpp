/*
 * Turns what is typed in the two animation dialogs into checked values. In the settings dialog,
 * FormActivate fills the entries from the fields, ActionClick changes the action at once and
 * OKBtnClick stores the rest. In the movie dialog, SaveMovieOK hands the checked folder and the
 * spacing to the bar, while the frame type travels through the global MovieFileType, read on
 * construction and written by FormDestroy.
 */
#include "windows/diagram/animation_dialogs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/alerts.h"
#include "core/dialog_state.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "windows/diagram/animation_bar.h"

namespace zol {

namespace {

std::string MovieLabel(std::int32_t type) {
  std::string extension = MovieExtension(type).substr(1);
  // The shift suits lower-case letters only, which the documented extensions have: ".emf" gives
  // "EMF".
  for (char& c : extension) c = static_cast<char>(c - 'a' + 'A');
  return "Diagram window frames displayed in the animation will be saved in Frame_XX." + extension +
         " files in the following directory:";
}

}  // namespace

TAnimButtonDlg::TAnimButtonDlg() { DialogActive = true; }

TAnimButtonDlg::~TAnimButtonDlg() { DialogActive = false; }

void TAnimButtonDlg::FormActivate(const std::vector<std::string>& captions,
                                  std::int32_t currentTab) {
  LeftText = std::to_string(LB);
  TopText = std::to_string(TB);
  TableEntries.assign(1, captions.empty() ? "No Parametric Table" : "All Parametric Tables");
  TableEntries.insert(TableEntries.end(), captions.begin(), captions.end());
  const auto entries = static_cast<std::int32_t>(TableEntries.size());
  // Entry 0 stands for all tables, so 0-based tab 1 is index 2; the cap keeps a tab number past
  // the captions on the last entry.
  TableIndex = captions.empty() || currentTab < 0 ? 0 : std::min(currentTab + 1, entries - 1);
  TableListEnabled = entries >= 3;
  // With fewer than two tables there is nothing to choose: one caption selects index 1, none
  // selects index 0.
  if (!TableListEnabled) TableIndex = entries - 1;
  TableListVisible = theAction == 1;
  // For Solve Table the stored table overrides the tab picked above; TableID 5 with four entries
  // falls back to 0.
  if (theAction == 1) TableIndex = TableID >= 0 && TableID < entries ? TableID : 0;
}

void TAnimButtonDlg::ActionClick(std::int32_t tag) {
  theAction = tag == 1 ? 1 : 0;
  TableListVisible = theAction == 1;
}

std::optional<int> TAnimButtonDlg::OKBtnClick(std::int32_t tableIndex, const std::string& left,
                                              const std::string& top) {
  // Both texts are parsed into locals first, so a bad top text leaves TableID, LB and TB
  // unchanged.
  std::int32_t leftValue = 0;
  std::int32_t topValue = 0;
  if (!TextToInt(TrimBlanks(left), leftValue)) {
    PlayErrorSound();
    return 0;
  }
  if (!TextToInt(TrimBlanks(top), topValue)) {
    PlayErrorSound();
    return 1;
  }
  TableID = tableIndex;
  LB = leftValue;
  TB = topValue;
  return std::nullopt;
}

TSaveMovieDlg::TSaveMovieDlg(const std::string& folder, std::int32_t saveEvery)
    : DirectoryName(folder.size() < 2 ? "Enter Directory Name" : folder),
      NFrames(std::max(saveEvery, 1)) {
  DialogActive = true;
  MovieTypeDDChange(MovieFileType);
}

TSaveMovieDlg::~TSaveMovieDlg() { DialogActive = false; }

void TSaveMovieDlg::MovieTypeDDChange(std::int32_t type) {
  MovieType = type >= 0 && type <= 2 ? type : 0;
  Label = MovieLabel(MovieType);
}

void TSaveMovieDlg::FormDestroy() { MovieFileType = MovieType; }

std::optional<std::string> TSaveMovieDlg::CheckedFolder() const {
  std::string folder = TrimBlanks(DirectoryName);
  // The size test keeps a lone "/" from becoming an empty name.
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/') && folder.size() > 1) {
    folder.pop_back();
  }
  if (folder.empty()) {
    ShowAlert("Enter the directory name", AlertError, true);
    return std::nullopt;
  }
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return folder;
  if (ShowAlert("Directory " + folder + " does not exist.  Create it?", AlertInformationYesNo,
                true) != mrYes) {
    return std::nullopt;
  }
  if (!std::filesystem::create_directories(folder, error)) return std::nullopt;
  return folder;
}

void SaveMovieOK(AnimationBar& bar, const TSaveMovieDlg& dialog) {
  if (bar.RunsUnpaused()) {
    // Nothing changes: the button shows again whether a movie is saved.
    bar.SetMovieDown(bar.MovieDown());
    return;
  }
  const auto folder = dialog.CheckedFolder();
  if (!folder) {
    bar.EndMovie();
    return;
  }
  bar.SaveMovie(*folder, dialog.NFrames);
}

}  // namespace zol
