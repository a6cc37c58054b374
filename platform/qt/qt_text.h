// The program's code-page text at the edge of the Qt widgets.
#pragma once

#include <QString>
#include <string>

namespace zol {

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

}  // namespace zol
