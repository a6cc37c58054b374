// The fields of delimited lookup text read into a Lookup table: one field a
// cell, row by row, with the separator found in the data, quotes, string
// columns and the question what to do with a non-numeric entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/lookup_file_io.h"

namespace zol {

class TableForm;
struct TDataLink;

// Where the parts of a text lookup file lie.
struct LookupTextLayout {
  bool hasHeader = false;
  bool hasUnits = false;
  std::string header;  // the names line
  std::string units;   // the units line
  std::size_t firstDataLine = 0;
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  // The field separator; 2 while it is still to be found in the data.
  char separator = 2;
};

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

  // The field at pos_ of the line; false past the end of the file.
  std::string NextField(const std::string& line);
  bool EndsField(char c) const;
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
  bool firstField_ = true;
  std::size_t pos_ = 0;
  Outcome outcome_ = Outcome::Done;
};

}  // namespace zol
