/*
 * Runs a command and turns whatever it throws into a message box and the answer false. The
 * handlers of runCommand choose the text, and report guards the showing of it, because an
 * exception leaving a noexcept function would end the program.
 */
#include "gui/shared/RunCommand.h"
#include "gui/shared/ObjectNames.h"

#include "gui/shared/FileRefused.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <new>

namespace drova {

namespace {

void showFileError(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(),
                          QCoreApplication::translate("RunCommand", "File Error"), message);
}

// The box is built inside show(), so a failure to translate its text or to open it is caught here
// too.
void report(const std::function<void()>& show) noexcept {
    try {
        show();
    } catch (...) {
        // Showing the error failed as well (no memory left for a box): the
        // program goes on without it rather than end.
    }
}

} // namespace

void showStandardError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(names::standardErrorBox);
    // Blocks in an event loop of its own until the user closes the box.
    box.exec();
}

bool runCommand(const std::function<void()>& command) noexcept {
    try {
        // An empty command throws std::bad_function_call, which is shown like any other
        // std::exception.
        command();
        return true;
    } catch (const FileRefused& e) {
        const QString message = QString::fromLocal8Bit(e.what());
        report([&] { showFileError(message); });
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is itself a std::exception and handlers are tried in order, so this one
        // has to stand before the general one.
        report([] {
            showStandardError(QCoreApplication::translate("RunCommand", "Not enough memory"));
        });
    } catch (const std::exception& e) {
        const QString message = QString::fromLocal8Bit(e.what());
        report([&] { showStandardError(message); });
    } catch (...) {
        report([] {
            showStandardError(
                QCoreApplication::translate("RunCommand", "An unexpected error occurred."));
        });
    }
    return false;
}

} // namespace drova
