/*
 * Drives one shared media device on behalf of many audio-visual buttons. currentMovieButton names
 * the button being served; playing, the device's notifications and the strip's clicks all start
 * from it. A button's film is opened into the device when it is needed, and UpdateMovieGlyph keeps
 * the visible frame as the button's face, so a button still shows a picture once the device has
 * moved on. Code that changes the served button without reopening the device leaves the previous
 * film loaded.
 */
#include "windows/diagram/media_player.h"

#include <algorithm>
#include <cmath>

#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/variable_services.h"
#include "diagram/diagram_items.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

// Does not own the button and may outlive it, so read it through CurrentMovieButton, which
// compares addresses against ButtonList before handing it out.
DiagramButtonRec* currentMovieButton = nullptr;
ZOL_RESET_HOOK([] { currentMovieButton = nullptr; })

// The file as the player opens it: found on the search path, else as named.
std::string PlayerPath(const std::string& fileName) {
  const auto found = FoundFilePath(fileName);
  return found ? found->string() : fileName;
}

// The player, opened on the button's file and showing it in the button.
void OpenInButton(MediaDevice& device, const DiagramButtonRec& button) {
  device.Open(PlayerPath(button.LinkButtonFileName));
  device.DisplayInto(&button);
}

bool AtEnd(MediaDevice& device) { return device.Position() == device.Length(); }

bool IsMovieButtonOf(const DiagramWindowState& window, const DiagramButtonRec& button) {
  return button.ButtonType == TButtonType::MovieBButton && window.Holds(button.WindowNo);
}

}  // namespace

HandlerSlot<MediaDevice>& MediaPlayer1() {
  static HandlerSlot<MediaDevice> slot;
  return slot;
}

DiagramButtonRec* CurrentMovieButton() {
  // A button freed with its window's items must not be served again.
  for (const auto& button : Diagram.ButtonList)
    if (button.get() == currentMovieButton) return currentMovieButton;
  return currentMovieButton = nullptr;
}

void SetCurrentMovieButton(DiagramButtonRec* button) { currentMovieButton = button; }

// Loads the film afresh even when this button already had it open, so a playing or paused position
// is lost.
void StepMovie(DiagramButtonRec& button) {
  SetCurrentMovieButton(&button);
  MediaDevice& device = MediaPlayer1().Get();
  if (device.Mode() != MediaMode::NotOpen) device.Close();
  OpenInButton(device, button);
  // Back and forth by one frame leaves the first frame shown.
  device.Rewind();
  device.Step(-1);
  device.Step(1);
  device.Step(-1);
  UpdateMovieGlyph(button);
}

void PlayMovie(DiagramButtonRec* button) {
  SetCurrentMovieButton(button);
  if (button == nullptr) return;
  MediaDevice& device = MediaPlayer1().Get();
  if (button->ShowButtons) {
    device.ShowButtons(true);
    PositionMediaPlayerButtons(*button);
  } else {
    device.ShowButtons(false);
  }
  const MediaMode mode = device.Mode();
  if (mode == MediaMode::NotOpen) {
    OpenInButton(device, *button);
  } else {
    // An open film is only redirected to this button, not reopened, which keeps its position for
    // resuming.
    device.DisplayInto(button);
  }
  device.Play();  // a paused film resumes where it paused
  if (button->WithSound) {
    SetMovieAudioOn(device);
  } else {
    SetMovieAudioOff(device);
  }
}

// The order matters: the face is taken while the last frame still shows, then the film is stopped,
// and only then can the repeat test find it Stopped at its end. A film stopped halfway does not
// repeat, because its position differs from its length.
void MediaPlayer1Notify() {
  DiagramButtonRec* button = CurrentMovieButton();
  if (button == nullptr) return;
  MediaDevice& device = MediaPlayer1().Get();
  UpdateMovieGlyph(*button);
  if (AtEnd(device)) device.Stop();
  if (button->AutoRepeat && device.Mode() == MediaMode::Stopped && AtEnd(device)) PlayMovie(button);
}

// Ends with a notification so that the face follows a step or pause at once.
void MediaPlayer1Click(PlayerButton which) {
  MediaDevice& device = MediaPlayer1().Get();
  switch (which) {
    case PlayerButton::Play: PlayMovie(CurrentMovieButton()); break;
    case PlayerButton::Pause: device.Pause(); break;
    case PlayerButton::Stop: device.Stop(); break;
    case PlayerButton::Step: device.Step(1); break;
    case PlayerButton::Back: device.Step(-1); break;
  }
  MediaPlayer1Notify();
}

