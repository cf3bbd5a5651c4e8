#include "gui/send/CableDialog.h"

#include "gui/send/LinkModule.h"
#include "gui/send/OffThread.h"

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
    setWindowTitle("Cable Settings");
    Kind = new QComboBox(this);
    Kind->setObjectName("Kind");
    for (const CableKind kind : allCables())
        Kind->addItem(QString::fromStdString(cableTitle(kind)),
                      QString::fromStdString(cableName(kind)));
    Port = new QSpinBox(this);
    Port->setObjectName("Port");
    Port->setRange(1, 4);
    SearchBt = new QPushButton("&Search", this);
    SearchBt->setObjectName("SearchBt");
    SearchBt->setToolTip("Look for a cable plugged in (USB and serial ports)");
    connect(SearchBt, &QPushButton::clicked, this, [this] { Search(); });
    Found = new QLabel(this);
    Found->setObjectName("Found");
    Found->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow("&Cable:", Kind);
    form->addRow("&Port:", Port);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(SearchBt, 0, Qt::AlignLeft);
    layout->addWidget(Found);
    layout->addWidget(buttons);
    // Never smaller than what it shows: a long message makes it taller, not
    // its fields flatter.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // What Search said is about the cable it found: another choice ends it.
    connect(Kind, &QComboBox::activated, this, [this] { sayFound({}); });
    connect(Port, &QSpinBox::valueChanged, this, [this] {
        if (!settingFound_)
            sayFound({});
    });
}

void CableDialog::showEvent(QShowEvent* event) {
    sayFound({}); // each opening starts afresh
    QDialog::showEvent(event);
}

void CableDialog::sayFound(const QString& text) {
    Found->setText(text);
    Found->setVisible(!text.isEmpty());
    adjustSize();
}

void CableDialog::setCable(const CableChoice& cable) {
    Kind->setCurrentIndex(Kind->findData(QString::fromStdString(cableName(cable.kind))));
    Port->setValue(cable.port);
}

CableChoice CableDialog::cable() const {
    CableChoice c;
    cableFromName(Kind->currentData().toString().toStdString(), c.kind);
    c.port = Port->value();
    return c;
}

// Probing takes seconds on serial ports: off the user's thread, the dialog
// still drawn.
void CableDialog::Search() {
    SearchBt->setEnabled(false);
    sayFound("Searching...");
    std::vector<CableChoice> found;
    const LinkEntryPoints* link = nullptr;
    try {
        link = &linkModule();
    } catch (const std::exception& e) {
        SearchBt->setEnabled(true);
        sayFound(QString::fromLocal8Bit(e.what()));
        return;
    }
    runOffThread([&found, link] { found = link->findCables(); });
    SearchBt->setEnabled(true);
    if (found.empty()) {
        sayFound("No cable was found. Check that it is plugged in; a serial cable may "
                 "need the calculator at its other end.");
        return;
    }
    settingFound_ = true;
    setCable(found.front());
    settingFound_ = false;
    sayFound(QStringLiteral("Found: %1 on port %2.")
                 .arg(QString::fromStdString(cableTitle(found.front().kind)))
                 .arg(found.front().port));
}

} // namespace drova
