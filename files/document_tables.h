// The tables of a model document: the table windows section (the four table
// windows in kind order, each table a stored tab record and a table block),
// the bare table blocks of documents older than 5.5, and the string list
// with which older documents translate the string ids of their tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "files/document_sections.h"

namespace zol {

struct VariableRenumbering;

// The stored prefix of a tab record and of an Integral column head.
inline constexpr std::size_t StoredTableRecordSize = 643;
inline constexpr std::size_t StoredIntegralHeadSize = 172;

// The variables of every Parametric column of every tab, which a purging
// save keeps.
std::vector<int> ParametricTableVariables();

// Writes the four kinds; with an active renumbering the Parametric columns
// are written with their new variable numbers.
void WriteTableWindowsSection(ByteWriter& out, const VariableRenumbering& renumbering);

// Reads the four kinds of a document of version `version` (5.5 or later),
// building every table window afresh.  A count the rest of the file cannot
// hold is damage; a table block that fails (ErrorState set) ends the read.
SectionResult ReadTableWindowsSection(ByteReader& in, double version);

// Documents older than 5.5: a Parametric, a Lookup and, from 3.2 on, an
// Arrays block, without records and without a separator.
SectionResult ReadOldTableBlocks(ByteReader& in, double version);

// The string list (documents of 4.42 on): int32 n, then n bytes of lines
// separated by CR LF up to a zero byte.  Line k is the string whose id was k
// when the document was written; the shown Parametric and Lookup tables'
// string cells are given the ids of this run.
SectionResult ReadStringListSection(ByteReader& in, double version);

// The form this program writes: an empty list.
void WriteStringListSection(ByteWriter& out);

// Gives the string cells of the shown table of kind (1 Parametric, 2 Lookup)
// the ids of this run: a cell holding k (1 to the number of lines) takes the
// id of line k.  A Parametric column bound to no variable of the main block
// plays the Unexpected sound and ends the remapping.
void RemapTableStringIds(int kind, const std::vector<std::string>& lines);

}  // namespace zol
