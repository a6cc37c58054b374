// A question given by message numbers, answered Yes or No, with a check box
// that the caller reads back (most often "Do not show this dialog again").
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// The modal results of the question.
inline constexpr int YesNoChkYes = 6;
inline constexpr int YesNoChkNo = 7;

struct YesNoChkQuestion {
  std::int32_t CaptionNo = 0;
  std::int32_t MessageNo = 0;
  std::int32_t CBNo = 0;
  // The check box: set by the caller, read back after the answer.
  bool Chked = false;

  std::string Caption() const;
  std::string Message() const;
  std::string CheckText() const;
};

}  // namespace zol
