// Help requests: F1 on a menu item or in a dialog, a Help button.  The help
// viewer is not there yet: the hook only keeps the topic asked for.
#pragma once

namespace zol {

// The topic of the last help request; 0 when none was made.
extern int LastHelpTopic;

// Opens a help topic (0: none, nothing happens).
void ShowHelpTopic(int topic);

}  // namespace zol
