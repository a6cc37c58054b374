/*
 * Turns the plot records into plain text. PlotListing walks PlotList in order and writes for each
 * plot a heading, then its curves along their linked list, its texts and its objects; the helpers
 * format rectangles, points, line kinds and error bars. A curve's point count and its value arrays
 * are held apart, so an array is checked before it is indexed.
 */
#include "files/plot_listing.h"

#include <cstdio>
#include <string>
#include <vector>

#include "plot/curve_names.h"
#include "plot/plot_list.h"

namespace zol {

namespace {

std::string Rect(const SmallRect& r) {
  return std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Right) +
         " " + std::to_string(r.Bottom);
}

// Point i of the curve, axis 1 as X and axis 2 as Y. A missing array or an index past its end
// gives 0. So does the index -1 that a curve with NPts 0 asks for as its last point: cast to
// size_t it is larger than any array.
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
  // The order must follow the values of PlotObjecttype, as the value is the index: 0 gives "line",
  // 9 "poly-line". A value past the end gives "?".
  static const char* const names[] = {"line",        "box",       "circle", "picture",
                                      "separator",   "rich text", "empty",  "check box",
                                      "radio group", "poly-line", "polygon"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(names) ? names[index] : "?";
}

namespace {

// The curve's line kind by name (a kind the list lacks by number) and its
// colour number.
std::string LineAndColour(const PlotInfoRec& c) {
  const std::vector<std::string>& names = CurveLineNames();
  const bool named = c.LineNo >= 0 && static_cast<std::size_t>(c.LineNo) < names.size();
  return " line " + (named ? names[static_cast<std::size_t>(c.LineNo)] : std::to_string(c.LineNo)) +
         " colour " + std::to_string(c.ColorNo);
}

// A curve's error bars of each axis that shows them: the kind, then the
// first and last plus values and, when they differ from them, the minus
// values.
std::string ErrorBars(const PlotInfoRec& c) {
  std::string text;
  // front and back need a non-empty array, which is tested before both calls.
  const auto ends = [](const CurveValues& v) {
    char line[80];
    std::snprintf(line, sizeof line, " first %.10Lg last %.10Lg", v.front(), v.back());
    return std::string(line);
  };
  for (std::size_t a = 1; a <= 2; ++a) {
    const ValueArray& plus = c.Uncertainty[a];
    if (!c.DoUncertainty[a] || !plus || plus->empty()) continue;
    text += std::string("    error bars ") + (a == 1 ? "X" : "Y") + " kind " +
            std::to_string(c.ErrorBarButtonNo[a]) + " plus" + ends(*plus);
    // Kinds of plus bars lie at 1 and 2, those of minus bars at 3 and 4, so axis Y reads its minus
    // kind at 2 + 2 = 4. A flag of the curve tells whether the two sides are the same; the values
    // are not compared.
    const ValueArray& minus = c.MUncertainty[a];
    if (!c.IdenticalUpperandLowerUncertainty && minus && !minus->empty())
      text += " minus kind " + std::to_string(c.ErrorBarButtonNo[a + 2]) + ends(*minus);
    text += "\n";
  }
  return text;
}

}  // namespace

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
              Point(*c, c->NPts - 1) + LineAndColour(*c) + "\n" + ErrorBars(*c);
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
