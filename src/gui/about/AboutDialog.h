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

    QFrame* titlePanel = nullptr;
    QLabel* unofficialLabel = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QFrame* creditsPanel = nullptr;
    QPlainTextEdit* creditsText = nullptr;
    QLabel* pictureLabel = nullptr;
    QFrame* okFrame = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createTitle();
    void createBody();
};

} // namespace drova
