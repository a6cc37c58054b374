/*
 * Copies the geometry of the texts and objects in WorkingPlot into parallel vectors and writes it
 * back by index, so neither list may be reordered in between.
 */
#include "windows/plot/kept_plot.h"

#include "plot/plot_list.h"

namespace zol {

KeptPlot KeepPlot() {
  const PlotWorkingCopy& w = WorkingPlot;
  // The values follow the order of KeptPlot's fields, so a field inserted there needs its value
  // here.
  KeptPlot k{w.PlotWInfo.PlotClipRect, w.H0, w.HMax, w.V0, w.VMax, {}, {}, {}, {}, {}};
  for (const auto& text : *w.PlotTextList) {
    k.texts.push_back(text->theRect);
    k.textCopies.push_back(text->myCopyRect);
  }
  for (const auto& object : *w.PlotObjectList) {
    k.objects.push_back(object->theRect);
    k.objectCopies.push_back(object->myCopyRect);
    k.points.push_back(object->Pts);
  }
  return k;
}

void PutBackPlot(const KeptPlot& k) {
  PlotWorkingCopy& w = WorkingPlot;
  w.PlotWInfo.PlotClipRect = k.clip;
  w.H0 = k.H0;
  w.HMax = k.HMax;
  w.V0 = k.V0;
  w.VMax = k.VMax;
  // Stops at the shorter list, which leaves any item added since KeepPlot as it is.
  for (std::size_t i = 0; i < w.PlotTextList->size() && i < k.texts.size(); ++i) {
    (*w.PlotTextList)[i]->theRect = k.texts[i];
    (*w.PlotTextList)[i]->myCopyRect = k.textCopies[i];
  }
  for (std::size_t i = 0; i < w.PlotObjectList->size() && i < k.objects.size(); ++i) {
    (*w.PlotObjectList)[i]->theRect = k.objects[i];
    (*w.PlotObjectList)[i]->myCopyRect = k.objectCopies[i];
    (*w.PlotObjectList)[i]->Pts = k.points[i];
  }
}

}  // namespace zol
