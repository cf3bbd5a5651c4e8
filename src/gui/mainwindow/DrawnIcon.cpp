/*
 * Makes icons from a drawing function instead of stored pictures. The engine behind the QIcon runs
 * the function when a size and mode are first asked for and keeps the result; paint() goes through
 * the same pixmap(), so both share that store.
 */
#include "gui/mainwindow/DrawnIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace drova {

namespace {

class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(IconDrawing drawing) : drawing_(std::move(drawing)) {}

    // The size asked is in device pixels; the picture is its largest square.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        // The mode takes the low 8 bits and the side the rest: side 32 gives 8192 for Normal and
        // 8193 for Disabled.
        const quint64 key = (quint64(side) << 8) | quint64(mode);
        if (const auto kept = drawn_.constFind(key); kept != drawn_.cend())
            return *kept;
        QPixmap picture = draw(side);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        drawn_.insert(key, picture);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // On a screen of ratio 2 a 24 x 16 rectangle asks for 48 x 32 device pixels, gets a
        // picture of side 32, and shows it as 16 x 16 in the middle.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        QRect square(QPoint(), picture.deviceIndependentSize().toSize());
        square.moveCenter(rect.center());
        painter->drawPixmap(square.topLeft(), picture);
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(drawing_); }

private:
    QPixmap draw(int side) const {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        // Side 32 scales by 2, so the drawing keeps to its 16 units.
        p.scale(side / 16.0, side / 16.0);
        drawing_(p);
        return picture;
    }

    IconDrawing drawing_;
    QHash<quint64, QPixmap> drawn_; // by side and mode: a toolbar repaints often
};

} // namespace

QIcon drawnIcon(IconDrawing drawing) {
    return QIcon(new DrawnIconEngine(std::move(drawing)));
}

} // namespace drova
