#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace drova {

// The About box: the program's name and version, its makers' credits and its
// picture. Created once at start-up and shown modally from the "?" menu.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 368;
    static constexpr int kClientHeight = 289;

    explicit AboutDialog(QWidget* parent);

    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Bevel2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* Bevel3 = nullptr;
    QPushButton* BtOK = nullptr;

    void BtOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createTitle();
    void createBody();
};

} // namespace drova
