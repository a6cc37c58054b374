// One fuzz input for the section readers of the model document: the first
// byte picks the document's version (bits 0-2), complex mode (bit 3) and a
// decimal comma in the document (bit 4); the rest is read as the sections
// from the unit system on, in the document's order, until one fails.  With
// bit 5 the rest is a plots section instead, of a header without a kind
// letter with bit 6.
// Shared by the libFuzzer target and the plain test that replays its corpus.
//
// Besides the sanitizers: a failure names its section and an offset inside
// the buffer, and what was read is written again and reads back whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/settings.h"
#include "files/document_blocks.h"
#include "files/document_header.h"
#include "files/document_plots.h"
#include "files/document_settings.h"
#include "files/document_variables.h"
#include "tests/fuzz/flag_byte.h"

namespace zol::fuzz {

inline bool SectionFailureIsSound(const SectionResult& result, std::size_t size) {
  return result.Ok || (!result.Section.empty() && result.Offset <= size);
}

// The sections of the model that the writers give back, read again.
inline void WriteAndReadBack() {
  ByteWriter out;
  WriteBlockVariables(out, *MainBlock, false);
  WriteOtherBlocks(out);
  WriteCustomColors(out);
  WriteFunctionLocals(out);
  WriteVariableComments(out, VariableRenumbering{});
  WriteVarInfoEquations(out);
  ByteReader in(out.Bytes());
  bool infoFollows = false;
  const bool read = ReadBlockVariables(in, *MainBlock, 9.0681) && ReadOtherBlocks(in, 9.0681) &&
                    ReadCustomColors(in) && ReadFunctionLocals(in) &&
                    ReadVariableComments(in, infoFollows) && infoFollows &&
                    ReadVarInfoEquations(in);
  if (!read || in.Remaining() != 0) std::abort();
}

// The plots read are written in the current layout, which reads back whole.
inline void RunPlotsSectionInput(const std::vector<std::uint8_t>& bytes, double version,
                                 bool kindLetter) {
  ByteReader in(bytes);
  const SectionResult result = ReadDocumentPlots(in, version, kindLetter, "fuzz.zol");
  if (!SectionFailureIsSound(result, bytes.size())) std::abort();
  ErrorState = 0;
  ByteWriter out;
  WriteDocumentPlots(out);
  ByteReader again(out.Bytes());
  if (!ReadDocumentPlots(again, 9.0681, true, "again.zol") || ErrorState != 0 ||
      again.Remaining() != 0)
    std::abort();
  ErrorState = 0;
}

inline void RunDocumentSectionsInput(const std::uint8_t* data, std::size_t size) {
  static const double versions[8] = {3.1001, 4.3001, 5.0001, 6.4001,
                                     6.8001, 7.4001, 9.0681, 9.0681};
  ResetAllGlobalState();
  const FlaggedInput input = SplitFlagByte(data, size);
  const double version = versions[input.flags & 7];
  FormatInfo.doComplex = (input.flags & 8) != 0;
  DocumentDecimalChar = (input.flags & 16) ? ',' : '.';
  const std::vector<std::uint8_t> bytes(input.text.begin(), input.text.end());
  if (input.flags & 32) {
    RunPlotsSectionInput(bytes, version, (input.flags & 64) == 0);
    return;
  }
  ByteReader in(bytes);
  bool infoFollows = false;
  SectionResult result = ReadUnitSystem(in, version);
  if (result) result = ReadStopCriteria(in, version);
  if (result) result = ReadDefaultVariables(in, version);
  if (result) result = ReadBlockVariables(in, *MainBlock, version);
  if (result) result = ReadOtherBlocks(in, version);
  if (result) result = ReadCustomColors(in);
  if (result) result = ReadFunctionLocals(in);
  if (result) result = ReadVariableComments(in, infoFollows);
  if (result && infoFollows) result = ReadVarInfoEquations(in);
  if (!SectionFailureIsSound(result, bytes.size()) || CurrentBlock != MainBlock) std::abort();
  ErrorState = 0;
  DocumentDecimalChar = '.';
  WriteAndReadBack();
  ErrorState = 0;
}

}  // namespace zol::fuzz
