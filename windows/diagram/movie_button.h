// Audio-visual buttons in design mode: the tool "Play audio-visual file"
// that makes one through "Audio-Visual File properties", and the same
// dialog on a right click, whose Delete removes the button.
#pragma once

#include "core/handler_slot.h"
#include "diagram/diagram_records.h"

namespace zol {

class DiagramModel;
class TDiagAVIDlg;
struct DiagramWindowState;

inline constexpr int AVIDialogOK = 1;
inline constexpr int AVIDialogCancel = 2;

// Shows "Audio-Visual File properties" modally and answers its modal
// result (AVIDialogOK, AVIDialogCancel or TDiagAVIDlg::DeleteResult).  The
// windowed program registers its dialog; without it the dialog is
// cancelled.
class AVIDialogRunner {
 public:
  virtual ~AVIDialogRunner() = default;
  virtual int ShowAVIDialog(TDiagAVIDlg& /*dialog*/) { return AVIDialogCancel; }
};

HandlerSlot<AVIDialogRunner>& AVIDialogRunners();

// The tool: a new button from the dialog, showing its first frame.
void MovieButtonClick(DiagramModel& model, DiagramWindowState& window);
// The right click in design mode on an audio-visual button.
void EditMovieButton(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button);

}  // namespace zol
