// INTERPOLATE, DIFFERENTIATE and their numbered kin, and INTERPOLATE2D: the
// table becomes its reference, the columns '#n' strings, and each given value
// "name=value" loses its name, which tells the direction (or the positions
// of the two given columns).
#include <algorithm>

#include "compiler/builtin_families.h"
#include "compiler/table_arguments.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"

namespace zol {

namespace {

constexpr int Interpolate2DHelp = 399;

struct FunctionText {
  std::string Name;
  int Help;
};

FunctionText InterpolationFunction(int subCode) {
  return subCode <= 3 ? FunctionText{"Interpolate", 183} : FunctionText{"Differentiate", 186};
}

// A column name as the user wrote it, in upper case and without quotes.
std::string ColumnName(const std::string& column) {
  std::string name = UpperCase(column);
  if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'') {
    name = name.substr(1, name.size() - 2);
  }
  return name;
}

// Splits "name=value"; false (error 377) without "=".
bool SplitGivenValue(const std::string& argument, std::string& name, std::string& value,
                     const FunctionText& function) {
  const size_t equals = argument.find('=');
  if (equals == std::string::npos) {
    ErrorHelpContext = function.Help;
    SetError(ErrFunctionFormat, function.Name);
    return false;
  }
  name = ColumnName(argument.substr(0, equals));
  value = argument.substr(equals + 1);
  return true;
}

// name('table', 'result column', 'given column', given=value) becomes
// (table, result, given, direction, value).
void Interpolation(BuiltinCallText& call) {
  if (ErrorState != 0) return;
  const FunctionText function = InterpolationFunction(call.SubCode);
  std::vector<std::string> arguments = CallArguments(call);
  if (arguments.size() > 4 || arguments.size() < 3) {
    ErrorHelpContext = function.Help;
    SetError(ErrFunctionFormat, function.Name);
    return;
  }
  const TableArgument table = CompileLeadingTableArgument(arguments, 4);
  if (ErrorState != 0) return;
  NormalisedColumn result = NormaliseColumn(arguments[1], table, true);
  if (ErrorState != 0) return;
  NormalisedColumn given = NormaliseColumn(arguments[2], table, true);
  if (ErrorState != 0) return;
  const std::string resultName = ColumnName(arguments[1]);
  const std::string givenName = ColumnName(arguments[2]);
  std::string name, value;
  if (!SplitGivenValue(arguments[3], name, value, function)) return;
  std::string direction = "1";
  if (name == resultName) {
    std::swap(result, given);
    direction = NumberArgument(-1);
  } else if (name != givenName) {
    ErrorHelpContext = function.Help;
    SetError(ErrIndependentVariableChoice, givenName, resultName, function.Name, name);
    return;
  }
  ReplaceCallArguments(call, {arguments[0], result.Text, given.Text, direction, value});
}

// INTERPOLATE2D('table', 'a', 'b', 'c', a=value, b=value [, N]) becomes
// (table, a', b', c', s1, s2, value, value, N) with s1 and s2 the positions
// of the given columns; N defaults to -16.
void Interpolation2D(BuiltinCallText& call) {
  if (ErrorState != 0) return;
  const FunctionText function{"Interpolate2D", Interpolate2DHelp};
  std::vector<std::string> arguments = CallArguments(call);
  if (arguments.size() == 6) arguments.push_back(NumberArgument(-16));
  if (arguments.size() != 7) {
    ErrorHelpContext = function.Help;
    SetError(ErrFunctionFormat, function.Name);
    return;
  }
  const TableArgument table = CompileTableArgument(arguments[0]);
  if (ErrorState != 0) return;
  std::vector<std::string> names;
  std::vector<std::string> columns;
  for (int i = 1; i <= 3; ++i) {
    const NormalisedColumn column = NormaliseColumn(arguments[i], table, true);
    if (ErrorState != 0) return;
    columns.push_back(column.Text);
    names.push_back(ColumnName(arguments[i]));
  }
  if (names[0] == names[1] || names[1] == names[2] || names[0] == names[2]) {
    ErrorHelpContext = function.Help;
    SetError(ErrThreeColumnNames, function.Name);
    return;
  }
  std::string given[2], values[2];
  int positions[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    if (!SplitGivenValue(arguments[4 + k], given[k], values[k], function)) return;
    const auto found = std::find(names.begin(), names.end(), given[k]);
    if (found == names.end()) {
      ErrorHelpContext = function.Help;
      SetError(ErrIndependentVariableChoice, names[0], names[1], function.Name, given[k]);
      return;
    }
    positions[k] = static_cast<int>(found - names.begin()) + 1;
  }
  if (positions[0] == positions[1]) {
    ErrorHelpContext = function.Help;
    SetError(ErrSameColumnTwice, given[0], function.Name);
    return;
  }
  ReplaceCallArguments(
      call, {arguments[0], columns[0], columns[1], columns[2], std::to_string(positions[0]),
             std::to_string(positions[1]), values[0], values[1], arguments[6]});
}

constexpr BuiltinFamilyRow kInterpolationArgumentRows[] = {
    {"INTERPOLATE", Interpolation, nullptr},    {"INTERPOLATE1", Interpolation, nullptr},
    {"INTERPOLATE2", Interpolation, nullptr},   {"INTERPOLATE3", Interpolation, nullptr},
    {"DIFFERENTIATE", Interpolation, nullptr},  {"DIFFERENTIATE1", Interpolation, nullptr},
    {"DIFFERENTIATE2", Interpolation, nullptr}, {"INTERPOLATE2D", Interpolation2D, nullptr},
};

}  // namespace

void RegisterInterpolationArguments() { RegisterBuiltinFamily(kInterpolationArgumentRows); }

}  // namespace zol
