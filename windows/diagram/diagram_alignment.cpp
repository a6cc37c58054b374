// The alignment command of a diagram window: the selected text items and
// graphic objects line up on the anchor's sides or centre, or are spaced
// equally.  Buttons, check boxes and radio groups never take part; locked
// objects keep their place except when spaced.
#include <algorithm>
#include <utility>

#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_mouse_geometry.h"
#include "windows/plot/plot_alignment.h"

namespace zol {

namespace {

// The two sides of a rectangle in one direction.
struct Sides {
  // Pointers to members let one piece of code serve both directions: rect.*s.Lead is Left with
  // HorizontalSides and Top with VerticalSides.
  SmallInt SmallRect::*Lead;
  SmallInt SmallRect::*Trail;
};
constexpr Sides HorizontalSides{&SmallRect::Left, &SmallRect::Right};
constexpr Sides VerticalSides{&SmallRect::Top, &SmallRect::Bottom};

// An edge not measured yet stays so.
void ShiftText(DiagramTextRec& item, std::int32_t by, const Sides& s) {
  // Both edges shift by the same amount, which keeps the item's size, unless Clamp16 limits one of
  // them.
  item.theRect.*s.Lead = Clamp16(item.theRect.*s.Lead + by);
  if (item.theRect.*s.Trail != NotMeasured)
    item.theRect.*s.Trail = Clamp16(item.theRect.*s.Trail + by);
}

void ShiftObject(PlotObjectRec& object, std::int32_t by, bool horizontal) {
  MoveObjectBy(object, horizontal ? by : 0, horizontal ? 0 : by);
}

// Walks the window's selected text items, then its selected objects.
template <class OnText, class OnObject>
void EachSelected(const DiagramWindowState& window, OnText onText, OnObject onObject) {
  for (auto& item : Diagram.TextList)
    if (item->Selected && window.Holds(item->WindowNo)) onText(*item);
  for (auto& object : DiagramObjects.ObjectList)
    if (object->Selected && window.Holds(object->WindowNo)) onObject(*object);
}

// A line drawn backwards is turned for the alignment and back afterwards,
// so it keeps its direction and arrow heads.
void NormalizeSelectedObjects(const DiagramWindowState& window) {
  EachSelected(
      window, [](DiagramTextRec&) {},
      [](PlotObjectRec& object) {
        object.myCopyRect = object.theRect;
        SmallRect& r = object.theRect;
        const bool flipH = r.Left > r.Right;
        const bool flipV = r.Top > r.Bottom;
        if (flipH) std::swap(r.Left, r.Right);
        if (flipV) std::swap(r.Top, r.Bottom);
        const bool line = object.ObjectType == PlotObjecttype::PLine;
        // The sides of every selected object are sorted, but only lines are flagged. A line from
        // Left 80 to Right 20 becomes 20 to 80 with NormalizeH set, while a rectangle drawn that
        // way simply stays sorted.
        object.NormalizeH = line && flipH;
        object.NormalizeV = line && flipV;
      });
}

void RestoreLineDirections(const DiagramWindowState& window) {
  EachSelected(
      window, [](DiagramTextRec&) {},
      [](PlotObjectRec& object) {
        // Alignment shifts both ends of a line alike, so swapping them again gives back the old
        // direction: 20 to 80 moved by 5 is 25 to 85 and ends as 85 to 25. Clearing the flags
        // keeps a second call from turning the line again.
        if (object.NormalizeH) std::swap(object.theRect.Left, object.theRect.Right);
        if (object.NormalizeV) std::swap(object.theRect.Top, object.theRect.Bottom);
        object.NormalizeH = object.NormalizeV = false;
      });
}

// Every selected text item and unlocked object moves by the difference of
// target and its own value.
template <class Value>
void MoveTo(const DiagramWindowState& window, std::int32_t target, Value value, bool horizontal) {
  const Sides s = horizontal ? HorizontalSides : VerticalSides;
  // The same measure gives the target and each item's own value, so the difference is the shift
  // needed. With a target of 100, an item whose Left is 130 moves by -30, and the anchor itself
  // moves by 0.
  EachSelected(
      window, [&](DiagramTextRec& item) { ShiftText(item, target - value(item.theRect), s); },
      [&](PlotObjectRec& object) {
        if (!object.Locked) ShiftObject(object, target - value(object.theRect), horizontal);
      });
}

// Spaces the leading sides equally, not the gaps between items. The first pass finds the smallest
// Lead and the Lead of the item whose Trail reaches furthest. The loop then hands out positions in
// order of Lead. Items at 10 to 40, 50 to 90 and 200 to 240 give first 10, last 200 and step 95,
// so their leading sides land on 10, 105 and 200.
void SpaceEqually(const DiagramWindowState& window, bool horizontal) {
  const Sides s = horizontal ? HorizontalSides : VerticalSides;
  std::int32_t first = 0, last = 0, furthest = 0, n = 0;
  const auto consider = [&](const SmallRect& r) {
    if (n == 0 || r.*s.Lead < first) first = r.*s.Lead;
    if (n == 0 || r.*s.Trail > furthest) {
      furthest = r.*s.Trail;
      last = r.*s.Lead;
    }
    ++n;
  };
  EachSelected(
      window,
      [&](DiagramTextRec& item) {
        // AlignID 0 means not placed yet; marks left from an earlier spacing would make the loop
        // below pass over the item.
        item.AlignID = 0;
        consider(item.theRect);
      },
      [&](PlotObjectRec& object) {
        object.AlignID = 0;
        consider(object.theRect);
      });
  // With a single item the division by n - 1 would be a division by zero.
  if (n < 2) return;
  // Whole-number division drops the remainder: four items from 10 to 110 get step 33 and land on
  // 10, 43, 76 and 109.
  const std::int32_t step = (last - first) / (n - 1);
  std::int32_t p = first;
  for (std::int32_t k = 0; k < n; ++k, p += step) {
    // Each round picks the unplaced item with the smallest Lead. Placed items are skipped by their
    // AlignID, so their new positions cannot disturb the order of the rest.
    DiagramTextRec* text = nullptr;
    PlotObjectRec* object = nullptr;
    std::int32_t best = 0;
    EachSelected(
        window,
        [&](DiagramTextRec& item) {
          // Only text needs testing here, because EachSelected visits all text items before the
          // first object. On equal Leads the earlier item in the list wins.
          if (item.AlignID != 0 || (text != nullptr && item.theRect.*s.Lead >= best)) return;
          text = &item;
          best = item.theRect.*s.Lead;
        },
        [&](PlotObjectRec& each) {
          if (each.AlignID != 0) return;
          // An object must lie strictly before the best so far, so a text item with the same Lead
          // goes first. Taking the object clears text, which leaves at most one of the two
          // pointers set.
          if ((text != nullptr || object != nullptr) && each.theRect.*s.Lead >= best) return;
          text = nullptr;
          object = &each;
          best = each.theRect.*s.Lead;
        });
    if (text != nullptr) {
      ShiftText(*text, p - best, s);
      text->AlignID = 1;
    } else if (object != nullptr) {
      // Locked is not tested here, unlike in MoveTo, since a locked object left in place would
      // break the equal steps.
      ShiftObject(*object, p - best, horizontal);
      object->AlignID = 1;
    }
  }
}

void AlignDirection(const DiagramWindowState& window, int choice, const SmallRect& anchor,
                    bool horizontal) {
  const Sides s = horizontal ? HorizontalSides : VerticalSides;
  const auto lead = [&](const SmallRect& r) { return std::int32_t{r.*s.Lead}; };
  const auto trail = [&](const SmallRect& r) { return std::int32_t{r.*s.Trail}; };
  // Centres are whole numbers. An anchor from 10 to 50 has centre 30; an item from 100 to 121 has
  // centre 110, moves by -80 and ends at 20 to 41.
  const auto centre = [&](const SmallRect& r) { return (r.*s.Lead + r.*s.Trail) / 2; };
  switch (choice) {
    case AlignLeading: MoveTo(window, lead(anchor), lead, horizontal); break;
    case AlignTrailing: MoveTo(window, trail(anchor), trail, horizontal); break;
    case AlignCenters: MoveTo(window, centre(anchor), centre, horizontal); break;
    case AlignSpaceEqually: SpaceEqually(window, horizontal); break;
    // Any other choice leaves this direction as it is, so one direction can be aligned without the
    // other.
    default: break;
  }
}

template <class List>
std::int32_t FirstSelectedIndex(const DiagramWindowState& window, const List& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->Selected && window.Holds(list[i]->WindowNo)) return static_cast<std::int32_t>(i);
  return -1;
}

}  // namespace

