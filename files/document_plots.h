// The plots section of the model document: every plot of the plot list with
// its curves and their values, its text items, its objects and its settings,
// written in the current layout and read in every layout since the first
// documents (older ones with shorter records get their missing fields set).
#pragma once

#include <string>
#include <vector>

#include "core/binary_io.h"
#include "files/document_sections.h"
#include "files/document_variables.h"

namespace zol {

// Writes every plot in tab order.  The working copy is stored into its plot
// first; a curve whose error bars are off (-9999) loses those uncertainty
// values, and a plot without a curve with points is written empty and named
// in a warning line, since it cannot be kept.
// A purging save's renumbering is applied to the variable numbers the
// plots hold (text items, axis-limit variables, and the columns, contour
// variable and band sources of Parametric and Integral curves); the plots
// in memory keep their numbers.
void WriteDocumentPlots(ByteWriter& out, const VariableRenumbering& renumbering = {});

// The main-program variables those numbers name, which a purge keeps.
std::vector<int> PlotVariableNumbers();

// Reads the section into an emptied plot list; `kindLetter` is whether the
// header began with a kind letter.  A plot that cannot be read shows message
// 368 as a warning naming the plot and `fileName`, is dropped, and ends the
// section with ErrorState 368.  Afterwards the first plot is loaded.
SectionResult ReadDocumentPlots(ByteReader& in, double version, bool kindLetter,
                                const std::string& fileName);

}  // namespace zol
