/*
 * Moves the selected items of WorkingPlot and works out what the alignment dialog offers for them.
 * AlignSelection takes the undo copies and calls DoAlign, which puts object rectangles in order,
 * reads the first selected item as reference and runs AlignOneWay once for each direction.
 * AlignOneWay turns a code into a target position for MoveTo, or hands over to SpaceEqually. A
 * pair of member pointers selects the sides, so both directions share their code.
 */
#include "windows/plot/plot_alignment.h"

#include <utility>

#include "core/program_flags.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "plot/plot_view_link.h"
#include "windows/plot/plot_items.h"

namespace zol {

namespace {

constexpr int NoPosition = 32766;

// The two sides of a rectangle in one direction.
struct Sides {
  SmallInt SmallRect::*Lead;
  SmallInt SmallRect::*Trail;
};
constexpr Sides HorizontalSides{&SmallRect::Left, &SmallRect::Right};
constexpr Sides VerticalSides{&SmallRect::Top, &SmallRect::Bottom};

void MoveText(PlotTextRec& text, int by, bool horizontal) {
  const Sides s = horizontal ? HorizontalSides : VerticalSides;
  text.theRect.*s.Lead = static_cast<SmallInt>(text.theRect.*s.Lead + by);
  text.theRect.*s.Trail = static_cast<SmallInt>(text.theRect.*s.Trail + by);
}

// A polyline keeps its points apart from its rectangle, so they are shifted by the same amount;
// otherwise the two would part.
void MoveObject(PlotObjectRec& object, int by, bool horizontal) {
  const Sides s = horizontal ? HorizontalSides : VerticalSides;
  object.theRect.*s.Lead = static_cast<SmallInt>(object.theRect.*s.Lead + by);
  object.theRect.*s.Trail = static_cast<SmallInt>(object.theRect.*s.Trail + by);
  if (object.ObjectType != PlotObjecttype::PPolyLine || !object.Pts) return;
  for (int i = 0; i < object.NPts; ++i)
    (horizontal ? (*object.Pts)[i].X : (*object.Pts)[i].Y) += by;
}

bool Movable(const PlotObjectRec& object) { return object.Selected && !object.Locked; }

// Every selected text item and movable object moves so that its value
// (lead, trail or centre) equals target; axisObjectsFirst: objects first.
template <class Value>
void MoveTo(int target, Value value, bool horizontal) {
  // The target is a number worked out before the first move, so shifting the reference item itself
  // cannot change it. With target 100, an item whose value is 130 moves by -30 and keeps its size.
  PlotWorkingCopy& w = WorkingPlot;
  for (auto& text : *w.PlotTextList)
    if (text->Selected) MoveText(*text, target - value(text->theRect), horizontal);
  for (auto& object : *w.PlotObjectList)
    if (Movable(*object)) MoveObject(*object, target - value(object->theRect), horizontal);
}

// Spreads the leads, not the gaps, evenly from the smallest lead to that of the item reaching
// furthest. Leads 10, 25 and 70 give step 60 / 2 = 30 and positions 10, 40, 70. The division drops
// the remainder: four items from 10 to 75 get step 21, and the last lands on 73. Selected alone is
// tested, so locked objects move too.
void SpaceEqually(bool horizontal) {
  PlotWorkingCopy& w = WorkingPlot;
  const Sides s = horizontal ? HorizontalSides : VerticalSides;
  int first = NoPosition, last = -NoPosition, furthest = -NoPosition, n = 0;
  const auto consider = [&](const SmallRect& rect) {
    ++n;
    first = std::min<int>(first, rect.*s.Lead);
    if (rect.*s.Trail > furthest) {
      furthest = rect.*s.Trail;
      last = rect.*s.Lead;
    }
  };
  for (auto& text : *w.PlotTextList)
    if (text->Selected) {
      // AlignB on texts and AlignID on objects mark the items already placed, so they are cleared
      // before the placing loop reads them.
      text->AlignB = false;
      consider(text->theRect);
    }
  for (auto& object : *w.PlotObjectList)
    if (object->Selected) {
      object->AlignID = 0;
      consider(object->theRect);
    }
  // Also keeps the divisor n - 1 from being zero.
  if (n < 2) return;
  const int step = (last - first) / (n - 1);
  int pos = first;
  for (int k = 0; k < n; ++k, pos += step) {
    PlotTextRec* text = nullptr;
    PlotObjectRec* object = nullptr;
    int smallest = NoPosition;
    // Picks the unplaced item with the smallest lead. Objects come second and must be strictly
    // smaller, so a text wins a tie.
    for (auto& t : *w.PlotTextList)
      if (t->Selected && !t->AlignB && t->theRect.*s.Lead < smallest) {
        smallest = t->theRect.*s.Lead;
        text = t.get();
      }
    for (auto& o : *w.PlotObjectList)
      if (o->Selected && o->AlignID == 0 && o->theRect.*s.Lead < smallest) {
        smallest = o->theRect.*s.Lead;
        object = o.get();
        text = nullptr;
      }
    if (object) {
      MoveObject(*object, pos - smallest, horizontal);
      object->AlignID = 1;
    } else if (text) {
      MoveText(*text, pos - smallest, horizontal);
      text->AlignB = true;
    }
  }
}

void AlignOneWay(int code, bool horizontal, const SmallRect& reference) {
  const Sides s = horizontal ? HorizontalSides : VerticalSides;
  const auto lead = [&](const SmallRect& r) { return static_cast<int>(r.*s.Lead); };
  const auto trail = [&](const SmallRect& r) { return static_cast<int>(r.*s.Trail); };
  const auto centre = [&](const SmallRect& r) { return (r.*s.Lead + r.*s.Trail) / 2; };
  switch (code) {
    case AlignLeading: MoveTo(lead(reference), lead, horizontal); break;
    case AlignTrailing: MoveTo(trail(reference), trail, horizontal); break;
    case AlignCenters: MoveTo(centre(reference), centre, horizontal); break;
    case AlignSpaceEqually: SpaceEqually(horizontal); break;
    case AlignOnAxis: {
      // The target is the middle of the plot rectangle, not the reference: sides 100 and 500 give
      // 300, and an item from 20 to 60 moves by 260.
      const SmallRect& plot = WorkingPlot.PlotWInfo.PlotClipRect;
      MoveTo(centre(plot), centre, horizontal);
      break;
    }
    default: break;
  }
}

}  // namespace

AlignDialogSetup MakeAlignDialogSetup(std::int32_t nSelected, bool centerX, bool centerY,
                                      bool isDiagramWindow) {
  AlignDialogSetup setup;
  setup.NSelected = nSelected;
  setup.CenterX = centerX;
  setup.CenterY = centerY;
  setup.IsDiagramWindow = isDiagramWindow;
  setup.SpaceEquallyEnabled = nSelected >= 3;
  setup.SidesEnabled = nSelected != 1;
  setup.AxisButtonsShown = !isDiagramWindow;
  if (nSelected == 1 && !isDiagramWindow) {
    if (centerX) setup.Horizontal = AlignOnAxis;
    if (centerY) setup.Vertical = AlignOnAxis;
  }
  return setup;
}

AlignDialogSetup PlotAlignSetup() {
  const std::int32_t n = NTextItemsSelected() + NObjectItemsSelected();
  bool centerX = false, centerY = false;
  // A single selected object matches no text here, so both flags stay false and no axis button is
  // preset.
  if (n == 1)
    for (auto& text : *WorkingPlot.PlotTextList)
      if (text->Selected) {
        centerX = text->Orientation == OrientationType::Horizontal;
        centerY = text->Orientation == OrientationType::Vertical;
      }
  return MakeAlignDialogSetup(n, centerX, centerY, false);
}

void DoAlign(int allignH, int allignV) {
  PlotWorkingCopy& w = WorkingPlot;
  for (auto& object : *w.PlotObjectList) {
    if (!object->Selected) continue;
    SmallRect& r = object->theRect;
    // Sides are put in order so that lead and trail mean the same for each selected object. A
    // line's direction lies in the order of its ends, so its swap is remembered: 90 to 40 becomes
    // 40 to 90, and after a move by 10 it is turned back to 100 to 50.
    const bool line = object->ObjectType == PlotObjecttype::PLine;
    object->NormalizeH = object->NormalizeV = false;
    object->myCopyRect = r;
    if (r.Right < r.Left) {
      std::swap(r.Left, r.Right);
      object->NormalizeH = line;
    }
    if (r.Bottom < r.Top) {
      std::swap(r.Top, r.Bottom);
      object->NormalizeV = line;
    }
  }
  SmallRect reference;
  // Read only after the swaps above, so the reference's sides are in order too. An index outside
  // its list leaves the reference as constructed.
  const std::int32_t i = w.FirstSelected;
  if (w.FirstSelectedType != PSelectType::PObject) {
    if (i >= 0 && i < static_cast<std::int32_t>(w.PlotTextList->size()))
      reference = (*w.PlotTextList)[i]->theRect;
  } else if (i >= 0 && i < static_cast<std::int32_t>(w.PlotObjectList->size())) {
    reference = (*w.PlotObjectList)[i]->theRect;
  }
  AlignOneWay(allignH, true, reference);
  AlignOneWay(allignV, false, reference);
  for (auto& object : *w.PlotObjectList) {
    if (!object->Selected || object->ObjectType != PlotObjecttype::PLine) continue;
    if (object->NormalizeH) std::swap(object->theRect.Left, object->theRect.Right);
    if (object->NormalizeV) std::swap(object->theRect.Top, object->theRect.Bottom);
  }
}

void AlignSelection(int allignH, int allignV) {
  if (WorkingPlot.FirstSelectedType == PSelectType::pNone) return;
  ClearUndo();
  MakeUndo(UPlotText);
  MakeUndo(UPlotObjects);
  DoAlign(allignH, allignV);
  DocumentSaved = false;
  // Comes last, because DoAlign reads the Selected flags and the first selected item.
  UnselectAll();
}

}  // namespace zol
