#pragma once

class QMenu;

namespace drova {

class MainWindowView;

// View, Language: the system's language, or one the window speaks, kept
// with the settings; it takes effect at the next start, which a note says.
void addLanguageMenu(QMenu* view, MainWindowView& window);

} // namespace drova