// With Left 100, Width 200 and a strip 120 wide, the strip starts at 100 + 40 = 140. A strip wider
// than its button gives a negative offset: Left 10, Width 60 would give -20, which becomes 0.
PlotPoint MediaPlayerButtonsPlace(const DiagramButtonRec& button, std::int32_t playerWidth) {
  std::int32_t reference = button.Left;
  const std::int32_t leftVar = button.VarNo[0];
  // The number is checked against NVars before it indexes the block; without a usable value the
  // stored Left stands.
  if (leftVar > 0 && MainBlock && leftVar <= MainBlock->NVars && MainVariableHasValue(leftVar)) {
    reference = static_cast<std::int32_t>(std::lround(MainBlock->Variable[leftVar]->Value));
  }
  return {std::max(0, reference + (button.Width - playerWidth) / 2),
          button.Top + button.Height + 2};
}

void PositionMediaPlayerButtons(const DiagramButtonRec& button) {
  MediaDevice& device = MediaPlayer1().Get();
  const PlotPoint place = MediaPlayerButtonsPlace(button, device.ButtonsWidth());
  device.PlaceButtons(button, place.X, place.Y);
}

void UpdateMovieGlyph(DiagramButtonRec& button) {
  // A sound file has no native size and keeps its picture.
  if (button.NativeW <= 0 || button.NativeH <= 0) return;
  // The stored place is the diagram's, the shown one the client's.
  std::int32_t scrollX = 0, scrollY = 0;
  if (DiagramWindowState* window = TheDiagramModel().Window(button.WindowNo)) {
    scrollX = window->ScrollX;
    scrollY = window->ScrollY;
  }
  // Left 300 with ScrollX -120 gives HoldLeft 180. Both are set before the device receives the
  // button.
  button.HoldLeft = button.Left + scrollX;
  button.HoldTop = button.Top + scrollY;
  MediaPlayer1().Get().KeepFrameAsGlyph(button);
  button.ShowsGlyph = true;
}

void SetMovieAudioOn(MediaDevice& device) { device.SetMuted(false); }

void SetMovieAudioOff(MediaDevice& device) { device.SetMuted(true); }

void MediaPlayerFollowsMode(bool designMode) {
  MediaDevice& device = MediaPlayer1().Get();
  DiagramButtonRec* button = CurrentMovieButton();
  if (!designMode) {
    if (button && button->ShowButtons) {
      PositionMediaPlayerButtons(*button);
      device.ShowButtons(true);
    }
    return;
  }
  device.ShowButtons(false);
  // A paused film stays paused in design mode; only a playing one is stopped.
  if (device.Mode() != MediaMode::Playing) return;
  device.Stop();
  if (button) UpdateMovieGlyph(*button);
}

void MovieButtonDown(DiagramWindowState& window, DiagramButtonRec& button) {
  MediaDevice& device = MediaPlayer1().Get();
  if (window.DesignMode()) {
    if (device.Mode() == MediaMode::Playing) {
      device.Stop();
      UpdateMovieGlyph(button);
    }
    return;
  }
  button.MoveButton = false;
  // Switching buttons closes the old film and opens the new one without playing it; the branches
  // below decide what the press does.
  if (CurrentMovieButton() != &button) {
    device.Stop();
    device.ShowButtons(false);
    device.Close();
    OpenInButton(device, button);
  }
  SetCurrentMovieButton(&button);
  if (button.ShowButtons) {
    PositionMediaPlayerButtons(button);
    device.ShowButtons(true);
  } else if (device.Mode() == MediaMode::Playing) {
    // The old face is emptied before the pause, and the paused frame then becomes the new one.
    device.EmptyGlyph(button);
    device.Pause();
    UpdateMovieGlyph(button);
  } else {
    PlayMovie(&button);
  }
}

// The device holds one film, so each StepMovie closes the one before; earlier buttons keep only
// the face taken from their first frame.
void MovieButtonsActivated(const DiagramWindowState& window) {
  for (const auto& entry : Diagram.ButtonList) {
    DiagramButtonRec& button = *entry;
    if (!IsMovieButtonOf(window, button)) continue;
    StepMovie(button);
    if (button.ShowButtons) {
      PositionMediaPlayerButtons(button);
      MediaPlayer1().Get().ShowButtons(true);
    }
  }
}

// Changes only which button is served; the device itself is not touched.
void ServeLastMovieButtonOf(const DiagramWindowState& window) {
  DiagramButtonRec* last = nullptr;
  for (const auto& entry : Diagram.ButtonList)
    if (IsMovieButtonOf(window, *entry)) last = entry.get();
  SetCurrentMovieButton(last);
}

}  // namespace zol
