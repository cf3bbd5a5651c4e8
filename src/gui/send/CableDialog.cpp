/*
 * Lets the user pick a cable kind and a port, or has a probe of the ports pick them. Each item of
 * the kind box shows a title and carries the cable's name as its data, so setCable and cable
 * translate between the widgets and a CableChoice by name. search puts the first cable it finds
 * through setCable, the same way in that a caller uses to preset the dialog, while sayFound looks
 * after the message line and the dialog's size.
 */
#include "gui/send/CableDialog.h"
#include "gui/shared/ObjectNames.h"

#include "gui/shared/LinkModule.h"
#include "gui/shared/OffThread.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>

namespace drova {

CableDialog::CableDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Cable Settings"));
    kind_ = new QComboBox(this);
    kind_->setObjectName(names::cableKind);
    for (const CableKind kind : allCables())
        kind_->addItem(QString::fromStdString(cableTitle(kind)),
                       QString::fromStdString(cableName(kind)));
    port_ = new QSpinBox(this);
    port_->setObjectName(names::cablePort);
    port_->setRange(1, 4);
    searchButton_ = new QPushButton(tr("&Search"), this);
    searchButton_->setObjectName(names::searchButton);
    searchButton_->setToolTip(tr("Look for a cable plugged in (USB and serial ports)"));
    connect(searchButton_, &QPushButton::clicked, this, [this] { search(); });
    found_ = new QLabel(this);
    found_->setObjectName(names::cablesFound);
    found_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("&Cable:"), kind_);
    form->addRow(tr("&Port:"), port_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(searchButton_, 0, Qt::AlignLeft);
    layout->addWidget(found_);
    layout->addWidget(buttons);
    // Never smaller than what it shows: a long message makes it taller, not
    // its fields flatter.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // What Search said is about the cable it found: another choice ends it.
    connect(kind_, &QComboBox::activated, this, [this] { sayFound({}); });
    // activated comes only from the user's own choice, but valueChanged also fires when code sets
    // the port, so this handler needs settingFound_ to tell the two apart.
    connect(port_, &QSpinBox::valueChanged, this, [this] {
        if (!settingFound_)
            sayFound({});
    });
}

void CableDialog::showEvent(QShowEvent* event) {
    sayFound({}); // each opening starts afresh
    QDialog::showEvent(event);
}

void CableDialog::sayFound(const QString& text) {
    found_->setText(text);
    // An empty message hides the label, so it takes no room when the size is adjusted next.
    found_->setVisible(!text.isEmpty());
    adjustSize();
}

void CableDialog::setCable(const CableChoice& cable) {
    // A name that no item carries gives index -1, which leaves the box with nothing selected.
    kind_->setCurrentIndex(kind_->findData(QString::fromStdString(cableName(cable.kind))));
    port_->setValue(cable.port);
}

CableChoice CableDialog::cable() const {
    CableChoice c;
    cableFromName(kind_->currentData().toString().toStdString(), c.kind);
    c.port = port_->value();
    return c;
}

// Probing takes seconds on serial ports: off the user's thread, the dialog
// still drawn.
void CableDialog::search() {
    // The dialog still answers during the probe, so the button is off to keep a second search from
    // starting; every way out below turns it on again.
    searchButton_->setEnabled(false);
    sayFound(tr("Searching..."));
    std::vector<CableChoice> found;
    const LinkEntryPoints* link = nullptr;
    try {
        link = &linkModule();
    } catch (const std::exception& e) {
        searchButton_->setEnabled(true);
        sayFound(QString::fromLocal8Bit(e.what()));
        return;
    }
    // found lives on this stack frame and is read right after, so runOffThread must not return
    // before the work is done.
    runOffThread([&found, link] { found = link->findCables(); });
    searchButton_->setEnabled(true);
    if (found.empty()) {
        sayFound(tr("No cable was found. Check that it is plugged in; a serial cable may "
                    "need the calculator at its other end."));
        return;
    }
    // Without the flag, a found port 3 replacing a shown 1 would clear the message and resize the
    // dialog just before the result is put in.
    settingFound_ = true;
    setCable(found.front());
    settingFound_ = false;
    sayFound(tr("Found: %1 on port %2.")
                 .arg(QString::fromStdString(cableTitle(found.front().kind)))
                 .arg(found.front().port));
}

} // namespace drova
