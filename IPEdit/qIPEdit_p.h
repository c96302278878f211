// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPEDIT_P_H
#define IPEDIT_QIPEDIT_P_H

// Not part of the installed API: the state of a qIPEdit and the handlers that act on it,
// shared with qIPByteEdit, which reaches its panel through it.

#include <IPEdit/AddressText.h>
#include <IPEdit/qIPEdit.h>

#include <QMetaObject>
#include <QString>

#include <array>

class QFocusEvent;
class QLabel;
class QMouseEvent;

class qIPEditPrivate
{
public:
    explicit qIPEditPrivate(qIPEdit* panel) : q(panel) {}

    static qIPEditPrivate* get(qIPEdit* panel) { return panel->d.get(); }

    // The handlers, named after the part and the event they serve.
    void PanelResize(QObject* Sender);
    void PanelEnter(QObject* Sender);
    void ByteEditKeyPress(QObject* Sender, QChar& Key);
    void ByteEditExit(QObject* Sender);
    void ByteEditClick(QObject* Sender);
    void ByteEditChange(QObject* Sender);
    void DotLabelClick(QObject* Sender);
    void PartDblClick(QObject* Sender);

    void fireEvent(const TNotifyEvent& handler);
    IPEdit::OctetTexts fieldTexts() const;
    bool handleFocusIn(qIPByteEdit* field, QFocusEvent* event);
    bool handleFocusOut(qIPByteEdit* field, QFocusEvent* event);
    bool handleMouse(QWidget* part, QMouseEvent* event);
    int fieldIndex(const QObject* object) const;
    bool isPart(const QObject* object) const;
    int writeText(const QString& text);
    void pasteAddress(const QString& text);
    void noteAdvance(qIPByteEdit* next);
    void saveSelection(qIPByteEdit* field);
    void restoreSelection(qIPByteEdit* field);
    void setPartsEnabled(bool enabled);
    void leaveMissedField(qIPByteEdit* field);
    void retranslate();

    // A selection a field had when the focus moved on to another field of the panel.
    struct SavedSelection
    {
        QString text;
        int start = -1;
        int length = 0;
        bool caretAtStart = false;
    };

    qIPEdit* const q;

    bool FEnabledState = true;
    bool FSkipClick = false;
    std::array<qIPByteEdit*, 4> FByteEdits{};
    std::array<QLabel*, 4> FDotLabels{};

    bool focusInside = false;
    QWidget* abandonedField = nullptr;
    QWidget* pressedPart = nullptr;
    qIPByteEdit* lastFocusedField = nullptr;
    // The field an advance has just moved to; a "." typed there next confirms the advance.
    qIPByteEdit* advancedInto = nullptr;
    std::array<SavedSelection, 4> savedSelections;
    quint32 reportedValue = 0;
    int layoutRuns = 0;
    bool offeringTab = false;
    // The last key event a field was sent: if the field ignores it, it reaches the panel next.
    const QEvent* keyFromField = nullptr;
    quint64 keyFromFieldTime = 0;
    QMetaObject::Connection focusChangedConnection;
};

#endif
