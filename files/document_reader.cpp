#include "files/document_reader.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "compiler/model_reset.h"
#include "core/alerts.h"
#include "core/binary_io.h"
#include "core/charsets.h"
#include "core/desktop.h"
#include "core/equations_lock.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/held_value.h"
#include "core/folders.h"
#include "core/main_window_shell.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_file_reading.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/program_version.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/variable_comments.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "files/document_diagram_objects.h"
#include "files/diagram_text_records.h"
#include "files/document_diagram_windows.h"
#include "files/document_uncertainty.h"
#include "files/compressed_document.h"
#include "files/document_blocks.h"
#include "files/document_header.h"
#include "files/document_layout.h"
#include "files/document_plots.h"
#include "files/document_settings.h"
#include "files/document_tables.h"
#include "files/document_variables.h"
#include "files/document_window_positions.h"
#include "files/export_file.h"
#include "files/kept_directives.h"
#include "files/library_file.h"
#include "files/model_text.h"
#include "core/rich_text.h"
#include "files/windows_after_open.h"
#include "platform/codepage.h"
#include "solver/minmax_settings.h"

namespace zol {

namespace {

constexpr std::size_t ShortTextLength = 50;  // shorter texts keep their trailing blank lines

std::string TrimmedUpperExtension(const std::string& fileName) {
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

// The Equations text of a document or text file, with its highlights.
struct LoadedText {
  std::string Text;
  std::vector<HighlightRun> Highlights;
  // Where groups nest deeper than the rich-text reader follows, in the stream.
  std::optional<std::size_t> TooDeepAt;
};

LoadedText LoadEquationsText(std::string stream, bool currentHeader, bool plainFile) {
  LoadedText loaded;
  // Editors may start a UTF-8 file with a byte-order mark: it is no text.
  if (plainFile && stream.rfind("\xEF\xBB\xBF", 0) == 0) stream.erase(0, 3);
  TakeSeparatorPrefix(stream);
  if (!currentHeader) {
    loaded.Text = WithCrLf(UpToZero(stream));
  } else if (!plainFile && IsRichText(stream)) {
    RichTextContent content = ReadRichText(stream);
    loaded.Text = std::move(content.Text);
    loaded.Highlights = std::move(content.Highlights);
    loaded.TooDeepAt = content.TooDeepAt;
  } else {
    std::string text = UpToZero(std::move(stream));
    // Other editors write UTF-8; 8-bit text passes unchanged.
    if (plainFile) text = Utf8ToCp1252(text);
    text = WithCrLf(text);
    DropSurplusBlankLines(text);
    loaded.Text = std::move(text);
  }
  // The conversion keeps the length, so the highlights stay where they are.
  if (DocumentDecimalChar != DecimalChar)
    ConvertEquationsTextSeparators(loaded.Text, DocumentDecimalChar);
  return loaded;
}

// A text file holds no NUL but the one its writer puts before the final
// line break; the bytes after a NUL elsewhere would be lost without a word.
bool RefuseInnerNul(const std::string& fileName, const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* end = data + size;
  const std::uint8_t* nul = std::find(data, end, std::uint8_t{0});
  if (std::all_of(nul, end, [](std::uint8_t b) { return b == 0 || b == '\r' || b == '\n'; }))
    return false;
  const std::string lines = WithCrLf(
      std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(nul - data)));
  const auto line = std::count(lines.begin(), lines.end(), '\n') + 1;
  SetError(ErrNulCharacter, std::to_string(line), fileName);
  ShowAlert(GetMessageText(ErrNulCharacter), AlertError, true);
  return true;
}

// The lock directive of a merged text, taken out of it: its password, or
// nothing when the text carries none (the last one counts, as on opening).
std::optional<std::string> TakeMergedLock(std::string& text) {
  constexpr std::string_view lockMark = "{$PW$";
  const std::size_t start = text.rfind(lockMark);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t close = text.find('}', start + lockMark.size());
  if (close == std::string::npos) return std::nullopt;
  std::string password =
      TrimBlanks(text.substr(start + lockMark.size(), close - start - lockMark.size()));
  text.erase(start, close + 1 - start);
  return password;
}

// Merge: the text alone goes in at the caret; a lock it carries locks the
// window.
bool MergeEquationsText(std::string stream, bool plainFile) {
  if (plainFile && stream.rfind("\xEF\xBB\xBF", 0) == 0) stream.erase(0, 3);
  std::string text = UpToZero(std::move(stream));
  TakeSeparatorPrefix(text);
  if (IsRichText(text)) {
    text = ReadRichText(text).Text;
  } else if (plainFile) {
    text = Utf8ToCp1252(text);  // as an opened text file is taken
  }
  text = WithCrLf(text);
  EquationsWindow& window = WindowOf<EquationsWindow>();
  std::string shown;
  std::vector<HighlightRun> highlights;
  window.GetContent(shown, highlights);
  if (shown.size() + text.size() + 1 > EquationsTextLimit) {
    ShowMessage(ErrEditorLimit, AlertInformation, std::to_string(EquationsTextLimit));
    return false;
  }
  const std::optional<std::string> lock = TakeMergedLock(text);
  window.FreezeDrawing();
  window.InsertAtCaret(text);
  window.ReleaseDrawing();
  if (lock) window.SetLock(true, *lock);
  window.Show();
  return true;
}

// The reading of one document, section after section.
class DocumentRead {
 public:
  DocumentRead(const std::string& name, ByteReader& in, double version)
      : name_(name), in_(in), version_(version) {}

