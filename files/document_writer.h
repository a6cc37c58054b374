// Saving the model: the whole document or text file is built in memory, then
// written to a temporary file beside the target, flushed and renamed over it,
// so a failed save leaves the previous file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zol {

// The bytes of a model document (".ZOL") of the open model.  With purge the
// unused main variables are left out and the rest renumbered.
std::vector<std::uint8_t> WriteDocument(bool purge);

// The bytes of a text file: "{$DS", DecimalChar, "}", the Equations text in
// code page 1252, a zero byte and CR LF.
std::vector<std::uint8_t> WriteTextFile();

// Saves the open model under fileName; the extension chooses the form
// (".ZOL" a document, ".ZOZ" a compressed document, ".LIB" a library file,
// ".XPT" an export file, any other a text file).  An auto-save writes its
// file alone: no backup is deleted and DocumentSaved is left as it is.
// Errors are shown; answers whether the file was written whole.
bool SaveDocument(const std::string& fileName, bool purge = false, bool autoSave = false);

// Writes bytes to a temporary file in the target's folder, flushes it and
// renames it over the target, keeping the old file's permission bits.  A
// target marked read-only is never replaced.  On any failure the error is
// shown, the temporary file goes and the target is untouched.
bool ReplaceFile(const std::filesystem::path& requested, const std::vector<std::uint8_t>& bytes);

// After the final write of requested bytes, written of them, with the
// system's error number (0 none): shows the error of a failed or short
// write and answers false; true when all went out.
bool CheckBlockWrite(std::size_t requested, std::size_t written, int systemError);

// The system's write call, replaceable by tests that make writes fail.
using FileWriteFunction = ssize_t (*)(int fd, const void* data, std::size_t count);
extern FileWriteFunction DocumentWriteCall;

}  // namespace zol
