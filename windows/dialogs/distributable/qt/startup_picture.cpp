/*
 * Greets the user of a distributable program with a message alert or a window around a picture.
 * ShowDistributableStartup chooses by the record's mode, has StartupPicture decode the bytes and
 * gives the image to TSAStartup, which lays itself out at the end of its constructor. A null image
 * carries a failure from the decoder to the caller, which then plays a sound and builds no window.
 */
#include "windows/dialogs/distributable/qt/startup_picture.h"

#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "core/alerts.h"
#include "core/dialog_state.h"
#include "core/file_names.h"
#include "core/sounds.h"
#include "platform/qt/qt_text.h"
#include "plot/qt/picture_player.h"

namespace zol {

QImage StartupPicture(StartupKind kind, const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return {};
  if (kind == StartupKind::Wmf) {
    const std::optional<QByteArray> svg = MetafileToSvg(bytes);
    if (!svg) return {};
    QSvgRenderer renderer(*svg);
    // An empty default size would make a null image, on which a painter cannot begin.
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) return {};
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    // QImage leaves new pixels uninitialized, so parts the drawing does not cover would show
    // noise.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
  }
  const char* format = kind == StartupKind::Bmp    ? "BMP"
                       : kind == StartupKind::Jpeg ? "JPEG"
                                                   : nullptr;
  if (format == nullptr) return {};
  QImage image;
  // When the bytes do not load, the image stays null and the caller takes that as a failure.
  image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), format);
  return image;
}

TSAStartup::TSAStartup(const QImage& picture, const std::string& caption, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(ToQString(caption));
  Image1 = new QLabel(this);
  Image1->setPixmap(QPixmap::fromImage(picture));
  Image1->setGeometry(0, 0, picture.width(), picture.height());
  Panel1 = new QWidget(this);
  Panel1->setGeometry(0, picture.height(), picture.width(), StartupPanelHeight);
  OKBtn = new QPushButton(QStringLiteral("OK"), Panel1);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  // Comes last because it measures the label's pixmap and the button made above.
  FormActivate();
}

void TSAStartup::FormActivate() {
  const QSize picture = Image1->pixmap().size();
  setFixedSize(picture.width(), picture.height() + StartupPanelHeight);
  const QSize button = OKBtn->sizeHint();
  OKBtn->setGeometry((picture.width() - button.width()) / 2,
                     (StartupPanelHeight - button.height()) / 2, button.width(), button.height());
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QRect frame = frameGeometry();
  const WindowPlace place =
      StartupWindowPlace(area.width(), area.height(), frame.width(), frame.height());
  // The place counts from the screen's own corner: on a screen whose left edge is at 1920, a place
  // of 500 becomes 2420.
  move(area.left() + place.left, area.top() + place.top);
}

void ShowDistributableStartup(const DistributableRec& record, const std::string& programFile,
                              QWidget* parent) {
  if (record.StartupMode == static_cast<std::uint8_t>(StartupKind::Message)) {
    ShowAlert(record.StartupText, AlertInformation, false);
    return;
  }
  if (record.StartupMode < static_cast<std::uint8_t>(StartupKind::Bmp) || record.PictureOffset <= 0)
    return;
  const QImage picture = StartupPicture(static_cast<StartupKind>(record.StartupMode),
                                        StartupPictureBytes(record, programFile));
  if (picture.isNull()) {
    PlayUnexpectedSound();
    return;
  }
  TSAStartup window(picture, FilePart(programFile), parent);
  // The old value is put back afterwards, so a dialog already open around this one still counts as
  // active.
  const bool wasOpen = DialogActive;
  DialogActive = true;
  window.exec();
  DialogActive = wasOpen;
}

}  // namespace zol
