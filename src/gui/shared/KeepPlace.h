#pragma once

class QWidget;

namespace drova {

// The window comes back where the user left it each time it is shown again,
// whatever the window system's frame does to its position in between.
void keepPlaceBetweenShowings(QWidget* window);

} // namespace drova
