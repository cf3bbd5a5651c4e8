#pragma once

namespace drova {

struct AppWindows;
struct CommandLine;

// Everything main does between creating the windows and running the event
// loop: the way the program ends (Quit, SIGTERM and SIGHUP, the desktop
// session), the main window shown, then left-over unsaved text offered and
// the command line's file opened.
void startEditor(AppWindows& windows, const CommandLine& line);

} // namespace drova
