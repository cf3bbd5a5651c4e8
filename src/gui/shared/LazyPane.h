#pragma once

#include <QObject>

#include <functional>

class QAction;
class QDockWidget;

namespace drova {

// A pane of the window made the first time it is shown, so that a window
// that never shows it builds none of it, and the View menu's checkable
// action, which follows whether it shows however it was shown or closed.
class LazyPane : public QObject {
public:
    explicit LazyPane(std::function<QDockWidget*()> build) : build_(std::move(build)) {}

    bool shown() const;
    void setShown(bool shown);
    void toggle() { setShown(!shown()); }
    void setToggleAction(QAction* action) { toggle_ = action; }
    // The pane, built if it was not yet.
    QDockWidget* dock();
    bool built() const { return dock_ != nullptr; }

private:
    std::function<QDockWidget*()> build_;
    QDockWidget* dock_ = nullptr;
    QAction* toggle_ = nullptr;
};

} // namespace drova
