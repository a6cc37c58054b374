#include "macros/property_plot_command.h"

#include <optional>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/substance_table.h"
#include "core/text_helpers.h"
#include "macros/macro_helpers.h"
#include "windows/plot/property_plot_build.h"

namespace zol {

namespace {

constexpr std::size_t KeywordLength = 8;  // "PROPPLOT"
constexpr int MaxLinesPerFamily = 10;
constexpr int LinesDrawn = 6;

// The text up to the next blank, taken off rest; nullopt when no blank
// follows (the line was cut short).
std::optional<std::string> ItemBeforeBlank(std::string& rest) {
  const std::size_t blank = rest.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  std::string item = rest.substr(0, blank);
  rest.erase(0, blank + 1);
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

// The substance of a property plot by its name in any case; -1 when none.
std::int32_t PlotSubstance(const std::string& name) {
  const std::int32_t n = FindSubstanceEntry(UpperCase(name), 0);
  if (n < 0 || SubstanceTable[n].SubstanceType == BrineType) return -1;
  return n;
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
  std::string rest = own.substr(KeywordLength);
  TrimLeft(rest);
  std::string log = "PROPPLOT ";

  const auto name = ItemBeforeBlank(rest);
  const auto kindWord = name ? ItemBeforeBlank(rest) : std::nullopt;
  const auto countText = kindWord ? ItemBeforeBlank(rest) : std::nullopt;
  if (!countText) return LogMacroLine(log);
  log += *name + " " + *kindWord + " " + *countText + " ";

  PropertyPlotChoice choice;
  choice.kind = KindOfWord(*kindWord).value_or(PropertyPlotType::TS);
  std::int32_t n = 0;
  if (!TextToInt(*countText, n)) return LogMacroLine(log);
  if (!CountInRange(n, own)) return;
  std::vector<std::string> first;
  for (int i = 0; i < n; ++i) {
    const auto value = ItemBeforeBlank(rest);
    if (!value) return LogMacroLine(log);
    first.push_back(*value);
    log += *value + " ";
  }

  TrimLeft(rest);
  std::string countTextM = rest.substr(0, rest.find(' '));
  rest.erase(0, countTextM.size());
  TrimLeft(rest);
  std::int32_t m = 0;
  if (!TextToInt(countTextM, m)) return LogMacroLine(log);
  if (!CountInRange(m, own)) return;
  log += countTextM + " ";
  std::vector<std::string> second;
  for (int i = 0; i < m; ++i) {
    if (rest.empty()) return LogMacroLine(log);
    const auto value = ItemBeforeBlank(rest);
    second.push_back(value.value_or(""));
    if (value) log += *value + " ";
  }

  std::string pressure;
  if (choice.kind == PropertyPlotType::Psy) {
    std::string item = UpperCase(TrimBlanks(rest.substr(0, rest.find(' '))));
    if (item == "P") {
      rest.erase(0, rest.find(' ') == std::string::npos ? rest.size() : rest.find(' ') + 1);
      pressure = rest.substr(0, rest.find(' '));
      log += "P " + pressure + " ";
    }
  } else {
    choice.qualityLines = UpperCase(TrimBlanks(rest)).starts_with("DOQLINES");
    if (choice.qualityLines) log += "DOQLines";
  }
  LogMacroLine(log);

  const std::int32_t substance = PlotSubstance(*name);
  if (substance < 0) {
    SetErrorArg(1, *name);
    SetMacroErrorText(GetMessageText(ErrUnknownSubstance));
    return;
  }
  choice.substanceNo = substance;
  choice.substanceName = SubstanceTable[substance].Name;
  choice.typeCode = SubstanceTable[substance].SubstanceType;
  // A value that is no number ends a macro's plot silently in the first
  // family, and ends the reading of the second.
  for (int i = 0; i < n && i < LinesDrawn; ++i) {
    Extended v = 0;
    if (!TextToNumber(first[i], v)) return;
    choice.firstFamily[i] = v;
  }
  for (int i = 0; i < m && i < LinesDrawn; ++i) {
    Extended v = 0;
    if (!TextToNumber(TrimBlanks(second[i]), v)) break;
    choice.secondFamily[i] = v;
  }
  BuildPropertyPlot(choice);
}

}  // namespace zol
