#include "gui/shared/OffThread.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <memory>

namespace drova {

void runOffThread(const std::function<void()>& work, const std::function<void()>& tick) {
    std::unique_ptr<QThread> worker(QThread::create(work));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // What the window shows of the work (a progress bar) is brought up to date.
    QTimer refresh;
    if (tick) {
        QObject::connect(&refresh, &QTimer::timeout, &loop, tick);
        refresh.start(50);
    }
    worker->start();
    loop.exec();
    worker->wait();
}

} // namespace drova
