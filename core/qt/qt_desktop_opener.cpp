#include "core/qt/qt_desktop_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/file_names.h"
#include "platform/qt/qt_text.h"

namespace zol {

bool QtDesktopOpener::Open(const std::string& address) {
  const QString text = ToQString(address);
  QUrl url(text);
  // A path of a file, not an address with a scheme of its own.
  if (url.scheme().size() < 2)
    url = QUrl::fromLocalFile(QString::fromStdString(ResolveFilePath(address).string()));
  return QDesktopServices::openUrl(url);
}

}  // namespace zol