  // False at the first section that fails; its message is shown.
  bool Section(SectionResult result) {
    if (result) return Done();
    if (ErrorState == 0) {
      SetError(ErrDocumentDamaged, name_, std::to_string(result.Offset), result.Section);
    }
    ShowAlert(GetMessageText(ErrorState), AlertError, true);
    return false;
  }

  // A plot that fails has shown its own warning; the read stops after it.
  bool Plots(bool kindLetter) {
    return Section(ReadDocumentPlots(in_, version_, kindLetter, name_)) && ErrorState == 0;
  }

  bool MinMax() {
    if (in_.Remaining() < MinMaxBlockSize) return Section(SectionDamaged("Min/Max", in_.Size()));
    std::uint8_t block[MinMaxBlockSize];
    for (std::uint8_t& byte : block) byte = in_.GetByte();
    ReadMinMaxBlock(block, version_);
    return Done();
  }

  bool Separator() {
    if (in_.Remaining() < 4) return Section(SectionDamaged("separator", in_.Size()));
    in_.GetInt32();
    return Done();
  }

 private:
  // A section read whole; its end is noted for the layout listing.
  bool Done() {
    if (DocumentSectionEnds) DocumentSectionEnds->push_back(in_.Position());
    return true;
  }

  std::string name_;
  ByteReader& in_;
  double version_;
};

// Sections 2 to 19; false at an orderly stop.
bool ReadDocumentSections(const std::string& name, ByteReader& in, double version,
                          bool kindLetter) {
  DocumentRead read(name, in, version);
  const bool ctrl = CtrlKeyDown();
  if (!read.Section(ReadUnitSystem(in, version)) || !read.Section(ReadStopCriteria(in, version)) ||
      !read.Section(ReadDefaultVariables(in, version)) ||
      !read.Section(ReadBlockVariables(in, *MainBlock, version)))
    return false;
  if (version >= 5.5) {
    if (!read.Section(ReadTableWindowsSection(in, version)) || !read.Separator()) return false;
  } else if (!read.Section(ReadOldTableBlocks(in, version))) {
    return false;
  }
  if (ctrl && ShiftKeyDown()) return false;
  if (!read.Plots(kindLetter) || !read.MinMax() ||
      !read.Section(ReadWindowPositions(in, version, kindLetter)))
    return false;
  if (version >= 3.51 && !read.Section(ReadDiagramSection(in, version, name))) return false;
  if (version >= 4.42 && !read.Section(ReadStringListSection(in, version))) return false;
  if (version < DropDownRecordsFrom) RebuildOldDropDowns();
  if (version >= 4.43 && !read.Section(ReadDiagramObjectsSection(in, version))) return false;
  ConvertBackgroundPictures();
  if (ctrl) {
    // The comments were skipped: one empty line per variable instead.
    ClearVariableComments(MainBlock->NVars);
    return true;
  }
  if (version >= 4.6 && !read.Section(ReadOtherBlocks(in, version))) return false;
  if (version >= 4.617 && !read.Section(ReadUncertaintySection(in, version))) return false;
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
  DocumentRead read(fileName, in, 0);
  if (in.Remaining() < 4) return read.Section(SectionDamaged("Equations text", in.Size()));
  const std::int32_t length = in.GetInt32();
  if (length < 0) return read.Section(SectionDamaged("Equations text", in.Position() - 4));
  if (static_cast<std::size_t>(length) > in.Remaining())
    return read.Section(SectionDamaged("Equations text", in.Size()));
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

bool OpenLoadedBytes(bool merge, const std::string& fileName, const std::uint8_t* data,
                     std::size_t size);

// OpenModelFile once the file's bytes are read: the open model goes, the
// bytes are read as the model and the document's names follow.
bool OpenReadFile(bool merge, const std::string& fileName, const std::uint8_t* data,
                  std::size_t size);

// A compressed document: its archive is unpacked in memory and the document
// inside read under the archive's name.
bool OpenCompressedBytes(bool merge, const std::string& fileName,
                         const std::vector<std::uint8_t>& archive) {
  std::vector<std::uint8_t> document;
  if (!UnpackCompressedDocument(fileName, archive, document)) {
    ShowAlert(GetMessageText(ErrorState), AlertError, true);
    return false;
  }
  return OpenLoadedBytes(merge, CompressedDocumentName(fileName), document.data(), document.size());
}

}  // namespace

namespace {

// OpenModelBytes on bytes anywhere in memory.
bool OpenLoadedBytes(bool merge, const std::string& fileName, const std::uint8_t* data,
                     std::size_t size) {
  ErrorState = 0;
  DocumentDecimalChar = '.';
  const std::string extension = TrimmedUpperExtension(fileName);
  if (extension == ".ZOZ")
    return OpenCompressedBytes(merge, fileName, std::vector<std::uint8_t>(data, data + size));
  const KeepDocumentSavedWhileLoadingLibrary keepSaved;
  if (!merge) DocumentSaved = false;
  const bool document = extension == ".ZOL";
  StartOpenedWindows(extension);
  ByteReader in(data, size);
  double version = 0;
  bool library = false;
  bool currentHeader = true;
  std::size_t n = size;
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
  } else if (RefuseInnerNul(fileName, data, size)) {
    return false;
  } else {
    in = ByteReader(data, size);
  }
  const char* textStart = reinterpret_cast<const char*>(data) + in.Position();
  if (n > EquationsTextLimit &&
      (!document || !currentHeader ||
       !IsRichText(std::string_view(textStart, std::min<std::size_t>(n, 8))))) {
    ShowMessage(ErrEditorLimit, AlertInformation, std::to_string(EquationsTextLimit));
    return false;
  }
  std::string stream;
  try {
    if (!AllocationAllowed()) throw std::bad_alloc();
    stream.assign(textStart, n);
  } catch (const std::bad_alloc&) {
    ShowMessage(ErrOutOfMemory, AlertError);
    ErrorState = ErrOutOfMemory;
    return false;
  }
  in.Skip(n);
  {
    // Comment colouring stays off while a text is loaded, whatever way the
    // load ends.
    const Held<std::uint8_t> colouringOff(FormatInfo.HiliteComments, 0);
    if (merge) {
      if (!MergeEquationsText(std::move(stream), !document)) return false;
      // The text changed: the compiled model and the saved file no longer
      // match it.
      ModelCompiled = false;
      DocumentSaved = false;
      ShowWindowsAfterOpen();
      return true;
    }
    LoadedText loaded = LoadEquationsText(std::move(stream), currentHeader, !document && !library);
    // Text skipped without a word would be lost at the next save.
    if (loaded.TooDeepAt) {
      const std::size_t at =
          static_cast<std::size_t>(textStart - reinterpret_cast<const char*>(data));
      return DocumentRead(fileName, in, version)
          .Section(SectionDamaged("Equations text", at + *loaded.TooDeepAt));
    }
    if (loaded.Text.size() > EquationsTextLimit) {
      ShowMessage(ErrEditorLimit, AlertInformation, std::to_string(EquationsTextLimit));
      return false;
    }
    // The kept directives come out of the text before the window shows it.
    EquationsText = std::move(loaded.Text);
    EquationsHighlights = std::move(loaded.Highlights);
    if (library) {
      ApplyNoCheckDirective();
    } else {
      ApplyKeptDirectives();
    }
    // A library's text is compiled from EquationsText alone: the window keeps
    // showing the open model.
    if (!LoadingLibrary) {
      EquationsWindow& window = WindowOf<EquationsWindow>();
      window.FreezeDrawing();
      window.SetContent(EquationsText, EquationsHighlights);
      window.SetLock(EquationsReadOnly, EquationsPassword);
      window.ReleaseDrawing();
      window.ShowFocus();
    }
  }
  DocumentSaved = false;
  ErrorState = 0;
  bool complete = !document || ReadDocumentSections(fileName, in, version, currentHeader);
  if (complete && library)
    complete = DocumentRead(fileName, in, version).Section(ReadLibrarySections(in, version));
  // Older documents knew only the bitmap copy of a plot.
  if (document && version < 6.151 && FormatInfo.doBitmapPlotCopy != 0)
    FormatInfo.doBitmapPlotCopy = 2;
  if (document && !LoadingLibrary) WindowOf<DiagramWindow>().UpdateInputsAfterReading();
  ShowWindowsAfterOpen();
  if (!complete) return true;
  // A library joins the open model, whose comments stay.
  if (!document && !LoadingLibrary) ClearVariableComments(MainBlock ? MainBlock->NVars : 0);
  if (ErrorState == 0) DocumentSaved = true;
  return true;
}

// The file name without folder, at most 30 characters, without ".ZOL".
std::string InstanceNameOf(const std::string& fileName) {
  std::string name = FilePart(fileName);
  if (name.size() >= 4 && UpperCase(name.substr(name.size() - 4)) == ".ZOL")
    name.resize(name.size() - 4);
  return name.substr(0, 30);
}

}  // namespace

bool OpenModelBytes(bool merge, const std::string& fileName,
                    const std::vector<std::uint8_t>& bytes) {
  return OpenLoadedBytes(merge, fileName, bytes.data(), bytes.size());
}

bool IsBinaryModelFile(const std::string& fileName) {
  const std::string extension = TrimmedUpperExtension(fileName);
  return extension == ".ZOL" || extension == ".ZOZ" || extension == ".LIB";
}

bool OpenModelFile(bool merge, const std::string& fileName) {
  const std::string extension = TrimmedUpperExtension(fileName);
  if (extension == ".ZOZ" && !UnzipAvailable) {
    ShowMessage(ErrZipDisabled, AlertError);
    return false;
  }
  ErrorState = 0;
  DocumentDecimalChar = '.';
  UI().SetCalcCursor(CalcCursor::HourGlass);
  struct ArrowAgain {
    ~ArrowAgain() { UI().SetCalcCursor(CalcCursor::Arrow); }
  } arrowAgain;
  if (extension == ".DLF" || extension == ".DLP" || extension == ".FDL") return false;
  if (extension == ".XPT") {
    if (!merge) ResetModel();
    return ReadExportFile(fileName) && false;
  }
  // The file is read whole before the open model goes, so a name that
  // cannot be read costs the model nothing.
  ReadingModel = true;
  FileBytes bytes;
  int readError = 0;
  if (!ReadFileBytes(ResolveFilePath(fileName), fileName, bytes, readError)) {
    ReadingModel = false;
    if (readError != 0) SetError(ErrUnexpectedReading, std::to_string(readError), fileName);
    ShowAlert(GetMessageText(ErrorState), AlertError, true);
    return false;
  }
  RememberFolder(PathText(ResolveFilePath(fileName).parent_path()));
  return OpenReadFile(merge, fileName, bytes.Data(), bytes.Size());
}

bool OpenModelFileBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  ErrorState = 0;
  DocumentDecimalChar = '.';
  ReadingModel = true;
  return OpenReadFile(false, fileName, bytes.data(), bytes.size());
}

