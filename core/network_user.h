// The user name that the program records in the preferences file.
#pragma once

#include <string>

namespace zol {

inline constexpr int MaxNetworkUserNameLength = 128;

// Set at start-up from GetNetworkUserName, cut to 128 characters.
extern std::string NetworkUserName;

// The name of the user running the program, or an empty text when the
// system cannot tell.
std::string GetNetworkUserName();

}  // namespace zol
