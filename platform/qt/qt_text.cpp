#include "platform/qt/qt_text.h"

#include "platform/codepage.h"

namespace zol {

QString ToQString(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

std::string FromQString(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace zol