void DiagramModel::AlignButtonClick(DiagramWindowState& window) {
  const std::int32_t n = NTextSelected(window) + NObjectItemsSelected(window);
  if (n <= 1) return;
  // The backup is taken before the dialog opens, ahead of any change to the rectangles. The
  // selection is cleared afterwards even when no choice comes back.
  MakeBackup(window);
  if (view_ != nullptr) {
    const AlignDialogSetup setup = MakeAlignDialogSetup(n, false, false, true);
    if (const std::optional<std::pair<int, int>> choice = view_->AskAlignment(window, setup))
      ApplyAlignment(window, choice->first, choice->second);
  }
  UnselectAll(window);
  Refresh(window);
}

void DiagramModel::ApplyAlignment(DiagramWindowState& window, int horizontal, int vertical) {
  // The sides must be sorted before the anchor is read, or a line drawn backwards would give its
  // right side as the leading one.
  NormalizeSelectedObjects(window);
  const std::int32_t texts = FirstSelectedIndex(window, Diagram.TextList);
  const std::int32_t objects = FirstSelectedIndex(window, DiagramObjects.ObjectList);
  // The anchor falls back on the first selected item of the kind selected.
  if (objects < 0 && window.FirstSelectedType == PSelectType::PObject) {
    window.FirstSelectedType = PSelectType::PText;
    window.FirstSelected = texts;
  }
  // With nothing selected both fallbacks run and FirstSelected ends as -1, which the check below
  // rejects.
  if (texts < 0 && window.FirstSelectedType == PSelectType::PText) {
    window.FirstSelectedType = PSelectType::PObject;
    window.FirstSelected = objects;
  }
  const std::int32_t at = window.FirstSelected;
  const bool anchorIsText = window.FirstSelectedType == PSelectType::PText;
  const auto textCount = static_cast<std::int32_t>(Diagram.TextList.size());
  const auto objectCount = static_cast<std::int32_t>(DiagramObjects.ObjectList.size());
  // FirstSelected indexes the list that FirstSelectedType names, so its upper limit depends on
  // that type. The check covers the range only, not whether the item there is still selected.
  const bool valid =
      at >= 0 && (texts >= 0 || objects >= 0) &&
      (anchorIsText ? at < textCount
                    : window.FirstSelectedType == PSelectType::PObject && at < objectCount);
  if (valid) {
    const auto index = static_cast<std::size_t>(at);
    const SmallRect anchor =
        anchorIsText ? Diagram.TextList[index]->theRect : DiagramObjects.ObjectList[index]->theRect;
    AlignDirection(window, horizontal, anchor, true);
    // The anchor may have moved by spacing: the vertical pass reads it anew.
    const SmallRect anchorNow =
        anchorIsText ? Diagram.TextList[index]->theRect : DiagramObjects.ObjectList[index]->theRect;
    AlignDirection(window, vertical, anchorNow, false);
  }
  // Runs even when no anchor was found, because the lines were already turned above.
  RestoreLineDirections(window);
  DocumentSaved = false;
}

}  // namespace zol
