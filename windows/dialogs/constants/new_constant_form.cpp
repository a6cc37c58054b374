/*
 * Checks what was typed for a new constant and builds the record from it. ConvertClick and OKClick
 * share ApplyConvert, which reads both sides into the Text, Units and V members, computes a
 * missing value and compares two given ones. A refusal returns false and can name in Focus the
 * edit to go back to.
 */
#include "windows/dialogs/constants/new_constant_form.h"

#include <cmath>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/report_error.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "units/unit_conversion.h"

namespace zol {

namespace {

// Names, value texts and units of a constant are kept to 30 characters.
constexpr std::size_t ConstantFieldLength = 30;

std::string Cut(const std::string& text) { return text.substr(0, ConstantFieldLength); }

}  // namespace

// An exclusive or: one typed value gives true, none or both give false, and blanks alone count as
// nothing typed.
bool NewConstantForm::ConvertEnabled() const {
  return TrimBlanks(SIValueE).empty() != TrimBlanks(EngValueE).empty();
}

// Clears ErrorState after the message so that the next attempt starts without it, and returns
// false so that callers can pass the refusal straight on.
bool NewConstantForm::Refuse(int message, Field focus) {
  ShowAlert(ErrorReportText(message), AlertWarning, true);
  Focus = focus;
  ErrorState = 0;
  return false;
}

bool NewConstantForm::ReadValue(const std::string& typed, std::string& text, Extended& value,
                                Field field) {
  text = TrimBlanks(typed);
  // An empty edit is accepted and leaves UnsetValue, which is how a missing side is told from a
  // typed zero.
  value = UnsetValue;
  if (text.empty() || TextToNumber(text, value)) return true;
  SetError(ErrCannotInterpretText, text);
  return Refuse(ErrCannotInterpretText, field);
}

bool NewConstantForm::ApplyConvert() {
  // Must be clear at the start, because a failed unit conversion is recognised below by ErrorState
  // alone.
  ErrorState = 0;
  Focus = Field::None;
  if (!ReadValue(SIValueE, TextVSI, VSI, Field::SIValue)) return false;
  UnitsSI = TrimBlanks(SIUnitsE);
  if (!ReadValue(EngValueE, TextVEng, VEng, Field::EngValue)) return false;
  UnitsEng = TrimBlanks(EngUnitsE);
  // Units are given on both sides or on neither; the message names the empty side.
  if (UnitsSI.empty() != UnitsEng.empty()) {
    SetError(MsgEnterUnits, UnitsSI.empty() ? "SI" : "English");
    return Refuse(MsgEnterUnits, Field::Name);
  }
  const DecForm sixDigits{FloatDecimal, 6};
  Extended factor = 1;
  std::string factorText;
  const bool siOnly = !TextVSI.empty() && TextVEng.empty();
  const bool engOnly = TextVSI.empty() && !TextVEng.empty();
  if (siOnly) {
    UnitConversionFactor(UnitsSI, UnitsEng, factor, factorText);
  } else {
    UnitConversionFactor(UnitsEng, UnitsSI, factor, factorText);
  }
  if (ErrorState != 0) return Refuse(ErrorState, Field::Name);
  // A single typed value is multiplied by the factor: 10 with factor 2.54 gives 25.4. Two typed
  // values may differ by 0.1 % of the SI one: for 1000 against a converted 1000.5 the difference
  // 0.5 is within 1, while 1002 makes the user decide.
  if (siOnly) {
    VEng = VSI * factor;
    TextVEng = FormatDecForm(sixDigits, VEng);
  } else if (engOnly) {
    VSI = VEng * factor;
    TextVSI = FormatDecForm(sixDigits, VSI);
  } else if (!TextVSI.empty() &&
             std::fabs(VSI - VEng * factor) > std::fabs(VSI * static_cast<Extended>(0.001))) {
    // With neither value typed there is nothing to compare: both stay unset.
    if (ShowAlert(GetMessageText(MsgConstantUnitsInconsistent), AlertInformationYesNo, true) !=
        mrYes) {
      ErrorState = 0;
      Focus = Field::Name;
      return false;
    }
  }
  return true;
}

void NewConstantForm::ConvertClick() {
  // After a refusal the edits keep what the user typed.
  if (!ApplyConvert()) return;
  SIValueE = TextVSI;
  EngValueE = TextVEng;
}

bool NewConstantForm::OKClick() {
  Focus = Field::None;
  std::string name = NameE;
  TrimLeft(name);
  if (name.empty()) {
    Focus = Field::Name;
    return false;
  }
  // "T#$" does not end in "#", so a string name is refused for a value and a value name for a
  // string.
  const bool nameFits = StringChosen ? name.ends_with("#$") : name.ends_with("#");
  const char first = UpperCase(name)[0];
  if (!nameFits || first < 'A' || first > 'Z') return Refuse(ErrConstantName, Field::Name);
  if (FindNamedConstant(name) >= 0) return Refuse(ErrConstantNameInUse, Field::Name);
  ConstantRec constant;
  constant.Name = Cut(name);
  constant.Description = DescriptE.substr(0, 255);
  if (StringChosen) {
    constant.TextV = {Cut(StringEdit), ""};
    // The same pool number goes into both unit systems, so the text does not depend on the system
    // in use.
    const Extended id = InternString(Cut(StringEdit));
    constant.Value = {id, id};
  } else {
    // Converts here too, so OK works without Convert having been pressed.
    if (!ApplyConvert()) return false;
    constant.TextV = {Cut(TextVSI), Cut(TextVEng)};
    constant.Value = {VSI, VEng};
    constant.Units = {Cut(UnitsSI), Cut(UnitsEng)};
  }
  // Assigned only after the checks have passed; a refused OK leaves the previous ConstantV alone.
  ConstantV = constant;
  return true;
}

}  // namespace zol
