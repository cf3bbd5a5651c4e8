#include "gui/about/AboutDialog.h"

#include "ProgramVersion.h"

#include "core/screen/ScreenFont.h"
#include "gui/about/AppIcon.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace drova {

namespace {

constexpr const char* kCredits =
    "Made by the Kalp Software team, for everyone who reads texts with the "
    "Drova reader on the TI-92.\n"
    "\n"
    "Thanks to the makers of the Drova reader, and to all who sent us ideas "
    "and bug reports.\n"
    "\n"
    "This program is free software under the GNU General Public License, "
    "version 2 or (at your option) any later version (the LICENSE file). It "
    "comes with no warranty.\n"
    "\n"
    "It is built on: Qt 6 (LGPL-3.0); libticalcs2, libticables2, libtifiles2 "
    "and libticonv, the link and file libraries of the TiLP project "
    "(GPL-2.0-or-later); Hunspell (MPL-1.1, GPL-2.0 or LGPL-2.1); stb_image_write "
    "(public domain or MIT); GNU FreeFont (GPL-3.0-or-later, with the font "
    "exception) and DejaVu fonts (free licence) for the editor.\n"
    "\n";

QLabel* titleLabel(const char* text, int pixelSize, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame* raisedBevel(const char* name, QWidget* parent) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return bevel;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    // A tool window with a caption but no title-bar buttons.
    : QDialog(parent, Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("AboutFrm");
    setWindowTitle("About...");
    setWindowIcon(appIcon());
    createTitle();
    createBody();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Bevel1);
    layout->addWidget(Bevel2, 1);
    // The given client size is the least; the box grows to fit its text.
    setMinimumSize(kClientWidth, kClientHeight);
    connect(BtOK, &QPushButton::clicked, this, &AboutDialog::BtOKClick);
}

void AboutDialog::createTitle() {
    Bevel1 = raisedBevel("Bevel1", this);
    Label1 = titleLabel("Unofficial", 18, Qt::black, Bevel1);
    Label1->setObjectName("Label1");
    Label2 = titleLabel("Drova Editor", 37, Qt::blue, Bevel1);
    Label2->setObjectName("Label2");
    Label3 = new QLabel(QStringLiteral("v%1").arg(QLatin1String(kProgramVersion)), Bevel1);
    Label3->setObjectName("Label3");
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    Label3->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(Bevel1);
    layout->setSpacing(0);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
}

void AboutDialog::createBody() {
    Bevel2 = raisedBevel("Bevel2", this);
    Memo1 = new QPlainTextEdit(QString(kCredits) + kScreenFontCredits, Bevel2);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameStyle(QFrame::NoFrame);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Memo1->setPalette(palette);

    Image1 = new QLabel(Bevel2);
    Image1->setObjectName("Image1");
    Image1->setPixmap(appIcon().pixmap(64, 64));
    Image1->setAlignment(Qt::AlignCenter);

    Bevel3 = new QFrame(Bevel2);
    Bevel3->setObjectName("Bevel3");
    Bevel3->setFrameStyle(QFrame::Box | QFrame::Sunken);
    BtOK = new QPushButton("OK", Bevel3);
    BtOK->setObjectName("BtOK");
    BtOK->setDefault(true);
    auto* okLayout = new QVBoxLayout(Bevel3);
    okLayout->addWidget(BtOK);

    auto* right = new QVBoxLayout;
    right->addWidget(Image1, 1);
    right->addWidget(Bevel3);
    auto* layout = new QHBoxLayout(Bevel2);
    layout->addWidget(Memo1, 1);
    layout->addLayout(right);
}

void AboutDialog::BtOKClick() {
    accept();
}

void AboutDialog::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace drova
