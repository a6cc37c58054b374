/*
 * Writes and reads four sections of a model document, each with a writer and a reader that must
 * agree byte for byte. The readers put their results into shared state: BlockList,
 * SavedLocalSettings and VariableComments. What no compile has taken over since reading is written
 * out again from there, so opening and saving a document loses none of it. Counts and lengths are
 * checked against the bytes left before they are used, and a bad one is reported with its offset.
 * The main block must have its variable count before the comments are read, since that count
 * decides whether they are taken.
 */
#include "files/document_blocks.h"

#include <memory>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/par_rec_io.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/variable_comments.h"

namespace zol {

namespace {

constexpr int ExtraEStoredBytes = 57;  // the sixth value's last three bytes are not kept
constexpr int VarInfoNameCapacity = 255;
constexpr int CommentsFollowMarker = 1;

// A block that was only read from a document has inEqnWindow false but keeps its DocumentHead,
// which is what keeps it in the file until a compile finds it.
bool WrittenAsOtherBlock(const BlockRec& block) {
  return !block.isExternal && (block.inEqnWindow || !block.DocumentHead.empty());
}

void PutBlockHead(ByteWriter& out, const BlockRec& block) {
  // A block that is not in the Equations text gets its stored head back unchanged, including the
  // flags, counts and positions that TakeBlockHead skips.
  if (!block.inEqnWindow && block.DocumentHead.size() == BlockHeadFileSize) {
    for (std::uint8_t byte : block.DocumentHead) out.PutByte(byte);
    return;
  }
  // The fields below must add up to BlockHeadFileSize. Flags (7), counts (12), positions (8) and
  // ExtraE (57) take 84 of the 133 bytes; the name, ExtraB and ExtraI fill the other 49.
  out.PutShortString(block.Name, MaxNameLength);
  for (bool flag : {block.isExternal, block.inUse, block.HasColon, block.AppendtoMain,
                    block.isSubProgram, block.isPrivate, block.holdDoComplex})
    out.PutBool(flag);
  for (SmallInt value :
       {block.Tag, block.CalledBy, block.NIns, block.NOuts, block.NEqns, block.NVars})
    out.PutInt16(value);
  out.PutInt32(block.StartPos);
  out.PutInt32(block.EndPos);
  for (std::uint8_t byte : block.ExtraB) out.PutByte(byte);
  for (SmallInt value : block.ExtraI) out.PutInt16(value);
  // The values go through a scratch writer because the file keeps only the first 57 of their
  // bytes, which ends inside the sixth value.
  ByteWriter extras;
  for (Extended value : block.ExtraE) extras.PutExtended(value);
  for (int i = 0; i < ExtraEStoredBytes; ++i)
    out.PutByte(extras.Bytes()[static_cast<std::size_t>(i)]);
}

// Takes what a compile cannot give back from a stored head.
void TakeBlockHead(BlockRec& block, const std::vector<std::uint8_t>& head) {
  ByteReader in(head);
  block.Name = in.GetShortString(MaxNameLength);
  in.GetByte();  // isExternal
  in.GetByte();  // inUse
  block.HasColon = in.GetBool();
  block.AppendtoMain = in.GetBool();
  // Skips 23 bytes: three flags, six int16 and two int32. They must still be consumed, or the
  // extra fields would be read from the wrong place.
  for (int i = 0; i < 3 + 12 + 8; ++i) in.GetByte();  // flags, counts and positions
  for (std::uint8_t& byte : block.ExtraB) byte = in.GetByte();
  for (SmallInt& value : block.ExtraI) value = in.GetInt16();
  // Zeros stand in for the bytes the file does not keep, so that six whole values can be read.
  std::vector<std::uint8_t> extras(static_cast<std::size_t>(6 * ExtendedFileSize), 0);
  for (int i = 0; i < ExtraEStoredBytes; ++i) extras[static_cast<std::size_t>(i)] = in.GetByte();
  ByteReader extraReader(extras);
  for (Extended& value : block.ExtraE) value = extraReader.GetExtended();
}

// Callers make sure beforehand that count bytes remain; nothing is checked here.
std::vector<std::uint8_t> TakeBytes(ByteReader& in, std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  for (std::uint8_t& byte : bytes) byte = in.GetByte();
  return bytes;
}

// Lines joined by CR LF, ended by a zero byte.
void PutLines(ByteWriter& out, const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  // The length includes the closing zero byte. The lines "" and "a" give CR LF a, so 4 is stored;
  // an empty list gives length 1 and the zero byte alone.
  out.PutInt32(static_cast<std::int32_t>(text.size()) + 1);
  for (char c : text) out.PutByte(static_cast<std::uint8_t>(c));
  out.PutByte(0);
}

// The lines of `length` bytes of text, up to the first zero byte.
std::vector<std::string> TakeLines(ByteReader& in, std::size_t length) {
  std::string text;
  bool ended = false;
  // Reads on after the zero byte without keeping anything, so that the reader stands at the end of
  // the section's text whatever it holds.
  for (std::size_t i = 0; i < length; ++i) {
    const char c = static_cast<char>(in.GetByte());
    ended = ended || c == '\0';
    if (!ended) text += c;
  }
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  // The rest after the last CR LF is a line too, so the result has at least one line, and an empty
  // text gives one empty line.
  lines.push_back(text.substr(from));
  return lines;
}

// The three short strings of a stored local (name, routine, units) fit
// their capacity.
bool LocalRecordFits(const ByteReader& in) {
  // Works on a copy of the reader, so the record is still unread for ReadParRec afterwards.
  ByteReader probe = in;
  const std::vector<std::uint8_t> bytes = TakeBytes(probe, ParRecFileSize);
  return bytes[0] <= MaxNameLength && bytes[31] <= MaxNameLength && bytes[92] <= MaxNameLength;
}

}  // namespace

void WriteOtherBlocks(ByteWriter& out) {
  // The count stands before the blocks, so they are counted in a pass of their own. Both loops
  // must start at 1 and use the same test, or the count would not match what follows.
  SmallInt count = 0;
  for (std::size_t i = 1; i < BlockList.size(); ++i)
    if (WrittenAsOtherBlock(*BlockList[i])) ++count;
  out.PutInt16(count);
  for (std::size_t i = 1; i < BlockList.size(); ++i) {
    BlockRec& block = *BlockList[i];
    if (!WrittenAsOtherBlock(block)) continue;
    PutBlockHead(out, block);
    WriteBlockVariables(out, block, false);
  }
  CurrentBlock = MainBlock;
}

namespace {

// May return in the middle of a block with CurrentBlock still set to it; ReadOtherBlocks puts that
// right. Blocks read before the damage keep what they were given.
SectionResult ReadEachOtherBlock(ByteReader& in, double version) {
  const char* const section = "other blocks";
  const std::size_t start = in.Position();
  if (in.Remaining() < 2) return SectionDamaged(section, start);
  const int count = in.GetInt16();
  // Each block needs at least its head and a two-byte count: with 270 bytes left, 2 is the largest
  // count accepted.
  if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / (BlockHeadFileSize + 2))
    return SectionDamaged(section, start);
  for (int b = 0; b < count; ++b) {
    const std::size_t at = in.Position();
    if (in.Remaining() < BlockHeadFileSize) return SectionDamaged(section, at);
    std::vector<std::uint8_t> head = TakeBytes(in, BlockHeadFileSize);
    // Checked before FindOrCreateBlock, so a damaged head creates no block.
    if (head[0] == 0 || head[0] > MaxNameLength) return SectionDamaged(section, at);
    BlockRec* block = FindOrCreateBlock(ByteReader(head).GetShortString(MaxNameLength));
    CurrentBlock = block;
    TakeBlockHead(*block, head);
    block->inEqnWindow = false;
    block->theLineNo = -1;
    // Moved last, after the head has been decoded. Keeping it makes WriteOtherBlocks write the
    // block again if no compile takes it.
    block->DocumentHead = std::move(head);
    const SectionResult variables = ReadBlockVariables(in, *block, version);
    block->UCName = UpperCase(block->Name);
    // The message names the section the user can find, not the block's part of it.
    if (!variables) return SectionDamaged(section, variables.Offset);
  }
  return SectionRead();
}

}  // namespace

