// SPDX-License-Identifier: MIT
// Draws the editor, the IPv6 editor and the network editor beside a line edit in several looks
// (styles, a dark palette, 2x scale, right to left, disabled, focused, read-only, a placeholder)
// and saves the picture to the named file.
#include <IPEdit/IPEdit.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Renders a row of widgets per look and stacks the rows into one picture. main() lists the looks;
// drawLook() builds a real window for each, waits for it to become active, and renders it into an
// image at the look's scale. main() keeps the images while it works out the total size, then
// paints them from top to bottom and saves the result. The windows must really be shown, since
// focus and active colours depend on it.
struct Look
{
    const char* caption;
    const char* style;
    // main() fills these by position, so their order matters: in {"Disabled", "Fusion", false, 1,
    // false, true} the sixth value reaches disabled. A new field belongs at the end.
    bool dark = false;
    qreal scale = 1;
    bool rightToLeft = false;
    bool disabled = false;
    bool focused = false;
    bool readOnly = false;
    bool placeholder = false; // both empty, showing the hint
};

// Each colour is set without a group, so it holds for active, inactive and disabled widgets alike.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    dark.setColor(QPalette::Highlight, QColor(38, 79, 120));
    return dark;
}

QImage drawLook(const Look& look)
{
    // setStyle() does not take ownership, so the style is held here, declared before the row so
    // that it outlives the widgets using it.
    std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(look.style)));
    QWidget row;
    row.setAutoFillBackground(true);
    if (look.dark)
        row.setPalette(darkPalette());
    row.setLayoutDirection(look.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto* layout = new QHBoxLayout(&row);
    auto* caption = new QLabel(QString::fromLatin1(look.caption));
    caption->setMinimumWidth(110);
    auto* lineEdit = new QLineEdit(QStringLiteral("192.168.0.1"));
    lineEdit->setFixedWidth(qIPEdit::DefaultWidth);
    auto* editor = new qIPEdit;
    editor->setText(QStringLiteral("192.168.0.1"));
    lineEdit->setReadOnly(look.readOnly);
    editor->setReadOnly(look.readOnly);
    if (look.placeholder) {
        lineEdit->clear();
        lineEdit->setPlaceholderText(QStringLiteral("192.168.1.1"));
        editor->setValue(0);
        editor->setPlaceholderText(QStringLiteral("192.168.1.1"));
    }
    auto* ipv6 = new qIPv6Edit;
    ipv6->setText(look.placeholder ? QString() : QStringLiteral("2001:db8::1"));
    ipv6->setPlaceholderText(look.placeholder ? QStringLiteral("2001:db8::1") : QString());
    ipv6->setReadOnly(look.readOnly);
    auto* network = new qIPNetworkEdit;
    network->setText(look.placeholder ? QString() : QStringLiteral("192.168.1.10/24"));
    network->setReadOnly(look.readOnly);
    layout->addWidget(caption);
    layout->addWidget(lineEdit);
    layout->addWidget(editor);
    layout->addWidget(ipv6);
    layout->addWidget(network);
    // A style set on a widget does not pass to its children, hence the loop. It runs after the
    // layout has made the editors children of the row, and findChildren() is recursive, so the
    // fields inside them are reached too.
    row.setStyle(style.get());
    for (QWidget* child : row.findChildren<QWidget*>())
        child->setStyle(style.get());
    row.setEnabled(!look.disabled);
    // Wider than the two thirds of the screen a new window is given at most.
    row.resize(row.sizeHint());
    row.show();
    row.activateWindow();
    // A failure only warns: the row is still drawn, though perhaps without its active or focused
    // look.
    if (!QTest::qWaitForWindowActive(&row))
        std::fprintf(stderr, "the row \"%s\" did not become active\n", look.caption);
    if (look.focused)
        editor->byteEdit(2)->setFocus();
    else
        row.setFocus();
    // Runs the event loop for a moment so that the focus change and pending paints are done before
    // rendering.
    QTest::qWait(50);

    // A row of 700x40 at scale 2 gets 1400x80 pixels, and the pixel ratio makes render() fill them
    // with finer detail instead of enlarging a small picture.
    QImage image(row.size() * look.scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(look.scale);
    row.render(&image);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Checked before QApplication removes the options it knows, so a Qt option such as -platform
    // also counts and brings up the usage text.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    const Look looks[] = {
        {"Fusion", "Fusion"},
        {"Windows", "Windows"},
        {"Dark palette", "Fusion", true},
        {"2x scale", "Fusion", false, 2},
        {"Right to left", "Fusion", false, 1, true},
        {"Disabled", "Fusion", false, 1, false, true},
        {"Focused", "Fusion", false, 1, false, false, true},
        {"Read-only", "Fusion", false, 1, false, false, false, true},
        {"Placeholder", "Fusion", false, 1, false, false, false, false, true},
    };
    QList<QImage> rows;
    QSize size(0, 0);
    for (const Look& look : looks) {
        rows << drawLook(look);
        // Widths take the maximum and heights add up, both in pixels: rows of 700x40 and 1400x80
        // need 1400x120.
        size = QSize(qMax(size.width(), rows.back().width()), size.height() + rows.back().height());
    }
    QImage gallery(size, QImage::Format_RGB32);
    // Narrower rows leave part of their band uncovered, and a new QImage holds uninitialised
    // pixels.
    gallery.fill(Qt::white);
    QPainter painter(&gallery);
    int top = 0;
    for (QImage row : rows) {
        row.setDevicePixelRatio(1); // shown at its pixel size, so that 2x is twice as large
        painter.drawImage(0, top, row);
        top += row.height();
    }
    // Painting ends before the image is saved.
    painter.end();
    // The format follows the file name's suffix, so a name without a known one fails and the exit
    // code is 1.
    return gallery.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
