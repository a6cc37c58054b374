// A distributable program's greeting and help: the start-up message or
// picture its record holds, the place of the picture window, the Help
// menu's items for the open model and the opening of its help file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/distributable_program.h"

namespace zol {

// The bytes of the start-up picture: from PictureOffset up to the next
// block the record places above it (the block carries no length).  Empty
// when there is no picture or it cannot be read.
std::vector<std::uint8_t> StartupPictureBytes(const DistributableRec& record,
                                              const std::string& programFile);

// The picture window's frame on a screen: centred across, and half of
// (screen height - window height - 48) down, at least 48 from the top.
struct WindowPlace {
  int left = 0;
  int top = 0;
};
inline constexpr int StartupPanelHeight = 41;
WindowPlace StartupWindowPlace(int screenWidth, int screenHeight, int windowWidth,
                               int windowHeight);

// The distributable items of the Help menu for model modelNo (1 to 100),
// top first.
enum class DistributableHelpItem { ModelHelp, StartupMessage };
struct HelpMenuItem {
  std::string caption;
  DistributableHelpItem kind;
};
std::vector<HelpMenuItem> DistributableHelpItems(const DistributableRec& record, int modelNo);

// Opens model modelNo's help file through the help viewer; a file that has
// gone gives 374 with the path it was looked for at.
void ShowDistributableHelp(const DistributableRec& record, int modelNo);

}  // namespace zol
