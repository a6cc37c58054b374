/*
 * Turns four groups of global settings into document sections and back. Each reader checks the
 * bytes that remain, builds a local copy, and assigns the global only when that copy has passed,
 * so a refused section leaves the earlier settings in force. The document's version picks an older
 * layout or adjusts old values; the custom colours have no such gate. The sections carry no tag,
 * so they must be read in the order in which they were written.
 */
#include "files/document_settings.h"

#include <string>
#include <vector>

#include "core/custom_colors.h"
#include "core/settings.h"
#include "core/settings_records.h"
#include "units/default_units.h"

namespace zol {

namespace {

constexpr int OldUnitSystemSize = 15;  // five settings and a 10-byte angle factor
constexpr double FullUnitSystemVersion = 6.418;
constexpr double StoredConditionNumberVersion = 7.474;
constexpr double DisplayStyleVersion = 4.3231;
constexpr double NoLimitVersion = 4.72;
constexpr Extended OldNoLimit = 9E+98L;  // limits this large meant none before 4.72
constexpr SmallInt IterationsForNegative = 1000;
constexpr int MaxShortStringCapacity = 255;

}  // namespace

void WriteUnitSystem(ByteWriter& out) { PutUnitInfo(out, UnitSettings); }

SectionResult ReadUnitSystem(ByteReader& in, double version) {
  const std::size_t start = in.Position();
  const bool full = version >= FullUnitSystemVersion;
  if (in.Remaining() < static_cast<std::size_t>(full ? UnitInfoFileSize : OldUnitSystemSize))
    return SectionDamaged("unit system", start);
  UnitInfoRec units;
  if (full) {
    units = ReadUnitSettingsBlock(in);
  } else {
    units.Units = static_cast<UnitType>(in.GetByte());
    units.Specific = static_cast<SpecificType>(in.GetByte());
    units.TUnits = static_cast<TUnitType>(in.GetByte());
    units.PUnits = static_cast<PUnitType>(in.GetByte());
    units.Trig = static_cast<TrigType>(in.GetByte());
    // The stored angle factor is dropped, because RDConv is set from Trig below. Its ten bytes
    // must still be taken, or the next section would start in the middle of this one.
    for (int i = 5; i < OldUnitSystemSize; ++i) in.GetByte();
    units.EUnits = kJoule;
    units.ExtraU.fill(0);
  }
  units.RDConv = units.Trig == Degrees ? RadiansPerDegree : 1;
  UnitSettings = units;
  // The reload gets no argument, so UnitSettings must already hold the new units here.
  if (DefaultUnitsFromFile && !DefaultUnitsChanged) ReloadDefaultUnitsList();
  return SectionRead();
}

void WriteStopCriteria(ByteWriter& out) {
  // Writing also updates the live StopCriteria, so the document carries the present preference and
  // not the exponent that was last read.
  StopCriteria.logMaxConditionNumber = FormatInfo.ConditionNumberMaxExp;
  PutStopCriteria(out, StopCriteria);
}

SectionResult ReadStopCriteria(ByteReader& in, double version) {
  if (in.Remaining() < static_cast<std::size_t>(StopCriteriaFileSize))
    return SectionDamaged("stop criteria", in.Position());
  StopCriteriaRec stop = GetStopCriteria(in);
  // A document of version 7.474 itself, or a stored exponent below 1, leaves the preference as it
  // is.
  if (version > StoredConditionNumberVersion && stop.logMaxConditionNumber >= 1)
    FormatInfo.ConditionNumberMaxExp = stop.logMaxConditionNumber;
  if (stop.Iterations < 0) stop.Iterations = IterationsForNegative;
  StopCriteria = stop;
  return SectionRead();
}

void WriteDefaultVariables(ByteWriter& out) { PutDefaultVarArray(out, DefaultVarInfo); }

SectionResult ReadDefaultVariables(ByteReader& in, double version) {
  const std::size_t start = in.Position();
  if (in.Remaining() < static_cast<std::size_t>(DefaultVarArrayFileSize))
    return SectionDamaged("default variables", start);
  // The units field's length byte lies at the end of each 64-byte entry's
  // first 33 bytes.
  constexpr int UnitsLengthOffset = 33;
  // The check runs on a copy of the reader, so that in still stands at the first entry when
  // GetDefaultVarArray takes the same bytes.
  ByteReader probe = in;
  for (int letter = 0; letter < 26; ++letter) {
    for (int i = 0; i < UnitsLengthOffset; ++i) probe.GetByte();
    // A name length above the limit is refused before the entries are parsed. For the third letter
    // the offset reported is start + 2 * 64 + 33 = start + 161.
    if (probe.GetByte() > MaxNameLength)
      return SectionDamaged("default variables",
                            start + letter * DefaultVarInfoFileSize + UnitsLengthOffset);
    for (int i = UnitsLengthOffset + 1; i < DefaultVarInfoFileSize; ++i) probe.GetByte();
  }
  DefaultVarArray defaults = GetDefaultVarArray(in);
  // Old limits are widened to infinity before the room check. That check is written as a negated
  // comparison, so a limit that is not a number is refused too.
  for (std::size_t letter = 0; letter < defaults.size(); ++letter) {
    DefaultVarInfoRec& entry = defaults[letter];
    if (version < DisplayStyleVersion) entry.DisplayF.Style = Auto;
    if (version < NoLimitVersion) {
      if (entry.Upper >= OldNoLimit) entry.Upper = InfinityValue;
      if (entry.Lower <= -OldNoLimit) entry.Lower = -InfinityValue;
    }
    // Limits that leave no room (zero bytes where a crash cut the file)
    // are damage, not a setting.
    if (!(entry.Lower < entry.Upper))
      return SectionDamaged("default variables", start + letter * DefaultVarInfoFileSize);
  }
  DefaultVarInfo = defaults;
  return SectionRead();
}

void WriteCustomColors(ByteWriter& out) {
  out.PutInt32(static_cast<std::int32_t>(CustomColors.size()));
  for (const std::string& color : CustomColors) {
    // One length byte can count no more than 255 characters, so a longer string is cut.
    const std::string text = color.substr(0, MaxShortStringCapacity);
    // The stored size counts the length byte as well: a string of 7 characters gives the size 8,
    // the length 7 and then 7 bytes.
    out.PutInt32(static_cast<std::int32_t>(text.size()) + 1);
    out.PutByte(static_cast<std::uint8_t>(text.size()));
    for (char c : text) out.PutByte(static_cast<std::uint8_t>(c));
  }
}

SectionResult ReadCustomColors(ByteReader& in) {
  const char* const section = "custom colours";
  const std::size_t start = in.Position();
  if (in.Remaining() < 4) return SectionDamaged(section, start);
  const std::int32_t count = in.GetInt32();
  // Every string takes at least its length and its length byte.
  if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / 5)
    return SectionDamaged(section, start);
  if (count == 0) return SectionRead();
  std::vector<std::string> colors;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::size_t at = in.Position();
    const std::int32_t size = in.GetInt32();
    if (size < 1 || size > MaxShortStringCapacity + 1 ||
        static_cast<std::size_t>(size) > in.Remaining())
      return SectionDamaged(section, at);
    const int length = in.GetByte();
    if (length > size - 1) return SectionDamaged(section, at + 4);
    std::string text;
    // All bytes of the stored size are taken, even those past the length, so the next string
    // starts in the right place. With size 8 and length 5, seven bytes are read and five kept.
    for (int k = 1; k < size; ++k) {
      const char c = static_cast<char>(in.GetByte());
      if (k <= length) text += c;
    }
    colors.push_back(std::move(text));
  }
  CustomColors = std::move(colors);
  return SectionRead();
}

}  // namespace zol
