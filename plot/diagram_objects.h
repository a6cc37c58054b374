// The graphic objects of every diagram window and their one-step undo copy.
// They share the plot's object record, so they are kept here beside it; the
// other Diagram items are in diagram/diagram_items.h.
#pragma once

#include "plot/plot_records.h"

namespace zol {

struct DiagramObjectLists {
  ObjectItemList ObjectList;
  ObjectItemList BackupObjectList;
};

extern DiagramObjectLists DiagramObjects;

}  // namespace zol
