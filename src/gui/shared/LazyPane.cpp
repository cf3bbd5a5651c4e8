/*
 * Builds the dock on first demand and keeps the menu action's check mark in step with it.
 */
#include "gui/shared/LazyPane.h"

#include <QAction>
#include <QDockWidget>

namespace drova {

bool LazyPane::shown() const {
    return dock_ && !dock_->isHidden();
}

void LazyPane::setShown(bool shown) {
    if (shown)
        dock();
    if (dock_)
        dock_->setVisible(shown);
    if (toggle_)
        toggle_->setChecked(shown);
}

QDockWidget* LazyPane::dock() {
    if (!dock_) {
        dock_ = build_();
        // Asks shown() because the signal also says false for a dock tabbed behind another.
        connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool) {
            if (toggle_)
                toggle_->setChecked(shown());
        });
    }
    return dock_;
}

} // namespace drova
