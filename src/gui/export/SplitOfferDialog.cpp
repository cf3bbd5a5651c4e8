/*
 * Shows a proposed cut of the text and asks which form the parts should take. The constructor
 * builds the widgets with one group file chosen beforehand; setParts then fills in the wording,
 * the list and the button caption, so it has to run before the dialog is shown. After the dialog
 * is accepted, asGroup() tells the two answers apart: false means separate files.
 */
#include "gui/export/SplitOfferDialog.h"
#include "gui/shared/ObjectNames.h"

#include "gui/shared/CalcText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace drova {

SplitOfferDialog::SplitOfferDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Split the Text"));
    why_ = new QLabel(this);
    why_->setWordWrap(true);
    partList_ = new QListWidget(this);
    partList_->setObjectName(names::partList);
    asGroup_ = new QRadioButton(this);
    asGroup_->setObjectName(names::asGroup);
    asGroup_->setChecked(true);
    asFiles_ = new QRadioButton(this);
    asFiles_->setObjectName(names::asFiles);
    auto* buttons = new QDialogButtonBox(this);
    splitButton_ = buttons->addButton(tr("Split"), QDialogButtonBox::AcceptRole);
    splitButton_->setObjectName(names::splitButton);
    splitButton_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(why_);
    layout->addWidget(partList_);
    layout->addWidget(asGroup_);
    layout->addWidget(asFiles_);
    layout->addWidget(buttons);
}

// Needs at least two parts, since the caption for separate files quotes the names of the first and
// the second.
void SplitOfferDialog::setParts(const std::vector<NamedPart>& parts, std::size_t dataSize,
                                const QString& extension) {
    const int count = static_cast<int>(parts.size());
    why_->setText(tr("The text is too large for one text variable: it gives %1 bytes "
                     "of data, the limit is %2. It can go to the calculator in %3 "
                     "parts, each starting with the tags in force there:")
                      .arg(dataSize)
                      .arg(kMaxTextDataSize)
                      .arg(count));
    // Emptied first, so a second call on the same dialog replaces the earlier parts. The choice
    // between group and files is left as the user last set it.
    partList_->clear();
    for (const NamedPart& p : parts) {
        QString where = tr("from line %1").arg(p.part.firstLine + 1);
        if (p.part.firstColumn > 0)
            where += tr(", column %1").arg(p.part.firstColumn + 1);
        partList_->addItem(tr("%1 \u2014 %2 bytes, %3")
                               .arg(fromCalcBytes(p.name))
                               .arg(p.part.dataSize())
                               .arg(where));
    }
    asGroup_->setText(tr("One group file, which link software sends at once"));
    asFiles_->setText(
        tr("%1 files (%2%3, %4%3, ...)")
            .arg(count)
            .arg(fromCalcBytes(parts.front().name), extension, fromCalcBytes(parts.at(1).name)));
    splitButton_->setText(tr("Split into %n parts", nullptr, count));
}

bool SplitOfferDialog::asGroup() const {
    return asGroup_->isChecked();
}

} // namespace drova
