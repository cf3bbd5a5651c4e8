#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace drova {

// Asks for the variable name the text gets on the calculator, and whether to
// start the compressor afterwards.
class TInputFrm : public QDialog {
    Q_OBJECT
public:
    explicit TInputFrm(QWidget* parent);

    QLineEdit* EditBox = nullptr;
    QCheckBox* UseHuff = nullptr;
    QPushButton* OkBt = nullptr;
    QPushButton* CancelBt = nullptr;

    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace drova
