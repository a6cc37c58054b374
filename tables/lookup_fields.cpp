/*
 * Fills a Lookup table from text lines, one splitter field per cell, and settles what happens when
 * a field is not a number. Read walks rows and columns and hands each field to StoreField, which
 * asks OfferAsString about a non-numeric one. That answer can turn the column into strings, stop
 * the read through ErrorState, or end it with ReadAgain, in which case the caller starts over with
 * the changed Settings().
 */
#include "tables/lookup_fields.h"

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/user_interface.h"
#include "tables/table_form.h"

namespace zol {

namespace {

bool IsUnset(Extended value) { return value == UnsetValue; }

}  // namespace

LookupFieldReader::LookupFieldReader(TableForm& table, const std::vector<std::string>& lines,
                                     const LookupTextLayout& layout,
                                     const LookupReadSettings& settings,
                                     const std::string& fileName, bool dialogShown)
    : table_(table),
      lines_(lines),
      layout_(layout),
      settings_(settings),
      fileName_(fileName),
      dialogShown_(dialogShown),
      splitter_(layout.separator) {}

void LookupFieldReader::MakeStringColumn(TDataLink& link, std::int32_t upToRow) {
  // Rows above upToRow were stored as numbers, so they are turned back into text with the column's
  // number format before the style changes to StrVar; unset cells become empty strings.
  for (std::int32_t r = 1; r < upToRow && r < static_cast<std::int32_t>(link.Data.size()); ++r) {
    const Extended value = link.Data[r];
    link.Data[r] = InternString(IsUnset(value) ? std::string() : ValueToText(link.LForm, value));
  }
  link.LForm.Style = StrVar;
  link.isStrVar = true;
}

LookupFieldReader::Answer LookupFieldReader::OfferAsString(const std::string& field,
                                                           std::int32_t row, std::int32_t col) {
  SetErrorArg(1, "'" + field + "'");
  SetErrorArg(2, "row " + std::to_string(row) + " column " + std::to_string(col));
  // Below row 1 the column already has earlier cells to convert, so the user is asked here
  // whatever AllowStrings says.
  if (row > 1) {
    const int answer = ShowAlert(GetMessageText(MsgPasteAsStrings), AlertWarningYesNo, true);
    return answer == mrYes ? Answer::AsString : Answer::Refused;
  }
  if (settings_.AllowStrings) return Answer::AsString;
  // In a repeated reading the dialog is not opened again, and a first-row field that is still not
  // a number is refused.
  if (dialogShown_) return dialogSaysStrings_ ? Answer::AsString : Answer::Refused;
  LookupFileProblem problem;
  problem.FileName = fileName_;
  problem.SkipRows = settings_.SkipLines;
  problem.DelimChar = '\t';
  problem.ReadHeaders = settings_.ReadHeader;
  problem.ReadUnits = settings_.ReadUnits;
  dialogShown_ = true;
  if (!UI().CorrectLookupFileProblem(problem)) {
    SetError(ErrLookupReadAborted, fileName_);
    return Answer::Refused;
  }
  dialogSaysStrings_ = problem.ConvertToStrings;
  const char separatorBefore = splitter_.Separator();
  const bool changed =
      problem.SkipRows != settings_.SkipLines || problem.DelimChar != separatorBefore ||
      problem.ReadHeaders != settings_.ReadHeader || problem.ReadUnits != settings_.ReadUnits;
  settings_.SkipLines = std::max(problem.SkipRows, 0);
  settings_.Separator = problem.DelimChar;
  settings_.ReadHeader = problem.ReadHeaders;
  settings_.ReadUnits = problem.ReadUnits;
  if (problem.ConvertToStrings) settings_.AllowStrings = true;
  // Changed settings win over the string answer, since the fields already split may be wrong; the
  // choice of strings carries over in AllowStrings.
  if (changed) return Answer::ReadAgain;
  return problem.ConvertToStrings ? Answer::AsString : Answer::Refused;
}

void LookupFieldReader::StoreField(const std::string& field, TDataLink& link, std::int32_t row,
                                   std::int32_t col) {
  if (static_cast<std::int32_t>(link.Data.size()) <= row) link.Data.resize(row + 1, UnsetValue);
  if (link.isStrVar) {
    link.Data[row] = InternString(field);
    return;
  }
  if (field.empty()) {
    link.Data[row] = UnsetValue;
    return;
  }
  Extended value = 0;
  if (LookupFieldNumber(field, value)) {
    link.Data[row] = value;
    return;
  }
  switch (OfferAsString(field, row, col)) {
    case Answer::AsString:
      MakeStringColumn(link, row);
      link.Data[row] = InternString(field);
      return;
    case Answer::ReadAgain: outcome_ = Outcome::ReadAgain; return;
    case Answer::Refused:
      // A refusal without an error code would let Read carry on, so it is recorded as a cancel.
      if (ErrorState == 0) ErrorState = ErrUserCancelled;
      return;
  }
}

LookupFieldReader::Outcome LookupFieldReader::Read() {
  for (std::int32_t row = 1; row <= layout_.rows; ++row) {
    const std::size_t lineNo = layout_.firstDataLine + static_cast<std::size_t>(row - 1);
    // Fewer lines than layout rows ends the read with a beep; the rows left over are not written.
    if (lineNo >= lines_.size()) {
      Beep();
      return outcome_;
    }
    const std::string& line = lines_[lineNo];
    splitter_.StartLine();
    std::int32_t col = 0;
    for (TDataLink* link = table_.FirstDataLink; link && col < layout_.columns; link = link->Next) {
      const std::string field = splitter_.NextField(line);
      StoreField(field, *link, row, ++col);
      if (ErrorState > 0 || outcome_ == Outcome::ReadAgain) return outcome_;
    }
    // One warning covers the whole reading, however many rows have extra fields.
    if (!warnedLongRow_ && splitter_.HasMoreFields(line)) {
      WarnLongLookupRow(row, layout_.columns, LookupFileShownName(fileName_));
      warnedLongRow_ = true;
    }
  }
  return outcome_;
}

}  // namespace zol
