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
#include "core/window_table.h"
#include "info/constants.h"

namespace zol {

namespace {

// The values of the texts: pool ids for a string constant, else the numbers
// of the whole texts.  A numeric text longer than a constant may keep is
// stored as the exact text of its number, so that the text still reads back
// to the value.  A text that is no number is reported by the set-up pass
// with the line.
void FillValues(const std::array<std::string, 2>& texts, ConstantRec& constant) {
  for (UnitType system : {SI, Eng}) {
    const std::string& text = texts[system];
    Extended& value = constant.Value[system];
    if (IsStringConstant(constant)) {
      constant.TextV[system] = CutName(text);
      StripQuoteMarks(constant.TextV[system]);
      if (ErrorState != 0) return;
      value = InternString(constant.TextV[system]);
    } else if (!TextToNumber(text, value)) {
      SetError(ErrUnexpectedEvaluation, text);
      return;
    } else {
      constant.TextV[system] = text.size() <= MaxNameLength ? text : ExactValueText(value);
    }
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
  constant.Units = {StripBrackets(CutName(siUnits)), StripBrackets(CutName(engUnits))};
  FillValues({siText, engText}, constant);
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
