// Opening a model that a distributable program carries in its own file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/distributable_program.h"

namespace zol {

// The record at the end of the program file; nothing when the file is too
// short or lacks the end marker.
std::optional<DistributableRec> ReadProgramRecord(const std::string& programFile);

// The model a request for modelNo opens: a slot without a document steps
// down to the nearest one below it that has one (1 at the least).
int StoredModelNumber(const DistributableRec& record, int modelNo);

// The bytes of model modelNo's document in the program file of fileSize
// bytes, its Equations text complemented back: from its offset to the next
// block's offset above it (or the record).  Nothing when the offset lies
// outside the appended blocks.
struct ModelStretch {
  std::int64_t Begin = 0;
  std::int64_t End = 0;
};
std::optional<ModelStretch> StoredModelStretch(const DistributableRec& record, int modelNo,
                                               std::int64_t fileSize);

// Opens model modelNo (1 to 100) of the running distributable program
// (RunningProgramFile()) as OpenModelFile opens a document: the model's
// switches become the open model's, the title the program's name, and a
// ".VAR" file of the model's name beside the program applies.  A record or
// offset that cannot be read is reported (355); false then.
bool OpenDistributableModel(int modelNo);

}  // namespace zol
