// The property functions as the Function Information dialog offers them:
// each with its unit in the user's unit system, the state arguments a call
// may take (the two independent-property boxes) and the example call.
#pragma once

#include <string>
#include <vector>

#include "core/settings.h"

namespace zol {

// The kinds of substance of the fluid-properties list.
enum class SubstanceKind { RealFluids, IdealGases, AirH2O, Nasa, Brines };

// The unit text of property function functionNo (1 to 38), leading blank
// included; empty for the others.
std::string PropFuncUnits(int functionNo, const UnitInfoRec& units);

// The entries of the independent-property boxes are numbered: 1
// temperature, 2 pressure, 3 volume, 4 internal energy, 5 enthalpy, 6
// entropy, 7 quality, 8 wet bulb, 9 dew point, 10 humidity ratio, 11
// relative humidity, and the brines' concentration.
inline constexpr int ConcentrationEntry = 12;
// An entry's text in the box.
std::string IndependentPropertyText(int entry, const UnitInfoRec& units);
// The argument an entry writes in a call, "@" standing for the subscript;
// empty for a number without one.
std::string StateArgumentText(int entry);
// An entry's text before its units (" [").
std::string CutUnits(const std::string& entryText);

// Whether property function functionNo belongs in the list of kind.
bool PropertyFunctionApplies(int functionNo, SubstanceKind kind);

struct PropertyBox {
  std::vector<int> entries;
  int shown = -1;  // position of the entry shown; -1: none
  bool visible = true;
  bool enabled = true;
  // The number of the entry shown; 0 when none is.
  int Entry() const;
};

struct IndependentProperties {
  bool groupVisible = false;
  PropertyBox box1;
  PropertyBox box2;
};

// The boxes for property function functionNo of a substance of fluidType
// (the absolute type code; 1 for a NASA species).
IndependentProperties ChooseIndependentProperties(int functionNo, SubstanceKind kind,
                                                  int fluidType);

// A box's choice changed (firstBox: the first box's): a box showing the
// same property as the other moves that other one on, and for an ideal gas
// the second box is hidden where the first fixes the state.
void IndependentPropertyChanged(IndependentProperties& boxes, bool firstBox, int functionNo,
                                int fluidType, const UnitInfoRec& units);

// A substance name as a call writes it: in quotes when it holds a blank or
// a comma.
std::string QuotedSubstance(const std::string& name);

// The example call of property function functionNo for a substance name,
// with the boxes' arguments and subscript in place of "@", and separator
// between the arguments; at most 255 characters.  The name is written as
// it stands, whatever characters it holds.
std::string PropertyExample(int functionNo, const std::string& substance, SubstanceKind kind,
                            int fluidType, const IndependentProperties& boxes,
                            const std::string& subscript, char separator = ',');

// The text with separator in place of every "," outside quoted names.
std::string WithArgumentSeparator(const std::string& text, char separator);

}  // namespace zol
