// The sections near the end of a model document that give back what a
// compile cannot know: the other blocks (Modules and Subprograms) with their
// variables, the function-local variables whose units the user set, the
// comments of the main block's variables and each block's variable-
// information equations.
#pragma once

#include "core/binary_io.h"
#include "files/document_sections.h"
#include "files/document_variables.h"

namespace zol {

inline constexpr int BlockHeadFileSize = 133;
inline constexpr int VarInfoNameFileSize = 256;

// int16 m, then per block its 133-byte head and its variables.  Written are
// the Modules and Subprograms of the Equations text, and the blocks a
// document gave that no compile has taken since (with their head as read),
// never library blocks.
void WriteOtherBlocks(ByteWriter& out);
// Finds or creates each block by name and takes its name, HasColon,
// AppendtoMain and the extra fields from the head; the rest comes from the
// next compile.  CurrentBlock is MainBlock afterwards.
SectionResult ReadOtherBlocks(ByteReader& in, double version);

// int32 p, then 170-byte records: the user-typed units of the locals of the
// routines the last compile defined (library routines left out), then the
// entries still waiting in SavedLocalSettings as they were read.
void WriteFunctionLocals(ByteWriter& out);
// Replaces SavedLocalSettings, where the entries wait for the next compile.
SectionResult ReadFunctionLocals(ByteReader& in);

// The main block's variable count, the comment lines joined by CR LF with a
// final zero byte (through the purge's new numbers when it renumbered), and
// the marker 1.
void WriteVariableComments(ByteWriter& out, const VariableRenumbering& renumbering);
// Empties VariableComments to the main block's size first; takes the lines
// only when the stored count matches the main block.  infoFollows tells
// whether the variable-information equations follow.
SectionResult ReadVariableComments(ByteReader& in, bool& infoFollows);

// Per block with a variable-information list: its line count, its
// upper-case name in 256 bytes and its lines; then int32 0.
void WriteVarInfoEquations(ByteWriter& out);
// An entry that names no block beeps and ends the section.
SectionResult ReadVarInfoEquations(ByteReader& in);

}  // namespace zol
