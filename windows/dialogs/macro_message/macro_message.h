// TMacroMessage, the dialog of the MESSAGEDIALOG macro command: a text and
// up to three buttons, whose places follow from the captions given.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zol {

struct MacroMessage {
  std::string text;
  // The first, second and third caption; an empty one has no button.
  std::array<std::string, 3> captions{"OK", "Cancel", ""};
};

enum class ButtonPlace { Left, Centre, Right };

struct MacroMessageButton {
  std::string caption;
  int result = 0;  // 1, 2 or 3: the caption's number
  ButtonPlace place = ButtonPlace::Left;
};

// The buttons shown, left to right: the first caption at the left, the
// second at the right and the third in the middle; a first caption alone
// moves to the middle.
std::vector<MacroMessageButton> MacroMessageButtons(const MacroMessage& message);

// Showing the dialog: the Qt layer registers the shower.  Without a
// display there is none, and the question cannot be asked.
class MacroMessageShower {
 public:
  virtual ~MacroMessageShower() = default;
  // The number of the button pressed, 0 when the dialog was closed without
  // one; nothing when it cannot be shown.
  virtual std::optional<int> Show(const MacroMessage& /*message*/) { return std::nullopt; }
};
MacroMessageShower& MacroMessageDialog();
void SetMacroMessageShower(MacroMessageShower* shower);

}  // namespace zol
