#pragma once

#include <QObject>

class QSocketNotifier;

namespace drova {

// Turns SIGTERM and SIGHUP into a signal on the event loop: a signal handler
// may only write a byte to a pipe, and the loop does the real work. One at a
// time per process. Does nothing where these signals do not exist.
class SignalHandoff : public QObject {
    Q_OBJECT
public:
    explicit SignalHandoff(QObject* parent = nullptr);
    ~SignalHandoff() override;

signals:
    void terminationRequested(int signal);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace drova
