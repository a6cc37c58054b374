// Opening a model file: a model document (".ZOL") section by section under
// the version gates of the document's header, or any other file as the
// Equations text.  The whole file is loaded first and parsed from memory; a
// damaged document stops in order at the section that fails and keeps what
// was read before it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// Opens the file; with merge only its Equations text is inserted at the
// caret (the end of the text here) and the model is kept.  Errors are
// shown.  True when the Equations text was taken (also at an orderly stop),
// false otherwise.
bool OpenModelFile(bool merge, const std::string& fileName);

// OpenModelFile on a document's bytes read elsewhere (a distributable
// program's model): fileName gives the form and the name shown.
bool OpenModelFileBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes);

// The same on bytes already loaded; fileName gives the form and the name
// shown in messages.
bool OpenModelBytes(bool merge, const std::string& fileName,
                    const std::vector<std::uint8_t>& bytes);

// A model document, compressed document or library file: a binary file
// that only OpenModelFile reads.
bool IsBinaryModelFile(const std::string& fileName);

// The editor's limit of the Equations text, in bytes of CR LF text.
inline constexpr std::size_t EquationsTextLimit = 1310720;

}  // namespace zol
