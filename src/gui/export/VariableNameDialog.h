#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace drova {

// Asks for the variable name the text gets on the calculator, and whether to
// start the compressor afterwards.
class VariableNameDialog : public QDialog {
    Q_OBJECT
public:
    explicit VariableNameDialog(QWidget* parent);

    // The name shown when the dialog opens (cut to 8 characters then).
    void setProposedName(const QString& name);
    // The calculator the file is for, named in the question ("TI92" when none other).
    void setCalculator(const QString& name);
    QString name() const;
    // The check box is enabled only when a compressor is set; it keeps the
    // user's tick between exports.
    void setCompressionAvailable(bool available);
    bool compressionWanted() const;

    void prepareFields();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* nameEdit_ = nullptr;
    QCheckBox* compressBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace drova
