// A compiled equation's code as one line of text, as the statement cases
// write it: "-1:v" a numeric constant, "-5:'t'" a string constant, a
// variable or local by its name after -2, -12 or -3, a label after -4 and a
// constant's position after -7; every other element as its number.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "core/model.h"
#include "core/string_pool.h"

namespace zol::test {

// The name of local p of the routine being compiled (routine 1 outside one).
inline std::string LocalName(std::int32_t parNo) {
  const UserFunctionRec* routine = UserFunctions[CurrentRoutine > 0 ? CurrentRoutine : 1];
  if (!routine) return "?" + std::to_string(parNo);
  for (const ParRec* par = routine->FirstParHndl; par; par = par->next) {
    if (par->ParVarNo == parNo) return par->Name;
  }
  return "?" + std::to_string(parNo);
}

inline std::string VariableName(std::int32_t n) {
  if (n < 1 || n > MainBlock->NVars) return "?" + std::to_string(n);
  return MainBlock->Variable[n]->Name;
}

inline std::string CodeText(const EquationRec& eqn) {
  std::string out;
  int constant = 0;
  int text = 0;
  for (std::int32_t i = 0; i < eqn.NPols; ++i) {
    const std::int32_t e = eqn.PolArray[i];
    if (!out.empty()) out += ' ';
    out += std::to_string(e);
    if (e == -1 && constant < eqn.NCons) {
      std::ostringstream value;
      value << static_cast<double>(eqn.ConArray[constant++]);
      out += ":" + value.str();
    } else if (e == -5 && text < eqn.NStrs) {
      out += ":'" + GetPoolString(eqn.StrArray[text++]) + "'";
    } else if ((e == -2 || e == -12 || e == -3) && i + 1 < eqn.NPols) {
      const std::int32_t n = eqn.PolArray[++i];
      out += " " + (e == -3 ? LocalName(n) : VariableName(n));
    } else if ((e == -4 || e == -7) && i + 1 < eqn.NPols) {
      out += " " + std::to_string(eqn.PolArray[++i]);
    }
  }
  return out;
}

}  // namespace zol::test
