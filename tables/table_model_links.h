// What the tables need of the compiler above them: variables of the main
// block found or made by name, and the compiled equations that read Lookup
// tables.  The compiler registers its handler; the defaults do nothing.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// How far the main block's variables went at a moment.
struct MainVariablesMark {
  std::int32_t variables = 0, referenced = 0;
};

class TableModelLinks {
 public:
  virtual ~TableModelLinks() = default;
  // The variable's number in the main block, made when absent; 0 on error.
  virtual std::int32_t FindOrAddMainVariable(const std::string& /*name*/) { return 0; }
  // A Lookup table was saved: the compiled equations that read Lookup tables
  // get their texts marked.
  virtual void MarkLookupEquations() {}
  // The main block's variables now, and forgetting those made since (a
  // stored table that was refused after its columns named them).
  virtual MainVariablesMark MarkMainVariables() { return {}; }
  virtual void RestoreMainVariables(const MainVariablesMark& /*mark*/) {}
};

void SetTableModelLinks(TableModelLinks* handler);
TableModelLinks& TableLinks();

}  // namespace zol
