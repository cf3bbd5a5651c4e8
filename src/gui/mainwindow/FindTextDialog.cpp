#include "gui/mainwindow/FindTextDialog.h"
#include "gui/mainwindow/ObjectNames.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace drova {

FindTextDialog::FindTextDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(names::FindDialog);
    setWindowTitle(tr("Find"));
    setModal(false);

    auto* label = new QLabel(tr("Fi&nd what:"), this);
    text_ = new QLineEdit(this);
    label->setBuddy(text_);
    wholeWord_ = new QCheckBox(tr("Match &whole word only"), this);
    matchCase_ = new QCheckBox(tr("Match &case"), this);

    auto* direction = new QGroupBox(tr("Direction"), this);
    up_ = new QRadioButton(tr("&Up"), direction);
    up_->setObjectName(names::FindUp);
    auto* down = new QRadioButton(tr("&Down"), direction);
    down->setObjectName(names::FindDown);
    down->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down);

    findNext_ = new QPushButton(tr("&Find Next"), this);
    findNext_->setDefault(true);
    findNext_->setEnabled(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(text_, 0, 1, 1, 2);
    grid->addWidget(findNext_, 0, 3);
    grid->addWidget(wholeWord_, 1, 0, 1, 2);
    grid->addWidget(direction, 1, 2, 2, 1);
    grid->addWidget(cancel, 1, 3);
    grid->addWidget(matchCase_, 2, 0, 1, 2);

    connect(text_, &QLineEdit::textChanged, this,
            [this](const QString& t) { findNext_->setEnabled(!t.isEmpty()); });
    connect(findNext_, &QPushButton::clicked, this, &FindTextDialog::find);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

QString FindTextDialog::findText() const {
    return text_->text();
}
bool FindTextDialog::wholeWord() const {
    return wholeWord_->isChecked();
}
bool FindTextDialog::matchCase() const {
    return matchCase_->isChecked();
}
bool FindTextDialog::upwards() const {
    return up_->isChecked();
}

} // namespace drova
