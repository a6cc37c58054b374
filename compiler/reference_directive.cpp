#include "compiler/reference_directive.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/substance_table.h"
#include "core/text_helpers.h"

namespace zol {

std::vector<ReferenceStateChoice> ReferenceStateList;

void ResetReferenceStates() {
  for (SubstanceRec& entry : SubstanceTable) entry.RefState = 0;
  ReferenceStateList.clear();
}
ZOL_RESET_HOOK(ResetReferenceStates)

namespace {

constexpr int HelpReferenceFormat = 409;

// Refrigerant numbers that stand for a fluid the table knows by name.
struct Alias {
  std::string_view number;
  std::string_view fluid;
};
constexpr Alias RefrigerantNumbers[] = {
    {"R744", "CARBONDIOXIDE"},
    {"R717", "AMMONIA"},
    {"R600", "N-BUTANE"},
    {"R290", "PROPANE"},
};

// The state a reference word means; nothing for a word that means none.
// "ASH" is a prefix: ASHRAE may be written out or shortened.
std::optional<std::uint8_t> ReferenceCode(const std::string& word) {
  if (word == "DFT") return 0;
  if (word == "NBP") return 1;
  if (word.starts_with("ASH")) return 2;
  if (word == "IIR") return 3;
  return std::nullopt;
}

// The substance name as the table spells it in upper case.
std::string TableName(std::string name) {
  name.resize(std::min<size_t>(name.size(), MaxSubstanceName));
  if (!name.empty() && name.back() == ArgSeparator) name.pop_back();
  for (const Alias& alias : RefrigerantNumbers)
    if (name == alias.number) return std::string(alias.fluid);
  return name;
}

void RecordChoice(const std::string& name, std::uint8_t state) {
  auto choice = std::find_if(ReferenceStateList.begin(), ReferenceStateList.end(),
                             [&](const ReferenceStateChoice& c) { return c.Name == name; });
  if (choice == ReferenceStateList.end()) {
    ReferenceStateList.push_back({name, state});
  } else if (choice->State != state) {
    choice->State = state;
  } else {
    return;
  }
  NeedSecondPass = true;
}

}  // namespace

void ReferenceDirective(const std::string& dirText) {
  const size_t blank = dirText.find(' ');
  if (blank == std::string::npos) return;
  std::string argument = dirText.substr(blank + 1);
  TrimLeft(argument);
  // The name ends at a blank, or when there is none at the separator
  // ("R134a,NBP").
  size_t nameEnd = argument.find(' ');
  if (nameEnd == std::string::npos) nameEnd = argument.find(ArgSeparator);
  if (nameEnd == std::string::npos) {
    SetError(ErrBadDirectiveFormat, "$REFERENCE");
    ErrorHelpContext = HelpReferenceFormat;
    return;
  }
  const std::string name = TableName(argument.substr(0, nameEnd));
  const std::int32_t n = FindSubstanceEntry(name, 1);
  if (n < 0) {
    SetError(ErrUnknownSubstance, name);
    ErrorHelpContext = UnknownSubstanceHelp;
    return;
  }
  SubstanceRec& substance = SubstanceTable[n];
  if (substance.SubstanceType != HelmholtzType) {
    SetError(ErrReferenceStateFixed, substance.Name);
    return;
  }
  std::string word = argument.substr(nameEnd + 1);
  TrimLeft(word);
  const std::optional<std::uint8_t> state = ReferenceCode(word);
  if (!state) {
    SetError(ErrUnknownReferenceState, word);
    return;
  }
  substance.RefState = *state;
  RecordChoice(name, *state);
}

}  // namespace zol
