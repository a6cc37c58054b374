/*
 * Finds the effective user's name in the system's user database, put off until
 * CurrentNetworkUserName is first asked while the lookup is pending.
 */
#include "core/network_user.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "core/global_reset.h"

namespace zol {

std::string NetworkUserName;

std::string GetNetworkUserName() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when it has no size to suggest.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives result 0 with found null.
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_name)
    return {};
  return found->pw_name;
}

bool NetworkUserNamePending = false;

const std::string& CurrentNetworkUserName() {
  // Setting the name clears the flag, so even an empty result is not looked up again.
  if (NetworkUserNamePending)
    SetNetworkUserName(GetNetworkUserName().substr(0, MaxNetworkUserNameLength));
  return NetworkUserName;
}

void SetNetworkUserName(const std::string& name) {
  NetworkUserName = name;
  NetworkUserNamePending = false;
}

static void ResetNetworkUserName() {
  NetworkUserName.clear();
  NetworkUserNamePending = false;
}
ZOL_RESET_HOOK(ResetNetworkUserName)

}  // namespace zol
