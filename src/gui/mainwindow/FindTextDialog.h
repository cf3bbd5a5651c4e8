#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace drova {

// A modeless find dialog in the familiar form: the text, whole word, match
// case, the direction (up or down), Find Next and Cancel; when replacing,
// also the replacement, Replace and Replace All.
class FindTextDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindTextDialog(QWidget* parent);

    QString findText() const;
    bool wholeWord() const;
    bool matchCase() const;
    bool upwards() const;
    QString replacement() const;
    // Shows or hides the replacement's row and buttons, and titles the dialog.
    void setReplacing(bool replacing);
    bool replacing() const { return replacing_; }

    QLineEdit* textBox() const { return text_; }
    QCheckBox* wholeWordBox() const { return wholeWord_; }
    QCheckBox* matchCaseBox() const { return matchCase_; }
    QPushButton* findNextButton() const { return findNext_; }
    QLineEdit* replacementBox() const { return with_; }
    QPushButton* replaceButton() const { return replace_; }
    QPushButton* replaceAllButton() const { return replaceAll_; }

signals:
    void find();
    void replace();
    void replaceAll();

private:
    QLineEdit* text_;
    QCheckBox* wholeWord_;
    QCheckBox* matchCase_;
    QPushButton* findNext_;
    QRadioButton* up_;
    QLabel* withLabel_;
    QLineEdit* with_;
    QPushButton* replace_;
    QPushButton* replaceAll_;
    bool replacing_ = false;
};

} // namespace drova
