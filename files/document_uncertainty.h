// The uncertainty settings section of the model document: the measured and
// calculated variables of the uncertainty propagation, the variable that
// gives each measured variable its uncertainty, and each variable's own
// uncertainty.  The integral step settings ride in spare entries 26 to 30 of
// the section's tables.
#pragma once

#include "core/binary_io.h"
#include "files/document_sections.h"
#include "files/document_variables.h"

namespace zol {

// Writes the section from the selection.  A purging save renumbers the lists
// and the per-variable records through `renumbering` and leaves out the
// records of variables it drops.  Adds warning 812 when more than 30 measured
// variables are listed, and 2053 when a 30th calculated variable cannot be
// kept.
void WriteUncertaintySection(ByteWriter& out, const VariableRenumbering& renumbering = {});

// Reads the section of a document of version `version` into the selection,
// the main block's variables and the integral step settings.  A variable
// number outside the main block sets ErrorState 636.
SectionResult ReadUncertaintySection(ByteReader& in, double version);

}  // namespace zol
