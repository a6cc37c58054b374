// Vertices added to and taken from a poly-line or polygon object at its
// selected vertex (SelectedPt, 1-based), as the Plot and Diagram windows'
// Add Point and Delete Point do.  The callers check that the object has
// its points and a selected vertex within NPts.
#pragma once

#include "plot/plot_records.h"

namespace zol {

// A vertex half-way along the edge beside the selected one, moved 10
// pixels right and down: after vertex 1 when it is selected, else before
// the selected vertex.  False, with nothing changed, at MaxPolyPoints.
bool InsertVertexBesideSelected(PlotObjectRec& object);

// The selected vertex taken out; SelectedPt keeps its number.
void RemoveSelectedVertex(PlotObjectRec& object);

}  // namespace zol
