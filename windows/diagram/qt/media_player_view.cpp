/*
 * Plays a media file with Qt and shows its frames on the face of a diagram button. The player is
 * made on first use; each frame that arrives is converted, kept in frame_ and painted by the
 * widget attached to the button in shown_. Buttons are known by address: Attach and Detach tie
 * them to widgets, and glyphs_ holds the still pictures kept for them. Changes of the player's
 * state go back to the model through queued calls. A strip of control buttons, also made on first
 * use, moves into the window of the button it serves.
 */
#include "windows/diagram/qt/media_player_view.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr std::int64_t DefaultFramesPerSecond = 25;

// The sound-file picture: a loudspeaker with two waves, drawn in the
// button's text colour.
void PaintSoundGlyph(QPainter& painter, const QRect& area, const QColor& colour) {
  // The picture is at most 24 pixels a side and is left out below 8: a face of 100 by 30 gets 24,
  // one of 40 by 6 gets none.
  const int side = std::min({area.width(), area.height(), 24});
  if (side < 8) return;
  const QRectF box(area.center().x() - side / 2.0, area.center().y() - side / 2.0, side, side);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 1.5));
  painter.setBrush(colour);
  QPainterPath speaker;
  speaker.moveTo(box.left(), box.top() + side * 0.35);
  speaker.lineTo(box.left() + side * 0.25, box.top() + side * 0.35);
  speaker.lineTo(box.left() + side * 0.5, box.top() + side * 0.1);
  speaker.lineTo(box.left() + side * 0.5, box.top() + side * 0.9);
  speaker.lineTo(box.left() + side * 0.25, box.top() + side * 0.65);
  speaker.lineTo(box.left(), box.top() + side * 0.65);
  speaker.closeSubpath();
  painter.drawPath(speaker);
  painter.setBrush(Qt::NoBrush);
  for (double reach : {0.25, 0.45}) {
    const QRectF wave(box.left() + side * (0.5 - reach), box.top() + side * (0.5 - reach),
                      side * 2 * reach, side * 2 * reach);
    // Angles are in sixteenths of a degree from three o'clock, so this is the quarter circle
    // facing right. With a side of 24 the two radii are 6 and 10.8.
    painter.drawArc(wave, -45 * 16, 90 * 16);
  }
}

// The frame as a picture.  The FFmpeg backend of this Qt labels the
// 24-bit blue-green-red frames of uncompressed films as 32-bit RGBA (their
// rows hold 3 bytes a pixel, bottom up with a negative stride), and its own
// conversion then reads them wrongly; such frames are copied here.
QImage FrameImage(QVideoFrame frame) {
  // The format is tested first, so frames of other formats are never mapped here.
  if (frame.pixelFormat() != QVideoFrameFormat::Format_RGBA8888 ||
      !frame.map(QVideoFrame::ReadOnly)) {
    return frame.toImage();
  }
  const int width = frame.width();
  const int height = frame.height();
  const qsizetype stride = frame.bytesPerLine(0);
  // The stride tells the real pixel size: at width 100, 300 to 399 bytes a row, padding included,
  // means 3 bytes a pixel, while true RGBA needs at least 400. The sign is dropped because
  // bottom-up rows have a negative stride.
  const bool threeBytes = std::abs(stride) >= 3 * width && std::abs(stride) < 4 * width;
  QImage image;
  if (threeBytes) {
    image = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
      // With a negative stride this steps backwards through memory while y goes down the picture.
      const uchar* row = frame.bits(0) + y * stride;
      auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < width; ++x) out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    }
  }
  // The copied image has its own pixels and outlives the mapping. Frames that really hold 4 bytes
  // a pixel go to Qt's conversion.
  frame.unmap();
  return threeBytes ? image : frame.toImage();
}

}  // namespace

void ChooseMediaBackend() {
  // A backend already set in the environment wins. Qt reads the variable when it loads its
  // backend, so this must run before the first player is made.
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

MediaPlayerView::MediaPlayerView() = default;

QMediaPlayer& MediaPlayerView::Player() {
  MakePlayer();
  return *player_;
}

void MediaPlayerView::MakePlayer() {
  if (player_ != nullptr) return;
  ChooseMediaBackend();
  player_ = new QMediaPlayer(this);
  audio_ = new QAudioOutput(this);
  // SetMuted may have been called before there was an audio output; its choice is applied here.
  audio_->setMuted(muted_);
  sink_ = new QVideoSink(this);
  player_->setAudioOutput(audio_);
  player_->setVideoSink(sink_);
  connect(sink_, &QVideoSink::videoFrameChanged, this,
          [this](const QVideoFrame& frame) { FrameArrived(frame); });
  // The model hears of every change of state once the player's own signal
  // is over, so that it may start the player again.
  const auto notify = [this] {
    QMetaObject::invokeMethod(
        this, [] { MediaPlayer1Notify(); }, Qt::QueuedConnection);
  };
  connect(player_, &QMediaPlayer::playbackStateChanged, this, notify);
  connect(player_, &QMediaPlayer::mediaStatusChanged, this,
          [notify](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) notify();
          });
  // A file the backend cannot play shows no frame; the error goes no
  // further.
  connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
    frame_ = QImage();
    Repaint(shown_);
  });
}

