#pragma once

#include <functional>

class QAction;
class QToolBar;

namespace drova {

// The main window's toolbar: buttons that share the menus' actions (found by
// name), with their pictures and hints.
void fillMainToolBar(QToolBar* bar, const std::function<QAction*(const char*)>& actionNamed);

} // namespace drova
