/*
 * Counts a block's equations and variables and the inputs that fix some of them, works out the
 * degrees of freedom and puts the result into one English or French paragraph. CheckSummaryText
 * fills SummaryCounts and sets the global DegreesOfFreedom before it calls either text function,
 * because both choose their ending by its sign. Imported and Diagram inputs count for the main
 * block alone, the one with Tag 0; another block has its own inputs taken off instead.
 */
#include "core/check_summary.h"

#include <cstdlib>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/windows/diagram_window.h"

namespace zol {

std::int32_t DiagramInputCount = 0;

static void ResetCheckSummary() { DiagramInputCount = 0; }
ZOL_RESET_HOOK(ResetCheckSummary)

namespace {

constexpr std::size_t FrenchModuleNameLength = 40;

// Abbreviated language name of the user's locale, upper case ("FRA", "EN_").
std::string UserLanguage() {
  // The first variable that is set and not empty decides, so LC_ALL=en_US hides LANG=fr_FR.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return UpperCase(std::string(value).substr(0, 3));
  }
  return {};
}

std::string CompileTimeText() { return ElapsedTimeText(CompileEndTick - CompileStartTick); }

std::int32_t CountImportedVariables() {
  std::int32_t count = 0;
  // Variable is read from 1 up to and including NVars.
  for (int n = 1; n <= MainBlock->NVars; ++n)
    if (MainBlock->Variable[n]->InUse == InUseSetByImport) ++count;
  return count;
}

std::string BlockKindName(const BlockRec& block) {
  return block.isSubProgram ? "Subprogram " : "Module ";
}

// The counts that both languages share.
struct SummaryCounts {
  std::int32_t equations = 0;     // E
  std::int32_t blockInputs = 0;   // Q
  std::int32_t imported = 0;      // P
  std::int32_t diagramItems = 0;  // S
  std::int32_t variables = 0;     // V
  // Variables left over after equations, table columns and inputs. The integration variables are
  // still in it; DegreesOfFreedom has them taken off.
  std::int32_t excess = 0;
};

std::string EnglishSummary(BlockRec& block, std::int32_t tableCount, const SummaryCounts& c) {
  const bool isMain = block.Tag == 0;
  std::string text = c.equations < 2
                         ? GetMessageText(MsgOneEquation)
                         : "There are " + std::to_string(c.equations) + " equations and ";
  if (c.variables < 2) {
    text += "one variable";
  } else {
    text += std::to_string(c.variables) + " variables";
    if (block.doComplex) text += " in complex number mode";
  }
  // The first phrase added takes " with " and later ones " and ". With 2 imported and 3 table
  // variables alone the text runs " with 2 set with $IMPORT and 3 set in the Parametric table".
  std::string joiner = " with ";
  const std::int32_t integrationVars = block.NEqnIntegralVars;
  if (integrationVars > 0) {
    text += joiner + std::to_string(integrationVars) + " variable" +
            (integrationVars > 1 ? "s" : "") + " used for integration";
    joiner = " and ";
  }
  if (c.imported > 0) {
    text += joiner + std::to_string(c.imported) + " set with $IMPORT";
    joiner = " and ";
  }
  if (c.diagramItems > 0) {
    // The items shown in the Diagram decide whether this phrase appears; the number printed is
    // DiagramInputCount, the same one that enters the excess.
    text += joiner + std::to_string(isMain ? DiagramInputCount : 0) + " set in the Diagram";
    joiner = " and ";
  }
  if (tableCount > 0) text += joiner + std::to_string(tableCount) + " set in the Parametric table";
  text += ".  ";

  // Check-only mode gives the counts of an underspecified problem alone.
  if (DegreesOfFreedom > 0) {
    if (CheckOnlyMode) return text;
    if (MinMaxActive) {
      // Free variables are expected while Min/Max is active, so the counts stand alone up to an
      // excess of 10. From 11 on the message replaces the whole text instead of being added to it.
      if (c.excess > 10) text = GetMessageText(MsgTooManyMinMaxFreedoms);
    } else {
      text += (isMain ? std::string("The problem") : BlockKindName(block) + block.Name) +
              GetMessageText(MsgUnderspecified);
    }
  } else if (DegreesOfFreedom < 0) {
    text += (isMain ? std::string("The problem") : "Module " + block.Name) +
            GetMessageText(MsgOverspecified);
  } else if (!isMain) {
    SetErrorArg(1, BlockKindName(block) + block.Name);
    text += GetMessageText(MsgBlockWithoutOutputs);
  } else {
    text += GetMessageText(MsgNoSyntaxErrors) + "  Compilation time: " + CompileTimeText();
  }
  return text;
}

std::string FrenchSummary(BlockRec& block, std::int32_t tableCount, const SummaryCounts& c) {
  const bool isMain = block.Tag == 0;
  std::string text = c.equations < 2
                         ? GetMessageText(MsgOneEquation)
                         : "Il y a " + std::to_string(c.equations) + " \xE9quations et ";
  if (c.variables < 2) {
    text += "une variable";
  } else {
    text += std::to_string(c.variables) + " variables";
    if (block.doComplex) text += " dans le mode complexe";
  }
  std::string joiner = " avec ";
  const std::int32_t integrationVars = block.NEqnIntegralVars;
  if (integrationVars > 0) {
    const std::string s = integrationVars > 1 ? "s" : "";
    // The literal is split after \xE9 because a hex escape takes in all hex digits that follow,
    // and the next letter, e, is one. "\xE9quations" needs no split, as q is not.
    text += " avec " + std::to_string(integrationVars) + " variable" + s +
            " utilis\xE9"
            "e" +
            s + " pour cette integration";
    joiner = " et ";
  }
  if (c.diagramItems > 0)
    text += joiner + std::to_string(c.diagramItems) +
            " fix\xE9"
            "e(s) dans le diagramme";
  if (tableCount > 0)
    text += joiner + std::to_string(tableCount) +
            " fix\xE9"
            "e(s) dans la table param\xE9trique";
  text += ".  ";

  if (DegreesOfFreedom > 0) {
    if (CheckOnlyMode) return text;
    if (MinMaxActive) {
      if (c.excess > 10) text = GetMessageText(MsgTooManyMinMaxFreedoms);
    } else {
      text += (isMain ? std::string("Le probl\xE8me ")
                      : "\nLe module " + block.Name.substr(0, FrenchModuleNameLength)) +
              GetMessageText(MsgUnderspecified);
    }
  } else if (DegreesOfFreedom < 0) {
    text += (isMain ? std::string("Le probl\xE8me ") : "Le module " + block.Name) +
            GetMessageText(MsgOverspecified);
  } else {
    text += GetMessageText(MsgNoSyntaxErrors) + "  Temps de compilation: " + CompileTimeText();
  }
  return text;
}

}  // namespace

