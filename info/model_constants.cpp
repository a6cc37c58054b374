#include "info/model_constants.h"

#include <array>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/windows/warnings_window.h"
#include "info/constants.h"

namespace zol {

namespace {

// A string constant: the text without its quotes, whole as its value and
// its first 30 characters as its text.  It has one text for both systems.
void FillString(const std::string& text, ConstantRec& constant) {
  std::string unquoted = text;
  StripQuoteMarks(unquoted);
  if (ErrorState != 0) return;
  constant.TextV = {CutName(unquoted), std::string()};
  constant.Value[SI] = constant.Value[Eng] = InternString(CutShortString(unquoted));
  constant.Units = {};
}

// A numeric constant: the numbers of the whole texts.  A text longer than
// a constant may keep is stored as the exact text of its number, so that the
// text still reads back to the value.  A text that is no number is reported
// by the set-up pass with the line.
void FillNumbers(const std::array<std::string, 2>& texts, ConstantRec& constant) {
  for (UnitType system : {SI, Eng}) {
    const std::string& text = texts[system];
    Extended& value = constant.Value[system];
    if (!TextToNumber(text, value)) {
      SetError(ErrUnexpectedEvaluation, text);
      return;
    }
    constant.TextV[system] = text.size() <= MaxNameLength ? text : ExactValueText(value);
  }
}

}  // namespace

void DefineModelConstant(const std::string& name, const std::string& description,
                         const std::string& siText, const std::string& siUnits,
                         const std::string& engText, const std::string& engUnits) {
  const std::string upperName = UpperCase(CutName(name));
  if (!upperName.ends_with('#') && !upperName.ends_with("#$")) {
    ErrorState = ErrConstantName;
    return;
  }
  ConstantRec constant;
  constant.Name = CutName(name);
  constant.Description = CutShortString(description);
  constant.Units = {CutName(StripBrackets(siUnits)), CutName(StripBrackets(engUnits))};
  if (upperName.ends_with('$')) {
    FillString(siText, constant);
  } else {
    FillNumbers({siText, engText}, constant);
  }
  if (ErrorState != 0) return;
  RebuildRoutines = true;

  const int k = FindNamedConstant(name);
  if (k < 0) {
    ConstantsList.push_back(std::move(constant));
    return;
  }
  ConstantRec& existing = ConstantsList[k];
  const UnitType system = UnitSettings.Units;
  const bool valueChanged = existing.Value[system] != constant.Value[system];
  constant.Name = existing.Name;
  existing = std::move(constant);
  if (valueChanged) {
    ConstantValueChanged = true;
    SetErrorArg(1, CutName(name));
    WindowOf<WarningsWindow>().AddWarning(GetMessageText(MsgConstantChanged));
  }
}

}  // namespace zol
