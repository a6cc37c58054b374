// "Audio-Visual File properties": the file, sound, repeat, aspect and
// control-button settings of an audio-visual button, its place (numbers or
// variables of the main block) and its size, kept to the video's aspect.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/types.h"

namespace zol {

// The frame size taken when a video's own is not known.
inline constexpr std::int32_t DefaultMovieWidth = 352;
inline constexpr std::int32_t DefaultMovieHeight = 240;

// A location or size field: a whole number, or the name of a main-block
// variable (made when missing, then given value limited to 0..limit).
// Texts with blanks, operators, brackets, separators or quotes are refused
// (false), as is a number that cannot be read.  On success varNo is the
// variable (0 for a number) and value the field's value.
bool ReadPositionField(const std::string& text, std::int32_t limit, SmallInt& varNo,
                       std::int32_t& value);

// The other side of the frame when one side is typed, keeping the video's
// aspect; nullopt when the typed side is not a whole number or the ratio
// cannot be formed.
std::optional<std::int32_t> AspectHeight(const std::string& width, std::int32_t nativeW,
                                         std::int32_t nativeH);
std::optional<std::int32_t> AspectWidth(const std::string& height, std::int32_t nativeW,
                                        std::int32_t nativeH);

class TDiagAVIDlg {
 public:
  static constexpr int DeleteResult = 6;
  // The field that refused OK, to focus.
  enum class Field { None, File, Left, Top, Width, Height };

  TDiagAVIDlg();
  ~TDiagAVIDlg();
  TDiagAVIDlg(const TDiagAVIDlg&) = delete;
  TDiagAVIDlg& operator=(const TDiagAVIDlg&) = delete;

  // The fields; theRect holds left, top, width (Right) and height (Bottom).
  std::int32_t PlotWindowNo = -1;
  std::string AVIFileName;
  bool WithSound = true;
  bool AutoRepeat = false;
  bool LockAspect = true;
  bool ShowButtons = false;
  SmallRect theRect{25, 25, 0, 0};
  SmallInt NativeW = 0;
  SmallInt NativeH = 0;
  std::array<SmallInt, 4> VarNo{};
  // Editing an existing button: Delete shows.
  bool Existing = false;

  // The entries.
  std::string AVIFileEdit, LeftE, TopE, WidthE, HeightE;
  bool SoundCB = true, AutoRepeatCB = false, LockAspectCB = true, ButtonsCB = false;
  bool LockAspectEnabled = true;
  bool DeleteVisible() const { return Existing; }

  void FormActivate();
  // The file name typed: the size entries follow an AVI's frame size.
  void AVIFileEditChange(const std::string& text);
  // Leaving the width, height or aspect box keeps the aspect while locked;
  // a size that cannot be used plays the Error sound.
  void WidthEExit();
  void HeightEExit();
  void LockAspectCBExit() { WidthEExit(); }
  // OK: false keeps the dialog open with ErrorField to focus.
  bool OKBtnClick();
  Field ErrorField = Field::None;

  // The screen's size, for the limits of a variable's value.
  std::int32_t ScreenWidth = 1280;
  std::int32_t ScreenHeight = 1024;

 private:
  bool ReadField(const std::string& text, std::int32_t limit, std::size_t slot, Field field,
                 std::int32_t& value);
};

}  // namespace zol
