/*
 * Carries a termination signal out of signal context through a socket pair. The handler writes the
 * signal number as one byte to end 0; the notifier wakes the event loop on end 1, where readSignal
 * emits it again as a Qt signal. The pair is global because a handler takes no object.
 */
#include "app/SignalHandoff.h"

#include <QSocketNotifier>

#ifndef _WIN32
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace drova {

#ifndef _WIN32

namespace {

int pipeEnds[2] = {-1, -1};

extern "C" void onTermination(int signal) {
    const unsigned char byte = static_cast<unsigned char>(signal);
    (void)!::write(pipeEnds[0], &byte, 1); // async-signal-safe; nothing else here
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

SignalHandoff::SignalHandoff(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0)
        return;
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalHandoff::readSignal);
    // The handlers go in last: from here on a signal may arrive, and its byte needs an open pair.
    handle(SIGTERM, onTermination);
    handle(SIGHUP, onTermination);
}

SignalHandoff::~SignalHandoff() {
    if (!notifier_)
        return;
    // Default handling returns before the ends close, so onTermination cannot write to a closed
    // descriptor.
    handle(SIGTERM, SIG_DFL);
    handle(SIGHUP, SIG_DFL);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void SignalHandoff::readSignal() {
    unsigned char byte = 0;
    if (::read(pipeEnds[1], &byte, 1) == 1)
        emit terminationRequested(byte);
}

#else

SignalHandoff::SignalHandoff(QObject* parent) : QObject(parent) {}
SignalHandoff::~SignalHandoff() = default;
void SignalHandoff::readSignal() {}

#endif

} // namespace drova
