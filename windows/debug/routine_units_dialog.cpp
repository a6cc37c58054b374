/*
 * Finds the variables that an equation of a user routine refers to and stores the units entered
 * for them. RoutineUnitsList reads the equation's code elements, and also its text when a
 * subscript is computed, and returns sorted rows. Activate copies each row into Names and Units,
 * and OKBtnClick writes back by the same index, so ParHndlList must not change in between. The
 * rows hold plain pointers to the routine's locals and are usable only as long as those exist.
 */
#include "windows/debug/routine_units_dialog.h"

#include <algorithm>
#include <cctype>

#include "core/builtin_codes.h"
#include "core/code_elements.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tables/table_view.h"

namespace zol {

namespace {

// Longer units are cut to this length by OKBtnClick, not refused.
constexpr std::size_t MaxUnitsLength = 30;

// Routine numbers start at 1, so 0, which marks an equation of a block, gives null here.
UserFunctionRec* Routine(std::int32_t funcNo) {
  if (funcNo < 1 || funcNo >= static_cast<std::int32_t>(UserFunctions.size())) return nullptr;
  return UserFunctions[static_cast<std::size_t>(funcNo)];
}

VariableRec* MainVariable(std::int32_t n) {
  if (!MainBlock || n < 1 || n > MainBlock->NVars) return nullptr;
  return MainBlock->Variable[static_cast<std::size_t>(n)];
}

// Bytes from 0x80 up count as part of a name, which keeps non-ASCII letters whole. The casts are
// needed because isalnum is undefined for a negative char.
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// The arrays the text reads through a computed subscript: each name in
// front of a "[" that no digit follows, with the "[".
std::vector<std::string> ComputedArrayPrefixes(std::string text) {
  if (!text.empty() && text.front() == '~') text.erase(0, 1);
  std::vector<std::string> prefixes;
  for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
    // In "X[i]+X[2]+x[j]" the first bracket yields "X[", the second is skipped for its digit, and
    // the third yields "X[" again and is dropped as a duplicate.
    if (at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]))) continue;
    std::size_t start = at;
    while (start > 0 && IsNameChar(text[start - 1])) --start;
    if (start == at) continue;
    const std::string prefix = UpperCase(text.substr(start, at - start + 1));
    if (std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end())
      prefixes.push_back(prefix);
  }
  return prefixes;
}

}  // namespace

std::vector<RoutineUnitsEntry> RoutineUnitsList(std::int32_t funcNo, const EquationRec& eqn) {
  std::vector<RoutineUnitsEntry> list;
  UserFunctionRec* routine = Routine(funcNo);
  if (!routine) return list;
  const auto listed = [&](const std::string& name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const RoutineUnitsEntry& e) { return e.Name == name; });
  };
  bool computedSubscript = false;
  const std::int32_t n =
      std::min<std::int32_t>(eqn.NPols, static_cast<std::int32_t>(eqn.PolArray.size()));
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t element = eqn.PolArray[static_cast<std::size_t>(i)];
    if (element == ArrayElementCode) computedSubscript = true;
    if (!TakesIndex(element)) continue;
    // An element that takes an index but is the last one has none to read, so the walk ends.
    if (i + 1 >= n) break;
    // Advancing i here consumes the index, which would otherwise be read as the next element.
    const std::int32_t index = eqn.PolArray[static_cast<std::size_t>(++i)];
    // A routine reads a main-program variable m of its $COMMON list as its
    // local -m.
    const bool mainVariable =
        element == code::Variable || element == -12 || (element == code::RoutineValue && index < 0);
    if (element == code::RoutineValue && !mainVariable) {
      if (index < 0 || index >= static_cast<std::int32_t>(routine->LocalIndex.size())) continue;
      ParRec* p = routine->LocalIndex[static_cast<std::size_t>(index)];
      if (!p) continue;
      const std::string name = UpperCase(p->Name);
      // An element of an array shows as its array's row.
      if (name.find('[') != std::string::npos || listed(name)) continue;
      list.push_back({name, p, 0});
    } else if (mainVariable) {
      // -7 from a routine value and 7 from a variable element both mean main variable 7; the name
      // test then keeps it to a single row.
      const std::int32_t m = index < 0 ? -index : index;
      const VariableRec* v = MainVariable(m);
      if (!v || listed(UpperCase(v->Name))) continue;
      list.push_back({UpperCase(v->Name), nullptr, m});
    }
  }
  if (computedSubscript)
    for (const std::string& prefix : ComputedArrayPrefixes(eqn.PEqn)) {
      // Prefix "X[" becomes the row name "X[ ]".
      const std::string name = prefix + " ]";
      if (listed(name)) continue;
      // The first local whose name starts with the prefix stands for the whole array; OKBtnClick
      // spreads its units to the other elements. A prefix that matches no local gets no row.
      for (ParRec* p = routine->FirstParHndl; p; p = p->next)
        if (UpperCase(p->Name).rfind(prefix, 0) == 0) {
          list.push_back({name, p, 0});
          break;
        }
    }
  std::sort(list.begin(), list.end(),
            [](const RoutineUnitsEntry& a, const RoutineUnitsEntry& b) { return a.Name < b.Name; });
  return list;
}

bool FuncProcUnitsForm::Activate() {
  Names.clear();
  Units.clear();
  for (const RoutineUnitsEntry& entry : ParHndlList) {
    if (entry.Par) {
      // An array row shows its "X[ ]" name instead of that of the one element it holds. Other rows
      // show the variable's name as it is stored, not the upper-case sort key.
      const bool array = entry.Par->Name.find('[') != std::string::npos;
      Names.push_back(array ? entry.Name : entry.Par->Name);
      Units.push_back(entry.Par->Units);
    } else {
      const VariableRec* v = MainVariable(entry.MainVarNo);
      Names.push_back(v ? v->Name : entry.Name);
      Units.push_back(v ? v->Units : std::string());
    }
  }
  return !ParHndlList.empty();
}

void FuncProcUnitsForm::OKBtnClick() {
  UserFunctionRec* routine = Routine(FuncNo);
  for (std::size_t r = 0; r < ParHndlList.size() && r < Units.size(); ++r) {
    const std::string units = Units[r].substr(0, MaxUnitsLength);
    const RoutineUnitsEntry& entry = ParHndlList[r];
    if (!entry.Par) {
      VariableRec* v = MainVariable(entry.MainVarNo);
      // Only a real change is stored, so pressing OK without edits leaves DocumentSaved alone.
      if (v && v->Units != units) {
        v->Units = units;
        DocumentSaved = false;
      }
      continue;
    }
    ParRec& p = *entry.Par;
    // Unchanged units also keep their flags: units that were set automatically stay marked so.
    if (p.Units == units) continue;
    p.Units = units;
    p.SetUnits = true;
    p.AutoSetUnits = false;
    DocumentSaved = false;
    const std::string upper = UpperCase(p.Name);
    const std::size_t open = upper.find('[');
    if (open == std::string::npos || !routine) continue;
    // Every element of the array.
    const std::string prefix = upper.substr(0, open + 1);
    for (ParRec* each = routine->FirstParHndl ? routine->FirstParHndl->next : nullptr; each;
         each = each->next)
      if (UpperCase(each->Name).rfind(prefix, 0) == 0) {
        each->Units = units;
        each->SetUnits = true;
        each->AutoSetUnits = false;
      }
  }
  // The Arrays window shows units of the main program's arrays.
  if (TableForm* arrays = TableWindows[ArraysKind]; arrays && arrays->Screen)
    arrays->Screen->Repaint();
}

}  // namespace zol
