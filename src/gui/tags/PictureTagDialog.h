#pragma once

#include <QDialog>

#include <string>

class QLineEdit;
class QPushButton;

namespace drova {

// Asks for the calculator folder and name of a picture. OK records
// "folder\name" as the picture path; Cancel (or Esc) empties it; the close box
// leaves it as it was.
class PictureTagDialog : public QDialog {
    Q_OBJECT
public:
    PictureTagDialog(std::string& picturePath, QWidget* parent);

    void acceptPicture();
    void cancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string& picturePath_;
    QLineEdit* folderEdit = nullptr;
    QLineEdit* fileNameEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace drova
