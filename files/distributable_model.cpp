/*
 * Opens a model stored inside the running program's own file. A fixed-size record and a marker end
 * that file, and the record's offsets locate the blocks in front of it. Opening goes from record
 * to slot, from slot to byte range, and from there to the document in memory, whose Equations text
 * is turned back before it is parsed. The switches, the global document and instance names and the
 * windows are then set to match.
 */
#include "files/distributable_model.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/alerts.h"
#include "core/binary_io.h"
#include "core/distributable_switches.h"
#include "core/equations_lock.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/main_window_shell.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/types.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "files/document_reader.h"
#include "info/var_info_file.h"

namespace zol {

namespace {

constexpr std::int64_t TrailerBytes = DistributableRecordSize + 4;
constexpr int ReadPastEndError = 100;

void ReportUnreadable(const std::string& programFile) {
  SetErrorArg(1, std::to_string(ReadPastEndError));
  SetErrorArg(2, programFile);
  ShowAlert(GetMessageText(ErrFileReadIO), AlertError, true);
}

// Needs end >= begin, as a negative length would become a huge unsigned size. A file that ends
// early makes the read fail, so a partial stretch never counts as success.
bool ReadStretch(std::ifstream& in, std::int64_t begin, std::int64_t end,
                 std::vector<std::uint8_t>& bytes) {
  bytes.resize(static_cast<std::size_t>(end - begin));
  return in.seekg(begin) &&
         in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Leaves the stream at its end; ReadStretch seeks to an absolute position, so it can follow
// directly.
std::int64_t FileSize(std::ifstream& in) {
  in.seekg(0, std::ios::end);
  return static_cast<std::int64_t>(in.tellg());
}

// The model's ".VAR" file beside the program, when the model has a ".ZOL" name.
void ApplyVarInfoFile(const std::string& modelName, const std::string& programFile) {
  const std::string upper = UpperCase(modelName);
  const std::size_t zol = upper.find(".ZOL");
  if (zol == std::string::npos) return;
  std::string varName = modelName;
  varName.replace(zol, 4, ".VAR");
  const std::string beside = FolderPart(programFile) + "/" + varName;
  if (!FileExistsAnyCase(beside)) return;
  CurrentBlock = MainBlock;
  const bool read = ReadVarInfoFile(beside, true, false);
  RememberFolder(FolderPart(programFile));
  // The Diagram's inputs show the guesses the file gave.
  if (read) WindowOf<DiagramWindow>().UpdateInputs();
}

}  // namespace

std::optional<DistributableRec> ReadProgramRecord(const std::string& programFile) {
  std::ifstream in(programFile, std::ios::binary);
  if (!in) return std::nullopt;
  const std::int64_t size = FileSize(in);
  // Also catches a size of -1 from a failed tellg, and keeps the start of the trailer from going
  // negative.
  if (size < TrailerBytes) return std::nullopt;
  std::vector<std::uint8_t> trailer;
  if (!ReadStretch(in, size - TrailerBytes, size, trailer)) return std::nullopt;
  if (ByteReader(trailer.data() + DistributableRecordSize, 4).GetInt32() != DistributableEndMarker)
    return std::nullopt;
  return DecodeDistributableRec(trailer.data());
}

// With documents only in slots 1 and 3, a request for 5 gives 3 and a request for 2 gives 1. Slot
// 1 is returned even when its offset is 0; StoredModelStretch then refuses it.
int StoredModelNumber(const DistributableRec& record, int modelNo) {
  int n = std::clamp(modelNo, 1, DistributableSlots);
  while (n >= 2 && record.ModelOffsets[static_cast<std::size_t>(n - 1)] == 0) --n;
  return n;
}

std::optional<ModelStretch> StoredModelStretch(const DistributableRec& record, int modelNo,
                                               std::int64_t fileSize) {
  const std::int64_t recordStart = fileSize - TrailerBytes;
  const std::int64_t begin = record.ModelOffsets[static_cast<std::size_t>(modelNo - 1)];
  // Past this check begin lies below recordStart, so the stretch holds at least one byte.
  if (begin < record.ProgramSize || begin <= 0 || begin >= recordStart) return std::nullopt;
  std::int64_t end = recordStart;
  const auto bound = [&](std::int64_t offset) {
    // Keeps the nearest offset above begin, whatever order the blocks have. With begin 5000,
    // recordStart 12000 and offsets 0, 9000 and 7000, end goes to 9000, then 7000; the 0 of an
    // empty slot drops out.
    if (offset > begin && offset < end) end = offset;
  };
  for (const std::int32_t offset : record.ModelOffsets) bound(offset);
  for (const std::int32_t offset :
       {record.SettingsOffset, record.UnitListOffset, record.ConstantsOffset, record.PictureOffset})
    bound(offset);
  return ModelStretch{begin, end};
}

bool OpenDistributableModel(int modelNo) {
  const std::string programFile = RunningProgramFile();
  const std::optional<DistributableRec> record = ReadProgramRecord(programFile);
  std::ifstream in(programFile, std::ios::binary);
  if (!record || !in) {
    ReportUnreadable(programFile);
    return false;
  }
  const int n = StoredModelNumber(*record, modelNo);
  const std::optional<ModelStretch> stretch = StoredModelStretch(*record, n, FileSize(in));
  std::vector<std::uint8_t> document;
  if (!stretch || !ReadStretch(in, stretch->Begin, stretch->End, document)) {
    ReportUnreadable(programFile);
    return false;
  }
  // The writer stored this text complemented, so a second complement restores it; this must come
  // before the bytes are parsed.
  ComplementEquationsText(document);
  // The slot's name gives the document's form; the text counts as a document
  // whatever its extension.
  const std::string modelName = record->FileNames[static_cast<std::size_t>(n - 1)];
  // modelName stays as stored for ApplyVarInfoFile, so a slot name without ".ZOL" gets no ".VAR"
  // file although the shown name gains the extension.
  std::string shownName = modelName;
  if (!UpperCase(shownName).ends_with(".ZOL")) shownName += ".ZOL";
  SetModelSwitches(n, record->Switches[static_cast<std::size_t>(n - 1)]);
  const bool read = OpenModelFileBytes(shownName, document);
  // Only a name beside the program: the bytes came from the program file itself. It is set even
  // when the document could not be read.
  DocumentFileName = PathText(std::filesystem::path(programFile).parent_path() / shownName);
  InstanceName = std::filesystem::path(programFile).stem().string().substr(0, 30);
  MainShell().ShowInstanceName();
  if (read) {
    ApplyVarInfoFile(modelName, programFile);
    // The model's switch, not the document, says whether its equations
    // may be edited.
    EquationsReadOnly = DistributableSwitch(SwitchRow::EquationsReadOnly);
    WindowOf<EquationsWindow>().MakeReadOnly();
  }
  MainShell().ProgramModelOpened();
  return read;
}

}  // namespace zol
