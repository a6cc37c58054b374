// The user name that the program records in the preferences file.
#pragma once

#include <string>

namespace zol {

inline constexpr int MaxNetworkUserNameLength = 128;

// The system's name (GetNetworkUserName, cut to 128 characters) from the
// start on, unless a preferences file gave another; read it through
// CurrentNetworkUserName.
extern std::string NetworkUserName;

// Set at start-up: NetworkUserName is still to be looked up.  Looking up the
// user reads the system's user database, which a run that never writes
// preferences nor shows the name need not do.
extern bool NetworkUserNamePending;

// NetworkUserName, looked up first when it still is to be.
const std::string& CurrentNetworkUserName();

// Gives NetworkUserName a value of its own, no longer to be looked up.
void SetNetworkUserName(const std::string& name);

// The name of the user running the program, or an empty text when the
// system cannot tell.
std::string GetNetworkUserName();

}  // namespace zol
