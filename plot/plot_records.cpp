/*
 * Manages the memory of plot records: graphic objects are allocated from a pool, curve chains and
 * item lists are copied and freed. Copies come from the records' own copy constructors, and
 * whoever receives one owns it.
 */
#include "plot/plot_records.h"

#include "core/block_pool.h"

namespace zol {

void* PlotObjectRec::operator new(std::size_t) { return PoolOf<PlotObjectRec>().Take(); }

void PlotObjectRec::operator delete(void* object) noexcept { PoolOf<PlotObjectRec>().Give(object); }

void FreeCurveChain(PlotInfoRec*& head) {
  // One curve at a time: a long chain must not recurse.
  while (head) {
    PlotInfoRec* next = head->next;
    delete head;
    head = next;
  }
}

PlotInfoRec* CopyCurveChain(const PlotInfoRec* head) {
  PlotInfoRec* first = nullptr;
  // link is the pointer to fill next, at first the head and then each copy's next. Copying a curve
  // also copies its next, which must be cleared or the new chain would run on into the source.
  PlotInfoRec** link = &first;
  for (const PlotInfoRec* curve = head; curve; curve = curve->next) {
    *link = new PlotInfoRec(*curve);
    (*link)->next = nullptr;
    link = &(*link)->next;
  }
  return first;
}

int CurveCount(const PlotInfoRec* head) {
  int count = 0;
  for (; head; head = head->next) ++count;
  return count;
}

TextItemList CopyTextItems(const TextItemList& items) {
  TextItemList copy;
  copy.reserve(items.size());
  for (const auto& item : items) copy.push_back(std::make_unique<PlotTextRec>(*item));
  return copy;
}

ObjectItemList CopyObjectItems(const ObjectItemList& items) {
  ObjectItemList copy;
  copy.reserve(items.size());
  for (const auto& item : items) copy.push_back(std::make_unique<PlotObjectRec>(*item));
  return copy;
}

// UndoPlotWInfo.FirstPlotInfo is not freed, as it may be a stale pointer to curves already
// released.
MultiplePlotRec::~MultiplePlotRec() {
  FreeCurveChain(PlotWInfo.FirstPlotInfo);
  FreeCurveChain(UndoPlotPtr);
}

std::string CutCaption(const std::string& text) {
  return text.size() > CaptionCapacity ? text.substr(0, CaptionCapacity) : text;
}

}  // namespace zol
