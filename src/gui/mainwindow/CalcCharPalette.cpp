#include "gui/mainwindow/CalcCharPalette.h"
#include "gui/shared/ObjectNames.h"

#include <QDockWidget>
#include <QPlainTextEdit>

#include "core/charset/CalcCharset.h"
#include "core/screen/ScreenFont.h"
#include "gui/shared/CalcFont.h"
#include "gui/shared/CalcText.h"

#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace drova {

namespace {

// What a cell shows: the character itself, or its stand-in where it would
// break the line or show nothing.
QString shownInCell(unsigned char byte, const QString& character) {
    switch (byte) {
    case 0x00:
        return QString(QChar(0x2400));
    case 0x09:
        return QString(QChar(0x21E5));
    case 0x0A:
        return QString(QChar(0x21B4));
    case 0x0D:
        return QString(QChar(0x21B5));
    default:
        return character;
    }
}

// The codes whose Unicode pictures (U+2401 to U+2407: letters in a diagonal)
// are pale specks at an ordinary size: shown as the calculator draws them.
bool drawnFromTheScreenFont(unsigned char byte) {
    return byte >= 0x01 && byte <= 0x07;
}

// The calculator's large-font glyph, each pixel two by two, in the text's colour.
QPixmap screenGlyph(unsigned char byte, const QColor& ink) {
    const ScreenFont& font = ScreenFont::of(ScreenFontSize::Large);
    constexpr int kScale = 2;
    QImage image(8 * kScale, font.height() * kScale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < font.height(); ++y)
        for (int x = 0; x < 8; ++x)
            if (font.row(byte, y) & (0x80 >> x))
                for (int dy = 0; dy < kScale; ++dy)
                    for (int dx = 0; dx < kScale; ++dx)
                        image.setPixelColor(x * kScale + dx, y * kScale + dy, ink);
    return QPixmap::fromImage(image);
}

// Pads to two digits and raises only those to capitals: 10 gives "0x0A" followed by the
// character's name.
QString codeAndName(int byte) {
    return "0x" + QString::number(byte, 16).rightJustified(2, u'0').toUpper() + " " +
           QString::fromLatin1(calcCharset()[static_cast<unsigned char>(byte)].name);
}

} // namespace

CalcCharPalette::CalcCharPalette(QWidget* parent)
    : QDialog(parent), grid_(new QTableWidget(16, 16, this)), codeName_(new QLabel(this)) {
    setObjectName(names::calcCharPalette);
    setWindowTitle(tr("Calculator Characters"));
    setModal(false);
    grid_->setObjectName(names::grid);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setFont(calcFont(18));
    grid_->setMouseTracking(true);
    grid_->setIconSize(QSize(16, 20));
    codeName_->setObjectName(names::codeName);
    QStringList hex;
    for (int i = 0; i < 16; ++i)
        hex << QString::number(i, 16).toUpper();
    grid_->setHorizontalHeaderLabels(hex);
    grid_->setVerticalHeaderLabels(hex);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const QString character = fromCalcBytes(std::string(1, static_cast<char>(byte)));
        auto* item = new QTableWidgetItem(
            drawnFromTheScreenFont(byte) ? QString() : shownInCell(byte, character));
        if (drawnFromTheScreenFont(byte))
            item->setIcon(QIcon(screenGlyph(byte, palette().color(QPalette::Text))));
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::UserRole, character);
        item->setToolTip(codeAndName(b));
        grid_->setItem(b / 16, b % 16, item);
    }
    const auto pick = [this](QTableWidgetItem* item) {
        if (item)
            emit chosen(item->data(Qt::UserRole).toString());
    };
    // A click selects and names the character (a stray click adds nothing);
    // a double click or Enter puts it in (not "activated", which some
    // desktops give a single click).
    connect(grid_, &QTableWidget::itemDoubleClicked, this, pick);
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::itemEntered, this,
            [this](QTableWidgetItem* item) { describe(item->row() * 16 + item->column()); });
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { describe(row * 16 + column); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(codeName_);
    describe(0);
    resize(grid_->horizontalHeader()->length() + 80,
           grid_->verticalHeader()->length() + 80 + codeName_->sizeHint().height());
}

bool CalcCharPalette::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grid_->currentItem()) {
            emit chosen(grid_->currentItem()->data(Qt::UserRole).toString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CalcCharPalette::describe(int byte) {
    // Qt reports row and column -1 when no cell is current, which arrives here as -17 and leaves
    // the line as it was.
    if (byte >= 0 && byte < 256)
        codeName_->setText(codeAndName(byte));
}

namespace {

int overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

} // namespace

void CalcCharPalette::showBeside(const QWidget& window) {
    if (!placed_) {
        placed_ = true;
        const QRect frame = window.frameGeometry();
        const QRect screen = window.screen()->availableGeometry();
        // Its frame is not known before it is first shown: the main window's
        // decorations stand in for its own.
        const QSize decorations = frame.size() - window.geometry().size();
        const QSize size = frameGeometry().size().expandedTo(this->size() + decorations);
        // The caret matters most (the characters go there), then the
        // calculator's screen pane, which shows what they look like.
        QRect caret;
        if (const auto* editor = window.findChild<QPlainTextEdit*>())
            caret = QRect(editor->viewport()->mapToGlobal(editor->cursorRect().topLeft()),
                          editor->cursorRect().size());
        QRect pane;
        for (const QDockWidget* dock : window.findChildren<QDockWidget*>())
            if (dock->isVisible())
                pane |= QRect(dock->mapToGlobal(QPoint(0, 0)), dock->size());
        const int top = std::clamp(frame.top(), screen.top(),
                                   std::max(screen.top(), screen.bottom() + 1 - size.height()));
        const int bottom = std::max(screen.top(), screen.bottom() + 1 - size.height());
        const int left = screen.left();
        const int right = std::max(screen.left(), screen.right() + 1 - size.width());
        // Beside the window where there is room, else where it covers the least.
        const QPoint candidates[] = {{frame.right() + 1, top}, {frame.left() - size.width(), top},
                                     {left, bottom},           {right, bottom},
                                     {left, screen.top()},     {right, screen.top()}};
        QPoint best = candidates[2];
        long long bestCost = -1;
        for (const QPoint& at : candidates) {
            const QRect placed(at, size);
            if (!screen.contains(placed))
                continue;
            const long long cost = overlap(placed, frame) +
                                   4LL * (pane.isEmpty() ? 0 : overlap(placed, pane)) +
                                   (placed.intersects(caret) ? 1LL << 40 : 0);
            if (bestCost < 0 || cost < bestCost) {
                best = at;
                bestCost = cost;
            }
        }
        move(best);
    }
    show();
    raise();
    activateWindow();
}

} // namespace drova
