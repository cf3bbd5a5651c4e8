/*
 * Defines construction and destruction where MainWindow is complete, as unique_ptr needs.
 */
#include "app/AppWindows.h"

#include "gui/mainwindow/MainWindow.h"

namespace drova {

AppWindows::AppWindows() : mainWindow(std::make_unique<MainWindow>()) {}

AppWindows::~AppWindows() = default;

} // namespace drova
