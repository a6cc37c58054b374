#include "core/qt/qt_desktop_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/file_names.h"
#include "core/link_target.h"
#include "platform/qt/qt_text.h"

namespace zol {

bool QtDesktopOpener::Open(const std::string& address) {
  const QString text = ToQString(address);
  QUrl url(text);
  // A path of a file, not an address with a scheme of its own.  A program
  // is never started this way: help and links open documents only.
  if (url.scheme().size() < 2) {
    const std::filesystem::path path = ResolveFilePath(address);
    if (IsProgramFile(path)) return false;
    url = QUrl::fromLocalFile(QString::fromStdString(path.string()));
  } else if (url.isLocalFile() && IsProgramFile(url.toLocalFile().toStdString())) {
    return false;
  }
  return QDesktopServices::openUrl(url);
}

}  // namespace zol
