/*
 * Checks how numbered messages are looked up and filled in: placeholders by slot number, blanks
 * kept as they are, code page 1252 bytes intact, and an empty text for an unused number.
 */
#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/messages.h"

namespace zol {
namespace {

TEST(MessageTable, FillsPlaceholdersFromTheirOwnSlots) {
  // %%3 comes before %%1 in this text.
  SetErrorArg(1, "3");
  // Slot 3 holds "250", which appears first in the finished text, so filling by order of
  // appearance would fail here.
  SetErrorArg(2, "x");
  SetErrorArg(3, "250");
  EXPECT_EQ(GetMessageText(57),
            "The problem failed to converge after 250 iterations while solving equations in "
            "Block 3. x The Residuals window may provide useful information.  Show Residuals "
            "window?");
}

TEST(MessageTable, KeepsDoubleBlanksAndEdgeBlanksOfTexts) {
  EXPECT_EQ(MessageTableText(75), "There is not enough memory to complete this process.  Sorry...");
  EXPECT_EQ(MessageTableText(47), " Show Debug information?");
  EXPECT_EQ(MessageTableText(501), "Save ");
}

TEST(MessageTable, HoldsCodePage1252TextsWithoutTheOwnTextMarker) {
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the C
  // would become part of the escape.
  EXPECT_NE(MessageTableText(122).find("up to 100\xB0"
                                       "C."),
            std::string::npos);
  const std::string own = MessageTableText(785);
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own.find('\t'), std::string::npos);
  EXPECT_EQ(own.find("#ours"), std::string::npos);
}

TEST(MessageTable, MissingNumberGivesEmptyText) {
  EXPECT_FALSE(HasMessage(100));
  EXPECT_EQ(GetMessageText(100), "");
}

}  // namespace
}  // namespace zol
