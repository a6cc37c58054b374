// The directives whose whole effect is to record their argument for a later
// stage ("$SAVELOOKUP", "$SAVETABLE", "$INTEGRALTABLE", "$COPYTOLOOKUP",
// "$EXPORT") or to hand it on at once ("$IMPORT", "$CONSTANT").  Arguments
// that name files are taken as typed: on this system the case of a file name
// matters.
#pragma once

#include <string>

#include "compiler/directive_parser.h"  // DirectiveText

namespace zol {

// "$SAVE" is a directive only as "$SAVELOOK..." or "$SAVETABLE..." with a
// blank after the keyword.
bool IsSaveDirective(const std::string& dirText);
void RecordSaveDirective(const DirectiveText& line);
void RecordIntegralTable(const DirectiveText& line);
void RecordCopyToLookup(const DirectiveText& line);
void RecordExport(const DirectiveText& line);
void RunImportDirective(const DirectiveText& line);
void RunConstantDirective(const DirectiveText& line);

}  // namespace zol
