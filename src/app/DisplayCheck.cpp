/*
 * Explains a missing display in plain words instead of letting Qt abort. One check judges
 * beforehand from the environment alone, without connecting; the message handler catches the case
 * where Qt still fails to load its platform plugin. Both rest on the same message text.
 */
#include "app/DisplayCheck.h"

#include <QCoreApplication>

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace drova {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as not set.
    return value && *value;
}

QtMessageHandler qtHandler = nullptr;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains("platform plugin")) {
        std::fprintf(stderr, "%s\n", noDisplayMessage().toLocal8Bit().constData());
        // Qt aborts once a handler returns from a fatal message, so the process ends here, with
        // status 1 and no destructors run.
        std::_Exit(1);
    }
    if (qtHandler)
        qtHandler(type, context, message);
}

} // namespace

bool displayLooksReachable() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // offscreen, vnc, eglfs and the like need no display server.
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

QString noDisplayMessage() {
    return QCoreApplication::translate(
        "drova::DisplayCheck",
        "drova: no display was found (DISPLAY and WAYLAND_DISPLAY are not set, or their server "
        "does not answer). Start the editor in a desktop session; drova-export works without "
        "one.");
}

void sayNoDisplayInsteadOfAborting() {
    qtHandler = qInstallMessageHandler(onQtMessage);
}

} // namespace drova
