// SPDX-License-Identifier: MIT
#include "TForm1.h"

#include <IPEdit/IPEdit.h>

#include <QLabel>

namespace {

// The stored faces come first; where a machine lacks them, fontconfig would otherwise pick any
// face, so name installed ones that have the glyphs.
QFont formFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    // In pixels rather than points, so the text keeps its proportion to the fixed pixel geometry
    // at any screen DPI.
    font.setPixelSize(11);
    return font;
}

// The captions are Korean, so each family named here has Hangul glyphs.
QFont captionFont()
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("돋움"), QStringLiteral("Dotum"), QStringLiteral("NanumGothic")});
    font.setPixelSize(12);
    return font;
}

// The geometry is a starting size, not a limit: a label given 294x12 whose hint is 310x15 becomes
// 310x15, with its top left corner unmoved. The font is set first because the hint depends on it.
// The form owns the label.
QLabel* createCaption(QWidget* form, const QString& name, const QRect& geometry,
                      const QString& caption)
{
    auto* label = new QLabel(form);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setText(caption);
    label->setFont(captionFont());
    // Sized to its caption like an auto-sizing label, so another face never cuts it off.
    label->resize(label->size().expandedTo(label->sizeHint()));
    return label;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    loadDescription();
}

// Runs once, from the constructor: a second call would add another set of children and leave the
// members pointing at the new ones.
void TForm1::loadDescription()
{
    move(392, 122);
    resize(408, 254);
    setWindowTitle(QStringLiteral("Form1"));
    setBackgroundRole(QPalette::Window);
    setFont(formFont());

    Label1 = createCaption(this, QStringLiteral("Label1"), QRect(44, 160, 294, 12),
                           QStringLiteral("1. 화살키를 이용해서 각 숫자간을 이동할 수 있습니다."));
    Label2 = createCaption(this, QStringLiteral("Label2"), QRect(44, 184, 275, 12),
                           QStringLiteral("2. BackSpace 기능이 숫자 Edit간에도 가능합니다."));
    // Label3 and Label4 are one sentence over two lines, the second indented by 15 pixels (59
    // against 44). They stand above Label1 and Label2, although created after them.
    Label3 = createCaption(this, QStringLiteral("Label3"), QRect(44, 104, 303, 12),
                           QStringLiteral("0. Windows system이 제공하는 IP edit와 비슷한 정도의"));
    Label4 = createCaption(this, QStringLiteral("Label4"), QRect(59, 126, 297, 12),
                           QStringLiteral("기능을 제공하는 100% 도리솔 너티브 컴포넌트 입니다."));

    qIPEdit1 = new qIPEdit(this);
    qIPEdit1->setObjectName(QStringLiteral("qIPEdit1"));
    qIPEdit1->setGeometry(127, 40, 145, 25);
    qIPEdit1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    qIPEdit1->setBackgroundRole(QPalette::Base);
    qIPEdit1->setEnabled(true);
    qIPEdit1->setText(QStringLiteral("..."));
    qIPEdit1->setValue(0);
    // Comes after the properties above have been set.
    qIPEdit1->Loaded();
}
