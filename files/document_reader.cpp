#include "files/document_reader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "compiler/model_reset.h"
#include "core/alerts.h"
#include "core/binary_io.h"
#include "core/charsets.h"
#include "core/desktop.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/io_errors.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/program_version.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/variable_comments.h"
#include "files/carried_sections.h"
#include "files/compressed_document.h"
#include "files/document_blocks.h"
#include "files/document_header.h"
#include "files/document_settings.h"
#include "files/document_variables.h"
#include "files/export_file.h"
#include "files/kept_directives.h"
#include "files/library_file.h"
#include "files/model_text.h"
#include "files/rich_text.h"
#include "platform/codepage.h"
#include "solver/minmax_settings.h"

namespace zol {

namespace {

constexpr std::size_t ShortTextLength = 50;  // shorter texts keep their trailing blank lines

std::string UpperExtension(const std::string& fileName) {
  std::string extension = UpperCase(std::filesystem::path(FilePart(fileName)).extension().string());
  while (!extension.empty() && extension.back() == ' ') extension.pop_back();
  return extension;
}

void ShowMessage(int number, int kind, const std::string& arg1 = {}, const std::string& arg2 = {}) {
  SetErrorArg(1, arg1);
  SetErrorArg(2, arg2);
  ShowAlert(GetMessageText(number), kind, true);
}

// A text ends at its first zero byte, as the editor takes it.
std::string UpToZero(std::string text) {
  const std::size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return text;
}

void DropSurplusBlankLines(std::string& text) {
  while (text.size() > ShortTextLength && text.compare(text.size() - 4, 4, "\r\n\r\n") == 0)
    text.resize(text.size() - 2);
}

// Takes the "{$DS" prefix off and notes the separator it names.
void TakeSeparatorPrefix(std::string& text) {
  if (text.size() >= 6 && text.compare(0, 4, "{$DS") == 0 && text[5] == '}') {
    if (text[4] == ',') DocumentDecimalChar = ',';
    text.erase(0, 6);
  }
}

// The Equations text of a document or text file into EquationsText.
void LoadEquationsText(std::string stream, bool currentHeader, bool plainFile) {
  TakeSeparatorPrefix(stream);
  if (!currentHeader) {
    EquationsText = WithCrLf(UpToZero(stream));
    EquationsHighlights.clear();
  } else if (!plainFile && IsRichText(stream)) {
    RichTextContent content = ReadRichText(stream);
    EquationsText = std::move(content.Text);
    EquationsHighlights = std::move(content.Highlights);
  } else {
    std::string text = UpToZero(std::move(stream));
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // Other editors write UTF-8; 8-bit text passes unchanged.
    if (plainFile) text = Utf8ToCp1252(text);
    text = WithCrLf(text);
    DropSurplusBlankLines(text);
    EquationsText = std::move(text);
    EquationsHighlights.clear();
  }
  // The conversion keeps the length, so the highlights stay where they are.
  if (DocumentDecimalChar != DecimalChar)
    ConvertEquationsTextSeparators(EquationsText, DocumentDecimalChar);
}

// The reading of one document, section after section.
class DocumentRead {
 public:
  DocumentRead(const std::string& name, ByteReader& in, double version)
      : name_(name), in_(in), version_(version) {}

  // False at the first section that fails; its message is shown.
  bool Section(SectionResult result) {
    if (result) return true;
    if (ErrorState == 0) {
      SetError(ErrDocumentDamaged, name_, std::to_string(result.Offset), result.Section);
    }
    ShowAlert(GetMessageText(ErrorState), AlertError, true);
    return false;
  }

  bool Carried(CarriedSection section) {
    return Section(ReadCarriedSection(in_, section, version_));
  }

  bool MinMax() {
    if (in_.Remaining() < MinMaxBlockSize) return Section(SectionDamaged("Min/Max", in_.Size()));
    std::uint8_t block[MinMaxBlockSize];
    for (std::uint8_t& byte : block) byte = in_.GetByte();
    ReadMinMaxBlock(block, version_);
    return true;
  }

  bool Separator() {
    if (in_.Remaining() < 4) return Section(SectionDamaged("separator", in_.Size()));
    in_.GetInt32();
    return true;
  }

