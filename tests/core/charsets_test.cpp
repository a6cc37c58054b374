#include "core/charsets.h"

#include <gtest/gtest.h>

#include <string>

namespace zol {
namespace {

// The compiler reads the operator classes and the name delimiters by table:
// every byte must answer as a search of the strings does, under either
// decimal separator.
TEST(LanguageCharacters, TablesAnswerAsTheStringsDo) {
  for (const char decimal : {',', '.'}) {
    SCOPED_TRACE(decimal);
    SetLanguageCharacters(decimal);
    for (int byte = 0; byte < 256; ++byte) {
      const char c = static_cast<char>(byte);
      const size_t at = OperatorPrecedence.find(c);
      EXPECT_EQ(OperatorClass(c), at == std::string::npos ? 0 : static_cast<int>(at) + 1) << byte;
      EXPECT_EQ(IsNameDelimiter(c), NameDelimiters.find(c) != std::string::npos) << byte;
    }
  }
  EXPECT_EQ(OperatorClass('^'), 11);
  EXPECT_TRUE(IsNameDelimiter('['));
  EXPECT_FALSE(IsNameDelimiter('x'));
}

}  // namespace
}  // namespace zol
