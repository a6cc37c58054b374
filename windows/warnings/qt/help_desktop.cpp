#include "windows/warnings/qt/help_desktop.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/qt/qt_text.h"
#include "core/link_target.h"
#include "windows/warnings/help_viewer.h"

namespace zol {

namespace {

// A local document, unless it is a program; a web address as it stands.
void OpenWithDesktop(const std::string& target) {
  const LinkTarget link = ReadLinkTarget(target);
  if (link.What == LinkTarget::Kind::Address)
    QDesktopServices::openUrl(QUrl::fromUserInput(ToQString(link.Target)));
  else if (link.What == LinkTarget::Kind::File)
    QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(link.Target)));
}

class DesktopViewers : public HelpDesktop {
 public:
  // The desktop has no topics of compiled help: the file opens at its start.
  void ShowHtmlHelp(const std::string& file, int, int) override { OpenWithDesktop(file); }
  void OpenURLInBrowser(const std::string& address) override { OpenWithDesktop(address); }
  void OpenDocument(const std::string& file) override { OpenWithDesktop(file); }
};

}  // namespace

void InstallHelpDesktop() {
  static DesktopViewers viewers;
  SetHelpDesktop(&viewers);
}

}  // namespace zol