MediaPlayerView::~MediaPlayerView() {
  // A strip inside a window is deleted by its parent; one without a parent belongs to nobody else.
  if (strip_ && strip_->parent() == nullptr) delete strip_.data();
}

void MediaPlayerView::Open(const std::string& path) {
  frame_ = QImage();
  MakePlayer();
  player_->setSource(QUrl::fromLocalFile(ToQString(path)));
  // Set without waiting for the file to load, so Mode leaves NotOpen at once. The player is made
  // before this is set, which lets the other methods test open_ alone before they use player_.
  open_ = true;
}

void MediaPlayerView::Close() {
  if (player_ != nullptr) {
    player_->stop();
    // The empty source lets go of the file; the player itself stays for the next Open.
    player_->setSource(QUrl());
  }
  open_ = false;
  frame_ = QImage();
  Repaint(shown_);
}

void MediaPlayerView::Play() {
  if (!open_) return;
  // A film that has run to its end starts again from the beginning.
  if (player_->mediaStatus() == QMediaPlayer::EndOfMedia) player_->setPosition(0);
  player_->play();
}

void MediaPlayerView::Pause() {
  if (open_) player_->pause();
}

void MediaPlayerView::Stop() {
  if (open_) player_->stop();
}

void MediaPlayerView::Rewind() {
  if (open_) player_->setPosition(0);
}

void MediaPlayerView::Step(std::int32_t frames) {
  if (!open_) return;
  // A step shows the frame it reaches: the player holds still there.
  if (player_->playbackState() != QMediaPlayer::PausedState) player_->pause();
  const std::int64_t length = player_->duration();
  std::int64_t to = player_->position() + frames * FrameLength();
  // At 25 frames a second, 3 frames from 1000 ms lead to 1120, and one frame back from 20 ms stops
  // at 0. A length of 0 means it is not known, so there is no upper limit then.
  to = std::max<std::int64_t>(0, length > 0 ? std::min(to, length) : to);
  player_->setPosition(to);
}

std::int64_t MediaPlayerView::FrameLength() const {
  const double rate = player_->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
  return rate > 0 ? static_cast<std::int64_t>(1000 / rate) : 1000 / DefaultFramesPerSecond;
}

std::int64_t MediaPlayerView::Position() {
  if (player_ == nullptr) return 0;
  // At the end the full length is the answer, whatever position the player reports.
  if (player_->mediaStatus() == QMediaPlayer::EndOfMedia) return Length();
  return player_->position();
}

std::int64_t MediaPlayerView::Length() { return player_ ? player_->duration() : 0; }

MediaMode MediaPlayerView::Mode() {
  if (!open_) return MediaMode::NotOpen;
  switch (player_->playbackState()) {
    case QMediaPlayer::PlayingState: return MediaMode::Playing;
    case QMediaPlayer::PausedState: return MediaMode::Paused;
    case QMediaPlayer::StoppedState: break;
  }
  return MediaMode::Stopped;
}

void MediaPlayerView::SetMuted(bool muted) {
  muted_ = muted;
  if (audio_ != nullptr) audio_->setMuted(muted);
}

bool MediaPlayerView::Muted() const { return muted_; }

void MediaPlayerView::DisplayInto(const DiagramButtonRec* button) {
  // Choosing the same button again keeps its current frame. Otherwise the frame is dropped, so
  // that the new button does not show the old one's film, and both faces are repainted.
  if (button == shown_) return;
  const DiagramButtonRec* before = shown_;
  shown_ = button;
  frame_ = QImage();
  Repaint(before);
  Repaint(shown_);
}

QFrame& MediaPlayerView::Strip() {
  if (strip_) return *strip_;
  strip_ = new QFrame;
  strip_->setFrameShape(QFrame::Panel);
  strip_->setFrameShadow(QFrame::Raised);
  strip_->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(strip_);
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(0);
  const struct {
    PlayerButton which;
    QStyle::StandardPixmap icon;
    const char* hint;
  } buttons[] = {{PlayerButton::Play, QStyle::SP_MediaPlay, "Play"},
                 {PlayerButton::Pause, QStyle::SP_MediaPause, "Pause"},
                 {PlayerButton::Stop, QStyle::SP_MediaStop, "Stop"},
                 {PlayerButton::Step, QStyle::SP_MediaSeekForward, "Step"},
                 {PlayerButton::Back, QStyle::SP_MediaSeekBackward, "Back"}};
  for (const auto& b : buttons) {
    auto* button = new QToolButton(strip_);
    button->setIcon(strip_->style()->standardIcon(b.icon));
    button->setToolTip(QString::fromLatin1(b.hint));
    button->setFixedSize(22, 20);
    button->setAutoRaise(true);
    row->addWidget(button);
    const PlayerButton which = b.which;
    connect(button, &QToolButton::clicked, this, [which] { MediaPlayer1Click(which); });
    // Stored by enum value, so StripButton does not depend on the order of the table.
    stripButtons_[static_cast<std::size_t>(which)] = button;
  }
  // Sized while still hidden, so that ButtonsWidth is right before the strip is first shown.
  strip_->adjustSize();
  strip_->hide();
  return *strip_;
}

