/*
 * Brings the program-wide globals to their start values and defines a few of them.
 * InitProgramState is the entry: it sets the characters for the locale, prepares the main block
 * and the tables, clears the error and interrupt state, then reads the stored settings and what
 * depends on them. The steps work on shared globals such as MainBlock and FormatInfo, so their
 * order matters. A reset hook sets the texts again and drops the decimal override.
 */
#include "app/program_state.h"

#include <langinfo.h>
#include <locale.h>

#include <chrono>
#include <cstring>
#include <cwchar>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/curve_fit_info.h"
#include "core/program_version.h"
#include "core/defaults_file.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/function_table.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/startup_settings.h"
#include "core/substance_table.h"
#include "core/ticks.h"
#include "core/user_interrupt.h"
#include "core/windows/window_slots.h"
#include "files/compressed_document.h"
#include "solver/random_values.h"
#include "units/default_units.h"
#include "units/units_table.h"

namespace zol {

std::string VersionText;
std::string BuildDateText;
std::string LengthUnitWord;
char16_t LocaleDecimalOverride = 0;

namespace {

// __DATE__ is fixed when this source file is compiled, not when the program is linked or started.
void SetVersionText() {
  VersionText = ProgramVersion;
  BuildDateText = " (" __DATE__ ")";
}

void SetLengthUnitWord() { LengthUnitWord = UnitSettings.Units == SI ? "cm" : "in"; }

// Fixes the character sets for the locale's separator; only "." and "," are
// supported, anything else is reported and taken as ",".
void SetCharactersForLocale() {
  SavedDecimalChar = LocaleDecimalSeparator();
  if (SavedDecimalChar != u'.' && SavedDecimalChar != u',')
    ShowAlert(GetMessageText(MsgDecimalSeparatorSetToComma), AlertWarning, true);
  SetLanguageCharacters(SavedDecimalChar == u'.' ? '.' : ',');
}
}  // namespace

char16_t LocaleDecimalSeparator() {
  if (LocaleDecimalOverride != 0) return LocaleDecimalOverride;
  // Only the numeric and character categories of the user's locale: loading
  // all of it costs more than the rest of the start.
  const locale_t user = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", locale_t{});
  if (user == locale_t{})
    return u'.';  // an unknown locale in the environment: the C locale's point
  const char* point = nl_langinfo_l(RADIXCHAR, user);
  // mbrtowc decodes by the thread's current locale, so the user's is switched in for that call and
  // the previous one put back. It may be freed only after that, and after point, whose text
  // belongs to it, has been read.
  const locale_t previous = uselocale(user);
  wchar_t wide = L'.';
  std::mbstate_t state{};
  const std::size_t length = std::mbrtowc(&wide, point, std::strlen(point), &state);
  // mbrtowc answers 0 for an empty text and -1 or -2 for an invalid or incomplete one. As unsigned
  // numbers these two are the largest values, so one comparison catches both.
  if (length == 0 || length >= static_cast<std::size_t>(-2)) wide = L'.';
  uselocale(previous);
  freelocale(user);
  return static_cast<char16_t>(wide);
}

void InitMainBlockState() {
  WindowTable.fill(nullptr);
  // An existing block is reused; its fields are set again below on each call.
  if (!MainBlock) CreateMainBlock();
  BlockRec* main = MainBlock;
  main->isExternal = false;
  main->inUse = true;
  main->inEqnWindow = true;
  main->NVars = 0;
  main->NVarRefNo = 0;
  main->NAlphaVar = 0;
  main->isPrivate = false;
  main->holdDoComplex = false;
  main->HoldGuesses.clear();
  main->SizeHoldGuesses = 0;
  main->doComplex = FormatInfo.doComplex;
  AllocateBlockArrays(main);
}

void InitProgramState(void* startupData) {
  ApplyStoredSettings = true;
  SetVersionText();
  // Runs differ from one start to the next.
  SetRandomSeed(std::chrono::system_clock::now().time_since_epoch().count());

  SetCharactersForLocale();

  // The steps below use MainBlock without a test, so it has to exist from here on.
  InitMainBlockState();
  ClearEquationFonts();
  InitCurveFitInfo();

  BuildFunctionTable();
  BuildSubstanceTable();

  MainBlock->StartPos = 0;
  MainBlock->EndPos = MainEndPos;
  MainBlock->FirstEqnHndl = nullptr;
  UserFunctions.FreeAll();
  MessageDecForm = {Auto, static_cast<SmallInt>(AutoDigits)};

  ErrorState = 0;
  InterruptRequested = false;
  // One tick count serves all three, so they start out equal.
  CalcStartTime = LastInterruptPoll = CursorSwitchTime = TickCount();

  ReadStartupSettings("", startupData);
  // Has to follow ReadStartupSettings, so that the stored choice between i and j is the one used.
  ImaginaryUnitChar = FormatInfo.Usingj ? 'j' : 'i';
  ReadDefaultVarFile();
  LoadUnitsTable(DataFolder);

  FolderList.clear();
  LoadDefaultUnitsList();
  SetLengthUnitWord();
  LoadZipLibraries();
}

static void ResetProgramState() {
  SetVersionText();
  SetLengthUnitWord();
  LocaleDecimalOverride = 0;
}
ZOL_RESET_HOOK(ResetProgramState)

}  // namespace zol