 private:
  std::string name_;
  ByteReader& in_;
  double version_;
};

// Sections 2 to 19; false at an orderly stop.
bool ReadDocumentSections(const std::string& name, ByteReader& in, double version) {
  DocumentRead read(name, in, version);
  const bool ctrl = CtrlKeyDown();
  if (!read.Section(ReadUnitSystem(in, version)) || !read.Section(ReadStopCriteria(in, version)) ||
      !read.Section(ReadDefaultVariables(in, version)) ||
      !read.Section(ReadBlockVariables(in, *MainBlock, version)))
    return false;
  if (version >= 5.5) {
    if (!read.Carried(CarriedSection::TableWindows) || !read.Separator()) return false;
  } else {
    // The single tables of older documents come with the tables' issue.
    SetError(ErrOpenFileUnexpected);
    return read.Section(SectionDamaged("tables", in.Position()));
  }
  if (ctrl && ShiftKeyDown()) return false;
  if (!read.Carried(CarriedSection::Plots) || !read.MinMax() ||
      !read.Carried(CarriedSection::WindowPositions))
    return false;
  if (version >= 3.51 && !read.Carried(CarriedSection::DiagramWindows)) return false;
  if (version >= 4.42 && !read.Carried(CarriedSection::StringList)) return false;
  if (version >= 4.43 && !read.Carried(CarriedSection::DiagramObjects)) return false;
  if (ctrl) return true;
  if (version >= 4.6 && !read.Section(ReadOtherBlocks(in, version))) return false;
  if (version >= 4.617 && !read.Carried(CarriedSection::Uncertainty)) return false;
  if (version >= 5.042 && !read.Section(ReadCustomColors(in))) return false;
  if (version >= 6.38 && in.Remaining() > 0 && !read.Section(ReadFunctionLocals(in))) return false;
  bool infoFollows = false;
  if (version >= 6.89 && in.Remaining() > 0) {
    if (!read.Section(ReadVariableComments(in, infoFollows))) return false;
  } else {
    ClearVariableComments(MainBlock->NVars);
  }
  if (infoFollows && !read.Section(ReadVarInfoEquations(in))) return false;
  return true;
}

// The length of the Equations text that follows a header; a length that is
// negative or runs past the end stops the read.
bool ReadTextLength(const std::string& fileName, ByteReader& in, std::size_t& n) {
  if (in.Remaining() < 4) {
    SetError(ErrDocumentDamaged, fileName, std::to_string(in.Size()), "Equations text");
    ShowAlert(GetMessageText(ErrDocumentDamaged), AlertError, true);
    return false;
  }
  const std::int32_t length = in.GetInt32();
  if (length < 0 || static_cast<std::size_t>(length) > in.Remaining()) {
    SetError(ErrDocumentDamaged, fileName,
             std::to_string(length < 0 ? in.Position() - 4 : in.Size()), "Equations text");
    ShowAlert(GetMessageText(ErrDocumentDamaged), AlertError, true);
    return false;
  }
  n = static_cast<std::size_t>(length);
  return true;
}

// While a library loads, the open model's saved state is its own.
class KeepDocumentSavedWhileLoadingLibrary {
 public:
  KeepDocumentSavedWhileLoadingLibrary() : saved_(DocumentSaved) {}
  ~KeepDocumentSavedWhileLoadingLibrary() {
    if (LoadingLibrary) DocumentSaved = saved_;
  }

