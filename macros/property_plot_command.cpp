#include "macros/property_plot_command.h"

#include <optional>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/substance_table.h"
#include "core/text_helpers.h"
#include "macros/macro_helpers.h"
#include "windows/plot/property_plot_dialog.h"

namespace zol {

namespace {

constexpr std::size_t PropPlotKeywordLength = 8;  // "PROPPLOT"
constexpr int MaxLinesPerFamily = 10;
// The second family's values in LastIsolineText follow the first's ten.
constexpr int SecondFamilyStart = 11;

// The text up to the next blank, taken off rest; nullopt when no blank
// follows (the line was cut short).
std::optional<std::string> ItemBeforeBlank(std::string& rest) {
  const std::size_t blank = rest.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  std::string item = rest.substr(0, blank);
  rest.erase(0, blank + 1);
  return item;
}

// The next item up to a blank or the end of the text.
std::string NextItem(std::string& rest) {
  TrimLeft(rest);
  const std::size_t blank = rest.find(' ');
  std::string item = rest.substr(0, blank);
  rest.erase(0, blank == std::string::npos ? rest.size() : blank + 1);
  return item;
}

std::optional<PropertyPlotType> KindOfWord(const std::string& word) {
  static const std::pair<const char*, PropertyPlotType> words[] = {
      {"TS", PropertyPlotType::TS},  {"TV", PropertyPlotType::TV}, {"PV", PropertyPlotType::PV},
      {"PH", PropertyPlotType::PH},  {"HS", PropertyPlotType::HS}, {"TH", PropertyPlotType::TH},
      {"PSY", PropertyPlotType::Psy}};
  for (const auto& [text, kind] : words)
    if (UpperCase(word) == text) return kind;
  return std::nullopt;
}

// Whether the substance is one the dialog offers, by its name in any case.
bool IsPlotSubstance(const std::string& name) {
  const std::int32_t n = FindSubstanceEntry(UpperCase(name), 0);
  return n >= 0 && SubstanceTable[n].SubstanceType != BrineType;
}

// A count of lines: false, with the error of an unknown option, when it is
// out of range.
bool CountInRange(std::int32_t count, const std::string& command) {
  if (count >= 0 && count <= MaxLinesPerFamily) return true;
  SetErrorArg(1, command);
  SetMacroErrorText(GetMessageText(ErrUnknownPlotOption));
  return false;
}

}  // namespace

void PropPlotCommand(const std::string& command, bool& handled) {
  const std::string own = TrimBlanks(command);
  if (!UpperCase(own).starts_with("PROPPLOT")) return;
  handled = true;
  std::string rest = own.substr(PropPlotKeywordLength);
  TrimLeft(rest);
  std::string log = "PROPPLOT ";

  const auto name = ItemBeforeBlank(rest);
  const auto kindWord = name ? ItemBeforeBlank(rest) : std::nullopt;
  const auto countText = kindWord ? ItemBeforeBlank(rest) : std::nullopt;
  if (!countText) return LogMacroLine(log);
  log += *name + " " + *kindWord + " " + *countText + " ";
  const auto kind = KindOfWord(*kindWord);
  std::int32_t n = 0;
  if (!TextToInt(*countText, n)) return LogMacroLine(log);
  if (!CountInRange(n, own)) return;
  LastIsolineChecked = {};
  for (int i = 1; i <= n; ++i) {
    const auto value = ItemBeforeBlank(rest);
    if (!value) return LogMacroLine(log);
    LastIsolineText[i] = value->substr(0, 30);
    LastIsolineChecked[i] = true;
    log += *value + " ";
  }

  const std::string countTextM = NextItem(rest);
  std::int32_t m = 0;
  if (!TextToInt(countTextM, m)) return LogMacroLine(log);
  if (!CountInRange(m, own)) return;
  log += countTextM + " ";
  for (int i = 0; i < m; ++i) {
    if (rest.empty()) return LogMacroLine(log);
    // The last value may end the line.
    const std::string value = NextItem(rest);
    LastIsolineText[SecondFamilyStart + i] = value.substr(0, 30);
    LastIsolineChecked[SecondFamilyStart + i] = true;
    log += value + " ";
  }

  std::optional<std::string> pressure;
  bool mollier = false;
  bool qualityLines = false;
  if (kind == PropertyPlotType::Psy) {
    std::string item = NextItem(rest);
    // The dialog records the pressure as one item, "P=101.3".
    if (UpperCase(item) == "P" || UpperCase(item).starts_with("P=")) {
      pressure = item.size() > 2 ? item.substr(2) : NextItem(rest);
      log += "P " + *pressure + " ";
      item = NextItem(rest);
    }
    mollier = UpperCase(item).find("MOLLIER") != std::string::npos;
  } else {
    qualityLines = UpperCase(NextItem(rest)) == "DOQLINES";
    if (qualityLines) log += "DOQLines";
  }
  LogMacroLine(log);

  // The dialog would show a substance it does not know as no selection;
  // nothing is drawn from a wrong one.
  if (!IsPlotSubstance(*name)) {
    SetErrorArg(1, *name);
    SetMacroErrorText(GetMessageText(ErrUnknownSubstance));
    return;
  }
  if (kind) LastPropPlotType = *kind;
  if (kind != PropertyPlotType::Psy) DoQLines = qualityLines;
  PropertyPlotDialogModel dialog;
  dialog.FormActivate(*name);
  dialog.mollier = mollier;
  if (pressure) dialog.pressure = *pressure;
  dialog.OKBtnClick(true);
}

}  // namespace zol
