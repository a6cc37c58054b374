// The Tables menu's "Store Parametric Table" and "Retrieve Parametric
// Table": the Parametric table shown, written to a ".PAR" file of its own,
// and such a file read back as a new Parametric table of the open model.
//
// A ".PAR" file: the program's version (a length byte and up to 15
// characters in 16 bytes), the model's file name without folder,
// upper-cased (a length byte and up to 255 characters), the table window's
// top, left, width and height as 32-bit integers, the table block
// (tables/table_block.h) and ten 32-bit zeros.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// The name the store dialog proposes for a tab: its caption with ".par",
// every ":" a blank.
std::string ProposedStoredTableName(const std::string& tabCaption);

// Store: the save dialog "Store Parametric Table in File"; nothing without a
// Parametric table.  A failed write is reported.
void StoreParametricTable1Click();
// Retrieve: the open dialog "Retrieve Parametric Table from File", then the
// chosen file read as RetrieveStoredTable reads it.
void RetrieveParametricTable1Click();

enum class StoredTableRead {
  Retrieved,
  Refused,   // reported: damaged, cut short or of no version; no table changed
  Declined,  // saved from a model of another name and the user said No
};

// The bytes of a ".PAR" file named fileName become a new Parametric table,
// placed where the file says, named after the file and shown.  The document
// counts as changed once the version is read.
StoredTableRead RetrieveStoredTable(const std::vector<std::uint8_t>& bytes,
                                    const std::string& fileName);

}  // namespace zol
