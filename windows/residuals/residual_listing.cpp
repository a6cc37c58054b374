/*
 * Turns the solved or partly solved blocks of equations into tab-separated text lines and carries
 * out commands on single lines. Build clears the lines, then ListBlock puts a block's equations in
 * order and passes them to AddEquationLine, which formats the numbers, gets the equation text and
 * puts mark bytes around variable names. The main block comes last because its legend depends on
 * flags gathered from the blocks before it. Lines hold plain pointers to equation and block
 * records, so they are usable only while those records live. The unit commands edit the fourth
 * field of a stored line in place, without a rebuild.
 */
#include "windows/residuals/residual_listing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/integral_term.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/window_commands.h"
#include "core/windows/equations_window.h"
#include "core/windows/parametric_table_window.h"
#include "windows/residuals/residual_text.h"

namespace zol {

namespace {

// Stands in the marks table for a variable not yet marked bold in an equation of the block. It
// must differ from the block numbers stored there, which are 0 or more.
inline constexpr std::int32_t NotMarked = 32766;
// Equations with this block number are listed before the others; AddEquationLine shows their block
// as 0.
inline constexpr std::int32_t SolvedAtCompile = -32766;
// Build stores this in UnitsOK to make AddEquationLine ask for a check. It is not 0, so an
// equation whose check leaves it in place shows a question mark.
inline constexpr SmallInt UnitsToBeChecked = -9;
inline constexpr std::int32_t ManyCalls = 999999;
inline constexpr std::int32_t LongSource = 250;
// Cuts the text before at signs, calls and subscripts are replaced, so the text finally shown can
// be longer than this.
inline constexpr size_t MaxText = 255;
inline constexpr Extended HugeResidual = 9.9E+999L;
inline constexpr Extended ShownHugeResidual = 9.99E+999L;
inline constexpr Extended TinyResidual = 1E-999L;
inline const DecForm ResidualForm{FloatDecimal, 3};
inline const char* const ZeroResidual = " 0.000E+00";

// Tells where a name ends, so that MarkName does not find T inside T1. The argument must be
// unsigned: std::isalnum is undefined for negative values, and the comparison with 0xC0 would
// fail.
bool IsNameChar(unsigned char c) {
  return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c == '.' || c == '\\' || c == '@' ||
         c >= 0xC0;
}

// The variables an equation uses: those of its integral terms, then those of
// its compiled code, each once.
std::vector<std::int32_t> EquationVariables(const EquationRec& eqn) {
  // The order of first use is kept, and StatusText shows the variables in that order. The search
  // is linear, which suits the short lists of one equation.
  std::vector<std::int32_t> vars;
  for (std::int32_t v : EquationVariableReferences(eqn))
    if (std::find(vars.begin(), vars.end(), v) == vars.end()) vars.push_back(v);
  return vars;
}

// Variable numbers start at 1. Null covers a number outside the block as well as an empty slot, so
// callers test the result before using it; a non-null result also proves that v fits a table of
// NVars + 1 entries.
VariableRec* BlockVariable(const BlockRec& block, std::int32_t v) {
  if (v < 1 || v > block.NVars || static_cast<size_t>(v) >= block.Variable.size()) return nullptr;
  return block.Variable[v];
}

// Puts on and off around every whole-word occurrence of name (upper-case
// comparison); false when there is none.
bool MarkName(std::string& text, const std::string& name, char on, char off) {
  // An empty name would match at each position, so it is turned away first.
  if (name.empty()) return false;
  const std::string upperName = UpperCase(name);
  const std::string upperText = UpperCase(text);
  std::string out;
  bool found = false;
  size_t from = 0;
  // Positions found in the upper-case copy index the original text, so UpperCase must keep the
  // number of bytes. With the name T, "T=T1+T" gets marks around the first and last T; T1 fails
  // because a name character follows.
  for (size_t at = upperText.find(upperName); at != std::string::npos;
       at = upperText.find(upperName, at + 1)) {
    // Skips a match that overlaps the one just marked, whose bytes are already in out.
    if (at < from) continue;
    const size_t end = at + upperName.size();
    const bool startsWord =
        at == 0 || (!IsNameChar(static_cast<unsigned char>(text[at - 1])) && text[at - 1] != ']');
    // A following bracket means an array element, so X is not marked within X[1], while the full
    // name X[1] is.
    const bool endsWord = end >= text.size() ||
                          (!IsNameChar(static_cast<unsigned char>(text[end])) && text[end] != '[');
    if (!startsWord || !endsWord) continue;
    out.append(text, from, at - from);
    out += on;
    out.append(text, at, end - at);
    out += off;
    from = end;
    found = true;
  }
  if (!found) return false;
  out.append(text, from, std::string::npos);
  text = std::move(out);
  return true;
}

std::string StripLeadingTildes(std::string text) {
  const size_t first = text.find_first_not_of('~');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The tab-separated fields of a line.
std::vector<std::string> Fields(const std::string& text) {
  // Text with n tabs gives n + 1 fields, empty ones included, so JoinFields restores the same text
  // and an empty line yields one empty field.
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', start)) {
    fields.push_back(text.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(text.substr(start));
  return fields;
}

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string text;
  for (size_t i = 0; i < fields.size(); ++i) text += (i ? "\t" : "") + fields[i];
  return text;
}

// Counted from 0: block, relative residual, absolute residual, units. It holds only for a listing
// built with units shown; otherwise the calls stand here, which is why UnitsField and
// SetUnitsField test unitsShown_ first.
constexpr size_t UnitsFieldIndex = 3;

}  // namespace

// The unset value is tested before the magnitude is taken, since it is a marker and not a
// residual. With signField a negative value gets a minus and others a blank, which keeps the
// digits aligned; the zero text brings its own blank in both cases.
std::string ResidualField(long double value, bool signField) {
  if (value == UnsetValue) return ResidualNotSet;
  const Extended size = std::fabs(value);
  if (size < TinyResidual) return ZeroResidual;
  const std::string digits = FormatDecForm(ResidualForm, size);
  if (!signField) return digits;
  return (value < 0 ? "-" : " ") + digits;
}

// Starts from the stored equation text and changes it in steps whose order matters: source text
// for long equations, readable limit names, the complex part, the cut to length, then calls and
// subscripts. The subscripts come last because the service needs the finished text.
std::string ResidualEquationText(const EquationRec& eqn, BlockRec& block,
                                 ResidualListingServices& services) {
  std::string text = eqn.PEqn;
  const std::int32_t span = eqn.SelEnd - eqn.SelBeg;
  // A long equation is taken from the Equations text instead. The test on SelBeg keeps substr from
  // throwing; a span running past the end is simply cut short there.
  if (span > LongSource && eqn.SelBeg >= 0 &&
      static_cast<size_t>(eqn.SelBeg) < EquationsText.size())
    text = EquationsText.substr(static_cast<size_t>(eqn.SelBeg), static_cast<size_t>(span));
  // The digit picks the word: "@2(T)=5" has '2' - '1' = 1 and becomes "Lower(T)=5".
  if (eqn.isVarInfoEqn && text.size() >= 2 && text[0] == '@' && text[1] >= '1' && text[1] <= '3') {
    static const char* const kinds[] = {"Guess", "Lower", "Upper"};
    text = kinds[text[1] - '1'] + text.substr(2);
  }
  if (block.doComplex) text = (eqn.EType == imagPart ? "(i)  " : "(r)  ") + text;
  text = StripLeadingTildes(text);
  if (text.size() > MaxText) text.resize(MaxText);
  text = FixAtSigns(FixCall(text, eqn));
  return services.EvaluateSubscripts(text, block);
}

void ResidualListing::AddLine(std::string text, EquationRec* eqn, BlockRec* block,
                              ResidualLineColor color) {
  // The size before the push is the index the new line gets. Inserting or removing lines later
  // would break this link from equation to line.
  if (eqn) eqn->ResPVPos = static_cast<std::int32_t>(Lines.size());
  Lines.push_back(ResidualLine{std::move(text), eqn, block, color});
}

void ResidualListing::Build(ResidualListingServices& services) {
  Lines.clear();
  HasIntegral = anyBold_ = false;
  unitsShown_ = FormatInfo.AutoCheckUnits;
  // Old verdicts are dropped in the whole block list before listing starts, so AddEquationLine
  // checks the units afresh.
  if (unitsShown_) {
    for (BlockRec* block : BlockList) {
      if (!block) continue;
      for (EquationRec* eqn = block->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
        eqn->UnitsOK = UnitsToBeChecked;
    }
  }
  for (size_t b = 1; b < BlockList.size(); ++b) {
    BlockRec* block = BlockList[b];
    if (!block || block->isExternal || !block->inUse || block->AppendtoMain ||
        !block->CanShowResiduals || block->CallNo <= 0)
      continue;
    ListBlock(*block, services);
  }
  if (MainBlock) ListBlock(*MainBlock, services);
}

// Adds the summary, the header, the equation lines and, for the main block, the special lines
// before them and the legend after them.
void ResidualListing::ListBlock(BlockRec& block, ResidualListingServices& services) {
  // Equations by block number: the order of the listing.
  std::map<std::int32_t, std::vector<EquationRec*>> byBlock;
  for (EquationRec* eqn = block.FirstEqnHndl; eqn; eqn = eqn->NextEqn)
    byBlock[eqn->Block].push_back(eqn);
  std::vector<EquationRec*> order;
  // Appends the equations of one block number in their chain order and reports whether there were
  // any.
  const auto take = [&](std::int32_t number) {
    const auto found = byBlock.find(number);
    if (found == byBlock.end()) return false;
    order.insert(order.end(), found->second.begin(), found->second.end());
    return true;
  };
  take(SolvedAtCompile);
  // Goes down from -1 and stops at the first missing number, so equations beyond a gap are not
  // listed.
  for (std::int32_t number = -1; take(number); --number) {
  }
  take(0);
  for (std::int32_t number = 1; number <= block.Blocks; ++number) take(number);

  const bool unplaced = std::any_of(byBlock.begin(), byBlock.end(),
                                    [](const auto& entry) { return entry.first <= 0; });
  const size_t n = order.size();
  // Numbers of 0 and below count together as one more block, matching the 0 shown for them: with
  // Blocks = 3 and two equations in block 0 the summary says 4 blocks.
  const std::int32_t blocks = block.Blocks + (unplaced ? 1 : 0);
  std::string summary = std::string("There ") + (n == 1 ? "is" : "are") + " a total of " +
                        std::to_string(n) + (n == 1 ? " equation" : " equations") + " in " +
                        std::to_string(blocks) +
                        (blocks == 0   ? " block "
                         : blocks == 1 ? " block"
                                       : " blocks");
  if (block.IsMain()) {
    summary += BlockList.size() < 2 ? "." : " in the Main program.";
  } else {
    summary +=
        std::string(" in ") + (block.isSubProgram ? "Subprogram " : "Module ") + block.Name + ".";
  }
  AddLine(summary, nullptr, &block, ResidualLineColor::Blue);
  AddLine(std::string("Block\tRel. Res. \tAbs. Res.") + (unitsShown_ ? "\tUnits" : "") +
              "\tCalls\tEquations",
          nullptr, &block, ResidualLineColor::Red);
  if (block.IsMain()) AddSpecialLines(block, services);

  // Indexed by variable number, so slot 0 stays unused. An entry holds the block number in which
  // the variable was first marked bold.
  std::vector<std::int32_t> marks(static_cast<size_t>(std::max<std::int32_t>(block.NVars, 0)) + 1,
                                  NotMarked);
  for (EquationRec* eqn : order) AddEquationLine(*eqn, block, marks, services);
  if (!CalcInProgress) {
    // Outside a calculation the marks stay with the variables.
    for (std::int32_t v = 1; v < static_cast<std::int32_t>(marks.size()); ++v)
      if (VariableRec* var = BlockVariable(block, v)) var->Extra = static_cast<SmallInt>(marks[v]);
  }

  AddLine("", nullptr, &block);
  if (!block.IsMain()) return;
  if (anyBold_) {
    AddLine(GetMessageText(MsgBoldBlockHint), nullptr, &block, ResidualLineColor::Blue);
    AddLine("", nullptr, &block);
  }
  AddLine(GetMessageText(MsgBoldVariablesHint), nullptr, &block, ResidualLineColor::Blue);
  if (HasIntegral)
    AddLine(GetMessageText(MsgIntegrationVariablesRed), nullptr, &block, ResidualLineColor::Red);
  AddLine("", nullptr, &block);
}

void ResidualListing::AddSpecialLines(BlockRec& block, ResidualListingServices& services) {
  // These lines belong to values set from outside the equations, so their residuals are shown as
  // zero. They carry no equation, which makes the unit commands and the status text pass over
  // them.
  const std::string zeros =
      std::string(FormatDecForm(ResidualForm, 0)) + "\t " + FormatDecForm(ResidualForm, 0);
  const auto line = [&](const char* word, const std::string& calls, const std::string& name,
                        const std::string& value) {
    std::string text = std::string(word) + "\t" + zeros + (unitsShown_ ? "\t OK" : "");
    // Empty calls leave out the tab too, so an Import line has one field fewer than a Macro line.
    if (!calls.empty()) text += "\t" + calls;
    text += std::string("\t") + BoldOn + name + BoldOff + "=" + value;
    AddLine(text, nullptr, &block);
  };
  for (const AssignedMacroVariable& assigned : AssignedMacroVariables)
    if (const VariableRec* var = BlockVariable(block, assigned.VarNo))
      line("Macro", "1", var->Name, ValueToText(var->DisplayF, var->Value));
  for (std::int32_t v = 1; v <= block.NVars; ++v)
    if (const VariableRec* var = BlockVariable(block, v); var && var->InUse == InUseSetByImport)
      line("Import", "", var->Name, ValueToText(var->DisplayF, var->Value));
  // Outside a table run there is no row to read. Within one, the values come from the entered
  // cells of the current run and not from the variables.
  if (TableRunNumber <= 0) return;
  ParametricTableWindow& table = WindowOf<ParametricTableWindow>();
  for (std::int32_t v = 1; v <= block.NVars; ++v) {
    const VariableRec* var = BlockVariable(block, v);
    const std::int32_t column = var ? table.VariableColumn(v) : 0;
    if (column <= 0 || !table.CellEntered(column, TableRunNumber)) continue;
    line("T", std::to_string(services.TableRunCount()), var->Name,
         ValueToText(var->DisplayF, table.CellValue(column, TableRunNumber)));
  }
}

void ResidualListing::AddEquationLine(EquationRec& eqn, BlockRec& block,
                                      std::vector<std::int32_t>& marks,
                                      ResidualListingServices& services) {
  const std::int32_t number = std::max<std::int32_t>(eqn.Block, 0);
  // Caps the magnitude in the equation record itself, so later readers see the capped value as
  // well. The unset value is left alone, or it would no longer show as not set.
  if (std::fabs(eqn.RelRes) >= HugeResidual && eqn.RelRes != UnsetValue)
    eqn.RelRes = ShownHugeResidual;
  // Both residuals must be too large. With ResidTol = 1E-6, a relative residual of 1E-3 and an
  // absolute one of 1E-10 is not bold, because 1E-10 is below 1E-9.
  const bool unsolved = std::fabs(eqn.RelRes) > StopCriteria.ResidTol &&
                        std::fabs(eqn.Res) > StopCriteria.ResidTol / 1000;
  anyBold_ = anyBold_ || unsolved;
  const std::string blockText = eqn.isDiagramEqn   ? "D"
                                : eqn.isVarInfoEqn ? "V"
                                                   : std::to_string(number);
  std::string text = unsolved ? std::string(1, BoldOn) + blockText + BoldOff : " " + blockText;
  text +=
      "\t" + ResidualField(eqn.RelRes == UnsetValue ? UnsetValue : std::fabs(eqn.RelRes), false);
  text += "\t" + ResidualField(eqn.Res, true);
  if (unitsShown_) {
    // The check must come before the mark is chosen, since it sets UnitsOK. An equation with
    // checking turned off shows X whatever the verdict.
    if (eqn.UnitsOK == UnitsToBeChecked) services.CheckUnits(eqn);
    text += !eqn.DoCheckUnits ? "\t X " : eqn.UnitsOK != 0 ? "\t ? " : "\t OK ";
  }
  text += "\t" + (eqn.CountUse >= ManyCalls ? std::string(">>")
                                            : std::to_string(std::max(eqn.CountUse, 1)));

  std::string equation = ResidualEquationText(eqn, block, services);
  const bool moduleCall = eqn.PEqn.size() > 1 && eqn.PEqn[1] == '@';
  const size_t colon = equation.find(':');
  // When this holds, names are searched by the part after their first dot, so F.x is looked for as
  // x. In a module call the colon must stand before the equals sign.
  const bool searchAfterDot =
      colon != std::string::npos && (!moduleCall || colon < equation.find('='));
  std::vector<std::int32_t> integration;
  for (const IntegralTerm* term = eqn.FirstIntegral; term; term = term->Next)
    integration.push_back(term->VarNo);
  for (std::int32_t v : EquationVariables(eqn)) {
    VariableRec* var = BlockVariable(block, v);
    if (!var) continue;
    std::string name = moduleCall ? FixAtSigns(var->Name) : var->Name;
    // Both parts of a complex variable are searched under the common name: Z_R and Z_I both as Z.
    if (block.doComplex && name.size() > 2) {
      const std::string tail = UpperCase(name.substr(name.size() - 2));
      if (tail == "_R" || tail == "_I") name.resize(name.size() - 2);
    }
    if (searchAfterDot) {
      const size_t dot = name.find('.');
      if (dot != std::string::npos) name = name.substr(dot + 1);
    }
    const bool integrationVar =
        std::find(integration.begin(), integration.end(), v) != integration.end() ||
        block.IsIntegrationVariable(v);
    // Red takes precedence over bold: the variable leaves the loop here and never gets an entry in
    // marks.
    if (integrationVar) {
      if (MarkName(equation, name, RedOn, RedOff)) HasIntegral = true;
      continue;
    }
    if (!block.IsMain() && var->InUse == -1) continue;
    // Bold shows the block where a variable first appears marked. Once marks[v] is 2, other
    // equations of block 2 still mark it, but block 5 does not. This depends on the listing order
    // set by ListBlock.
    if (marks[v] != NotMarked && marks[v] != number) continue;
    if (MarkName(equation, name, BoldOn, BoldOff)) marks[v] = number;
  }
  // Equations kept from the user show as a blank.
  text += "\t" + (EquationsHiddenFromUser() ? std::string(" ") : StripLeadingTildes(equation));
  AddLine(std::move(text), &eqn, &block);
}

std::vector<int> ResidualListing::ColumnWidths(
    const std::function<int(const std::string& text, bool bold)>& width) const {
  std::vector<int> widths;
  for (const ResidualLine& line : Lines) {
    const std::vector<std::string> fields = Fields(line.Text);
    // A line with six fields needs five columns. One-field lines such as the summary add none, so
    // their length does not widen the first column.
    if (widths.size() + 1 < fields.size()) widths.resize(fields.size() - 1, 0);
    for (size_t i = 0; i + 1 < fields.size(); ++i) {
      const bool bold = fields[i].find(BoldOn) != std::string::npos;
      widths[i] = std::max(widths[i], width(WithoutMarks(fields[i]), bold));
    }
  }
  return widths;
}

std::string ResidualListing::PlainText() const {
  // Marks are only removed, so the stored sizes plus one line end each are enough to reserve.
  size_t size = 0;
  for (const ResidualLine& line : Lines) size += line.Text.size() + 1;
  std::string text;
  text.reserve(size);
  for (const ResidualLine& line : Lines) text += WithoutMarks(line.Text) + '\n';
  return text;
}

std::string WithoutMarks(const std::string& text) {
  std::string shown = text;
  std::erase_if(shown, IsMark);
  return shown;
}

std::string ResidualListing::UnitsField(std::size_t line) const {
  if (!unitsShown_ || line >= Lines.size()) return {};
  const std::vector<std::string> fields = Fields(Lines[line].Text);
  return fields.size() > UnitsFieldIndex ? fields[UnitsFieldIndex] : std::string();
}

// The header has this field too and would be overwritten; the unit commands avoid that by testing
// for an equation first.
void ResidualListing::SetUnitsField(std::size_t line, const std::string& field) {
  if (!unitsShown_ || line >= Lines.size()) return;
  std::vector<std::string> fields = Fields(Lines[line].Text);
  if (fields.size() <= UnitsFieldIndex) return;
  fields[UnitsFieldIndex] = field;
  Lines[line].Text = JoinFields(fields);
}

namespace {

// The document's list of equations left out of unit checking follows the
// equation's setting, so the next compile keeps it.
void KeepUncheckedListInStep(const EquationRec& eqn) {
  // Entries are matched by text, so equations with the same text share one. An empty text is
  // stored as a blank.
  std::string text = StripLeadingTildes(eqn.PEqn);
  if (text.empty()) text = " ";
  const auto listed = std::find(UncheckedEquations.begin(), UncheckedEquations.end(), text);
  // The two conditions exclude each other, so the iterator is not used after push_back may have
  // made it invalid.
  if (!eqn.DoCheckUnits && listed == UncheckedEquations.end()) UncheckedEquations.push_back(text);
  if (eqn.DoCheckUnits && listed != UncheckedEquations.end()) UncheckedEquations.erase(listed);
}

}  // namespace

bool ResidualListing::ToggleUnitChecking(std::size_t line) {
  return RunWindowCommand(CommandEffect::ChangesModel, [&] {
    if (line >= Lines.size() || !Lines[line].Equation) return;
    EquationRec& eqn = *Lines[line].Equation;
    eqn.DoCheckUnits = !eqn.DoCheckUnits;
    KeepUncheckedListInStep(eqn);
    // No new check runs here; turning checking on again brings back the verdict still held in
    // UnitsOK.
    SetUnitsField(line, !eqn.DoCheckUnits ? " X " : eqn.UnitsOK != 0 ? " ? " : "OK ");
    DocumentSaved = false;
  });
}

std::optional<std::string> ResidualListing::CheckUnits(std::size_t line,
                                                       ResidualListingServices& services) {
  std::optional<std::string> finding;
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    // Set before the early return, so an empty text means the command ran without a finding, and
    // no value means its body did not run.
    finding.emplace();
    if (line >= Lines.size() || !Lines[line].Equation) return;
    EquationRec& eqn = *Lines[line].Equation;
    eqn.DoCheckUnits = true;
    KeepUncheckedListInStep(eqn);
    // With hidden equations no check is made, and the field shows the verdict held before.
    if (!EquationsHiddenFromUser()) finding = services.CheckUnits(eqn);
    SetUnitsField(line, eqn.UnitsOK != 0 ? " ? " : "OK ");
    DocumentSaved = false;
  });
  return finding;
}

bool ResidualListing::JumpToEquation(std::size_t line) const {
  return RunWindowCommand(CommandEffect::ReadsModel, [&] {
    if (line >= Lines.size()) return;
    const EquationRec* eqn = Lines[line].Equation;
    EquationsWindow& equations = WindowOf<EquationsWindow>();
    // The window comes to the front even for a line without an equation, such as the header; just
    // the selection is left out then.
    equations.ShowFocus();
    if (eqn) equations.SelectEquation(eqn->SelBeg, eqn->SelEnd, eqn->LineNo);
  });
}

std::string ResidualListing::StatusText(std::size_t line, bool withUnits) const {
  if (line >= Lines.size() || !Lines[line].Equation || !Lines[line].Block) return {};
  const BlockRec& block = *Lines[line].Block;
  std::string text = " ";
  for (std::int32_t v : EquationVariables(*Lines[line].Equation)) {
    const VariableRec* var = BlockVariable(block, v);
    // One variable that cannot be found empties the whole text, so a partial list is not shown.
    if (!var) return {};
    text += FixAtSigns(var->Name) + "=" + ValueToText(var->DisplayF, var->Value);
    if (withUnits && !var->Units.empty()) text += " [" + var->Units + "]";
    text += "   ";
  }
  return text;
}

}  // namespace zol
