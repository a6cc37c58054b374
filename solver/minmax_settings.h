// The settings of a minimisation or maximisation: what the Min/Max dialog and
// the macro commands MINIMIZE and MAXIMIZE fill in, and the first 43 bytes of
// it that a model document stores.  Also the methods' captions and macro words,
// which the dialog and the macro commands share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

inline constexpr int MaxIndependentVars = 20;
inline constexpr int StoredIndependentVars = 10;  // slots of the stored block
inline constexpr int MinMaxBlockSize = 43;        // bytes of the stored block

// Method numbers; their meaning with several independent variables in brackets.
inline constexpr SmallInt GoldenSectionMethod = 1;  // (direct search)
inline constexpr SmallInt QuadraticMethod = 2;      // (variable metric)
inline constexpr SmallInt GeneticMethod = 3;        // several variables only
inline constexpr SmallInt NelderMeadMethod = 4;     // several variables only

inline constexpr int LogNone = 0, LogAllPoints = 1, LogBestPoints = 2;

struct MinMaxSettingsRec {
  std::uint8_t Maximize = 0;
  SmallInt ObjectiveVarNo = 0;
  std::uint16_t MaxFunctionCalls = 400;
  Extended RelConvTolerance = 1E-4L;
  SmallInt NIndependent = 0;
  SmallInt Method = QuadraticMethod;
  std::uint8_t StopOnError = 0;
  // Maximum mutation rate as a track-bar position 1..8; 0: typed (MaxMutationRate).
  std::uint8_t MutationPosition = 2;
  SmallInt PackedGeneticSizes = 1;
  std::int32_t Individuals = 32;   // negative when typed
  std::int32_t Generations = 128;  // negative when typed
  std::int32_t FunctionCalls = 0;
  std::int32_t GenerationsDone = 0;
  std::int32_t BestProgressPosition = 0;
  Extended MaxMutationRate = 0;
  std::array<SmallInt, MaxIndependentVars + 1> IndependentVarNos{};  // 1-based
  std::uint8_t ShowArrays1 = 1;
  std::uint8_t ShowArrays2 = 1;
  std::uint8_t LogMode = LogNone;
  std::string LogFileName;
};

extern MinMaxSettingsRec MinMaxSettings;

// The reset values (ResetModel).
void ResetMinMaxSettings();

// The genetic sizes as the document stores them: c + 100 * g, with
// individuals 2^c (c 4..8) and generations 8 * 2^g (g 1..8).
SmallInt PackGeneticSizes(std::int32_t individuals, std::int32_t generations);
void UnpackGeneticSizes(SmallInt packed, std::int32_t& individuals, std::int32_t& generations);

// The stored block of MinMaxSettings (43 bytes), packing the genetic sizes
// and the first ten independent variables on the way.
std::vector<std::uint8_t> WriteMinMaxBlock();
// Reads the block of a document written by program version `version`
// (for example 7.091), mending what older versions did not store.
void ReadMinMaxBlock(const std::uint8_t* bytes, Extended version);

// A method's number, its caption in the Min/Max dialog and its macro word.
struct MinMaxMethodName {
  SmallInt Method;
  const char* OneVariableCaption;
  const char* OneVariableWord;
  const char* SeveralCaption;
  const char* SeveralWord;
};
// Methods 1 to 4; the genetic and Nelder-Mead methods need several
// variables (empty one-variable names).
extern const std::array<MinMaxMethodName, 4> MinMaxMethodNames;

// The caption and macro word of a method for nIndependent variables; empty
// when the method does not apply.
std::string MinMaxMethodCaption(SmallInt method, int nIndependent);
std::string MinMaxMethodWord(SmallInt method, int nIndependent);

}  // namespace zol
