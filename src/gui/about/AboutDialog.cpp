/*
 * Builds the About box from two raised panels: the title above, and below it the credits beside
 * the icon and the OK button. Each panel's widgets and inner layout are made by a method of their
 * own, and the constructor then stacks the panels in the outer layout. Widgets are given a parent,
 * so Qt deletes them with the dialog. The box is centred anew whenever it is shown.
 */
#include "gui/about/AboutDialog.h"
#include "gui/shared/ObjectNames.h"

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

// The macro only marks the text for the translation tools; the lookup happens at tr(kCredits) in
// createBody(). The context named here has to stay that of the class, or the lookup finds no
// translation and the English text is shown.
constexpr const char* kCredits = QT_TRANSLATE_NOOP(
    "drova::AboutDialog",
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
    "(public domain or MIT); for books, libzip (BSD-3-Clause), libxml2 (MIT), "
    "md4c (MIT) and ICU (Unicode licence); GNU FreeFont (GPL-3.0-or-later, with the font "
    "exception) and DejaVu fonts (free licence) for the editor.\n"
    "\n");

QLabel* titleLabel(const QString& text, int pixelSize, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font("Courier New");
    // Where Courier New is not installed, the hint has Qt choose another fixed-width font.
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
    setObjectName(names::aboutDialog);
    setWindowTitle(tr("About..."));
    setWindowIcon(appIcon());
    // Both panels have to exist before the layout takes them, and createBody() also makes the
    // button connected at the end; until then these pointers are null.
    createTitle();
    createBody();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(titlePanel);
    layout->addWidget(creditsPanel, 1);
    // The given client size is the least; the box grows to fit its text.
    setMinimumSize(kClientWidth, kClientHeight);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The labels are children of the panel, not of the dialog, so the panel's own layout can place
// them.
void AboutDialog::createTitle() {
    titlePanel = raisedBevel("titlePanel", this);
    unofficialLabel = titleLabel(tr("Unofficial"), 18, Qt::black, titlePanel);
    unofficialLabel->setObjectName(names::unofficialLabel);
    nameLabel = titleLabel("Drova Editor", 37, Qt::blue, titlePanel);
    nameLabel->setObjectName(names::nameLabel);
    versionLabel =
        new QLabel(QStringLiteral("v%1").arg(QLatin1String(kProgramVersion)), titlePanel);
    versionLabel->setObjectName(names::versionLabel);
    // A changed copy of the label's font, so the version keeps the default family and size and
    // differs only in weight.
    QFont bold = versionLabel->font();
    bold.setBold(true);
    versionLabel->setFont(bold);
    versionLabel->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(titlePanel);
    layout->setSpacing(0);
    layout->addWidget(unofficialLabel);
    layout->addWidget(nameLabel);
    layout->addWidget(versionLabel);
}

void AboutDialog::createBody() {
    creditsPanel = raisedBevel("creditsPanel", this);
    // The font credits are joined on after the translation, so they read the same in every
    // language.
    creditsText = new QPlainTextEdit(tr(kCredits) + kScreenFontCredits, creditsPanel);
    creditsText->setObjectName(names::creditsText);
    creditsText->setReadOnly(true);
    creditsText->setFrameStyle(QFrame::NoFrame);
    QPalette palette = creditsText->palette();
    // A text field paints its background with Base; given the button colour, the credits look like
    // part of the panel and not like a field to type in.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    creditsText->setPalette(palette);

    pictureLabel = new QLabel(creditsPanel);
    pictureLabel->setObjectName(names::pictureLabel);
    pictureLabel->setPixmap(appIcon().pixmap(64, 64));
    pictureLabel->setAlignment(Qt::AlignCenter);

    okFrame = new QFrame(creditsPanel);
    okFrame->setObjectName(names::okFrame);
    okFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    okButton = new QPushButton("OK", okFrame);
    okButton->setObjectName(names::okButton);
    // As the default button it also answers Enter, wherever the focus is on a widget that does not
    // take that key itself.
    okButton->setDefault(true);
    auto* okLayout = new QVBoxLayout(okFrame);
    okLayout->addWidget(okButton);

    auto* right = new QVBoxLayout;
    // The picture takes the spare height, which keeps the OK button at the bottom of the column.
    right->addWidget(pictureLabel, 1);
    right->addWidget(okFrame);
    auto* layout = new QHBoxLayout(creditsPanel);
    layout->addWidget(creditsText, 1);
    layout->addLayout(right);
}

void AboutDialog::showEvent(QShowEvent* event) {
    // Half the dialog's size is taken from the screen's middle: for a 368 by 289 box on a free
    // area of 1920 by 1040 at the origin, (959, 519) less (183, 144) puts its corner at (776,
    // 375). Without a primary screen the position is left as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace drova
