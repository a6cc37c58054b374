#include "files/plot_listing.h"

#include <cstdio>

#include "plot/curve_names.h"
#include "plot/plot_list.h"

namespace zol {

namespace {

std::string Rect(const SmallRect& r) {
  return std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Right) +
         " " + std::to_string(r.Bottom);
}

std::string Point(const PlotInfoRec& c, int i) {
  const auto value = [&](int axis) {
    const ValueArray& values = c.XYData[axis];
    return values && static_cast<std::size_t>(i) < values->size() ? (*values)[i] : Extended(0);
  };
  char text[80];
  std::snprintf(text, sizeof text, "(%.10Lg, %.10Lg)", value(1), value(2));
  return text;
}

}  // namespace

const char* ObjectKind(PlotObjecttype type) {
  static const char* const names[] = {"line",        "box",       "circle", "picture",
                                      "separator",   "rich text", "empty",  "check box",
                                      "radio group", "poly-line", "polygon"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(names) ? names[index] : "?";
}

std::string PlotListing() {
  MPRFreshen(CurrentPlotNo);
  std::string text = "current " + std::to_string(CurrentPlotNo) + "\n";
  int n = 0;
  for (const auto& plot : PlotList) {
    const PlotWInfoRec& s = plot->PlotWInfo;
    text += "plot " + std::to_string(++n) + " \"" + plot->UserCaption + "\" rect " +
            Rect(s.PlotClipRect) + " curves " + std::to_string(CurveCount(s.FirstPlotInfo)) +
            " texts " + std::to_string(plot->PlotTextList.size()) + " objects " +
            std::to_string(plot->PlotObjectList.size()) + "\n";
    for (const PlotInfoRec* c = s.FirstPlotInfo; c; c = c->next) {
      text += "  curve '" + PlotLineName(c) + "' " + std::to_string(c->NPts) + " points table " +
              std::to_string(c->TableNo) + " id " + std::to_string(c->PlotTableID) + " \"" +
              c->AxisName[1] + "\" \"" + c->AxisName[2] + "\" first " + Point(*c, 0) + " last " +
              Point(*c, c->NPts - 1) + "\n";
    }
    for (const auto& t : plot->PlotTextList)
      text += "  text \"" + t->theText + "\" rect " + Rect(t->theRect) + "\n";
    for (const auto& o : plot->PlotObjectList)
      text +=
          "  object " + std::string(ObjectKind(o->ObjectType)) + " rect " + Rect(o->theRect) + "\n";
  }
  return text;
}

}  // namespace zol
