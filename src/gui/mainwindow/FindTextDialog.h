#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace drova {

// A modeless find dialog in the familiar form: the text, whole word, match
// case, the direction (up or down), Find Next and Cancel.
class FindTextDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindTextDialog(QWidget* parent);

    QString findText() const;
    bool wholeWord() const;
    bool matchCase() const;
    bool upwards() const;

    QLineEdit* textBox() const { return text_; }
    QCheckBox* wholeWordBox() const { return wholeWord_; }
    QCheckBox* matchCaseBox() const { return matchCase_; }
    QPushButton* findNextButton() const { return findNext_; }

signals:
    void find();

private:
    QLineEdit* text_;
    QCheckBox* wholeWord_;
    QCheckBox* matchCase_;
    QPushButton* findNext_;
    QRadioButton* up_;
};

} // namespace drova
