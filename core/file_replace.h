// Writing a user's file whole or not at all.  Every save a user can reach
// (documents, the Solution, tables, lookup files, export files, reports)
// builds its bytes in memory and hands them here: they go to a temporary
// file beside the target, every write and the close are checked, and only a
// complete file is renamed over the target.  A failed save leaves the old
// file byte for byte, leaves no temporary file, and says why in words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zol {

enum class WriteMode { Replace, Append };

// Writes bytes as the new content of the file at requested (with Append,
// after the old content when the file exists).  A symbolic link stays and
// its final target is replaced, keeping that file's permission bits.  A
// target with no write permission bit for anyone is never replaced (the
// bits decide, so this holds for root too).  A device or pipe is written
// in place.  On failure ErrorState is set (SetWriteFailure), the old file
// is unchanged and no temporary file is left; answers whether all was
// written.
bool WriteWholeFile(const std::filesystem::path& requested, std::string_view bytes,
                    WriteMode mode = WriteMode::Replace);

// Appends bytes to the existing file at path in place, for a log that grows
// as a run goes; every write and the close are checked, and a failure sets
// ErrorState (SetWriteFailure).
bool AppendInPlace(const std::filesystem::path& path, std::string_view bytes);

// WriteWholeFile, and a failure is reported at once (ReportError: an alert,
// or the macro log while a macro runs).
bool ReplaceFile(const std::filesystem::path& requested, std::string_view bytes,
                 WriteMode mode = WriteMode::Replace);
bool ReplaceFile(const std::filesystem::path& requested, const std::vector<std::uint8_t>& bytes,
                 WriteMode mode = WriteMode::Replace);

// An existing file (links followed) with no write permission bit for
// anyone: a save refuses to replace it, root included.
bool FileMarkedReadOnly(const std::filesystem::path& path);

// The file that a save replaces: the end of a chain of symbolic links, so
// the links stay.
std::filesystem::path SaveTarget(std::filesystem::path path);

// Sets the error of a write to target that failed with the
// system's error number (0: a write that stopped short without one).  Access
// problems give message 388, a busy file 692; everything else "Can not write
// to FILE: CAUSE." followed by "The old file is unchanged." when one was
// there.
void SetWriteFailure(const std::filesystem::path& target, int systemError, bool oldFileKept);

// The cause of a failed write in words ("The disk is full", "The file would
// exceed the size limit", ...).
std::string WriteFailureCause(int systemError);

}  // namespace zol
