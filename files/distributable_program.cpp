#include "files/distributable_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/alerts.h"
#include "core/binary_io.h"
#include "core/defaults_file.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/io_errors.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/sounds.h"
#include "core/types.h"
#include "files/document_header.h"
#include "info/constants_block.h"
#include "platform/zip_archive.h"
#include "units/unit_list.h"

namespace zol {

namespace fs = std::filesystem;

namespace {

// The numbers ReportIOError knows.
constexpr int IOFileNotFound = 2;
constexpr int IOAccessDenied = 5;
constexpr int IODiskFull = 101;
constexpr int IOCannotWrite = 105;

int IOErrorNumber(int error) {
  if (error == ENOENT) return IOFileNotFound;
  if (error == EACCES || error == EPERM || error == EROFS) return IOAccessDenied;
  if (error == ENOSPC) return IODiskFull;
  return IOCannotWrite;
}

std::string UpperExtension(const std::string& name) {
  const std::string file = FilePart(name);
  const std::size_t dot = file.rfind('.');
  return dot == std::string::npos ? std::string() : UpperCase(file.substr(dot));
}

// A name the program may have: none, or ".EXE" (kept as typed, so ".MDI"
// files written elsewhere still work).
bool AcceptableProgramName(const std::string& name) {
  const std::string file = FilePart(name);
  const std::string extension = UpperExtension(name);
  return !file.empty() && file.size() > extension.size() &&
         (extension.empty() || extension == ".EXE");
}

// The picture's kind from its extension; None for a kind not shown.
StartupKind PictureKind(const std::string& picture) {
  const std::string extension = UpperExtension(picture);
  if (extension == ".BMP") return StartupKind::Bmp;
  if (extension == ".WMF" || extension == ".EMF") return StartupKind::Wmf;
  if (extension == ".JPG" || extension == ".JPEG") return StartupKind::Jpeg;
  return StartupKind::None;
}

fs::path Resolved(const std::string& name) {
  return fs::absolute(ResolveFilePath(ForwardSlashes(name))).lexically_normal();
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

void ShowNamed(int message, const std::string& name) {
  SetErrorArg(1, name);
  ShowAlert(GetMessageText(message), AlertError, true);
}

// The writer never damages what it reads: zol itself, a model to include
// and a folder are no targets, and a running distributable program writes
// no other.
bool RefusedTarget(const fs::path& target, const DistributableRec& record) {
  std::error_code error;
  if (DistributableMode || fs::is_directory(target, error)) return true;
  const std::string program = RunningProgramFile();
  if (!program.empty() && SameFile(target, program)) return true;
  return std::any_of(record.FileNames.begin(), record.FileNames.end(),
                     [&](const std::string& name) {
                       return SlotHoldsModel(name) && SameFile(target, Resolved(name));
                     });
}

}  // namespace

bool RecordPacksOpenDocument(const DistributableRec& record) {
  if (DocumentFileName.empty()) return false;
  const fs::path open = Resolved(DocumentFileName);
  return std::any_of(record.FileNames.begin(), record.FileNames.end(),
                     [&](const std::string& name) {
                       return SlotHoldsModel(name) && SameFile(open, Resolved(name));
                     });
}

namespace {

// What the writer reads is never its target, whatever the name's form.
fs::path TargetPath(const std::string& programName) {
  return fs::absolute(ExactFilePath(ForwardSlashes(programName))).lexically_normal();
}

// A file descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Complements count bytes in words; the fixed inner width lets the compiler
// vectorise it.
void ComplementBytes(std::uint8_t* bytes, std::size_t count) {
  constexpr std::size_t Words = 8;
  constexpr std::size_t Block = Words * sizeof(std::uint64_t);
  std::size_t i = 0;
  for (; i + Block <= count; i += Block) {
    std::uint64_t words[Words];
    std::memcpy(words, bytes + i, Block);
    for (std::uint64_t& word : words) word = ~word;
    std::memcpy(bytes + i, words, Block);
  }
  for (; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(~bytes[i]);
}

// Reads count bytes at offset; false when the file gives fewer.
bool ReadAt(int from, std::int64_t offset, std::uint8_t* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t read = ::pread(from, bytes, count, offset);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return false;
    bytes += read;
    count -= static_cast<std::size_t>(read);
    offset += read;
  }
  return true;
}

// A temporary file beside the target, written in large blocks (copies of
// whole files stay in the kernel), renamed over the target once complete
// and removed when the write fails.
class ProgramTarget {
 public:
  static constexpr std::size_t ChunkBytes = 1 << 20;

