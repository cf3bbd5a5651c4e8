#pragma once

class QMenu;

namespace drova {

class FileCommands;

// Files, Recent Files: the stored list, built each time the menu opens.
void addRecentFilesMenu(QMenu* files, FileCommands& commands);

} // namespace drova
