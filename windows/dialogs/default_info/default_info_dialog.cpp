/*
 * Edits the 26 default entries, one per first letter, directly in the global DefaultVarInfo, while
 * the copy taken at construction stays as the reference. A cell edit, a menu choice or a loaded
 * file changes the global at once. Apply then compares it with Backup to find which fields to push
 * into variables and record as macro lines, and Cancel copies Backup back over it. A number that
 * fails to convert is held as ErrRow and ErrCol, and Apply refuses to run until that mark is
 * cleared.
 */
#include "windows/dialogs/default_info/default_info_dialog.h"

#include <algorithm>

#include "core/alerts.h"
#include "core/default_var_file.h"
#include "core/defaults_file.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings_records.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "core/windows/solution_window.h"
#include "files/preferences_file.h"

namespace zol {

std::string DefaultVarFileChoice;
static void ResetDefaultVarFileChoice() { DefaultVarFileChoice.clear(); }
ZOL_RESET_HOOK(ResetDefaultVarFileChoice)

namespace {

constexpr const char* DviFilter =
    "Default Variable Information (*.dvi)|*.dvi|ZOL Preference Files (*.prf)|*.prf";
// The limit columns' format.
constexpr DecForm EForm{FloatDecimal, 4};
// The changed values of a macro line read back as typed.
constexpr DecForm MacroForm{Auto, 15};

// While no choice is remembered, the proposal is the standard name in DataFolder; afterwards it is
// the last chosen file.
std::string ProposedFileName() {
  if (DefaultVarFileChoice.empty()) return DataFolder + "/" + DefaultVarFileName;
  return DefaultVarFileChoice;
}

// The remembered name is cut to 128 characters, but the folder is taken from the whole name, so a
// long path still yields its real folder.
void ChooseFile(const std::string& name) {
  DefaultVarFileChoice = name.substr(0, 128);
  RememberFolder(FolderPart(name));
}

char DisplayStyleLetter(DisplayStyle style) {
  switch (style) {
    case FloatDecimal: return 'E';
    case FixedDecimal: return 'F';
    case NoShow: return 'H';
    case Auto: return 'A';
    default: return ' ';
  }
}

std::string DisplayItem(DecForm form) {
  // Hidden is written with a fixed 0 whatever digits the entry holds; the other styles carry
  // theirs, so FixedDecimal with 3 digits gives DISPLAY=F3.
  if (form.Style == NoShow) return "   DISPLAY=H0";
  return std::string("   DISPLAY=") + DisplayStyleLetter(form.Style) + std::to_string(form.Digits);
}

}  // namespace

DefaultInfoForm::DefaultInfoForm() : Backup(DefaultVarInfo) {}

std::string DefaultInfoForm::CellText(int col, int row) const {
  if (row < 0 || row >= RowCount) return {};
  const DefaultVarInfoRec& e = DefaultVarInfo[static_cast<size_t>(row)];
  switch (col) {
    case 0: return std::string(1, static_cast<char>('A' + row));
    // The guess is shown in the entry's own display format, whereas both limits use EForm, so a
    // new style changes how the guess reads but not the limits.
    case 1: return ValueToText(e.DisplayF, e.Guess);
    case 2: return FormatDecForm(EForm, e.Lower);
    case 3: return FormatDecForm(EForm, e.Upper);
    case 4: return std::string(1, DisplayStyleLetter(e.DisplayF.Style));
    case 5: return std::to_string(e.DisplayF.Digits);
    case 6: return e.Units;
    default: return {};
  }
}

std::string DefaultInfoForm::EditText(int col, int row) const {
  // A hidden entry is drawn as H but edited as N, the letter SetEditText maps to NoShow.
  if (col == 4 && row >= 0 && row < RowCount &&
      DefaultVarInfo[static_cast<size_t>(row)].DisplayF.Style == NoShow)
    return "N";
  return CellText(col, row);
}

bool DefaultInfoForm::CellGrey(int col, int row) const {
  return col == 5 && row >= 0 && row < RowCount &&
         DefaultVarInfo[static_cast<size_t>(row)].DisplayF.Style == Auto;
}

void DefaultInfoForm::SetEditText(int col, int row, const std::string& text) {
  if (row < 0 || row >= RowCount) return;
  DefaultVarInfoRec& e = DefaultVarInfo[static_cast<size_t>(row)];
  switch (col) {
    case 1:
    case 2:
    case 3: {
      // The text is converted into a local first, so a failure leaves the stored number as it was
      // and just marks the cell.
      Extended value = 0;
      if (!TextToNumber(text, value)) {
        ErrRow = row;
        ErrCol = col;
        return;
      }
      (col == 1 ? e.Guess : col == 2 ? e.Lower : e.Upper) = value;
      ErrRow = ErrCol = -1;
      return;
    }
    case 4: {
      // The first character decides, in either case. Anything other than A, E or N, including
      // empty text, selects FixedDecimal.
      const char c =
          text.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
      e.DisplayF.Style = c == 'A'   ? Auto
                         : c == 'E' ? FloatDecimal
                         : c == 'N' ? NoShow
                                    : FixedDecimal;
      return;
    }
    case 5:
      // Exactly one digit is accepted: 7 is stored, while 12 or an empty text keeps the old digits
      // and plays a sound.
      if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        e.DisplayF.Digits = static_cast<SmallInt>(text[0] - '0');
      else
        PlayUnexpectedSound();
      return;
    case 6: e.Units = text.substr(0, 30); return;
    default: return;
  }
}

bool DefaultInfoForm::SelectCell(int col, int row) {
  if (ErrRow < 0) return Selectable(col);
  if (col == ErrCol && row == ErrRow) return true;
  PlayErrorSound();
  // Forgetting the error here means the refusal happens once: the next click elsewhere finds
  // ErrRow at -1 and goes by Selectable again.
  ErrRow = ErrCol = -1;
  return false;
}

int DefaultInfoForm::StyleItem(int row) const {
  switch (DefaultVarInfo[static_cast<size_t>(std::clamp(row, 0, RowCount - 1))].DisplayF.Style) {
    case Auto: return 0;
    case FixedDecimal: return 1;
    case FloatDecimal: return 2;
    case NoShow: return 3;
    default: return -1;
  }
}

void DefaultInfoForm::StyleMenuClick(int row, int item) {
  if (row < 0 || row >= RowCount) return;
  // The order must match StyleItems and the indexes StyleItem returns, since the menu passes
  // nothing but a position.
  static constexpr DisplayStyle styles[4] = {Auto, FixedDecimal, FloatDecimal, NoShow};
  if (item >= 0 && item < 4) DefaultVarInfo[static_cast<size_t>(row)].DisplayF.Style = styles[item];
}

bool DefaultInfoForm::DigitMenuOffered(int row) const {
  return row >= 0 && row < RowCount &&
         DefaultVarInfo[static_cast<size_t>(row)].DisplayF.Style != Auto;
}

void DefaultInfoForm::DigitMenuClick(int row, int digit) {
  if (row >= 0 && row < RowCount && digit >= 0 && digit <= 9)
    DefaultVarInfo[static_cast<size_t>(row)].DisplayF.Digits = static_cast<SmallInt>(digit);
}

bool DefaultInfoForm::Apply() {
  if (ErrRow >= 0) {
    PlayErrorSound();
    return false;
  }
  BlockRec* block = CurrentBlock ? CurrentBlock : MainBlock;
  // Variables are numbered from 1 to NVars. A null block skips the loop, and the macro recording
  // below still runs.
  for (std::int32_t n = 1; block && n <= block->NVars; ++n) {
    VariableRec& var = *block->Variable[n];
    const char first =
        var.Name.empty() ? ' '
                         : static_cast<char>(std::toupper(static_cast<unsigned char>(var.Name[0])));
    // Names that do not start with a letter A to Z have no default entry; the test also keeps the
    // index below within 0 to 25.
    if (first < 'A' || first > 'Z') continue;
    const DefaultVarInfoRec& now = DefaultVarInfo[static_cast<size_t>(first - 'A')];
    const DefaultVarInfoRec& before = Backup[static_cast<size_t>(first - 'A')];
    // A field is pushed when the letter's entry differs from Backup, so a variable's own values
    // survive where the default was not touched. Changing the guess for T from 1 to 300 sets 300
    // in the block's variables starting with T or t and leaves their limits alone.
    if (now.Guess != before.Guess) var.Guess = now.Guess;
    if (now.Lower != before.Lower) var.Lower = now.Lower;
    if (now.Upper != before.Upper) var.Upper = now.Upper;
    if (!(now.DisplayF == before.DisplayF)) var.DisplayF = now.DisplayF;
    if (now.Units != before.Units) var.Units = now.Units;
  }
  if (!MacroRecording) return true;
  for (int r = 0; r < RowCount; ++r) {
    const DefaultVarInfoRec& now = DefaultVarInfo[static_cast<size_t>(r)];
    const DefaultVarInfoRec& before = Backup[static_cast<size_t>(r)];
    // A changed letter gets one line holding just its changed fields: a new FixedDecimal format
    // with 2 digits and units K for T give "DEFVARINFO T   DISPLAY=F2  UNITS='K'".
    std::string line;
    if (now.Guess != before.Guess) line += "  GUESS=" + ValueToText(MacroForm, now.Guess);
    if (now.Lower != before.Lower) line += "  LOWER=" + ValueToText(MacroForm, now.Lower);
    if (now.Upper != before.Upper) line += "  UPPER=" + ValueToText(MacroForm, now.Upper);
    if (!(now.DisplayF == before.DisplayF)) line += DisplayItem(now.DisplayF);
    if (now.Units != before.Units) line += "  UNITS='" + now.Units + "'";
    if (!line.empty()) MacroMemoAdd(std::string("DEFVARINFO ") + static_cast<char>('A' + r) + line);
  }
  return true;
}

bool DefaultInfoForm::OKBtnClick() {
  if (!Apply()) return false;
  WindowOf<SolutionWindow>().Repaint();
  DocumentSaved = false;
  return true;
}

void DefaultInfoForm::CancelBtnClick() { DefaultVarInfo = Backup; }

bool DefaultInfoForm::StoreClick() {
  Apply();
  FileDialogRequest request;
  request.title = "Store Default Variable Information";
  request.filter = DviFilter;
  request.defaultExtension = "dvi";
  request.initialName = ProposedFileName();
  const std::optional<FileDialogAnswer> answer = UI().SaveFileDialog(request);
  if (!answer || answer->files.empty()) return false;
  const std::string& name = answer->files.front();
  // A .PRF name writes a preferences file instead; the dialog then stays open and the name is not
  // remembered for the next proposal.
  if (UpperCase(name).ends_with(".PRF")) {
    WritePreferencesFile(name);
    return false;
  }
  ChooseFile(name);
  std::string written;
  if (!WriteSettingsFile(name, DefaultVarFileName, DefaultVarFileBytes(DefaultVarInfo), written))
    return false;
  WindowOf<SolutionWindow>().Repaint();
  DocumentSaved = false;
  return true;
}

void DefaultInfoForm::LoadBTNClick() {
  const std::optional<std::string> name =
      UI().ChooseFileToOpen("Load Default Variable Information", DviFilter, 1, ProposedFileName());
  if (!name) return;
  // Loaded entries replace the global but not Backup, so they count as changes: OK pushes the
  // fields that differ into the variables, and Cancel discards them.
  if (!ReadDefaultVarBytes(ReadSettingsFile(*name), DefaultVarInfo)) {
    SetErrorArg(1, *name);
    ShowAlert(GetMessageText(ErrNotDefaultVarFile), AlertError, true);
    return;
  }
  ChooseFile(*name);
}

}  // namespace zol
