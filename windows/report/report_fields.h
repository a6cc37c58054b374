// The live fields of the Report: pieces of the formatted text that show a
// main-block variable's name, value or units and are rewritten when the
// variable changes.  A field is three protected pieces in one paragraph:
// the hidden start mark "##0" + kind digit + "_" + variable number + "_",
// the shown text, and the hidden end mark "##99".  Fields are found in the
// model's characters, so a mark split over several runs is still found, and
// a damaged field (no end within 255 characters, a number that is none,
// nested marks) is simply not a field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/rich_text.h"
#include "core/types.h"

namespace zol {

enum class FieldKind : std::int32_t {
  Value = 1,
  ValueUnits = 2,
  NameValueUnits = 3,
  Units = 4,
  Name = 5,
  NameValue = 6
};

// What a field last showed of its variable.  A fresh entry (value -9999,
// units "aaa", use -999) differs from every variable, so the next refresh
// writes the field.
struct VarInfo {
  std::int32_t VarNo = 0;
  std::string Name;
  Extended Value = -9999;
  std::string Units = "aaa";
  DecForm DisplayF;
  std::int32_t Use = -999;
  std::int32_t FieldStart = 0;  // character positions found by the last refresh
  std::int32_t FieldEnd = 0;
};

// A place in the text: a paragraph and a character of it (pictures and line
// breaks count one character).
struct TextPlace {
  std::size_t Paragraph = 0;
  std::size_t Offset = 0;
  bool operator==(const TextPlace&) const = default;
};

// A field found in the text: characters [First, End) of its paragraph,
// both marks included.
struct FieldPlace {
  std::size_t Paragraph = 0;
  std::size_t First = 0;
  std::size_t End = 0;
  std::size_t ShownFirst = 0;  // the shown text, between the marks
  std::size_t ShownEnd = 0;
  FieldKind Kind = FieldKind::Value;
  std::int32_t VarNo = 0;
};

// The fields of the text in text order.
std::vector<FieldPlace> FindFields(const RichDocument& document);

// The runs of a field of kind for variable varNo in format: the marks hidden,
// the shown text typeset, all protected.
std::vector<RichRun> FieldRuns(FieldKind kind, std::int32_t varNo, const VariableRec& var,
                               const CharacterFormat& format);

// The runs of a new field in format (that of the character before it); with
// blanks, two unprotected blanks follow.  The list gets an entry for the
// variable when it has none.  Empty when varNo names no main-block variable.
std::vector<RichRun> NewField(FieldKind kind, std::int32_t varNo, const CharacterFormat& format,
                              bool blanks, std::vector<VarInfo>& list);

// Writes a field at place (in the format of the character before it) and
// answers the place after it; with blanks, two unprotected blanks follow.
// The list gets an entry for the variable when it has none.
TextPlace InsertField(RichDocument& document, TextPlace place, FieldKind kind, std::int32_t varNo,
                      bool blanks, std::vector<VarInfo>& list);

// One fresh entry a field whose number names a main-block variable.
std::vector<VarInfo> CreateVarInfoList(const RichDocument& document);

// Whether a field of kind, last written from entry, must be written again
// for the variable as it is now.
bool FieldChanged(FieldKind kind, const VarInfo& entry, const VariableRec& var);

// A field that reads differently after a refresh: characters [First, End)
// of its paragraph, as they were before the refresh, become Runs.
struct FieldEdit {
  std::size_t Paragraph = 0;
  std::size_t First = 0;
  std::size_t End = 0;
  std::vector<RichRun> Runs;
};

struct FieldRefresh {
  std::int32_t Rewritten = 0;  // fields written again
  bool TextChanged = false;    // one of them reads differently now
  // The fields that read differently, in text order, so that a view can
  // rewrite just those.
  std::vector<FieldEdit> Edits;
};

// Rewrites the fields whose text would change, then copies every variable
// into its entries.  Fields without an entry are left as they are.
FieldRefresh UpdateFields(RichDocument& document, std::vector<VarInfo>& list);

// The text with every field's marks dropped and its text unprotected; other
// text (a typed "a##b_c_d" too) stays as it is.
RichDocument WithoutFieldMarks(const RichDocument& document);

// The shown form of hidden runs: struck out and visible.  Runs the user
// struck out stay struck out; the model itself never changes.
RichDocument WithHiddenShown(const RichDocument& document);

// The status text of a field's variable: " T = 30 [C]", " T = n/a".
std::string FieldStatusText(const VariableRec& var);

}  // namespace zol
