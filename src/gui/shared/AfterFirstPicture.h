#pragma once

#include <QObject>

#include <functional>

namespace drova {

// Runs `then` once the first window has been drawn and its picture handed to
// the window system: work the first sight of the program need not wait for
// (its icon, what the clipboard holds) comes after it. Ends with `context`.
void afterFirstPicture(QObject* context, std::function<void()> then);

} // namespace drova
