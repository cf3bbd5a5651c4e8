#include "gui/mainwindow/CalcCharPalette.h"

#include "core/export/CalcCharset.h"
#include "gui/mainwindow/CalcText.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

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

} // namespace

CalcCharPalette::CalcCharPalette(QWidget* parent)
    : QDialog(parent), grid_(new QTableWidget(16, 16, this)) {
    setObjectName("CalcCharPalette");
    setWindowTitle("Calculator Characters");
    setModal(false);
    grid_->setObjectName("Grid");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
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
        auto* item = new QTableWidgetItem(shownInCell(byte, character));
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::UserRole, character);
        item->setToolTip("0x" + QString::number(b, 16).rightJustified(2, u'0').toUpper() + " " +
                         QString::fromLatin1(calcCharset()[byte].name));
        grid_->setItem(b / 16, b % 16, item);
    }
    const auto pick = [this](QTableWidgetItem* item) {
        if (item)
            emit chosen(item->data(Qt::UserRole).toString());
    };
    connect(grid_, &QTableWidget::itemClicked, this, pick);
    connect(grid_, &QTableWidget::itemActivated, this, pick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    resize(grid_->horizontalHeader()->length() + 80, grid_->verticalHeader()->length() + 80);
}

} // namespace drova
