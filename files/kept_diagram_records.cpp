/*
 * Defines the shared set of kept records and hooks one function that empties it to both resets.
 */
#include "files/kept_diagram_records.h"

#include "core/global_reset.h"

namespace zol {

KeptDiagramRecordSet KeptDiagramRecords;

namespace {

void ForgetKeptDiagramRecords() { KeptDiagramRecords = KeptDiagramRecordSet{}; }
ZOL_RESET_HOOK(ForgetKeptDiagramRecords)
ZOL_MODEL_RESET_HOOK(ForgetKeptDiagramRecords)

}  // namespace

}  // namespace zol
