/*
 * Lays out one dialog that serves both finding and replacing, and searches nothing itself. Its
 * buttons are wired straight to the find, replace and replaceAll signals, and whoever receives
 * them reads the text and options back through the getters. The replacement widgets always exist;
 * switching modes only shows or hides them.
 */
#include "gui/mainwindow/FindTextDialog.h"
#include "gui/shared/ObjectNames.h"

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
    setObjectName(names::findDialog);
    setWindowTitle(tr("Find"));
    setModal(false);

    auto* label = new QLabel(tr("Fi&nd what:"), this);
    text_ = new QLineEdit(this);
    // The buddy makes the label's mnemonic, Alt+N, move the focus to the field.
    label->setBuddy(text_);
    wholeWord_ = new QCheckBox(tr("Match &whole word only"), this);
    matchCase_ = new QCheckBox(tr("Match &case"), this);

    auto* direction = new QGroupBox(tr("Direction"), this);
    // Radio buttons with the same parent exclude each other, so up_ alone tells the direction and
    // the other button needs no member.
    up_ = new QRadioButton(tr("&Up"), direction);
    up_->setObjectName(names::findUp);
    auto* down = new QRadioButton(tr("&Down"), direction);
    down->setObjectName(names::findDown);
    down->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down);

    findNext_ = new QPushButton(tr("&Find Next"), this);
    // Enter in a text field presses this button.
    findNext_->setDefault(true);
    findNext_->setEnabled(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    withLabel_ = new QLabel(tr("Re&place with:"), this);
    with_ = new QLineEdit(this);
    with_->setObjectName(names::replaceField);
    withLabel_->setBuddy(with_);
    replace_ = new QPushButton(tr("&Replace"), this);
    replace_->setObjectName(names::replaceButton);
    replaceAll_ = new QPushButton(tr("Replace &All"), this);
    replaceAll_->setObjectName(names::replaceAllButton);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(text_, 0, 1, 1, 2);
    grid->addWidget(findNext_, 0, 3);
    grid->addWidget(withLabel_, 1, 0);
    grid->addWidget(with_, 1, 1, 1, 2);
    grid->addWidget(replace_, 1, 3);
    grid->addWidget(wholeWord_, 2, 0, 1, 2);
    // The group box spans rows 2 and 3 beside both check boxes. Row 1 holds only replacement
    // widgets, so it collapses when they are hidden.
    grid->addWidget(direction, 2, 2, 2, 1);
    grid->addWidget(replaceAll_, 2, 3);
    grid->addWidget(matchCase_, 3, 0, 1, 2);
    grid->addWidget(cancel, 3, 3);

    const auto enable = [this](const QString& t) {
        for (QPushButton* b : {findNext_, replace_, replaceAll_})
            b->setEnabled(!t.isEmpty());
    };
    // textChanged fires only on a change, so the empty field's state is applied once by hand.
    enable({});
    connect(text_, &QLineEdit::textChanged, this, enable);
    connect(findNext_, &QPushButton::clicked, this, &FindTextDialog::find);
    connect(replace_, &QPushButton::clicked, this, &FindTextDialog::replace);
    connect(replaceAll_, &QPushButton::clicked, this, &FindTextDialog::replaceAll);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    // Comes last because it touches widgets that must already exist.
    setReplacing(false);
}

void FindTextDialog::setReplacing(bool replacing) {
    replacing_ = replacing;
    setWindowTitle(replacing ? tr("Replace") : tr("Find"));
    // The list's type is spelled out because the pointers are of different widget classes, from
    // which no common type is deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{withLabel_, with_, replace_, replaceAll_})
        w->setVisible(replacing);
    // Fits the window to the rows now visible, so no gap stays where the replacement was.
    adjustSize();
}

// Hiding the field does not clear it, so this can return text while the dialog is only finding;
// replacing() tells the modes apart.
QString FindTextDialog::replacement() const {
    return with_->text();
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
