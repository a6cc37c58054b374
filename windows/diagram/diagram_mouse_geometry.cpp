/*
 * Works out where objects, text items and single handles land when they are moved or resized, and
 * holds no state of its own. Coordinates are computed in wider integers and pass through Clamp16
 * on their way into the small records. Whole items are shifted by MoveObjectBy and MoveTextRect,
 * while MoveLineEnd and MoveBoxHandle set one end or handle to the pointer. The resizing functions
 * do not sort the corners, so callers that need an ordered rectangle use Normalized.
 */
#include "windows/diagram/diagram_mouse_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "files/diagram_text_records.h"
#include "windows/diagram/diagram_hit_test.h"

namespace zol {

namespace {

constexpr std::int64_t Largest = 32767;
// An aspect ratio at or past this is no ratio (a box without width).
constexpr double NoAspectRatio = 1e99;

std::int32_t Sign(std::int64_t value) { return value < 0 ? -1 : 1; }

}  // namespace

TRect Wide(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// Left and top belong to the rectangle, right and bottom do not: from 10 to 20 holds 10 but not
// 20. An empty or reversed rectangle holds nothing.
bool Contains(const TRect& r, PlotPoint p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

// Limits instead of wrapping: 40000 becomes 32767, and the lowest result is -32767.
SmallInt Clamp16(std::int64_t value) {
  return static_cast<SmallInt>(std::clamp(value, -Largest, Largest));
}

TRect Normalized(TRect r) {
  if (r.Left > r.Right) std::swap(r.Left, r.Right);
  if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
  return r;
}

TRect OffsetRect(const TRect& r, std::int32_t dx, std::int32_t dy) {
  return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

void MoveObjectBy(PlotObjectRec& object, std::int32_t dx, std::int32_t dy) {
  if (object.ObjectType == PlotObjecttype::PPolyLine && object.Pts) {
    for (SmallInt i = 0; i < object.NPts && i < MaxPolyPoints; ++i) {
      PlotPoint& p = (*object.Pts)[static_cast<std::size_t>(i)];
      p = {Clamp16(p.X + dx), Clamp16(p.Y + dy)};
    }
    SetPolyLineRect(object);
    return;
  }
  SmallRect& r = object.theRect;
  r = {Clamp16(r.Left + dx), Clamp16(r.Top + dy), Clamp16(r.Right + dx), Clamp16(r.Bottom + dy)};
  if (object.Group) {
    // The members are replaced, never edited in place: copies may share them.
    auto group = std::make_shared<ObjectGroup>();
    for (const auto& member : object.Group->Objects) {
      group->Objects.push_back(std::make_unique<PlotObjectRec>(*member));
      // Separators are copied to keep their place in the list but are not shifted.
      if (member->ObjectType != PlotObjecttype::TextSeparator)
        MoveObjectBy(*group->Objects.back(), dx, dy);
    }
    // The grouped text items, kept as records, move along.
    group->TextRecords = object.Group->TextRecords;
    for (std::vector<std::uint8_t>& text : group->TextRecords) {
      SmallRect rect = StoredRecordRect(text);
      MoveTextRect(rect, dx, dy);
      SetStoredRecordRect(text, rect);
    }
    object.Group = std::move(group);
  }
}

void MoveTextBy(DiagramTextRec& item, std::int32_t dx, std::int32_t dy) {
  MoveTextRect(item.theRect, dx, dy);
}

// Each axis stops at 0 with its size kept: 10 to 60 moved by -30 becomes 0 to 50. A NotMeasured
// end stays as it is, so the mark survives the move.
void MoveTextRect(SmallRect& r, std::int32_t dx, std::int32_t dy) {
  const auto move = [](SmallInt& low, SmallInt& high, std::int32_t d) {
    const bool measured = high != NotMeasured;
    const std::int32_t size = high - low;
    std::int32_t from = low + d;
    std::int32_t to = high + d;
    if (from < 0) {
      from = 0;
      to = size;
    }
    low = Clamp16(from);
    if (measured) high = Clamp16(to);
  };
  move(r.Left, r.Right, dx);
  move(r.Top, r.Bottom, dy);
}

// From a fixed end at 0, 0 the pointer at 100, 30 gives a level line to 100, 0, and 100, 80 gives
// the diagonal to 100, 100.
PlotPoint SnapLineEnd(PlotPoint fixed, PlotPoint pt, bool lock) {
  if (!lock) return pt;
  const std::int64_t dx = pt.X - fixed.X;
  const std::int64_t dy = pt.Y - fixed.Y;
  if (std::llabs(dx) > 2 * std::llabs(dy)) return {pt.X, fixed.Y};
  if (std::llabs(dy) > 2 * std::llabs(dx)) return {fixed.X, pt.Y};
  // 45 degrees, toward the pointer: the sign comes from dx times dy, worked
  // out wide so that a long drag cannot flip it.
  return {pt.X, static_cast<std::int32_t>(fixed.Y + Sign(dx * dy) * dx)};
}

void MoveLineEnd(PlotObjectRec& object, bool first, PlotPoint pt, bool lock) {
  SmallRect& r = object.theRect;
  if (first) {
    const PlotPoint end = SnapLineEnd({r.Right, r.Bottom}, pt, lock);
    r.Left = Clamp16(end.X);
    r.Top = Clamp16(end.Y);
  } else {
    const PlotPoint end = SnapLineEnd({r.Left, r.Top}, pt, lock);
    r.Right = Clamp16(end.X);
    r.Bottom = Clamp16(end.Y);
  }
}

void MoveBoxHandle(PlotObjectRec& object, TObjectID handle, PlotPoint pt, bool lock) {
  if (handle != TObjectID::Box8) object.myCopyRect = object.theRect;
  TRect r{object.theRect.Left, object.theRect.Top, object.theRect.Right, object.theRect.Bottom};
  // The handles run clockwise from the top left. One pulled past the opposite side leaves the
  // rectangle reversed.
  switch (handle) {
    case TObjectID::Box1: r.Left = pt.X, r.Top = pt.Y; break;
    case TObjectID::Box2: r.Top = pt.Y; break;
    case TObjectID::Box3: r.Right = pt.X, r.Top = pt.Y; break;
    case TObjectID::Box4: r.Right = pt.X; break;
    case TObjectID::Box5: r.Right = pt.X, r.Bottom = pt.Y; break;
    case TObjectID::Box6: r.Bottom = pt.Y; break;
    case TObjectID::Box7: r.Left = pt.X, r.Bottom = pt.Y; break;
    case TObjectID::Box8: r.Left = pt.X; break;
    default: return;
  }
  const double ratio = object.AspectRatio;
  // The ratio is height over width: with 0.5 a width of 200 gives a height of 100. A ratio of 0 is
  // left out, as it would be a divisor below.
  if (lock && std::isfinite(ratio) && ratio < NoAspectRatio && ratio != 0) {
    const auto height = static_cast<std::int32_t>(std::lround((r.Right - r.Left) * ratio));
    switch (handle) {
      case TObjectID::Box1:
      case TObjectID::Box3: r.Top = r.Bottom - height; break;
      case TObjectID::Box2:
      case TObjectID::Box6:
        r.Right = r.Left + static_cast<std::int32_t>(std::lround((r.Bottom - r.Top) / ratio));
        break;
      default: r.Bottom = r.Top + height; break;
    }
  }
  object.theRect = {Clamp16(r.Left), Clamp16(r.Top), Clamp16(r.Right), Clamp16(r.Bottom)};
}

}  // namespace zol
