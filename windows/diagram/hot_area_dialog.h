// "Modify Hot Area Information": the name, window, enabled state, place and
// size (numbers or variables) of one hot area and the navigation buttons of
// its child window; Delete removes the hot area with its child window and
// everything in it, nested child windows included.  A false OKBtnClick keeps
// the dialog open with Focus naming the box to focus.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/types.h"

namespace zol {

class DiagramModel;
struct HotAreaRec;

enum class HotAreaField { None, Left, Top, Width, Height };

// One box of the dialog into a rectangle field: an integer clears the
// binding; a name binds its variable, a variable made now starting at the
// field's value held between 0 and limit.  False for an empty box, one
// holding an operator or separator, or a text that is neither.
bool ReadHotAreaBox(const std::string& box, std::int32_t limit, SmallInt& binding,
                    std::int32_t& field);

// Removes hot area areaNo (1-based in the hot-area list) and, unless another
// hot area still shows it, its child window with its items, controls and
// nested hot areas; the windows that follow take the numbers of their hot
// areas' new places, and the link buttons that open them their new numbers
// (a link to a removed window is deleted).  The undo copy is dropped and the
// document changed.
void RemoveHotArea(DiagramModel& model, std::int32_t areaNo);

class TModifyHotAreaDlg {
 public:
  TModifyHotAreaDlg(DiagramModel& model, std::int32_t areaNo);
  ~TModifyHotAreaDlg();
  TModifyHotAreaDlg(const TModifyHotAreaDlg&) = delete;
  TModifyHotAreaDlg& operator=(const TModifyHotAreaDlg&) = delete;

  static constexpr const char* Caption = "Modify Hot Area Information";
  HotAreaRec* aHotArea = nullptr;
  std::int32_t ScreenWidth = 1280;
  std::int32_t ScreenHeight = 1024;

  std::string NameBox;
  bool EnabledRB = true;
  bool HomeButtonCB = false;
  std::string HomeButtonCaption = "Show navigation button";
  std::string LeftBox, TopBox, WidthBox, HeightBox;
  // The windows the area may lie in: name and window number.
  std::vector<std::pair<std::string, std::int32_t>> AccessedFromBox;
  std::int32_t AccessedFromIndex = 0;
  HotAreaField Focus = HotAreaField::None;

  void FormActivate();
  // Shows or hides the child window's navigation buttons at once.
  void HomeButtonCBClick(bool checked);
  bool OKBtnClick();
  void DeleteClick();

 private:
  DiagramModel& model_;
  std::int32_t areaNo_;
};

}  // namespace zol
