#include "gui/mainwindow/ToolbarIcons.h"

#include "gui/mainwindow/DrawnIcon.h"

#include <QPainter>

namespace drova {

namespace {

void draw(ToolbarGlyph glyph, QPainter& p) {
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
    case ToolbarGlyph::New: // a sheet with a folded corner, dark on light toolbars
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{3.5, 1.5}, {9.5, 1.5}, {13.5, 5.5}, {13.5, 14.5}, {3.5, 14.5}}));
        p.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 5.5}, {13.5, 5.5}}));
        break;
    case ToolbarGlyph::Open: // a folder
        p.setBrush(QColor(230, 190, 90));
        p.drawPolygon(QPolygonF(
            {{1.5, 3.5}, {6.5, 3.5}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}}));
        break;
    case ToolbarGlyph::Save: // a floppy disk
        p.setBrush(QColor(70, 100, 170));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
        break;
    case ToolbarGlyph::Paste:
        p.setBrush(QColor(200, 160, 90));
        p.drawRect(QRectF(2.5, 2.5, 11, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 5.5, 8, 9));
        p.setBrush(Qt::gray);
        p.drawRect(QRectF(5.5, 1.5, 5, 2));
        break;
    case ToolbarGlyph::Export: // a sheet going to the right
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 8, 11));
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({{9.5, 5.5}, {14.5, 8}, {9.5, 10.5}}));
        p.drawLine(QPointF(5, 8), QPointF(10, 8));
        break;
    case ToolbarGlyph::Screen: // the calculator's screen
        p.setBrush(QColor(0xC6, 0xCF, 0xB6));
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        p.drawLine(QPointF(4, 6.5), QPointF(11, 6.5));
        p.drawLine(QPointF(4, 9.5), QPointF(9, 9.5));
        break;
    default:
        break;
    }
}

QIcon drawn(ToolbarGlyph glyph) {
    return drawnIcon([glyph](QPainter& p) { draw(glyph, p); });
}

} // namespace

QIcon themedToolbarIcon(ToolbarGlyph glyph) {
    static constexpr const char* names[] = {"document-new",  "document-open", "document-save",
                                            "edit-cut",      "edit-copy",     "edit-paste",
                                            "document-send", "video-display"};
    // The enumerator's number is the index, so names must keep the order of ToolbarGlyph: Paste is
    // 5 and finds "edit-paste". A new glyph needs its name at the same place. The fallback is an
    // ordinary argument, so it is painted even when the theme has the icon.
    return QIcon::fromTheme(names[static_cast<int>(glyph)], drawn(glyph));
}

bool iconThemeHasPictures() {
    // "hicolor" is only the fallback every system has: it holds application
    // icons, not these, and searching it for them costs thousands of lookups.
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

QIcon toolbarIcon(ToolbarGlyph glyph) {
    // Drawn by the program, when first shown: looking up the style's or the
    // theme's icons costs more at start-up than building the rest of the window.
    return drawn(glyph);
}

} // namespace drova
