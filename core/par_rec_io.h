// A routine-local variable (ParRec) as the 170 bytes that model documents
// and library files store.  The UCName field of the stored record holds the
// name of the owning routine; the `next` link has no meaning in a file.
#pragma once

#include <string>

#include "core/binary_io.h"
#include "core/model.h"

namespace zol {

inline constexpr int ParRecFileSize = 170;

// Appends the 170 bytes of rec, with routineName in the UCName field and 0
// in place of the link.
void WriteParRec(ByteWriter& out, const ParRec& rec, const std::string& routineName);

// Reads 170 bytes.  The stored routine name goes to *routineName (when
// given); the record's own UCName is rebuilt from its Name and `next` is null.
ParRec ReadParRec(ByteReader& in, std::string* routineName);

}  // namespace zol