QToolButton* MediaPlayerView::StripButton(PlayerButton which) {
  Strip();
  return stripButtons_[static_cast<std::size_t>(which)];
}

void MediaPlayerView::ShowButtons(bool shown) {
  // Remembered even when the strip cannot be shown yet; PlaceButtons and Attach use it once there
  // is a window.
  stripShown_ = shown;
  QFrame& strip = Strip();
  // Without a window of its own the strip would become a window.
  strip.setVisible(shown && strip.parentWidget() != nullptr);
  if (strip.isVisible()) strip.raise();
}

void MediaPlayerView::PlaceButtons(const DiagramButtonRec& button, std::int32_t left,
                                   std::int32_t top) {
  QFrame& strip = Strip();
  const auto found = widgets_.find(&button);
  if (found != widgets_.end() && strip.parentWidget() != found->second->parentWidget()) {
    // setParent hides the strip and puts it at the parent's origin, so the move and ShowButtons
    // have to follow. A button without a widget leaves the parent as it is.
    strip.setParent(found->second->parentWidget());
  }
  strip.move(left, top);
  ShowButtons(stripShown_);
}

std::int32_t MediaPlayerView::ButtonsWidth() { return Strip().width(); }

void MediaPlayerView::KeepFrameAsGlyph(const DiagramButtonRec& button) {
  // Only the button now showing the film can keep a frame; for others, or before the first frame,
  // the earlier glyph stays.
  if (&button == shown_ && !frame_.isNull()) glyphs_[&button] = frame_;
}

void MediaPlayerView::EmptyGlyph(const DiagramButtonRec& button) {
  glyphs_.erase(&button);
  Repaint(&button);
}

void MediaPlayerView::Attach(const DiagramButtonRec& button, QWidget& widget) {
  widgets_[&button] = &widget;
  // A button made with its strip shown gets its widget after the strip
  // was placed: the strip moves into its window now.
  if (stripShown_ && CurrentMovieButton() == &button) PositionMediaPlayerButtons(button);
}

void MediaPlayerView::Detach(const DiagramButtonRec* button, const QWidget& widget) {
  const auto found = widgets_.find(button);
  // A new button may already use the address of a gone one.
  if (found == widgets_.end() || found->second != &widget) return;
  // The glyph goes too, or a later button at the same address would show it. With shown_ cleared,
  // FrameArrived ignores further frames.
  widgets_.erase(found);
  glyphs_.erase(button);
  if (shown_ == button) shown_ = nullptr;
}

const QImage* MediaPlayerView::FaceOf(const DiagramButtonRec& button) const {
  // The live frame comes before the kept glyph. The pointer refers to this object's own image, so
  // it is for immediate painting and not for keeping.
  if (&button == shown_ && !frame_.isNull()) return &frame_;
  const auto found = glyphs_.find(&button);
  return found == glyphs_.end() ? nullptr : &found->second;
}

void MediaPlayerView::FrameArrived(const QVideoFrame& frame) {
  if (shown_ == nullptr || !frame.isValid()) return;
  QImage image = FrameImage(frame);
  // A frame that cannot be converted leaves the last picture in place.
  if (image.isNull()) return;
  frame_ = std::move(image);
  Repaint(shown_);
}

void MediaPlayerView::Repaint(const DiagramButtonRec* button) {
  const auto found = widgets_.find(button);
  // update only schedules a paint, so callers may change frame_ or glyphs_ just before or after. A
  // null button is never in the map and does nothing.
  if (found != widgets_.end()) found->second->update();
}

MediaPlayerView* TheMediaPlayerView() {
  // Gives nullptr when the registered player is of another class; PaintMovieFace then goes on
  // without a frame.
  return dynamic_cast<MediaPlayerView*>(&MediaPlayer1().Get());
}

void PaintMovieFace(QWidget& widget, const DiagramButtonRec& button) {
  QPainter painter(&widget);
  const MediaPlayerView* player = TheMediaPlayerView();
  if (const QImage* face = player ? player->FaceOf(button) : nullptr) {
    // The picture is stretched to the whole widget without keeping its proportions. Without a
    // picture, only a button with a zero native size gets the loudspeaker; others are left
    // unpainted here.
    painter.drawImage(widget.rect(), *face);
  } else if (button.NativeW == 0 || button.NativeH == 0) {
    PaintSoundGlyph(painter, widget.rect(), widget.palette().color(QPalette::ButtonText));
  }
}

}  // namespace zol
