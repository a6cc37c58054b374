/*
 * Builds the About box's texts from plain facts and decides which keys act on its wait and when
 * its time is up, without touching a widget. MakeAboutTexts is the main entry: it runs the folder
 * write test and the version-file lookup, both of which go to the disk, then lets a distributable
 * program overwrite part of the result. The write test also has a lasting effect, since a failure
 * clears the global DefaultsWritable.
 */
#include "windows/dialogs/about/about_text.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/startup_settings.h"
#include "core/wall_clock.h"

namespace zol {

namespace {

inline constexpr size_t VersionNoticeLength = 10;
inline constexpr long SecondsPerDay = 86400;

// Seconds since the file was written, by the wall clock; -1 when unknown.
long FileAgeSeconds(const std::filesystem::path& path) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) return -1;
  // The file clock may count from another epoch than the system clock, so the time is converted
  // before it is compared with the wall clock.
  const auto system = std::chrono::file_clock::to_sys(written);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
  return static_cast<long>(WallClockNow() - seconds);
}

}  // namespace

bool FolderWriteTest(const std::string& folder) {
  std::error_code ignored;
  // An error here needs no handling of its own: without the folder the open below fails and the
  // test reports false.
  std::filesystem::create_directories(ResolveFilePath(folder), ignored);
  const std::filesystem::path file = ExactFilePath(folder + "/ZOL.tmp");
  bool written = false;
  {
    std::ofstream out(file);
    if (out) {
      out << "test\n";
      written = static_cast<bool>(out);
    }
  }
  if (!written) DefaultsWritable = false;
  std::filesystem::remove(file, ignored);
  return written;
}

std::string NewerVersionNotice(const std::string& dataFolder, const std::string& versionText) {
  const std::string name = dataFolder + "/ZOL_version.txt";
  if (!FileExistsAnyCase(name)) return "";
  const std::filesystem::path path = ResolveFilePath(name);
  const long age = FileAgeSeconds(path);
  // The limit is 7 * 86400 = 604800 seconds, and a file of exactly that age is already too old. A
  // file dated in the future has a negative age and is passed over like one of unknown age.
  if (age < 0 || age >= VersionFileDays * SecondsPerDay) return "";
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::getline(in, line);
  // The file is read in binary, so a line ending in CR LF still carries its CR here.
  const size_t end = line.find_first_of("\r\n");
  if (end != std::string::npos) line.erase(end);
  if (!line.empty() && (line[0] == 'V' || line[0] == 'v')) line.erase(0, 1);
  // The cut follows the removal of the "V", so "V10.123.4567" becomes "10.123.456".
  line = line.substr(0, VersionNoticeLength);
  if (line.empty() || line == versionText) return "";
  SetErrorArg(1, line);
  return GetMessageText(MsgNewVersionAvailable);
}

AboutTexts MakeAboutTexts(const AboutFacts& facts) {
  AboutTexts texts;
  texts.version = facts.versionText + facts.buildDateText;
  texts.id1 = "ZOL equation solver";
  texts.id2 = "Qt " + facts.qtVersion;
  texts.id3 = facts.dataFolder;
  if (!facts.userName.empty()) texts.user = "User: " + facts.userName;
  texts.os = facts.osName + " (kernel " + facts.osKernel + ")";
  const bool writable = FolderWriteTest(facts.configFolder);
  texts.preferencesButton = !(writable && FileExistsOnSearchPath(facts.preferencesFile));
  texts.newerVersion = NewerVersionNotice(facts.dataFolder, facts.versionText);
  // This comes last because it puts its prefix before the finished version line and replaces
  // values set above.
  if (facts.distributable) {
    texts.version = "Distributable Version " + texts.version;
    texts.id1 = facts.splashLines[0];
    texts.id2 = facts.splashLines[1];
    texts.id3 = facts.splashLines[2];
    texts.preferencesButton = false;
  }
  return texts;
}

AboutAction AboutKeyAction(AboutKey key, bool ctrlHeld) {
  if (ctrlHeld) return AboutAction::None;
  switch (key) {
    case AboutKey::Enter:
    case AboutKey::Escape:
    case AboutKey::C: return AboutAction::EndWait;
    case AboutKey::P: return AboutAction::OpenPreferences;
    case AboutKey::Other: break;
  }
  return AboutAction::None;
}

bool AboutWaitExpired(unsigned start, unsigned now) {
  // Unsigned subtraction stays right when the tick count wraps: with 32 bits, start 4294967290 and
  // now 6994 give 7000, which has expired.
  return static_cast<unsigned>(now - start) >= AboutWaitMilliseconds;
}

}  // namespace zol
