// The message table: fixed texts by number (errors, warnings, questions,
// labels, and the argument tails of property-call examples), embedded in the
// program from resources/messages.tsv.
#pragma once

#include <string>

namespace zol {

// Text n of the table as stored (code page 1252); empty when n is missing.
std::string MessageTableText(int n);

// True when the table has an entry n.
bool HasMessage(int n);

// Text n with every "%%d" replaced by ErrorArgs[d]; a parameter that itself
// contains "%%" is shown as "****".
std::string GetMessageText(int n);

}  // namespace zol
