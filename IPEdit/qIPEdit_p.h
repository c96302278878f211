// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPEDIT_P_H
#define IPEDIT_QIPEDIT_P_H

// Not part of the installed API: the state of a qIPEdit and the handlers that act on it.

#include <IPEdit/AddressEditRules.h>
#include <IPEdit/KeyOriginWatch.h>
#include <IPEdit/qIPEdit.h>

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <array>
#include <functional>
#include <vector>

class QFocusEvent;
class QInputMethodEvent;
class QLabel;
class QMouseEvent;

class qIPEditPrivate : public IPEdit::FieldAccess
{
public:
    explicit qIPEditPrivate(qIPEdit* panel) : q(panel), rules(*this) {}

    // The handlers, named after the part and the event they serve.
    void PanelResize(QObject* Sender);
    void PanelEnter(QObject* Sender);
    void ByteEditKeyPress(QObject* Sender, QChar& Key);
    void inputMethodEvent(QInputMethodEvent* event);
    void ByteEditExit(QObject* Sender);
    void ByteEditClick(QObject* Sender);
    void ByteEditChange(QObject* Sender);
    void DotLabelClick(QObject* Sender);
    void PartDblClick(QObject* Sender);

    // The fields as the editing rules see them.
    QString fieldText(int field) const override;
    void writeFieldText(int field, const QString& text) override;
    int cursorPosition(int field) const override;
    int selectionStart(int field) const override;
    int selectionLength(int field) const override;
    void setCursorPosition(int field, int position) override;
    void setSelection(int field, int start, int length) override;
    void insertText(int field, const QString& text) override;
    int focusedField() const override;
    void focusField(int field) override;
    void postBackspace(int field) override;
    void inputRejected() override;
    int fieldTag(int field) const override;
    bool isFieldReadOnly(int field) const override;

    template <typename Signal>
    void raise(const TNotifyEvent& handler, Signal signal);
    void raiseTransition(const TNotifyEvent& handler, const std::function<void()>& report);
    bool focusEvent(qIPByteEdit* field, QFocusEvent* event);
    void applyFocusAnswer(const IPEdit::AddressEditRules::FocusAnswer& answer,
                          Qt::FocusReason reason);
    bool aFieldHasFocus() const;
    void showFocusInFrame();
    // Keeps the list of panels the application's focus listener asks.
    void followFocusInside(bool inside);
    void setFocusProxies();
    void passKeyUp(QKeyEvent* event);
    void addMenuEntries(QMenu* menu);
    bool handleMouse(QWidget* part, QMouseEvent* event);
    int fieldIndex(const QObject* object) const;
    bool isPart(const QObject* object) const;
    void setPartsEnabled(bool enabled);
    void leaveMissedField(qIPByteEdit* field);
    void announceLanguageChange();
    QString fieldDescription(int field) const;
    QWidget* tabStopOutside(bool next) const;
    void reportAcceptable();
    bool isBuddyMnemonic(const QKeyEvent* event) const;

    qIPEdit* const q;
    IPEdit::AddressEditRules rules;

    bool FEnabledState = true;
    std::array<qIPByteEdit*, 4> FByteEdits{};
    std::array<QLabel*, 4> FDotLabels{};

    // What the frame was last painted with.
    bool frameShowsFocus = false;
    // The field that had the focus last while it was inside.
    qIPByteEdit* lastFocusedField = nullptr;
    QWidget* pressedPart = nullptr;
    // Where the key being handled comes from, read in the window of the focused field.
    IPEdit::AddressEditRules::KeyOrigin keyOrigin =
        IPEdit::AddressEditRules::KeyOrigin::WindowSystem;
    IPEdit::KeyOriginWatch keyOrigins;
    QString placeholder;
    int layoutRuns = 0;
    // A key a field did not take is on its way up through the panel.
    bool passingKeyUp = false;
    // OnEnter or OnExit is running; the signals of transitions it causes wait in order.
    int transitionHandlers = 0;
    std::vector<std::function<void()>> pendingReports;
};

#endif
