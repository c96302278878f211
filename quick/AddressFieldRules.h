// SPDX-License-Identifier: MIT
#ifndef IPEDIT_ADDRESSFIELDRULES_H
#define IPEDIT_ADDRESSFIELDRULES_H

#include <IPEdit/AddressEditRules.h>
#include <IPEdit/KeyOriginWatch.h>

#include <QInputMethodEvent>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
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
    // What screen readers read, from the rules unit, as the widget reads them; they follow the
    // language installed.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY accessibleTextsChanged)
    Q_PROPERTY(
        QString accessibleDescription READ accessibleDescription NOTIFY accessibleTextsChanged)
    Q_PROPERTY(
        QStringList fieldAccessibleNames READ fieldAccessibleNames NOTIFY accessibleTextsChanged)
    Q_PROPERTY(QStringList fieldAccessibleDescriptions READ fieldAccessibleDescriptions NOTIFY
                   accessibleTextsChanged)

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
    QString accessibleName() const;
    QString accessibleDescription() const;
    QStringList fieldAccessibleNames() const;
    QStringList fieldAccessibleDescriptions() const;

    // The field of that index, a TextInput.
    Q_INVOKABLE void setField(int index, QQuickItem* field);
    QQuickItem* field(int index) const;
    // Makes the style's text field that holds the fields a focus scope, so that it has the
    // active focus, and shows the style's focus look, while a field has it.
    Q_INVOKABLE void setFrame(QQuickItem* frame);
    // The AddressField these rules belong to, once it is complete.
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
    // A press and a tap on the dot after the field of that index: a tap that began inside the
    // editor gives the field after the dot the focus; one that began outside was an entry.
    Q_INVOKABLE void dotPressed(int dot);
    Q_INVOKABLE void dotTapped(int dot);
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
    void accessibleTextsChanged();

    // What the rules do to a field, which AddressField.qml carries out in that field at once:
    // write a text as a program writes it (the caret at 0), move the caret, select from start
    // to end (nothing when they are equal), remove from start to end, insert at a position.
    void writeRequested(int field, const QString& text);
    void cursorRequested(int field, int position);
    void selectionRequested(int field, int start, int end);
    void removalRequested(int field, int start, int end);
    void insertionRequested(int field, int position, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The field's name, description and read-only state as its Accessible object tells them.
    void writeFieldAccessibility(int index);
    // A middle click released on a field: the X11 selection goes in as a paste. True when
    // taken.
    bool pasteSelection(QObject* watched, QEvent* event);
    // An input method's event for a field: its commit typed through the rules, its pre-edit
    // never shown, where it would read as part of the octet. True when taken.
    bool commitInput(QObject* watched, QInputMethodEvent* event);
    void reportChange(int field);
    void announceChange(int field);
    void describeAddress();
    // The field's Accessible object, found as QML finds it, by its QML name.
    QObject* fieldAccessible(int index) const;
    bool attached() const;
    int fieldIndex(const QObject* object) const;
    // The focus path: decided at once, reported once the focus change is over.
    bool filterFocusPath(QObject* watched, QEvent* event);
    bool deliverThenReport(QObject* watched, QEvent* event);
    void applyFocusAnswer(int field, const IPEdit::AddressEditRules::FocusAnswer& answer);
    void lendFocus(int field);
    void endLending();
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
    // Qt Quick hands a key to the item as a new event, which is never spontaneous: where a key
    // comes from is known only in the window.
    void watchWindow(QQuickWindow* window);

    IPEdit::AddressEditRules m_rules;
    std::array<QPointer<QQuickItem>, 4> m_fields;
    // The fields' descriptions still name an address that has changed since.
    bool m_descriptionsStale = false;
    // Each field's text as screen readers last heard of it.
    std::array<QString, 4> m_announcedTexts;
    mutable QStringList m_fieldNames;
    mutable QStringList m_fieldDescriptions;
    std::vector<std::function<void()>> m_pendingWrites;
    using FocusCause = IPEdit::AddressEditRules::FocusCause;
    bool m_redirecting = false;
    // How the focus last came to a field, and went from each, as the focus events tell it.
    FocusCause m_focusInCause = FocusCause::Program;
    std::array<FocusCause, 4> m_focusOutCauses{FocusCause::Program, FocusCause::Program,
                                               FocusCause::Program, FocusCause::Program};
    bool m_inserting = false;
    // What a focus change causes, waiting until the change is over.
    std::vector<std::function<void()>> m_reports;
    bool m_reportsPosted = false;
    bool m_sendingReports = false;
    int m_delivering = 0;
    // The item that got the focus a field lent to another window, a popup or a menu bar.
    QPointer<QQuickItem> m_lentTo;
    QMetaObject::Connection m_lentWatch;
    bool m_dotPressedInside = false;
    IPEdit::KeyOriginWatch m_keyOrigins;
};

#endif
