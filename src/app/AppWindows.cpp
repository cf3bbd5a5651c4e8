/*
 * Builds the main window at start and destroys it at the end.
 */
#include "app/AppWindows.h"

#include "gui/mainwindow/TForm1.h"

namespace drova {

AppWindows::AppWindows() : Form1(std::make_unique<TForm1>()) {}

AppWindows::~AppWindows() = default;

} // namespace drova