std::int32_t CountBlockEquations(BlockRec* block) {
  std::int32_t count = 0;
  // The global CurrentEquation is the loop variable, so a value the caller had in it is lost.
  for (CurrentEquation = block->FirstEqnHndl; CurrentEquation;
       CurrentEquation = CurrentEquation->NextEqn) {
    const EquationRec& eqn = *CurrentEquation;
    // The size test comes first so that PEqn[1] is read only where it exists; a shorter Diagram
    // equation is not counted.
    if (!eqn.isDiagramEqn || (eqn.PEqn.size() > 1 && eqn.PEqn[1] == '@')) ++count;
  }
  return count;
}

bool UseFrenchSummary() {
  // rfind from position 0 can match only at the start, which makes it a prefix test. The file is
  // looked for only when the locale is French.
  return UserLanguage().rfind("FR", 0) == 0 && FileExistsOnSearchPath(ProgramFolder + "/ZOL.FRA");
}

std::string CheckSummaryText(BlockRec* block, std::int32_t tableCount) {
  const bool french = UseFrenchSummary();
  const bool isMain = block->Tag == 0;
  SummaryCounts c;
  c.equations = CountBlockEquations(block);
  c.blockInputs = isMain ? 0 : block->NIns;
  std::int32_t diagramInputs = 0;
  if (isMain) {
    c.imported = CountImportedVariables();
    if (french) {
      c.diagramItems = WindowOf<DiagramWindow>().VisibleInputItems();
      diagramInputs = c.diagramItems;
    } else {
      // In English this count only switches the phrase on, while the balance uses
      // DiagramInputCount; in French one count serves both.
      c.diagramItems = WindowOf<DiagramWindow>().ShownInputItems();
      diagramInputs = DiagramInputCount;
    }
  }
  // A main block with 12 variables, 1 set by the table, 8 equations and 2 Diagram inputs has an
  // excess of 1; one integration variable then brings DegreesOfFreedom to 0, and the block
  // balances.
  c.excess =
      block->NAlphaVar - tableCount - c.equations - c.blockInputs - diagramInputs - c.imported;
  DegreesOfFreedom = c.excess - block->NEqnIntegralVars;
  // A Module's inputs are left out of the variable count that the text gives.
  c.variables = block->NAlphaVar - c.blockInputs;
  return french ? FrenchSummary(*block, tableCount, c) : EnglishSummary(*block, tableCount, c);
}

}  // namespace zol