SectionResult ReadOtherBlocks(ByteReader& in, double version) {
  const SectionResult result = ReadEachOtherBlock(in, version);
  CurrentBlock = MainBlock;
  return result;
}

void WriteFunctionLocals(ByteWriter& out) {
  // Gathered first because the count is written ahead of the records. The pointers are borrowed,
  // so neither the routines' lists nor SavedLocalSettings may change before the last record is
  // written.
  std::vector<std::pair<const ParRec*, std::string>> entries;
  for (int r = 1; r <= NUserFunctions && r < static_cast<int>(UserFunctions.size()); ++r) {
    const UserFunctionRec* routine = UserFunctions[static_cast<std::size_t>(r)];
    if (!routine || routine->FromLibrary || !routine->Compiled) continue;
    for (const ParRec* par = routine->FirstParHndl; par; par = par->next)
      if (!par->Units.empty() && !par->AutoSetUnits) entries.emplace_back(par, routine->Name);
  }
  // Not compiled since the document was read: kept as they were stored.
  for (const ParRec* saved : SavedLocalSettings) entries.emplace_back(saved, saved->UCName);
  out.PutInt32(static_cast<std::int32_t>(entries.size()));
  for (const auto& [par, routineName] : entries) WriteParRec(out, *par, routineName);
}

