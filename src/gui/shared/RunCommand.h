#pragma once

#include <functional>

class QString;

namespace drova {

// The one error boundary of the window layer: every command, slot and event
// handler that may fail runs through it. An error that escapes the command is
// shown once the command has unwound (so a busy cursor is already gone): a
// refused file in a "File Error" box, lack of memory as "Not enough memory",
// anything else in the standard error box. Answers whether the command ran
// to its end. Nothing is thrown out of it.
bool runCommand(const std::function<void()>& command) noexcept;

// The standard error box: the message, the application's title, the error icon.
void showStandardError(const QString& message);

} // namespace drova
