/*
 * An event filter notes the window's position when it hides and moves it back there at the next
 * show.
 */
#include "gui/shared/KeepPlace.h"

#include <QEvent>
#include <QWidget>

namespace drova {

namespace {

class PlaceKeeper : public QObject {
public:
    explicit PlaceKeeper(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            // A window hidden while minimized keeps the place noted before.
            if (event->type() == QEvent::Hide && !window_->isMinimized()) {
                place_ = window_->pos();
                known_ = true;
            } else if (event->type() == QEvent::Show && known_) {
                window_->move(place_);
            }
        }
        // The event is only watched; the window still handles it.
        return false;
    }

private:
    QWidget* window_;
    QPoint place_;
    bool known_ = false;
};

} // namespace

void keepPlaceBetweenShowings(QWidget* window) {
    window->installEventFilter(new PlaceKeeper(window));
}

} // namespace drova
