#include "windows/diagram/qt/plot_button_view.h"

#include <QMouseEvent>
#include <QPixmap>
#include <optional>

#include "platform/qt/qt_text.h"
#include "plot/qt/painter_canvas.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/media_player_view.h"
#include "windows/diagram/qt/standard_picture_image.h"

namespace zol {

TPlotButton::TPlotButton(TDiagramForm& form, DiagramButtonRec& button, QWidget* parent)
    : QPushButton(parent), form_(form), button_(button) {
  setMouseTracking(true);
  if (MediaPlayerView* player = TheMediaPlayerView();
      player && button.ButtonType == TButtonType::MovieBButton) {
    player->Attach(button, *this);
  }
  FollowRecord();
}

TPlotButton::~TPlotButton() {
  if (MediaPlayerView* player = TheMediaPlayerView()) player->Detach(&button_, *this);
}

void TPlotButton::FollowRecord() {
  setText(ToQString(button_.Caption));
  // A picture file's glyph has the button's size and covers its face,
  // centred; a built-in picture stands beside the caption.
  const std::optional<StandardPicture> picture =
      button_.Glyph ? std::nullopt : StandardPictureOf(button_);
  if (!pictureSet_ || shownGlyph_ != button_.Glyph || shownPicture_ != picture) {
    if (button_.Glyph) {
      setIcon(QPixmap::fromImage(BitmapImage(*button_.Glyph, false)));
      setIconSize(QSize(button_.Glyph->Width, button_.Glyph->Height));
    } else if (picture) {
      setIcon(StandardPictureImage(*picture, StandardPictureSide));
      setIconSize(QSize(StandardPictureSide, StandardPictureSide));
    } else {
      setIcon(QIcon());
    }
    shownGlyph_ = button_.Glyph;
    shownPicture_ = picture;
    pictureSet_ = true;
  }
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(8);
  font.setBold(true);
  setFont(font);
  setGeometry(button_.Left, button_.Top, std::max(1, button_.Width), std::max(1, button_.Height));
  // A transparent link button shows only in design mode; its place still
  // takes clicks in use mode.
  const bool transparent = button_.GlyphInd == TransparentGlyph && !form_.State().DesignMode();
  setVisible(button_.Visible && !transparent);
  FollowSelection(*this, button_.Selected, framed_);
}

bool TPlotButton::Gone() const { return gone_ || !StillListed(ButtonsOf(form_.State()), button_); }

void TPlotButton::mousePressEvent(QMouseEvent* event) {
  if (Gone()) return;
  if (event->button() == Qt::RightButton) {
    // The dialog may delete the button: the views follow at once.
    form_.Model().ButtonRightButtonDown(form_.State(), button_);
    form_.Controls().Sync();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  QPushButton::mousePressEvent(event);
  if (ButtonLeftButtonDown(form_.Model(), form_.State(), button_, PressOf(*event))) clearFocus();
  if (button_.MoveButton) grabMouse();
  update();
}

// The standard handling shows the button pressed, so that the release that
// follows ends the click as usual.
void TPlotButton::mouseDoubleClickEvent(QMouseEvent* event) {
  if (Gone() || event->button() != Qt::LeftButton) return;
  QPushButton::mousePressEvent(event);
  ButtonDoubleClick(form_.Model(), form_.State(), button_);
  // The dialog may delete the button.
  form_.Controls().Sync();
  if (!Gone()) update();
}

void TPlotButton::mouseMoveEvent(QMouseEvent* event) {
  QPushButton::mouseMoveEvent(event);
  if (Gone() || !form_.State().DesignMode()) return;
  DesignMouseMove(
      form_, button_, button_.MoveButton, *event,
      [this](QPoint screen) {
        ButtonMouseMove(form_.Model(), form_.State(), button_, screen.x(), screen.y());
      },
      ButtonStatusText(button_));
}

void TPlotButton::mouseReleaseEvent(QMouseEvent* event) {
  QPushButton::mouseReleaseEvent(event);
  if (Gone() || event->button() != Qt::LeftButton) return;
  releaseMouse();
  ButtonLeftButtonUp(form_.Model(), form_.State(), button_);
}

void TPlotButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (Gone()) return;
  if (button_.ButtonType == TButtonType::MovieBButton) PaintMovieFace(*this, button_);
  if (button_.Selected) FrameSelected(*this);
}

}  // namespace zol
