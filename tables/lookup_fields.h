// The fields of delimited lookup text read into a Lookup table: one field a
// cell, row by row, with the separator found in the data, quotes, string
// columns and the question what to do with a non-numeric entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/lookup_file_io.h"
#include "tables/lookup_text_form.h"

namespace zol {

class TableForm;
struct TDataLink;

class LookupFieldReader {
 public:
  enum class Outcome { Done, ReadAgain };

  LookupFieldReader(TableForm& table, const std::vector<std::string>& lines,
                    const LookupTextLayout& layout, const LookupReadSettings& settings,
                    const std::string& fileName, bool dialogShown);
  // Reads the cells; errors go to ErrorState.  ReadAgain: the user changed
  // how the file is to be read (Settings()).
  Outcome Read();
  const LookupReadSettings& Settings() const { return settings_; }
  bool DialogShown() const { return dialogShown_; }

 private:
  enum class Answer { AsString, Refused, ReadAgain };

  void StoreField(const std::string& field, TDataLink& link, std::int32_t row, std::int32_t col);
  Answer OfferAsString(const std::string& field, std::int32_t row, std::int32_t col);
  void MakeStringColumn(TDataLink& link, std::int32_t upToRow);

  TableForm& table_;
  const std::vector<std::string>& lines_;
  LookupTextLayout layout_;
  LookupReadSettings settings_;
  std::string fileName_;
  bool dialogShown_;
  bool dialogSaysStrings_ = false;
  LookupFieldSplitter splitter_;
  Outcome outcome_ = Outcome::Done;
  bool warnedLongRow_ = false;  // a row longer than the columns was told of
};

}  // namespace zol
