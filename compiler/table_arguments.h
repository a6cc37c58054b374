// The table and column arguments of the table functions as the compiler
// rewrites them: a table named by text becomes its table reference, a table
// held by a string variable that variable's number moved away from zero by
// 36001, and a column name the column's number as the string '#n'.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/builtin_families.h"
#include "core/table_columns.h"

namespace zol {

struct LookupFileRec;

// The call's arguments as written, split at the separators outside
// parentheses, brackets and quotes.
std::vector<std::string> CallArguments(const BuiltinCallText& call);
// Writes the arguments back in place of the call's argument list and brings
// the call's scan up to date.
void ReplaceCallArguments(BuiltinCallText& call, const std::vector<std::string>& arguments);

// A number as the working text writes it (a negative one with the
// unary-minus token).
std::string NumberArgument(std::int64_t n);

// The table argument rewritten into a number (see above); file is set for a
// lookup file.  The value is 0 after an error.
struct TableArgument {
  std::int32_t Value = 0;
  LookupFileRec* File = nullptr;
};
TableArgument CompileTableArgument(std::string& argument);
// The first of fullCount arguments is the table; with fewer arguments the
// first tab of the Lookup table window (table -1) is put in front.
TableArgument CompileLeadingTableArgument(std::vector<std::string>& arguments, size_t fullCount);

// The column normaliser of the lookup reads and the interpolations.
struct NormalisedColumn {
  std::string Text;
  bool Named = false;
  bool String = false;
};
NormalisedColumn NormaliseColumn(const std::string& column, const TableArgument& table,
                                 bool interpolation);

// Lets the tables read the string variables that name tables.
void RegisterTableNameReader();

// The compiler's table families.
void RegisterTableArguments();
void RegisterInterpolationArguments();

}  // namespace zol
