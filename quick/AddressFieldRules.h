// SPDX-License-Identifier: MIT
#ifndef IPEDIT_ADDRESSFIELDRULES_H
#define IPEDIT_ADDRESSFIELDRULES_H

#include <IPEdit/AddressEditRules.h>

#include <QInputMethodEvent>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <vector>

// The editing rules of the address editor for AddressField.qml: its four TextInput fields
// report their keys, edits and focus changes here, and the rules act on them.
class AddressFieldRules : public QObject, public IPEdit::FieldAccess
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(quint32 value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool acceptableInput READ acceptableInput NOTIFY acceptableInputChanged)
    Q_PROPERTY(bool blank READ blank NOTIFY blankChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    // What the fields ask of an input method: a number keyboard, as the widget's fields do.
    Q_PROPERTY(Qt::InputMethodHints inputMethodHints READ inputMethodHints CONSTANT)

public:
    explicit AddressFieldRules(QObject* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    quint32 value() const;
    void setValue(quint32 value);
    bool acceptableInput() const;
    bool blank() const;
    bool readOnly() const;
    Qt::InputMethodHints inputMethodHints() const;
    void setReadOnly(bool readOnly);

    // The field of that index, a TextInput.
    Q_INVOKABLE void setField(int index, QQuickItem* field);
    QQuickItem* field(int index) const;
    // Makes the style's text field that holds the fields a focus scope, so that it has the
    // active focus, and shows the style's focus look, while a field has it.
    Q_INVOKABLE void setFrame(QQuickItem* frame);
    // The AddressField these rules belong to.
    Q_INVOKABLE void setEditor(QQuickItem* editor);
    // The editor has the active focus but no field has it: field 0 takes it.
    Q_INVOKABLE void focusAField();
    // A key pressed in a field: true when the rules took it (a move, a discarded character, a
    // paste, a copy of the whole address, the undo of a pasted address), false when the field
    // edits with it as usual.
    Q_INVOKABLE bool keyPressed(int field, int key, const QString& text, int modifiers);
    // The user changed the field's text (TextInput's textEdited).
    Q_INVOKABLE void edited(int field);
    // The field gained or lost the active focus.
    Q_INVOKABLE void focusChanged(int field, bool hasFocus);
    Q_INVOKABLE void clear();
    // The piece of the dotted hint that the field shows while it is empty.
    Q_INVOKABLE QString placeholderPiece(const QString& placeholder, int field) const;
    // A click on a field: false when the "." typed just before asks that it not be reported.
    Q_INVOKABLE bool takeFieldClick();
    // The numbers a field accepts, as on the widget: 0 to 255 by default; a field left is
    // clamped into its range after its reduction, and acceptableInput checks the ranges.
    Q_INVOKABLE void setFieldRange(int field, int minimum, int maximum);
    Q_INVOKABLE int fieldMinimum(int field) const;
    Q_INVOKABLE int fieldMaximum(int field) const;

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

Q_SIGNALS:
    void textChanged();
    void valueChanged();
    void acceptableInputChanged();
    void blankChanged();
    void readOnlyChanged();
    void textEdited();
    void entered();
    void exited();
    void editingFinished();
    // A double click on a field: a TextInput takes the second press for its word selection,
    // where a TapHandler never sees it.
    void doubleClicked();
    // A key or a text the rules refused (FieldAccess::inputRejected, which this overrides,
    // has the name a signal would want).
    void rejected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A middle click released on a field: the X11 selection goes in as a paste. True when
    // taken.
    bool pasteSelection(QObject* watched, QEvent* event);
    // An input method's event for a field: its commit typed through the rules, its pre-edit
    // never shown, where it would read as part of the octet. True when taken.
    bool commitInput(QObject* watched, QInputMethodEvent* event);
    void reportChange(int field);
    void announceChange(int field);
    bool attached() const;
    int fieldIndex(const QObject* object) const;
    // The focus path: decided at once, reported once the focus change is over.
    bool filterFocusPath(QObject* watched, QEvent* event);
    bool deliverThenReport(QObject* watched, QEvent* event);
    void enter();
    void leave(int field);
    void lendFocus(int field);
    int endLending();
    void lentFocusMoved();
    void setOutside(bool outside);
    // Tab or Shift+Tab in a read-only editor, which leaves from any field; false for other keys.
    bool tabOutOfEditor(int key, Qt::KeyboardModifiers modifiers);
    void report(std::function<void()> report);
    void sendReports();
    // A write of text or value made before the four fields exist (a QML property binding, or
    // the initial properties of createObject()); such writes are applied in the order made.
    void writeWhenAttached(std::function<void()> write);
    // The field of that index, or null for an index outside the four fields.
    QQuickItem* item(int field) const;
    void reportAcceptable();

    IPEdit::AddressEditRules m_rules;
    std::array<QPointer<QQuickItem>, 4> m_fields;
    // Each field's text as screen readers last heard of it.
    std::array<QString, 4> m_announcedTexts;
    std::vector<std::function<void()>> m_pendingWrites;
    bool m_inside = false;
    bool m_redirecting = false;
    bool m_enteredByKeyboard = false;
    bool m_inserting = false;
    // What a focus change causes, waiting until the change is over.
    std::vector<std::function<void()>> m_reports;
    bool m_reportsPosted = false;
    bool m_sendingReports = false;
    int m_delivering = 0;
    // A field whose focus-out was for another window, a popup or a menu bar.
    std::array<bool, 4> m_lostForAMoment{};
    // The field that lent the focus that way, and the item that got it.
    int m_lentBy = -1;
    QPointer<QQuickItem> m_lentTo;
    QMetaObject::Connection m_lentWatch;
};

#endif
