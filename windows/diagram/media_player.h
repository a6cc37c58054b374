// The one media player of the Diagram windows: it serves one audio-visual
// button at a time (CurrentMovieButton), shows the button's film inside
// the button, and keeps the frame it last showed as the button's face.
// The player on screen (qt/media_player_view.h) answers MediaDevice; the
// calls here decide what it does for the button's settings.
#pragma once

#include <cstdint>
#include <string>

#include "core/handler_slot.h"
#include "diagram/diagram_records.h"
#include "plot/plot_records.h"

namespace zol {

class DiagramModel;
struct DiagramWindowState;

enum class MediaMode { NotOpen, Playing, Paused, Stopped };

// The player's own control buttons, in the strip under the playing button.
enum class PlayerButton { Play, Pause, Stop, Step, Back };

// The player control.  Without one (no display, model tests) nothing
// opens and nothing plays.
class MediaDevice {
 public:
  virtual ~MediaDevice() = default;
  // Opens the file (a path that may not exist or not play: the button then
  // shows no frame); Close drops it.
  virtual void Open(const std::string& /*path*/) {}
  virtual void Close() {}
  virtual void Play() {}
  virtual void Pause() {}
  virtual void Stop() {}
  // Position 0; frames forward (negative: back), showing the frame there.
  virtual void Rewind() {}
  virtual void Step(std::int32_t /*frames*/) {}
  // Milliseconds.
  virtual std::int64_t Position() { return 0; }
  virtual std::int64_t Length() { return 0; }
  virtual MediaMode Mode() { return MediaMode::NotOpen; }
  virtual void SetMuted(bool /*muted*/) {}
  // The frames show inside the button (nullptr: in no button).
  virtual void DisplayInto(const DiagramButtonRec* /*button*/) {}
  // The strip of control buttons: shown or hidden, and placed (client
  // coordinates of the button's window) with the button's parent.
  virtual void ShowButtons(bool /*shown*/) {}
  virtual void PlaceButtons(const DiagramButtonRec& /*button*/, std::int32_t /*left*/,
                            std::int32_t /*top*/) {}
  virtual std::int32_t ButtonsWidth() { return 0; }
  // The button's face: the frame shown now is kept, or emptied.
  virtual void KeepFrameAsGlyph(const DiagramButtonRec& /*button*/) {}
  virtual void EmptyGlyph(const DiagramButtonRec& /*button*/) {}
};

HandlerSlot<MediaDevice>& MediaPlayer1();

// The button the player serves; nullptr when none, or when that button
// is gone from ButtonList.
DiagramButtonRec* CurrentMovieButton();
void SetCurrentMovieButton(DiagramButtonRec* button);

// Loads the button's file into the player and shows its first frame in
// the button.
void StepMovie(DiagramButtonRec& button);
// Plays (or resumes) the button's file in the button, with its sound and
// control-button settings; nothing without a button.
void PlayMovie(DiagramButtonRec* button);
// After every notification of the player: the face follows, a film at its
// end stops, and one that repeats starts again.
void MediaPlayer1Notify();
// A button of the strip: play goes through PlayMovie, so the button's
// settings apply; the others act on the player.
void MediaPlayer1Click(PlayerButton which);
// The strip's place under the button: centred on the button (its left
// from the left variable while that has a value), never left of the
// window's edge, 2 pixels below.
PlotPoint MediaPlayerButtonsPlace(const DiagramButtonRec& button, std::int32_t playerWidth);
void PositionMediaPlayerButtons(const DiagramButtonRec& button);
// The frame shown now becomes the button's face (videos only).
void UpdateMovieGlyph(DiagramButtonRec& button);
// The audio switch of the player.
void SetMovieAudioOn(MediaDevice& device);
void SetMovieAudioOff(MediaDevice& device);

// The window's mode changed: in use mode the strip shows again under a
// button that shows it; design mode hides it and stops a playing film,
// which keeps its frame.
void MediaPlayerFollowsMode(bool designMode);

// A left press on an audio-visual button.  Design mode: a playing film
// stops and keeps its frame.  Use mode: the player moves to the button
// when it served another; then with ShowButtons the strip shows, without
// it the press pauses a playing film or plays it.
void MovieButtonDown(DiagramWindowState& window, DiagramButtonRec& button);

// The window came to the front: each of its audio-visual buttons shows its
// first frame, the last one stays the player's, and the strip shows under a
// button that shows it.
void MovieButtonsActivated(const DiagramWindowState& window);
// A hot area showed its child window: the player serves that window's last
// audio-visual button, or none.
void ServeLastMovieButtonOf(const DiagramWindowState& window);

}  // namespace zol
