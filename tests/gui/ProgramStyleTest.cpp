// The program's style and its toolbar pictures, drawn as the desktop's own.
#include "gui/mainwindow/ProgramStyle.h"
#include "gui/mainwindow/ToolbarIcons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>

namespace {

// The arrow of a crowded toolbar or menu bar is drawn, pointing the way the
// hidden entries lie; every other picture is the desktop style's own.
TEST(ProgramStyle, DrawsTheExtensionArrowsAndLeavesTheRestToTheDesktopsStyle) {
    drova::ProgramStyle style("fusion");
    const auto picture = [&](QStyle::StandardPixmap which) {
        return style.standardIcon(which, nullptr, nullptr).pixmap(16, 16).toImage();
    };
    const QImage right = picture(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QImage down = picture(QStyle::SP_ToolBarVerticalExtensionButton);
    int inked = 0;
    for (int y = 0; y < right.height(); ++y)
        for (int x = 0; x < right.width(); ++x)
            inked += qAlpha(right.pixel(x, y)) > 128;
    EXPECT_GT(inked, 10) << "an arrow to see";
    EXPECT_NE(right, down) << "the two point different ways";
    const QIcon arrow =
        style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
    EXPECT_EQ(arrow.pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32)) << "sharp at scale 2";
    EXPECT_NE(arrow.pixmap(16, 16, QIcon::Disabled).toImage(), right) << "greyed when disabled";
    EXPECT_FALSE(style.standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, nullptr).isNull());
}

// The toolbar's pictures are drawn at the size asked: sharp at scale 2, not
// a 16-pixel picture blown up; each its own; greyed when disabled.
TEST(ToolbarIcons, EachIsDrawnAtTheSizeAskedAndGreyedWhenDisabled) {
    using drova::ToolbarGlyph;
    const ToolbarGlyph glyphs[] = {ToolbarGlyph::New,    ToolbarGlyph::Open,  ToolbarGlyph::Save,
                                   ToolbarGlyph::Cut,    ToolbarGlyph::Copy,  ToolbarGlyph::Paste,
                                   ToolbarGlyph::Export, ToolbarGlyph::Screen};
    const auto inked = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) > 128;
        return n;
    };
    std::vector<QImage> seen;
    for (const ToolbarGlyph glyph : glyphs) {
        SCOPED_TRACE(static_cast<int>(glyph));
        const QIcon icon = drova::toolbarIcon(glyph);
        const QImage one = icon.pixmap(QSize(16, 16), 1.0).toImage();
        const QImage two = icon.pixmap(QSize(16, 16), 2.0).toImage();
        EXPECT_EQ(one.size(), QSize(16, 16));
        EXPECT_EQ(two.size(), QSize(32, 32)) << "sharp at scale 2";
        EXPECT_GT(inked(one), 10);
        EXPECT_GT(inked(two), 3 * inked(one)) << "the same picture, four times the pixels";
        EXPECT_NE(icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage(), one)
            << "greyed when disabled";
        for (const QImage& other : seen)
            EXPECT_NE(one, other) << "each button its own picture";
        seen.push_back(one);
    }
}

// The toolbar's background, drawn in pieces, is the very picture the
// desktop's style draws in one go, at scale 1 and 2.
TEST(ProgramStyle, DrawsTheToolbarAsTheDesktopsStyleDoes) {
    const auto picture = [](QStyle* style, qreal ratio) {
        QMainWindow window;
        window.setStyle(style);
        QToolBar* bar = window.addToolBar("bar");
        bar->setStyle(style);
        bar->addAction("One");
        bar->addAction("Two");
        window.resize(517, 120);
        window.show();
        QImage image(bar->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        bar->render(&image);
        return image;
    };
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        drova::ProgramStyle ours("fusion");
        const std::unique_ptr<QStyle> desktops(QStyleFactory::create("fusion"));
        const QImage drawn = picture(&ours, ratio);
        EXPECT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn, picture(desktops.get(), ratio));
    }
}

} // namespace
