#include "platform/qt/qt_text.h"

#include "platform/codepage.h"

namespace zol {

QString ToQString(const std::string& text) {
  // Each code-page byte is one UTF-16 character; long listings pass here.
  QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* to = out.data();
  for (unsigned char c : text) *to++ = QChar(static_cast<char16_t>(Cp1252ToUnicode(c)));
  return out;
}

std::string FromQString(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace zol
