#include "compiler/window_directives.h"

#include <algorithm>
#include <string_view>

#include "core/global_reset.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/windows/window_slots.h"

namespace zol {

std::array<bool, WindowRequestSlots> ShowWindowRequests{};
std::array<std::string, WindowRequestSlots> ShowWindowNames;
std::array<bool, WindowRequestSlots> HideWindowRequests{};

void ClearWindowRequests() {
  ShowWindowRequests.fill(false);
  ShowWindowNames.fill({});
  HideWindowRequests.fill(false);
}
ZOL_RESET_HOOK(ClearWindowRequests)

namespace {

struct WindowWord {
  std::string_view word;
  int slot;
  bool takesName;          // "$SHOWWINDOW" records the text after the word
  bool flaggedWhenClosed;  // "$HIDEWINDOW" flags the slot even without the window
};

// In the order of testing: the first word found decides.  Only "SOLUTION"
// must stand first; the others may stand anywhere, so that LOOKUP PARAMETRIC
// means the Parametric table.
constexpr WindowWord WindowWords[] = {
    {"SOLUTION", SolutionWindowSlot, true, true},
    {"PARAMETRIC", ParametricTableSlot, true, true},
    {"ARRAYS", ArraysTableSlot, true, false},
    {"INTEGRAL", IntegralTableSlot, false, false},
    {"DIAGRAM", DiagramWindowSlot, true, true},
    {"PLOT", PlotWindowSlot, true, false},
    {"LOOKUP", LookupTableSlot, true, false},
    {"EQUATION", EquationsWindowSlot, false, true},
    {"FORMAT", FormattedEquationsSlot, false, false},
    {"RESIDUALS", ResidualsWindowSlot, false, false},
    {"REPORT", ReportWindowSlot, false, false},
};

constexpr size_t ActionLength = 4;  // "SHOW" or "HIDE"
constexpr std::string_view WindowWordText = "WINDOW";

// The text after "SHOW" or "HIDE", without "WINDOW".
std::string WindowArgument(const std::string& dirText) {
  std::string argument = dirText.substr(std::min(ActionLength, dirText.size()));
  if (argument.starts_with(WindowWordText)) argument.erase(0, WindowWordText.size());
  TrimLeft(argument);
  return argument;
}

size_t WordPlace(std::string_view word, const std::string& argument) {
  if (word == "SOLUTION") return argument.starts_with(word) ? 0 : std::string::npos;
  return argument.find(word);
}

// The window word of the argument and the text after it (null: none).
const WindowWord* FindWindowWord(const std::string& argument, std::string& rest) {
  for (const WindowWord& w : WindowWords) {
    const size_t place = WordPlace(w.word, argument);
    if (place == std::string::npos) continue;
    rest = TrimBlanks(argument.substr(place + w.word.size()));
    return &w;
  }
  return nullptr;
}

}  // namespace

void ShowWindowDirective(const std::string& dirText) {
  const std::string argument = WindowArgument(dirText);
  std::string name;
  if (const WindowWord* w = FindWindowWord(argument, name)) {
    ShowWindowRequests[w->slot] = true;
    if (w->takesName && !name.empty()) ShowWindowNames[w->slot] = CutShortString(name);
  } else if (Contains(argument, "CALCULATOR")) {
    ShowWindowRequests[CalculatorRequestSlot] = true;
  } else if (Contains(argument, "NONE")) {
    ShowWindowRequests.fill(false);
  }
}

void HideWindowDirective(const std::string& dirText) {
  std::string name;
  const WindowWord* w = FindWindowWord(WindowArgument(dirText), name);
  if (!w) return;
  WindowModel* window = WindowTable[w->slot];
  if (window) window->Hide();
  if (window || w->flaggedWhenClosed) HideWindowRequests[w->slot] = true;
}

}  // namespace zol
