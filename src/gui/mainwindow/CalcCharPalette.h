#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

namespace drova {

// "Calculator Characters": the calculator's 256 codes in a 16 x 16 grid, with
// the code and name of the one under the mouse or selected shown below it. A
// click, or Enter, picks one.
class CalcCharPalette : public QDialog {
    Q_OBJECT
public:
    explicit CalcCharPalette(QWidget* parent);

    QTableWidget* grid() const { return grid_; }
    // Shows the palette; the first time beside `window`, so the caret stays in view.
    void showBeside(const QWidget& window);

signals:
    void chosen(const QString& character);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void describe(int byte);

    QTableWidget* grid_;
    QLabel* codeName_;
    bool placed_ = false;
};

} // namespace drova
