#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace drova {

// Where the outside compressor is. Browse picks it with the main window's open dialog.
class CompressorDialog : public QDialog {
    Q_OBJECT
public:
    // `browse` shows the open dialog prepared for the compressor and answers
    // the chosen path, or an empty string.
    CompressorDialog(std::function<QString()> browse, QWidget* parent);

    void setPath(const QString& path);
    QString path() const;

    void prepareFields();
    void browse();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<QString()> browse_;
    QLineEdit* pathEdit_ = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* browseButton = nullptr;
};

} // namespace drova
