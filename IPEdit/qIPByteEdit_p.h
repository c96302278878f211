// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPBYTEEDIT_P_H
#define IPEDIT_QIPBYTEEDIT_P_H

// Not part of the installed API: the state of a qIPByteEdit, and the hook its panel decides
// keys through.

#include <IPEdit/AddressEditRules.h>
#include <IPEdit/qIPByteEdit.h>

#include <functional>

class QKeyEvent;

// The state of a field and the steps that act on it.
class qIPByteEditPrivate
{
public:
    explicit qIPByteEditPrivate(qIPByteEdit* field) : q(field) {}

    void textWasChanged();
    void receiveText(const QString& text, qIPByteEdit::TextSource source);
    void cancelInnerMargins();
    bool typedCharacterFits() const;

    qIPByteEdit* const q;
    qIPByteEdit::TAlignment FFieldAlignment = qIPByteEdit::taLeftJustify;
    int tag = 0;
    int inputLimit = 0;
    bool autoSelect = true;
    int lengthBeforeEdit = 0;
    // The owner's say on each key, classified once by the field: true when the owner took it.
    std::function<bool(QKeyEvent* event, IPEdit::AddressEditRules::KeyRole role)> takeKey;
    // The name a screen reader reads while none is set on the field: asked when read, so a
    // field stores none and sends no accessibility event for it as it is made.
    std::function<QString()> defaultAccessibleName;

    static qIPByteEditPrivate* get(qIPByteEdit* field) { return field->d.get(); }
};

#endif