  explicit ProgramTarget(const fs::path& target) : target_(target), buffer_(ChunkBytes) {
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    out_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (out_ < 0) {
      error_ = errno;
      return;
    }
    temporary_ = pattern;
  }
  ~ProgramTarget() {
    if (out_ >= 0) ::close(out_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
  }
  ProgramTarget(const ProgramTarget&) = delete;
  ProgramTarget& operator=(const ProgramTarget&) = delete;

  std::int32_t Position() const { return static_cast<std::int32_t>(position_); }
  int Error() const { return error_; }

  void Write(const void* data, std::size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (count > 0 && error_ == 0) {
      const ssize_t written = ::pwrite(out_, bytes, count, position_);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        error_ = written < 0 ? errno : EIO;
        return;
      }
      bytes += written;
      count -= static_cast<std::size_t>(written);
      position_ += written;
    }
  }
  void Write(const std::vector<std::uint8_t>& bytes) { Write(bytes.data(), bytes.size()); }
  void Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }

  // Appends count bytes of from, starting at offset.  False when from gives
  // fewer (a failed write sets Error() instead).
  bool CopyFrom(int from, std::int64_t offset, std::int64_t count) {
    while (count > 0 && error_ == 0 && kernelCopy_) {
      off_t in = offset;
      off_t out = position_;
      const ssize_t copied =
          ::copy_file_range(from, &in, out_, &out, static_cast<std::size_t>(count), 0);
      if (copied < 0 && errno == EINTR) continue;
      if (copied <= 0) {
        // Not on this file system, or a fault the plain copy below names.
        kernelCopy_ = false;
        break;
      }
      offset += copied;
      count -= copied;
      position_ += copied;
    }
    return CopyThroughBuffer(from, offset, count, false);
  }

  // Appends count bytes of from at offset, each complemented.
  bool CopyComplemented(int from, std::int64_t offset, std::int64_t count) {
    return CopyThroughBuffer(from, offset, count, true);
  }

  // Drops what was written from position on.
  void CutBackTo(std::int64_t position) {
    if (error_ == 0 && ::ftruncate(out_, position) != 0) error_ = errno;
    position_ = position;
  }

  // The program takes its place, executable as the user's umask allows.
  bool Commit() {
    if (error_ == 0 && ::close(out_) != 0) error_ = errno;
    out_ = -1;
    if (error_ != 0) return false;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    std::error_code error;
    fs::permissions(temporary_, static_cast<fs::perms>(0755 & ~mask), error);
    if (!error) fs::rename(temporary_, target_, error);
    if (error) {
      error_ = error.value();
      return false;
    }
    temporary_.clear();
    return true;
  }

 private:
  bool CopyThroughBuffer(int from, std::int64_t offset, std::int64_t count, bool complement) {
    while (count > 0 && error_ == 0) {
      const std::size_t chunk = static_cast<std::size_t>(
          std::min<std::int64_t>(count, static_cast<std::int64_t>(buffer_.size())));
      if (!ReadAt(from, offset, buffer_.data(), chunk)) return false;
      if (complement) ComplementBytes(buffer_.data(), chunk);
      Write(buffer_.data(), chunk);
      offset += static_cast<std::int64_t>(chunk);
      count -= static_cast<std::int64_t>(chunk);
    }
    return true;
  }

