/*
 * Draws a label whose text is shortened in the middle to the width it has, while text() itself
 * stays whole.
 */
#include "gui/mainwindow/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace drova {

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")) * 3 + m.left() + m.right() +
                2 * frameWidth(),
            QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    // QLabel's own paintEvent is passed over, as it would draw the whole text as well.
    QFrame::paintEvent(event); // the panel's frame
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

} // namespace drova
