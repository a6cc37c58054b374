// A distributable program: the running zol's own file copied whole, with the
// unit list, the constants, a start-up picture, up to 100 model documents
// (their Equations text stored complemented) and the settings block appended,
// then the 85018-byte record that finds them and a 32-bit end marker.  The
// kernel maps only what the program headers name, so the copy still runs as
// zol and finds its models through /proc/self/exe.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/distributable_record.h"
#include "core/distributable_switches.h"

namespace zol {

inline constexpr int DistributableSlots = 100;
inline constexpr std::int16_t DistributableVersion = 9;
inline constexpr std::size_t StartupTextBytes = 1024;
inline constexpr std::size_t MenuNameCapacity = 75;
inline constexpr char DefaultDistributableMenuName[] = "Distributable Files";

// Where each field of the record starts; a slot's entry of a per-slot field
// lies at its first slot's offset plus the width times (slot - 1).
namespace RecordField {
inline constexpr std::size_t Version = 0;
inline constexpr std::size_t StartupMode = 2;
inline constexpr std::size_t StartupText = 3;
inline constexpr std::size_t ProgramSize = 1027;
// The three fields start-up reads, as core names them.
inline constexpr std::size_t UnitListOffset = UnitListOffsetField;
inline constexpr std::size_t SettingsOffset = SettingsOffsetField;
inline constexpr std::size_t FileSlots = 1039;
inline constexpr std::size_t FileNames = 1058;
inline constexpr std::size_t MenuTexts = 26658;
inline constexpr std::size_t ModelOffsets = 52258;
inline constexpr std::size_t HelpFiles = 52658;
inline constexpr std::size_t Switches = 78258;
inline constexpr std::size_t SplashLines = 80458;
inline constexpr std::size_t ConstantsOffset = ConstantsOffsetField;
inline constexpr std::size_t MenuName = 82030;
inline constexpr std::size_t PictureOffset = 82106;
inline constexpr std::size_t USSetting = 82187;
inline constexpr std::size_t ZipFlag = 82188;
}  // namespace RecordField

// How a distributable program starts.
enum class StartupKind : std::uint8_t { None = 0, Message = 1, Bmp = 2, Wmf = 3, Jpeg = 4 };

// The record, as the setup dialog holds it and as a written program carries
// it.  Slots count from 0 here (slot 1 of the program's menu is entry 0).
struct DistributableRec {
  std::int16_t Version = DistributableVersion;
  std::uint8_t StartupMode = 0;  // a StartupKind; the dialog holds 2 for any picture
  // The start-up message, or for a picture the picture file's path.
  std::string StartupText;
  std::int32_t ProgramSize = 0;
  std::int32_t UnitListOffset = 0;
  std::int32_t SettingsOffset = 0;
  std::int16_t FileSlots = DistributableSlots;
  // "-" is a menu separator, empty an unused slot; the dialog holds paths,
  // a written program the names without folder.
  std::array<std::string, DistributableSlots> FileNames;
  std::array<std::string, DistributableSlots> MenuTexts;
  std::array<std::int32_t, DistributableSlots> ModelOffsets{};
  std::array<std::string, DistributableSlots> HelpFiles;
  std::array<SwitchRows, DistributableSlots> Switches;
  std::array<std::string, 3> SplashLines;
  std::int32_t ConstantsOffset = 0;
  std::string MenuName = DefaultDistributableMenuName;
  std::int32_t PictureOffset = 0;
  std::uint8_t USSetting = 0;
  std::uint8_t ZipFlag = 0;

  DistributableRec() { Switches.fill(DefaultSwitchRows); }
  bool operator==(const DistributableRec&) const = default;
};

// The record's 85018 bytes; texts longer than their fields are cut (the
// start-up text to 1022 characters and a NUL), reserved bytes are zero.
std::vector<std::uint8_t> EncodeDistributableRec(const DistributableRec& record);
// The record from its 85018 bytes; a length byte beyond its field's
// capacity is taken as the capacity.
DistributableRec DecodeDistributableRec(const std::uint8_t* bytes);

// Complements every byte of a document's Equations text, which follows its
// header and its length: the form a distributable program stores it in, and
// back.  A length that runs past the end counts up to the end.
void ComplementEquationsText(std::vector<std::uint8_t>& document);

// The model file of a slot holds a document to append: neither empty nor "-".
bool SlotHoldsModel(const std::string& fileName);

// Whether a slot of the record packs the file the open document was read
// from or saved to.
bool RecordPacksOpenDocument(const DistributableRec& record);

// Whether programName may be written from the record: not zol itself, a
// model the record includes or a folder (2507), and without an extension
// or with ".EXE" (2506).  A refusal is shown.
bool DistributableTargetAccepted(const DistributableRec& record, const std::string& programName);

// Writes the program programName from the record as the setup dialog holds
// it, with the running zol's file (RunningProgramFile()) as its first block.
// Beside it go a copy of DataFolder as "data", the slots' help files and the
// companion files (the windowed program's module, the files the notice
// dialog lists), none copied again when a file of the same size and time is
// there.  With ZipFlag the archive programName.zip holds the program, its
// folder's "data" and "UserLib", its help and variable-information files
// and the companions.  programPath receives the written program's full
// path.  False after a refusal or failure, reported through alerts; nothing
// is left where the program was to go then.
bool WriteDistributableProgram(const DistributableRec& record, const std::string& programName,
                               const std::vector<std::string>& companionFiles,
                               std::string& programPath);

// The files of folder that a distributable program's archive takes along:
// those whose extension, cut to four characters and upper-cased, is ".VAR",
// ".HTM", ".PDF", ".CHM" or ".TXT", appended to files.  A folder that cannot
// be read is reported (ReportIOError) and adds nothing.
void CollectDistributableFiles(const std::string& folder, std::vector<std::string>& files);

// The help file as a written program stores it: "..\" and its name, which
// the program resolves against its own folder.
std::string DistributableHelpPath(const std::string& helpFile);
// The file a written program's stored help path names: "..\" or "../" count
// from the program's own folder.
std::string ResolveDistributableHelpPath(const std::string& stored);

}  // namespace zol
