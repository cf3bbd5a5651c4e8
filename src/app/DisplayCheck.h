#pragma once

#include <QString>

namespace drova {

// Whether the window system can be reached before Qt is asked to: without a
// display Qt's platform plugin ends the program with an abort.
bool displayLooksReachable();

// The sentence for a start without a display.
QString noDisplayMessage();

// From here on, a platform plugin that cannot start makes the program say so
// in its own words and end with status 1, not abort.
void sayNoDisplayInsteadOfAborting();

} // namespace drova
