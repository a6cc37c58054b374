// The About box's texts and rules: the version, identification, user and
// operating-system lines, whether the Preferences button shows, the notice
// of a newer version, and the keys and clicks that end its wait.  The box
// serves twice: as the splash screen while the libraries load at start-up,
// and for the Help menu's About command.
#pragma once

#include <array>
#include <string>

namespace zol {

// How long the box waits for the user, in milliseconds.
inline constexpr unsigned AboutWaitMilliseconds = 7000;
// A version file older than this is not read.
inline constexpr int VersionFileDays = 7;

struct AboutTexts {
  std::string version;  // the version and the build date
  std::string id1, id2, id3;
  std::string user;  // "User: " and the login name; "" without one
  std::string os;
  std::string newerVersion;  // message 806, or ""
  bool preferencesButton = false;
};

// What the program around the box knows: the version and build-date texts
// and the folders (the About command hands these in from the application).
struct AboutFacts {
  std::string versionText;
  std::string buildDateText;
  std::string userName;
  std::string osName;    // the system's own name for itself
  std::string osKernel;  // its kernel version
  std::string qtVersion;
  std::string dataFolder;
  std::string configFolder;
  std::string preferencesFile;
  // A distributable program shows its own three splash lines.
  bool distributable = false;
  std::array<std::string, 3> splashLines;
};

// Fills the texts; a distributable program's version line says so, its
// splash lines stand for the identification and it offers no Preferences
// button.  The write test writes "ZOL.tmp" into the configuration
// folder: when it fails DefaultsWritable is cleared, and the Preferences
// button shows; it shows too when the preferences file is not found.
AboutTexts MakeAboutTexts(const AboutFacts& facts);

// The notice of DataFolder's "ZOL_version.txt": its first line without a
// leading "V" or "v", cut to 10 characters, when the file is less than
// seven days old (by the wall clock) and names another version.
std::string NewerVersionNotice(const std::string& dataFolder, const std::string& versionText);

// Writes and deletes "ZOL.tmp" in folder; false (DefaultsWritable cleared)
// when it cannot be written.
bool FolderWriteTest(const std::string& folder);

// A key during the wait: Enter, Esc and C end it, P opens the preferences;
// nothing with Ctrl held.
enum class AboutKey { Other, Enter, Escape, C, P };
enum class AboutAction { None, EndWait, OpenPreferences };
AboutAction AboutKeyAction(AboutKey key, bool ctrlHeld);

// The wait has run out at tick count now since it started at start.
bool AboutWaitExpired(unsigned start, unsigned now);

}  // namespace zol
