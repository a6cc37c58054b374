// The link under a place of a line of text, as the editors find it for a
// click: a web or mail address, a "FILE:" path or a word beginning "\ZOL_".
#pragma once

#include <QString>

namespace zol {

// The link under a column of a line; empty when there is none.
QString LinkAt(const QString& line, int column);

}  // namespace zol
