#include "core/help_topic.h"

#include "core/global_reset.h"

namespace zol {

int LastHelpTopic = 0;

static void ResetHelpTopic() { LastHelpTopic = 0; }
ZOL_RESET_HOOK(ResetHelpTopic)

void ShowHelpTopic(int topic) {
  if (topic != 0) LastHelpTopic = topic;
}

}  // namespace zol
