#include "macros/macro_window_seam.h"

#include "core/global_reset.h"
#include "windows/macro_window_link.h"

namespace zol {

namespace {
MacroWindowSeam NoMacroWindow;
MacroWindowSeam* OpenMacroWindow = nullptr;
void ResetMacroWindow() { OpenMacroWindow = nullptr; }
ZOL_RESET_HOOK(ResetMacroWindow)

// The windows' search reaches the Macro window through their slot.
class SearchLink : public MacroWindowLink {
 public:
  void CaretOneOn() override { MacroWindow().CaretOneOn(); }
  bool Find(const std::string& text, SearchOptions options) override {
    return MacroWindow().Find(text, options);
  }
};
SearchLink searchLink;
[[maybe_unused]] const bool searchLinked = (SetMacroWindowLink(&searchLink), true);
}  // namespace

MacroWindowSeam& MacroWindow() { return OpenMacroWindow ? *OpenMacroWindow : NoMacroWindow; }

void SetMacroWindow(MacroWindowSeam* window) { OpenMacroWindow = window; }

}  // namespace zol
