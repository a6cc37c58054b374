// What a saved document can hold and still be opened: a save that would
// break a limit is refused before anything is written.
#pragma once

#include "core/message_ids.h"

#include <cstdint>

namespace zol {

class ByteWriter;

// The largest document a save writes: what a read takes (MaxModelTextBytes);
// tests lower it.
extern std::uintmax_t SavedDocumentLimit;

// A count the document stores in 16 bits.  A count above 32,767 is never
// written wrapped: 32,767 stands in its place and WriteDocument, told of the
// first such count, refuses the whole document (error 2541).
void PutStoredCount(ByteWriter& out, std::int64_t count, const char* what);

}  // namespace zol