 private:
  bool saved_;
};

// A compressed document: its archive is unpacked in memory and the document
// inside read under the archive's name.
bool OpenCompressedBytes(bool merge, const std::string& fileName,
                         const std::vector<std::uint8_t>& archive) {
  std::vector<std::uint8_t> document;
  if (!UnpackCompressedDocument(fileName, archive, document)) {
    ShowAlert(GetMessageText(ErrorState), AlertError, true);
    return false;
  }
  return OpenModelBytes(merge, CompressedDocumentName(fileName), document);
}

bool LoadFile(const std::string& fileName, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(ResolveFilePath(fileName), std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

bool OpenModelBytes(bool merge, const std::string& fileName,
                    const std::vector<std::uint8_t>& bytes) {
  ErrorState = 0;
  DocumentDecimalChar = '.';
  const std::string extension = UpperExtension(fileName);
  if (extension == ".ZOZ") return OpenCompressedBytes(merge, fileName, bytes);
  const KeepDocumentSavedWhileLoadingLibrary keepSaved;
  if (!merge) DocumentSaved = false;
  const bool document = extension == ".ZOL";
  ByteReader in(bytes);
  double version = 0;
  bool library = false;
  bool currentHeader = true;
  std::size_t n = bytes.size();
  if (document) {
    const DocumentHeader header = ReadDocumentHeader(in);
    currentHeader = header.Current;
    version = header.Version;
    const double programVersion = VersionNumber(ProgramVersion);
    if (currentHeader && !merge) ApplyDocumentHeader(header);
    if (header.Version > programVersion && !LoadingLibrary) {
      std::string shown = header.Text.substr(header.Text.empty() ? 0 : 1);
      SetErrorArg(1, shown);
      SetErrorArg(2, ProgramVersion);
      if (ShowAlert(GetMessageText(WarnNewerFileVersion), AlertWarningOkCancel, false) != mrOk)
        return false;
    }
    if (!ReadTextLength(fileName, in, n)) return false;
  } else if (const LibraryHeader header = ReadLibraryHeader(in); header.Library) {
    library = true;
    version = header.Version;
    DocumentDecimalChar = header.Decimal;
    if (!ReadTextLength(fileName, in, n)) return false;
  } else {
    in = ByteReader(bytes);
  }
  std::string stream;
  if (n > EquationsTextLimit &&
      (!document || !currentHeader ||
       !IsRichText(std::string_view(reinterpret_cast<const char*>(bytes.data()) + in.Position(),
                                    std::min<std::size_t>(n, 8))))) {
    ShowMessage(ErrEditorLimit, AlertInformation, std::to_string(EquationsTextLimit));
    return false;
  }
  try {
    stream.assign(reinterpret_cast<const char*>(bytes.data()) + in.Position(), n);
  } catch (const std::bad_alloc&) {
    ShowMessage(ErrOutOfMemory, AlertError);
    return false;
  }
  for (std::size_t i = 0; i < n; ++i) in.GetByte();
  if (merge) {
    std::string text = UpToZero(stream);
    TakeSeparatorPrefix(text);
    if (IsRichText(text)) text = ReadRichText(text).Text;
    if (EquationsText.size() + text.size() + 1 > EquationsTextLimit) {
      ShowMessage(ErrEditorLimit, AlertInformation, std::to_string(EquationsTextLimit));
      return false;
    }
    EquationsText += WithCrLf(text);
    ApplyLockDirective();
    return true;
  }
  LoadEquationsText(std::move(stream), currentHeader, !document && !library);
  if (EquationsText.size() > EquationsTextLimit) {
    EquationsText.clear();
    EquationsHighlights.clear();
    ShowMessage(ErrEditorLimit, AlertInformation, std::to_string(EquationsTextLimit));
    return false;
  }
  if (library) {
    ApplyNoCheckDirective();
  } else {
    ApplyKeptDirectives();
  }
  DocumentSaved = false;
  ErrorState = 0;
  if (document && !ReadDocumentSections(fileName, in, version)) return true;
  if (library && !DocumentRead(fileName, in, version).Section(ReadLibrarySections(in, version)))
    return true;
  // A library joins the open model, whose comments stay.
  if (!document && !LoadingLibrary) ClearVariableComments(MainBlock ? MainBlock->NVars : 0);
  if (ErrorState == 0) DocumentSaved = true;
  return true;
}

bool IsBinaryModelFile(const std::string& fileName) {
  const std::string extension = UpperExtension(fileName);
  return extension == ".ZOL" || extension == ".ZOZ" || extension == ".LIB";
}

bool OpenModelFile(bool merge, const std::string& fileName) {
  const std::string extension = UpperExtension(fileName);
  if (extension == ".DLF" || extension == ".DLP" || extension == ".FDL") return false;
  if (extension == ".ZOZ" && !UnzipAvailable) {
    ShowMessage(ErrZipDisabled, AlertError);
    return false;
  }
  if (!merge && !LoadingLibrary) {
    ResetModel();
    if (!MainBlock) CreateMainBlock();
  }
  if (extension == ".XPT") return ReadExportFile(fileName) && false;
  ReadingModel = true;
  std::vector<std::uint8_t> bytes;
  if (!LoadFile(fileName, bytes)) {
    const int error = errno;
    ReadingModel = false;
    ShowMessage(ErrNotFound, AlertError, fileName);
    ReportIOError(error == 0 ? 2 : error);
    ErrorState = ErrNotFound;
    return false;
  }
  RememberFolder(PathText(ResolveFilePath(fileName).parent_path()));
  if (LoadingLibrary) LoadingLibraryFile = fileName;
  const bool read = OpenModelBytes(merge, fileName, bytes);
  ReadingModel = false;
  if (!merge && !LoadingLibrary)
    DocumentFileName =
        PathText(std::filesystem::absolute(ResolveFilePath(fileName)).lexically_normal());
  return read;
}

}  // namespace zol
