#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace drova {

// A bar above the text that says the file was changed or removed on disk by
// another program, with Reload and Keep Mine. It takes no keyboard focus, so
// that typing goes on into the text while it is shown.
class DiskChangeBar : public QFrame {
    Q_OBJECT
public:
    explicit DiskChangeBar(QWidget* parent = nullptr);

    // Shows the bar with its message; Reload only where there is a file to
    // reload.
    void offer(const QString& message, bool canReload);

signals:
    void reloadRequested();
    void keepRequested();

private:
    QLabel* icon_;
    QLabel* message_;
    QPushButton* reload_;
    QPushButton* keep_;
};

} // namespace drova
