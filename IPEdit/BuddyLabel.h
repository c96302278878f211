// SPDX-License-Identifier: MIT
#ifndef IPEDIT_BUDDYLABEL_H
#define IPEDIT_BUDDYLABEL_H

// Internal, not installed: the text of the label that names an editor, for screen readers.

#include <QLabel>
#include <QString>
#include <QWidget>

namespace IPEdit {

// A label's text as a screen reader says it: mnemonic ampersands removed, "&&" kept as "&".
inline QString withoutMnemonics(const QString& text)
{
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// The text of a sibling label whose buddy the widget is; empty without one.
inline QString buddyLabelText(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return QString();
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == widget)
            return withoutMnemonics(label->text());
    }
    return QString();
}

} // namespace IPEdit

#endif