namespace {

bool OpenReadFile(bool merge, const std::string& fileName, const std::uint8_t* data,
                  std::size_t size) {
  // A library loads into the open model: its window, caption, Save item and
  // names stay as they are.
  const bool ownModel = !merge && !LoadingLibrary;
  if (LoadingLibrary) {
    LoadingLibraryFile = fileName;
  } else {
    WindowOf<EquationsWindow>().Hide();
  }
  if (ownModel) {
    ResetModel();
    if (!MainBlock) CreateMainBlock();
  }
  // A distributable program keeps its own caption and has no Save.
  if (ownModel && !DistributableMode) {
    MainShell().ShowDocumentCaption(fileName);
    MainShell().SetSaveItemText(GetMessageText(MsgSave) + FilePart(fileName));
  }
  const bool read = OpenLoadedBytes(merge, fileName, data, size);
  ReadingModel = false;
  // A read that ended early leaves the window shown, with what it holds.
  if (!read && !LoadingLibrary) WindowOf<EquationsWindow>().Show();
  if (ownModel) {
    // A file whose text was not taken left an emptied model behind: a later
    // Save must not write that over the file.
    DocumentFileName =
        read ? PathText(std::filesystem::absolute(ResolveFilePath(fileName)).lexically_normal())
             : std::string();
    InstanceName = InstanceNameOf(fileName);
    MainShell().ShowInstanceName();
  }
  return read;
}

}  // namespace

}  // namespace zol
