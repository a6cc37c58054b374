// The rectangles and points of the working copy's plot, kept while it is
// mapped onto a printed page or a picture and put back exactly afterwards.
#pragma once

#include <vector>

#include "plot/plot_records.h"

namespace zol {

struct KeptPlot {
  SmallRect clip;
  SmallInt H0 = 0, HMax = 0, V0 = 0, VMax = 0;
  std::vector<SmallRect> texts, textCopies, objects, objectCopies;
  std::vector<HeldPoints> points;
};

KeptPlot KeepPlot();
void PutBackPlot(const KeptPlot& kept);

}  // namespace zol
