#pragma once

#include <QDialog>

class QTableWidget;

namespace drova {

// "Calculator Characters": the calculator's 256 codes in a 16 x 16 grid, each
// with its code and name on hover. A click, or Enter, picks one.
class CalcCharPalette : public QDialog {
    Q_OBJECT
public:
    explicit CalcCharPalette(QWidget* parent);

    QTableWidget* grid() const { return grid_; }

signals:
    void chosen(const QString& character);

private:
    QTableWidget* grid_;
};

} // namespace drova
