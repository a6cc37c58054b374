#include "compiler/recorded_directives.h"

#include <algorithm>
#include <string_view>

#include "compiler/compile_state.h"
#include "compiler/import_directive.h"
#include "compiler/settings_directives.h"
#include "compiler/solve_step_services.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/text_helpers.h"

namespace zol {

namespace {

// Keyword lengths: each argument starts right after its keyword.
constexpr size_t SaveLength = 4;           // "SAVE", then "LOOK" or "TABLE"
constexpr size_t CopyToLookupLength = 12;  // "COPYTOLOOKUP"
constexpr size_t PortLength = 6;           // "EXPORT", "IMPORT"
constexpr size_t ConstantLength = 8;       // "CONSTANT"

constexpr char OwnerSeparator = '\x01';

// The text typed from position on, trimmed on the left.
std::string TypedFrom(const DirectiveText& line, size_t position) {
  std::string text = line.raw.substr(std::min(position, line.raw.size()));
  TrimLeft(text);
  return text;
}

// Export and copy entries run in the routine or block that holds them: the
// negated routine number, else the block's Tag (0 the main program).
std::string EntryOwner() {
  if (CurrentRoutine > 0) return std::to_string(-CurrentRoutine);
  return std::to_string(CurrentBlock->Tag);
}

}  // namespace

bool IsSaveDirective(const std::string& dirText) {
  const std::string_view kind =
      std::string_view(dirText).substr(std::min(SaveLength, dirText.size()));
  return (kind.starts_with("LOOK") || kind.starts_with("TABLE")) &&
         dirText.find(' ') != std::string::npos;
}

void RecordSaveDirective(const DirectiveText& line) {
  const bool lookup = line.upper.substr(SaveLength).starts_with("LOOK");
  if (CurrentRoutine > 0) {
    SetError(ErrDirectiveOutsideMain, lookup ? "$SAVELOOKUP" : "$SAVETABLE");
    return;
  }
  // The line lets a file chosen at "?" be written into the directive.
  const std::int32_t lineNo =
      IncludedTextMode ? -1 : EquationsLines().LineFromChar(StatementSelBeg);
  PostSolveSaveList.push_back({TrimBlanks(line.raw.substr(line.upper.find(' ') + 1)),
                               lookup ? SaveLookupObject : SaveTableObject, lineNo});
}

// Upper case: the argument names a variable, a step and columns, no file.
void RecordIntegralTable(const DirectiveText& line) {
  const size_t blank = line.upper.find(' ');
  if (blank == std::string::npos) return;
  IntegralTableDirectiveText = line.upper.substr(blank + 1);
  TrimLeft(IntegralTableDirectiveText);
}

void RecordCopyToLookup(const DirectiveText& line) {
  CopyToLookupList.push_back(EntryOwner() + OwnerSeparator + TypedFrom(line, CopyToLookupLength));
}

void RecordExport(const DirectiveText& line) {
  ExportDirectiveList.push_back(EntryOwner() + OwnerSeparator + TypedFrom(line, PortLength));
}

void RunImportDirective(const DirectiveText& line) {
  const bool inModule = !CurrentBlock->IsMain() && !CurrentBlock->isSubProgram;
  if (CurrentRoutine > 0 || inModule) {
    SetError(ErrDirectiveOutsideMainOrSubprogram, "$IMPORT");
    return;
  }
  ImportDirective(TypedFrom(line, PortLength), false);
}

// Names keep the case typed; "=" loses the blanks around it.
void RunConstantDirective(const DirectiveText& line) {
  std::string text = TypedFrom(line, ConstantLength);
  ReplaceAllText(" =", "=", text);
  ReplaceAllText("= ", "=", text);
  ConstantDirective(text);
}

}  // namespace zol