  fs::path target_;
  std::string temporary_;
  int out_ = -1;
  std::int64_t position_ = 0;
  int error_ = 0;
  bool kernelCopy_ = true;
  std::vector<std::uint8_t> buffer_;
};

bool ReadWholeFile(const fs::path& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

// The size of an open file, or -1.
std::int64_t OpenFileSize(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 ? static_cast<std::int64_t>(status.st_size) : -1;
}

// Where a document's Equations text lies: after its header and its length,
// for that length or up to the end.  Empty when there is none.
struct TextStretch {
  std::int64_t Begin = 0;
  std::int64_t End = 0;
};
TextStretch EquationsTextStretch(const std::uint8_t* lengthBytes, std::int64_t documentSize) {
  const std::int64_t begin = DocumentHeaderSize + 4;
  if (documentSize < begin) return {};
  const std::int32_t length = ByteReader(lengthBytes, 4).GetInt32();
  if (length <= 0) return {};
  return {begin, std::min(documentSize, begin + length)};
}

// Appends the document of from, its Equations text complemented; false
// when from could not be read whole.
bool AppendDocument(ProgramTarget& target, int from) {
  const std::int64_t size = OpenFileSize(from);
  if (size < 0) return false;
  std::uint8_t head[DocumentHeaderSize + 4] = {};
  const std::int64_t headBytes = std::min<std::int64_t>(size, sizeof head);
  if (!ReadAt(from, 0, head, static_cast<std::size_t>(headBytes))) return false;
  const TextStretch text = EquationsTextStretch(head + DocumentHeaderSize, size);
  if (text.End == 0) return target.CopyFrom(from, 0, size);
  target.Write(head, sizeof head);
  return target.CopyComplemented(from, text.Begin, text.End - text.Begin) &&
         target.CopyFrom(from, text.End, size - text.End);
}

// Appends slot's document; a document that cannot be read leaves the slot
// without one (offset 0) and plays the error sound.
void AppendModelFile(ProgramTarget& target, DistributableRec& record, std::size_t slot) {
  const std::string name = record.FileNames[slot];
  record.FileNames[slot] = FilePart(ForwardSlashes(name));
  record.ModelOffsets[slot] = 0;
  // A compressed document cannot be opened from the program.
  if (UpperExtension(name) == ".ZOZ") {
    ShowAlert(GetMessageText(ErrDistributableFileType), AlertWarning, true);
    return;
  }
  const std::int32_t offset = target.Position();
  const Descriptor from(::open(Resolved(name).c_str(), O_RDONLY | O_CLOEXEC));
  if (from.Get() < 0 || !AppendDocument(target, from.Get())) {
    target.CutBackTo(offset);
    PlayErrorSound();
    return;
  }
  record.ModelOffsets[slot] = offset;
}

void AppendUnitList(ProgramTarget& target, DistributableRec& record) {
  record.UnitListOffset = target.Position();
  std::ostringstream block;
  WriteUnitList(block);
  target.Write(block.str());
}

void AppendConstants(ProgramTarget& target, DistributableRec& record) {
  record.ConstantsOffset = target.Position();
  std::ostringstream block;
  WriteConstantsBlock(block);
  target.Write(block.str());
}

// The picture's bytes, or a 32-bit zero when there is no picture to show.
void AppendStartupPicture(ProgramTarget& target, DistributableRec& record) {
  record.PictureOffset = target.Position();
  std::vector<std::uint8_t> picture;
  if (record.StartupMode < static_cast<std::uint8_t>(StartupKind::Bmp) ||
      !ReadWholeFile(Resolved(record.StartupText), picture))
    picture.assign(4, 0);
  target.Write(picture);
}

// A companion file that could not be placed: the file and the cause are
// shown and the run fails.
bool CopyFailed(const fs::path& file, int systemError) {
  SetWriteFailure(file, systemError, false);
  ShowAlert(GetMessageText(ErrorState), AlertError, true);
  return false;
}

// Copies the file to target unless a file of the same size and time is
// there already.  The copy is written whole under a temporary name and
// renamed (WriteWholeFile), so a failed copy leaves the old file; it keeps
// the source's execute bits.  False when it failed (said to the user).
bool CopyUpdating(const fs::path& from, const fs::path& target) {
  std::error_code error;
  const auto time = fs::last_write_time(from, error);
  const auto size = fs::file_size(from, error);
  std::error_code there;
  if (fs::file_size(target, there) == size && !there &&
      fs::last_write_time(target, there) == time && !there)
    return true;
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(from, bytes)) {
    ReportIOError(IOErrorNumber(errno != 0 ? errno : EIO), from.string());
    return false;
  }
  fs::create_directories(target.parent_path(), error);
  if (!WriteWholeFile(
          target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    ShowAlert(GetMessageText(ErrorState), AlertError, true);
    return false;
  }
  const fs::perms execute = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const fs::perms bits = fs::status(from, error).permissions() & execute;
  if (!error && bits != fs::perms::none)
    fs::permissions(target, bits, fs::perm_options::add, error);
  fs::last_write_time(target, time, error);
  return true;
}

// Copies the folder's files below to, each as CopyUpdating does; stops at
// the first that fails.
bool CopyFolderUpdating(const fs::path& from, const fs::path& to) {
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(from, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    const fs::path target = to / fs::relative(entry->path(), from, error);
    if (entry->is_directory(error)) {
      fs::create_directories(target, error);
      if (error) return CopyFailed(target, error.value());
    } else if (entry->is_regular_file(error)) {
      if (!CopyUpdating(entry->path(), target)) return false;
    }
  }
  return true;
}

// "data" beside the program, so that it finds its property files, help
// pages and the rest on a machine without ZOL.
bool CopyDataFolder(const fs::path& programFolder) {
  std::error_code error;
  const fs::path data = programFolder / "data";
  if (DataFolder.empty() || !fs::is_directory(DataFolder, error) || SameFile(data, DataFolder))
    return true;
  return CopyFolderUpdating(DataFolder, data);
}

// The slots' help files beside the program, each stored as "..\" and its name;
// false when one could not be copied (said to the user).
bool PlaceHelpFiles(DistributableRec& record, const fs::path& programFolder) {
  for (std::string& help : record.HelpFiles) {
    if (help.empty()) continue;
    const fs::path source = Resolved(help);
    help = DistributableHelpPath(help);
    const fs::path beside = programFolder / FilePart(ForwardSlashes(source.string()));
    std::error_code error;
    if (!fs::exists(beside, error) && fs::is_regular_file(source, error) &&
        !CopyUpdating(source, beside))
      return false;
  }
  return true;
}

// The archive beside the program: the program, its "data" and "UserLib"
// folders, the files CollectDistributableFiles finds beside it and the
// extra files, named relative to the program's folder, modes kept.  False
// when the archive could not be written (the error has been reported).
bool WriteProgramArchive(const fs::path& program, const std::vector<std::string>& companions) {
  const fs::path folder = program.parent_path();
  std::vector<std::string> files = {program.string()};
  std::error_code error;
  for (const char* sub : {"data", "UserLib"}) {
    const fs::path below = folder / sub;
    if (!fs::is_directory(below, error)) continue;
    for (auto entry = fs::recursive_directory_iterator(below, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
      if (entry->is_regular_file(error)) files.push_back(entry->path().string());
  }
  CollectDistributableFiles(folder.string(), files);
  for (const std::string& companion : companions)
    files.push_back((folder / fs::path(companion).filename()).string());
  std::vector<ZipFileEntry> entries;
  for (const std::string& file : files) {
    const fs::path path = Resolved(file);
    if (std::any_of(entries.begin(), entries.end(),
                    [&](const ZipFileEntry& entry) { return entry.Path == path.string(); }))
      continue;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) continue;
    entries.push_back({path.lexically_relative(folder).generic_string(), path.string(),
                       static_cast<std::uint32_t>(status.st_mode)});
  }
  fs::path archive = program;
  archive.replace_extension(".zip");
  if (WriteZipFile(archive.string(), entries, 3)) return true;
  ReportIOError(IOCannotWrite, archive.string());
  return false;
}

}  // namespace

void ComplementEquationsText(std::vector<std::uint8_t>& document) {
  const TextStretch text = EquationsTextStretch(document.data() + DocumentHeaderSize,
                                                static_cast<std::int64_t>(document.size()));
  ComplementBytes(document.data() + text.Begin, static_cast<std::size_t>(text.End - text.Begin));
}

std::string DistributableHelpPath(const std::string& helpFile) {
  return helpFile.empty() ? std::string() : "..\\" + FilePart(ForwardSlashes(helpFile));
}

std::string ResolveDistributableHelpPath(const std::string& stored) {
  const std::string name = ForwardSlashes(stored);
  if (!name.starts_with("../")) return stored;
  return PathText(fs::path(RunningProgramFile()).parent_path() / name.substr(3));
}

void CollectDistributableFiles(const std::string& folder, std::vector<std::string>& files) {
  std::error_code error;
  fs::directory_iterator entry(ResolveFilePath(folder), error);
  if (error) {
    ReportIOError(IOErrorNumber(error.value()), folder);
    return;
  }
  std::vector<std::string> found;
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    if (!entry->is_regular_file(error)) continue;
    const std::string extension = UpperExtension(entry->path().filename().string()).substr(0, 4);
    for (const char* kept : {".VAR", ".HTM", ".PDF", ".CHM", ".TXT"})
      if (extension == kept) found.push_back(entry->path().string());
  }
  std::sort(found.begin(), found.end());
  files.insert(files.end(), found.begin(), found.end());
}

bool DistributableTargetAccepted(const DistributableRec& record, const std::string& programName) {
  if (RefusedTarget(TargetPath(programName), record)) {
    ShowNamed(ErrDistributableTarget, programName);
    return false;
  }
  if (!AcceptableProgramName(programName)) {
    ShowNamed(ErrDistributableName, programName);
    return false;
  }
  return true;
}

bool WriteDistributableProgram(const DistributableRec& dialogRecord, const std::string& programName,
                               const std::vector<std::string>& companionFiles,
                               std::string& programPath) {
  ErrorState = 0;
  programPath.clear();
  if (!DistributableTargetAccepted(dialogRecord, programName)) return false;
  const fs::path target = TargetPath(programName);
  DistributableRec record = dialogRecord;
  record.Version = DistributableVersion;
  if (record.StartupMode >= static_cast<std::uint8_t>(StartupKind::Bmp)) {
    const StartupKind kind = PictureKind(record.StartupText);
    if (kind == StartupKind::None) {
      PlayErrorSound();
      return false;
    }
    record.StartupMode = static_cast<std::uint8_t>(kind);
  }
  record.FileSlots = DistributableSlots;

  const std::string program = RunningProgramFile();
  const Descriptor zol(::open(program.c_str(), O_RDONLY | O_CLOEXEC));
  if (zol.Get() < 0) {
    ReportIOError(IOErrorNumber(errno), program);
    return false;
  }
  // A read-only program is refused like every other save, root included.
  if (FileMarkedReadOnly(target)) {
    ReportIOError(IOAccessDenied, target.string());
    return false;
  }
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  ProgramTarget out(target);
  if (out.Error() != 0) {
    ReportIOError(IOErrorNumber(out.Error()), target.string());
    return false;
  }
  const std::int64_t programSize = OpenFileSize(zol.Get());
  if (programSize < 0 || !out.CopyFrom(zol.Get(), 0, programSize)) {
    ReportIOError(IOErrorNumber(errno), program);
    return false;
  }
  record.ProgramSize = out.Position();
  AppendUnitList(out, record);
  AppendConstants(out, record);
  AppendStartupPicture(out, record);
  bool anyModel = false;
  for (std::size_t slot = 0; slot < DistributableSlots; ++slot) {
    record.ModelOffsets[slot] = 0;
    if (!SlotHoldsModel(record.FileNames[slot])) continue;
    AppendModelFile(out, record, slot);
    anyModel = anyModel || record.ModelOffsets[slot] != 0;
  }
  if (!anyModel) {
    PlayErrorSound();
    return false;
  }
  record.SettingsOffset = out.Position();
  out.Write(DefaultsBlockBytes());
  if (!PlaceHelpFiles(record, target.parent_path())) return false;
  out.Write(EncodeDistributableRec(record));
  ByteWriter marker;
  marker.PutInt32(DistributableEndMarker);
  out.Write(marker.Bytes());
  if (!out.Commit()) {
    ReportIOError(IOErrorNumber(out.Error()), target.string());
    return false;
  }
  if (!CopyDataFolder(target.parent_path())) return false;
  for (const std::string& companion : companionFiles)
    if (!CopyUpdating(Resolved(companion), target.parent_path() / fs::path(companion).filename()))
      return false;
  programPath = PathText(target);
  // The program stands written; a missing archive still fails the request.
  return record.ZipFlag == 0 || WriteProgramArchive(target, companionFiles);
}

}  // namespace zol
