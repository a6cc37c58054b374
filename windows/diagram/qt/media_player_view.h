// The Diagram windows' media player on Qt Multimedia: a QMediaPlayer whose
// frames (through a QVideoSink) the audio-visual button paints on its own
// face, its audio output, and the strip of control buttons (play, pause,
// stop, step, back) placed under the playing button.  It answers the
// model's MediaDevice (windows/diagram/media_player.h).
// The QMediaPlayer is made when a file is first opened: the first media
// object starts Qt's media backend, which loads some hundred libraries
// (FFmpeg and its codecs) that a start without films does without.
#pragma once

#include <QFrame>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <array>
#include <map>

#include "windows/diagram/media_player.h"

class QAudioOutput;
class QMediaPlayer;
class QToolButton;
class QVideoFrame;
class QVideoSink;

namespace zol {

class MediaPlayerView : public QObject, public MediaDevice {
 public:
  MediaPlayerView();
  ~MediaPlayerView() override;

  void Open(const std::string& path) override;
  void Close() override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  void Rewind() override;
  void Step(std::int32_t frames) override;
  std::int64_t Position() override;
  std::int64_t Length() override;
  MediaMode Mode() override;
  void SetMuted(bool muted) override;
  void DisplayInto(const DiagramButtonRec* button) override;
  void ShowButtons(bool shown) override;
  void PlaceButtons(const DiagramButtonRec& button, std::int32_t left, std::int32_t top) override;
  std::int32_t ButtonsWidth() override;
  void KeepFrameAsGlyph(const DiagramButtonRec& button) override;
  void EmptyGlyph(const DiagramButtonRec& button) override;

  // The widget of an audio-visual button: the strip takes its parent and
  // the widget repaints when its face changes.
  void Attach(const DiagramButtonRec& button, QWidget& widget);
  void Detach(const DiagramButtonRec* button, const QWidget& widget);
  // The button's face: the frame shown now, else the frame it kept; nullptr
  // when it has none.
  const QImage* FaceOf(const DiagramButtonRec& button) const;

  // The strip and its buttons.
  QFrame& Strip();
  QToolButton* StripButton(PlayerButton which);
  // The QMediaPlayer, made now when it was not yet.
  QMediaPlayer& Player();
  // Whether the QMediaPlayer was made.
  bool HasPlayer() const { return player_ != nullptr; }
  bool Muted() const;

 private:
  void MakePlayer();
  void FrameArrived(const QVideoFrame& frame);
  void Repaint(const DiagramButtonRec* button);
  // Milliseconds of one frame: the file's frame rate, else 25 a second.
  std::int64_t FrameLength() const;

  QMediaPlayer* player_ = nullptr;
  QAudioOutput* audio_ = nullptr;
  QVideoSink* sink_ = nullptr;
  // The sound's state before the player is made.
  bool muted_ = false;
  // The strip lives in the playing button's window and goes with it.
  QPointer<QFrame> strip_;
  std::array<QToolButton*, 5> stripButtons_{};
  bool stripShown_ = false;
  bool open_ = false;
  const DiagramButtonRec* shown_ = nullptr;
  QImage frame_;
  std::map<const DiagramButtonRec*, QImage> glyphs_;
  std::map<const DiagramButtonRec*, QWidget*> widgets_;
};

// Qt's FFmpeg media backend plays the films with nothing more than Qt
// Multimedia's own package, also offscreen; the GStreamer one needs plugin
// packages.  Chosen before the first media object unless the user's
// QT_MEDIA_BACKEND says otherwise.
void ChooseMediaBackend();

// The player registered with the model, nullptr when there is none.
MediaPlayerView* TheMediaPlayerView();

// An audio-visual button's face over its push-button look: its frame, or
// the sound-file picture for a sound file.
void PaintMovieFace(QWidget& widget, const DiagramButtonRec& button);

}  // namespace zol