SectionResult ReadFunctionLocals(ByteReader& in) {
  const char* const section = "function-local variables";
  const std::size_t start = in.Position();
  // Cleared before the first check, so a damaged section leaves no entries of an earlier document.
  SavedLocalSettings.clear();
  if (in.Remaining() < 4) return SectionDamaged(section, start);
  const std::int32_t count = in.GetInt32();
  if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / ParRecFileSize)
    return SectionDamaged(section, start);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::size_t at = in.Position();
    if (!LocalRecordFits(in)) {
      // One bad record discards the entries already read as well: this section is taken whole or
      // not at all.
      SavedLocalSettings.clear();
      return SectionDamaged(section, at);
    }
    std::string routineName;
    auto par = std::make_unique<ParRec>(ReadParRec(in, &routineName));
    // UCName carries the routine's name while the entry waits; WriteFunctionLocals writes it back
    // from there.
    par->UCName = routineName;
    // String style is kept only for a name with a "$"; any other local falls back to Auto.
    if (par->DisplayF.Style == StrVar && par->Name.find('$') == std::string::npos)
      par->DisplayF.Style = Auto;
    SavedLocalSettings.push_back(std::move(par));
  }
  return SectionRead();
}

void WriteVariableComments(ByteWriter& out, const VariableRenumbering& renumbering) {
  const int nVars = MainBlock->NVars;
  const int count = renumbering.Active() ? renumbering.KeptCount : nVars;
  std::vector<std::string> lines(static_cast<std::size_t>(count) + 1);
  for (int n = 1; n <= nVars && n < static_cast<int>(VariableComments.size()); ++n) {
    const int to = renumbering.Map(n);
    if (to >= 1 && to <= count)
      lines[static_cast<std::size_t>(to)] = VariableComments[static_cast<std::size_t>(n)];
  }
  out.PutInt32(count);
  PutLines(out, lines);
  out.PutInt32(CommentsFollowMarker);
}

SectionResult ReadVariableComments(ByteReader& in, bool& infoFollows) {
  const char* const section = "comments";
  infoFollows = false;
  const int nVars = MainBlock->NVars;
  ClearVariableComments(nVars);
  const std::size_t at = in.Position();
  if (in.Remaining() == 0) return SectionRead();  // an older document ends here
  if (in.Remaining() < 4) return SectionDamaged(section, at);
  // With another count the comments cannot be matched to variables: they stay empty, the rest is
  // left unread and infoFollows stays false, yet this is no damage.
  if (in.GetInt32() != nVars) return SectionRead();
  if (in.Remaining() < 4) return SectionDamaged(section, at);
  const std::int32_t length = in.GetInt32();
  if (length < 0 || static_cast<std::size_t>(length) > in.Remaining())
    return SectionDamaged(section, at);
  if (length > 0) {
    VariableComments = TakeLines(in, static_cast<std::size_t>(length));
    // Fewer lines than variables are filled up with empty ones, so that every number from 0 to
    // nVars is a valid index.
    if (VariableComments.size() < static_cast<std::size_t>(nVars) + 1)
      VariableComments.resize(static_cast<std::size_t>(nVars) + 1);
  }
  // The marker belongs to this section: a document cut inside it is damaged.
  if (in.Remaining() < 4) return SectionDamaged(section, at);
  infoFollows = in.GetInt32() == CommentsFollowMarker;
  return SectionRead();
}

void WriteVarInfoEquations(ByteWriter& out) {
  for (const BlockRec* block : BlockList) {
    if (block->VarInfoEqnList.empty()) continue;
    // The reader only tests this number for being above zero; the text's own length tells it where
    // the entry ends.
    out.PutInt32(static_cast<std::int32_t>(block->VarInfoEqnList.size()));
    out.PutShortString(UpperCase(block->Name), VarInfoNameCapacity);
    PutLines(out, block->VarInfoEqnList);
  }
  out.PutInt32(0);
}

SectionResult ReadVarInfoEquations(ByteReader& in) {
  const char* const section = "variable-information equations";
  // A document may end between entries; one that ends inside an entry or
  // inside the closing zero is damaged.
  while (in.Remaining() > 0) {
    const std::size_t at = in.Position();
    if (in.Remaining() < 4) return SectionDamaged(section, at);
    if (in.GetInt32() <= 0) break;
    if (in.Remaining() < VarInfoNameFileSize + 4) return SectionDamaged(section, at);
    const std::string name = in.GetShortString(VarInfoNameCapacity);
    BlockRec* found = nullptr;
    for (BlockRec* block : BlockList)
      if (UpperCase(block->Name) == name) found = found ? found : block;
    // The entries after an unknown name are left unread, but those already taken stay and the
    // section counts as read.
    if (!found) {
      Beep();
      break;
    }
    const std::size_t lengthAt = in.Position();
    const std::int32_t length = in.GetInt32();
    if (length <= 0) break;
    if (static_cast<std::size_t>(length) > in.Remaining()) return SectionDamaged(section, lengthAt);
    found->VarInfoEqnList = TakeLines(in, static_cast<std::size_t>(length));
  }
  return SectionRead();
}

}  // namespace zol
