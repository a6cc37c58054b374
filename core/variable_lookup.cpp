#include "core/variable_lookup.h"

#include <algorithm>
#include <cstdlib>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/string_pool.h"

namespace zol {

namespace {

std::int32_t Byte(const std::string& s, size_t oneBased) {
  return static_cast<unsigned char>(s[oneBased - 1]);
}

// The common part of both hashes; `last` is the value taken for the last
// character.
std::int32_t HashWithLast(const std::string& s, std::int32_t last) {
  const std::int32_t length = static_cast<std::int32_t>(s.size());
  if (length == 0) return 0;
  const std::int32_t first = Byte(s, 1) - 32;
  const std::int32_t second = length > 1 ? Byte(s, 2) - 32 : 199;
  const std::int32_t lengthTerm = length > 1 ? length - 33 : -31;
  std::int32_t h = last * 1024 + lengthTerm * 32 + second * 16 + first;
  if (length > 3) h += 3 * Byte(s, length - 2) - 20;
  return h;
}

}  // namespace

std::int32_t BlockNameHashValue(const std::string& s) {
  if (s.empty()) return 0;
  const size_t length = s.size();
  // For X[1]..X[9] the character two before "]" is "[": one-digit elements
  // of an array share a start slot and are told apart by probing.
  std::int32_t last = Byte(s, length);
  if (s.back() == ']' && length >= 3) last = Byte(s, length - 2);
  return HashWithLast(s, last);
}

std::int32_t RoutineNameHashValue(const std::string& s) {
  if (s.empty()) return 0;
  std::int32_t last = Byte(s, s.size());
  if (s.back() == ']') {
    size_t open = s.rfind('[');
    if (open != std::string::npos) {
      last = 0;
      for (size_t i = open + 1; i + 1 < s.size(); ++i) last += static_cast<unsigned char>(s[i]);
    }
  }
  return HashWithLast(s, last);
}

std::int32_t HashStartSlot(std::int32_t hash, std::int32_t n) { return std::abs(hash % n) + 1; }

namespace {

// The first empty slot at or after start (wrapping after the last slot), as
// a linear probe finds it; 0 when every slot is taken.  Removed
// (negative) entries count as taken.
std::int32_t FirstEmptySlotFrom(BlockRec& block, std::int32_t start) {
  const auto& hash = block.VarNameHash;
  // A free start slot needs no hint: the 64 KB of hints are made at the
  // first taken one.
  if (hash[start] == 0) return start;
  auto& hint = block.VarNameFreeHint;
  if (hint.size() != hash.size()) hint.assign(hash.size(), 0);
  const auto next = [&](std::int32_t slot) {
    if (hint[slot] != 0 && hint[slot] != slot) return hint[slot];
    return slot == NameHashSlots ? 1 : slot + 1;
  };
  std::int32_t slot = start;
  for (int steps = 0; hash[slot] != 0; ++steps) {
    if (steps > NameHashSlots) return 0;
    slot = next(slot);
  }
  // Every slot passed on the way now points straight at the empty one.
  for (std::int32_t passed = start; passed != slot;) {
    const std::int32_t following = next(passed);
    hint[passed] = slot;
    passed = following;
  }
  return slot;
}

}  // namespace

std::int32_t VarNameHashSlot(const std::string& ucName) {
  BlockRec& block = *CurrentBlock;
  const auto& hash = block.VarNameHash;
  if (const std::int32_t* known = block.VarNameSlotCache.Find(ucName)) {
    const std::int32_t slot = *known;
    const SmallInt entry = hash[slot];
    if (entry > 0 && entry <= block.NVars && block.Variable[entry]->UCName == ucName) return slot;
    block.VarNameSlotCache.Erase(ucName);
  }
  // Every name in the hash was entered through EnterVariableInHash and so is
  // in the index: a name missing there goes to the first empty slot of its
  // probe run.
  return FirstEmptySlotFrom(block, HashStartSlot(BlockNameHashValue(ucName), NameHashSlots));
}

void EnterVariableInHash(std::int32_t slot, std::int32_t varNo) {
  BlockRec& block = *CurrentBlock;
  block.VarNameHash[slot] = static_cast<SmallInt>(varNo);
  block.VarNameSlotCache.Set(block.Variable[varNo]->UCName, slot);
}

void RemoveVariableFromHash(BlockRec& block, std::int32_t varNo) {
  const std::string& ucName = block.Variable[varNo]->UCName;
  // Every name in the hash is in the block's slot index (see VarNameHashSlot).
  if (const std::int32_t* known = block.VarNameSlotCache.Find(ucName))
    if (block.VarNameHash[*known] == varNo) block.VarNameHash[*known] = -1;
  block.VarNameSlotCache.Erase(ucName);
}

std::int32_t LocalNameHashSlot(const std::string& ucName, std::int32_t routine) {
  if (routine < 1 || routine > MaxUserFunctions || !UserFunctions[routine]) return 0;
  const UserFunctionRec& rec = *UserFunctions[routine];
  const std::int32_t size = rec.LocalHashSize;
  if (size < 5 || static_cast<std::int32_t>(rec.LocalHash.size()) <= size) return 0;
  for (std::int32_t slot = HashStartSlot(RoutineNameHashValue(ucName), size); slot <= size;
       ++slot) {
    const ParRec* entry = rec.LocalHash[slot];
    if (!entry || entry->UCName == ucName) return slot;
  }
  return 0;  // ran past the last slot: no wrap-around
}

std::int32_t FindVariable(const std::string& name) {
  std::int32_t slot = 0;
  return FindVariable(name, slot);
}

std::int32_t FindVariable(const std::string& name, std::int32_t& slot) {
  const std::string ucName = UpperCase(CutName(name));
  slot = VarNameHashSlot(ucName);
  const std::int32_t found =
      slot > 0 ? std::max<std::int32_t>(CurrentBlock->VarNameHash[slot], 0) : 0;
  if (CurrentBlock->Tag > 0 && ucName == CurrentBlock->UCName) {
    SetErrorArg(1, std::string(CurrentBlock->isSubProgram ? "Subprogram " : "Module ") +
                       CurrentBlock->Name);
    SetErrorArg(2, CurrentBlock->Name);
    ErrorState = ErrVariableNamedAsRoutine;
  }
  return found;
}

std::int32_t FindLocalVariable(const std::string& name, std::int32_t routine, std::int32_t& inUse,
                               Extended& value) {
  const std::string ucName = UpperCase(CutName(name));
  inUse = 0;
  value = 0;
  if (routine < 1 || routine > MaxUserFunctions || !UserFunctions[routine]) return -1;
  for (const ParRec* par = UserFunctions[routine]->FirstParHndl; par; par = par->next) {
    if (par->UCName != ucName) continue;
    inUse = par->InUse;
    value = par->Value;
    if (par->InUse >= 0 && ucName.find('[') != std::string::npos) ErrorState = ErrSubscriptNotSet;
    return par->ParVarNo;
  }
  return -1;
}

std::string StringVariableText(const std::string& name, std::int32_t routine, bool strip) {
  std::string text = CutName(name);
  if (text == "-") text.clear();
  if (text.size() > 1 && text.back() == '$') {
    bool found = true;
    Extended value = 0;
    if (routine > 0) {
      std::int32_t inUse = 0;
      found = FindLocalVariable(text, routine, inUse, value) >= 0;
    } else {
      const std::int32_t n = FindVariable(text);
      found = n > 0;
      if (found) value = CurrentBlock->Variable[n]->Value;
    }
    if (found) {
      const long long id = RoundReal(value);
      if (id >= 2 && id <= StringValuesCount()) text = CutName(GetPoolString(static_cast<int>(id)));
    }
  }
  return strip ? StripFormatCodes(text) : text;
}

std::string LocalNameDisplay(const std::string& name) {
  if (name.empty() || name[0] != '@') return name;
  const std::string rest = name.substr(1);
  const size_t backslash = rest.find('\\');
  if (backslash == std::string::npos) return rest;
  std::string blockPart = rest.substr(0, backslash);
  std::int32_t number = 0;
  if (TextToInt(blockPart, number) && number >= 0 &&
      number < static_cast<std::int32_t>(BlockList.size()))
    blockPart = BlockList[number]->Name;
  std::string namePart = rest.substr(backslash);
  const size_t dot = namePart.find('.');
  if (dot != std::string::npos) namePart.replace(dot, 1, ": ");
  return CutName(blockPart + namePart);
}

std::string StripFormatCodes(const std::string& name) { return CutName(RemoveFormatCodes(name)); }

std::string RemoveFormatCodes(const std::string& given) {
  std::string text = given;
  const auto removeSpan = [&text](char open, char close) {
    const size_t start = text.find(open);
    if (start == std::string::npos) return;
    const size_t stop = text.find(close, start + 1);
    if (stop != std::string::npos) text.erase(start, stop - start + 1);
  };
  removeSpan('\\', '\\');
  removeSpan('{', '}');
  return text;
}

}  // namespace zol
