/*
 * Works from the record a distributable program carries: it cuts the start-up picture out of the
 * program file, places the picture's window, builds the Help menu's items and opens a model's help
 * file. The functions share no state, and the caller passes the record to those that need it. The
 * two help functions turn a model number into a slot in the same way, clamped to 1 to
 * DistributableSlots, so an item and the file opened for it belong to the same model.
 */
#include "windows/dialogs/distributable/distributable_startup.h"

#include <algorithm>
#include <fstream>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "windows/warnings/help_viewer.h"

namespace zol {

std::vector<std::uint8_t> StartupPictureBytes(const DistributableRec& record,
                                              const std::string& programFile) {
  // The kinds are compared by order: those from Bmp up count as pictures.
  if (record.StartupMode < static_cast<std::uint8_t>(StartupKind::Bmp) || record.PictureOffset <= 0)
    return {};
  // Opened at the end, so that tellg gives the file's size.
  std::ifstream in(programFile, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::int64_t size = in.tellg();
  // The record and its marker end the file; any block above the picture
  // ends it sooner.
  std::int64_t end = size - static_cast<std::int64_t>(DistributableRecordSize) - 4;
  std::vector<std::int64_t> offsets = {record.UnitListOffset, record.ConstantsOffset,
                                       record.SettingsOffset};
  offsets.insert(offsets.end(), record.ModelOffsets.begin(), record.ModelOffsets.end());
  // For a picture at 5000 and blocks at 3000 and 9000, end becomes 9000; offsets at or below the
  // picture's, 0 included, are passed over.
  for (const std::int64_t offset : offsets)
    if (offset > record.PictureOffset) end = std::min(end, offset);
  if (end <= record.PictureOffset) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(end - record.PictureOffset));
  in.seekg(record.PictureOffset);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) return {};
  return bytes;
}

WindowPlace StartupWindowPlace(int screenWidth, int screenHeight, int windowWidth,
                               int windowHeight) {
  constexpr int TopMargin = 48;
  // A window of 800 by 600 on a screen of 1920 by 1080 goes to left 560, top 216.
  return {std::max(0, (screenWidth - windowWidth) / 2),
          std::max(TopMargin, (screenHeight - windowHeight - TopMargin) / 2)};
}

std::vector<HelpMenuItem> DistributableHelpItems(const DistributableRec& record, int modelNo) {
  std::vector<HelpMenuItem> items;
  const std::size_t slot = static_cast<std::size_t>(std::clamp(modelNo, 1, DistributableSlots) - 1);
  if (!record.HelpFiles[slot].empty()) {
    const std::string& menu = record.MenuTexts[slot];
    // Only the text after the last backslash is shown: "Beams\Simple" gives "Help for Simple".
    const std::size_t slash = menu.rfind('\\');
    items.push_back({"Help for " + (slash == std::string::npos ? menu : menu.substr(slash + 1)),
                     DistributableHelpItem::ModelHelp});
  }
  if (record.StartupMode != 0)
    items.push_back({"View startup message", DistributableHelpItem::StartupMessage});
  return items;
}

void ShowDistributableHelp(const DistributableRec& record, int modelNo) {
  const std::size_t slot = static_cast<std::size_t>(std::clamp(modelNo, 1, DistributableSlots) - 1);
  const std::string path = ResolveDistributableHelpPath(record.HelpFiles[slot]);
  if (!FileExistsOnSearchPath(path)) {
    SetErrorArg(1, path);
    ShowAlert(GetMessageText(ErrFileNotFound), AlertWarning, true);
    return;
  }
  HelpViewerDialogs().Get().Show({path, record.FileNames[slot]});
}

}  // namespace zol
