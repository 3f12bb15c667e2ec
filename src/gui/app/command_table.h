#pragma once

#include <QString>
#include <vector>

namespace orbicle {

/// What the program knows about one command: its menu text (with the '&' mnemonic and, after
/// a tab, the accelerator shown), the key that runs it, its status-bar hint and its tool bar
/// icon.
struct CommandInfo {
    int id = 0;
    const char* menuText = "";
    const char* shortcut = ""; ///< key sequence in portable text, empty for none
    const char* hint = "";
    const char* icon = ""; ///< resource path of the tool bar icon, empty for none
};

/// The one table of commands, in id order of the menus.
const std::vector<CommandInfo>& commandTable();
/// The entry of a command; null for an unknown id.
const CommandInfo* findCommand(int id);
/// The status-bar hint of a command; empty for an unknown id.
QString commandHint(int id);

/// Tool bar layout, left to right; 0 is a separator.
const std::vector<int>& toolBarLayout();

} // namespace orbicle
