#pragma once

#include <QApplication>

namespace drova {

// Shows the hourglass while a command works; restores the cursor however the scope is left.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The usual cursor back for a question asked in the middle of busy work.
class NotBusy {
public:
    NotBusy() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~NotBusy() { QApplication::restoreOverrideCursor(); }
    NotBusy(const NotBusy&) = delete;
    NotBusy& operator=(const NotBusy&) = delete;
};

} // namespace drova
