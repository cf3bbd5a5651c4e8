#include "gui/mainwindow/ToolbarIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace drova {

namespace {

QIcon drawn(ToolbarGlyph glyph) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    switch (glyph) {
    case ToolbarGlyph::Cut:
        p.drawEllipse(QRectF(2.5, 10.5, 4, 4));
        p.drawEllipse(QRectF(9.5, 10.5, 4, 4));
        p.drawLine(QPointF(5, 10), QPointF(11, 1));
        p.drawLine(QPointF(11, 10), QPointF(5, 1));
        break;
    case ToolbarGlyph::Copy:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 8, 10));
        p.drawRect(QRectF(6.5, 4.5, 8, 10));
        break;
    case ToolbarGlyph::Paste:
        p.setBrush(QColor(200, 160, 90));
        p.drawRect(QRectF(2.5, 2.5, 11, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 5.5, 8, 9));
        p.setBrush(Qt::gray);
        p.drawRect(QRectF(5.5, 1.5, 5, 2));
        break;
    default:
        break;
    }
    return QIcon(pixmap);
}

} // namespace

QIcon toolbarIcon(ToolbarGlyph glyph, const QStyle* style) {
    switch (glyph) {
    case ToolbarGlyph::New:
        return style->standardIcon(QStyle::SP_FileIcon);
    case ToolbarGlyph::Open:
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    case ToolbarGlyph::Save:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    default:
        return drawn(glyph);
    }
}

} // namespace drova
