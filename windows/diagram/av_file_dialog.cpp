/*
 * Moves an audio-visual button's settings between its stored fields and the dialog's entries.
 * FormActivate fills the entries, the change and exit handlers keep the size entries in step with
 * the video, and OKBtnClick writes the result back. AVIFileEditChange sets NativeW and NativeH,
 * the ratio by which the exit handlers scale one side from the other. Location and size texts pass
 * through ReadPositionField, which can add a variable to the main block, so reading a field may
 * change the model.
 */
#include "windows/diagram/av_file_dialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "compiler/variables.h"
#include "core/dialog_state.h"
#include "core/error_state.h"
#include "core/charsets.h"
#include "core/folders.h"
#include "core/held_value.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "windows/diagram/avi_frame_size.h"

namespace zol {

namespace {

// The code-page character that marks a text as no name.
constexpr char MarkerCharacter = static_cast<char>(192);

// The minus sign is in the list, so "-5" is refused before the number reader sees it. The blank is
// too, which is why ReadField trims first.
bool RefusedInPosition(char c) {
  static const std::string refused = " =+-*/^(){},:;\"\r";
  return refused.find(c) != std::string::npos || c == MarkerCharacter;
}

// The dot stays in the result, so "clips/a.avi" gives ".AVI". A dot before the last slash belongs
// to a folder name: "a.b/c" has no extension.
std::string UpperExtension(const std::string& fileName) {
  const auto dot = fileName.find_last_of('.');
  const auto slash = fileName.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = fileName.substr(dot);
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

// Typing 704 against a native 352 gives a factor of 2, so a native 240 on the other side becomes
// 480. A result beyond 9999 either way is refused.
std::optional<std::int32_t> Scaled(const std::string& typed, std::int32_t typedNative,
                                   std::int32_t otherNative) {
  std::int32_t side = 0;
  if (!TextToInt(TrimBlanks(typed), side) || typedNative <= 0) return std::nullopt;
  const long double f = static_cast<long double>(side) / typedNative;
  const long double other = std::round(otherNative * f);
  if (std::fabs(other) > 9999) return std::nullopt;
  return static_cast<std::int32_t>(other);
}

bool MainVariableExists(std::int32_t n) { return MainBlock && n >= 1 && n <= MainBlock->NVars; }

}  // namespace

// A text starting with a digit or a decimal sign is read as a number; others are looked up as a
// variable of the main block. On entry value must hold the field's current number, because a new
// variable starts from it and an existing variable leaves it as passed.
bool ReadPositionField(const std::string& text, std::int32_t limit, SmallInt& varNo,
                       std::int32_t& value) {
  if (text.empty() || std::any_of(text.begin(), text.end(), RefusedInPosition)) return false;
  const auto readNumber = [&] {
    std::int32_t number = 0;
    if (!TextToLongInt(text, number)) return false;
    varNo = 0;
    value = number;
    return true;
  };
  const char first = text[0];
  if (std::isdigit(static_cast<unsigned char>(first)) || first == '.' || first == DecimalChar) {
    return readNumber();
  }
  if (!MainBlock) return readNumber();
  const Held<BlockRec*> main(CurrentBlock, MainBlock);
  const Held<int> error(ErrorState, 0);
  // The count before the lookup tells a variable just added from one that was already there, whose
  // own value must not be overwritten.
  const std::int32_t before = MainBlock->NVars;
  const std::int32_t n = FindOrAddVariable(text, 0, 0);
  if (n <= 0 || ErrorState != 0) return readNumber();
  varNo = static_cast<SmallInt>(n);
  if (MainBlock->NVars > before) {
    // Raising a negative limit to 0 keeps the bounds in order, as std::clamp requires. With limit
    // 1270, an incoming 2000 becomes 1270.
    value = std::clamp(value, 0, std::max(limit, 0));
    MainBlock->Variable[n]->Value = value;
  }
  return true;
}

std::optional<std::int32_t> AspectHeight(const std::string& width, std::int32_t nativeW,
                                         std::int32_t nativeH) {
  return Scaled(width, nativeW > 0 ? nativeW : DefaultMovieWidth, nativeH);
}

std::optional<std::int32_t> AspectWidth(const std::string& height, std::int32_t nativeW,
                                        std::int32_t nativeH) {
  return Scaled(height, nativeH, nativeW);
}

TDiagAVIDlg::TDiagAVIDlg() { DialogActive = true; }

TDiagAVIDlg::~TDiagAVIDlg() { DialogActive = false; }

void TDiagAVIDlg::FormActivate() {
  // Showing the file name reads its frame size, as typing it does; the
  // size entries below then show the button's own size.
  AVIFileEdit = AVIFileName;
  if (!AVIFileName.empty()) AVIFileEditChange(AVIFileName);
  SoundCB = WithSound;
  AutoRepeatCB = AutoRepeat;
  LockAspectCB = LockAspect;
  ButtonsCB = ShowButtons;
  // Numbers of variables that the main block does not have are zeroed here, because place indexes
  // Variable after testing only that the number is above 0.
  for (SmallInt& n : VarNo) {
    if (!MainVariableExists(n)) n = 0;
  }
  const auto place = [](SmallInt n, SmallInt number) {
    return n > 0 ? MainBlock->Variable[n]->Name : std::to_string(number);
  };
  LeftE = place(VarNo[0], theRect.Left);
  TopE = place(VarNo[1], theRect.Top);
  VarNo[2] = VarNo[3] = 0;
  WidthE = theRect.Right > 0 ? std::to_string(theRect.Right) : "0";
  HeightE = theRect.Bottom > 0 ? std::to_string(theRect.Bottom) : "0";
}

// A name that is not found leaves the sizes alone, so half-typed names do not disturb them. For a
// found file the defaults go in first, and they remain, with the lock box disabled, when no frame
// size can be read.
void TDiagAVIDlg::AVIFileEditChange(const std::string& text) {
  AVIFileEdit = text;
  if (!FileExistsOnSearchPath(text)) return;
  if (UpperExtension(text) == ".AVI") {
    WidthE = std::to_string(DefaultMovieWidth);
    HeightE = std::to_string(DefaultMovieHeight);
  }
  NativeW = DefaultMovieWidth;
  NativeH = DefaultMovieHeight;
  LockAspectEnabled = false;
  const auto path = FoundFilePath(text);
  const auto size = path ? ReadAviFrameSize(path->string()) : std::nullopt;
  if (!size) return;
  // The cap comes before the cast so that a larger frame side cannot wrap when narrowed.
  NativeW = static_cast<SmallInt>(std::min(size->Width, 32767));
  NativeH = static_cast<SmallInt>(std::min(size->Height, 32767));
  LockAspectEnabled = true;
  WidthE = std::to_string(NativeW);
  HeightE = std::to_string(NativeH);
}

// With a native size of 352 by 240, leaving the width at 176 sets the height to 120. A refused
// width leaves the height entry as it was.
void TDiagAVIDlg::WidthEExit() {
  if (!LockAspectCB) return;
  const auto height = AspectHeight(WidthE, NativeW, NativeH);
  if (!height) {
    PlayErrorSound();
    return;
  }
  HeightE = std::to_string(*height);
}

void TDiagAVIDlg::HeightEExit() {
  if (!LockAspectCB) return;
  const auto width = AspectWidth(HeightE, NativeW, NativeH);
  if (!width) {
    PlayErrorSound();
    return;
  }
  WidthE = std::to_string(*width);
}

bool TDiagAVIDlg::ReadField(const std::string& text, std::int32_t limit, std::size_t slot,
                            Field field, std::int32_t& value) {
  if (ReadPositionField(TrimBlanks(text), limit, VarNo[slot], value)) return true;
  ErrorField = field;
  PlayErrorSound();
  return false;
}

bool TDiagAVIDlg::OKBtnClick() {
  ErrorField = Field::None;
  AVIFileName = AVIFileEdit;
  if (!FileExistsOnSearchPath(AVIFileName)) {
    ErrorField = Field::File;
    PlayUnexpectedSound();
    return false;
  }
  WithSound = SoundCB;
  AutoRepeat = AutoRepeatCB;
  LockAspect = LockAspectCB;
  ShowButtons = ButtonsCB;
  // The locals start from the stored rectangle because ReadPositionField leaves value untouched
  // for an existing variable. The slots 0 to 3 passed below index VarNo in the same order, and
  // reading stops at the first refused field, so ErrorField names that one.
  std::int32_t left = theRect.Left, top = theRect.Top;
  std::int32_t width = theRect.Right, height = theRect.Bottom;
  if (!ReadField(LeftE, ScreenWidth - 10, 0, Field::Left, left) ||
      !ReadField(TopE, ScreenHeight - 10, 1, Field::Top, top) ||
      !ReadField(WidthE, ScreenWidth, 2, Field::Width, width) ||
      !ReadField(HeightE, ScreenHeight, 3, Field::Height, height)) {
    return false;
  }
  // A size of 0, which FormActivate shows for an unset side, is stored as 25.
  if (width < 1) width = 25;
  if (height < 1) height = 25;
  const auto small = [](std::int32_t v) {
    return static_cast<SmallInt>(std::clamp(v, -32768, 32767));
  };
  theRect = {small(left), small(top), small(width), small(height)};
  // A sound file has no frame, so the default size that AVIFileEditChange gave it is cleared again
  // here.
  if (UpperExtension(AVIFileName) == ".WAV") {
    NativeW = NativeH = 0;
  } else if (NativeW < 1 || NativeH < 1) {
    NativeW = DefaultMovieWidth;
    NativeH = DefaultMovieHeight;
  }
  return true;
}

}  // namespace zol
