// The Residuals listing on the print job's page: its fields in fixed
// character columns, the bold and red marks as print fonts.
#pragma once

#include "windows/residuals/residual_listing.h"

namespace zol {

// Prints every line of the listing but the colour legend, each on a new
// print line; only the Block field while the equations are hidden from the
// user (EquationsHiddenFromUser).
void PrintResidualListing(const ResidualListing& listing);

// The Residuals window's Print: the listing built anew and printed.
void PrintResiduals(ResidualListingServices& services);

}  // namespace zol
