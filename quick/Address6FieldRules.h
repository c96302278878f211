// SPDX-License-Identifier: MIT
#ifndef IPEDIT_ADDRESS6FIELDRULES_H
#define IPEDIT_ADDRESS6FIELDRULES_H

#include <IPEdit/Address6EditRules.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The editing rules of the IPv6 address editor for Address6Field.qml: its TextField reports
// its keys, text changes and focus here, and the rules edit it.
class Address6FieldRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool acceptableInput READ acceptableInput NOTIFY acceptableInputChanged)
    Q_PROPERTY(bool blank READ blank NOTIFY blankChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(bool allowZone READ allowZone WRITE setAllowZone NOTIFY allowZoneChanged)
    Q_PROPERTY(Qt::InputMethodHints inputMethodHints READ inputMethodHints CONSTANT)

public:
    explicit Address6FieldRules(QObject* parent = nullptr);

    QString text() const { return m_text; }
    // Stores the RFC 5952 form of a valid address, any other text as given; no edit.
    void setText(const QString& text);
    bool acceptableInput() const;
    bool blank() const;
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    bool allowZone() const;
    void setAllowZone(bool allow);
    Qt::InputMethodHints inputMethodHints() const;

    // The TextField that holds the text; a text written before it comes is given to it then.
    Q_INVOKABLE void setField(QQuickItem* field);
    // A key pressed in the field: true when the rules took it (a character typed or refused, a
    // paste), false when the field goes on with it (moves, deletions, copy, Enter ...).
    Q_INVOKABLE bool keyPressed(int key, const QString& text, int modifiers);
    // The field's text changed, whoever changed it.
    Q_INVOKABLE void fieldTextChanged(const QString& text);
    Q_INVOKABLE void clear();
    // A text dropped on the field, at that caret position: it goes the way of a paste.
    Q_INVOKABLE void drop(const QString& text, int position);

Q_SIGNALS:
    void textChanged();
    void textEdited();
    void acceptableInputChanged();
    void blankChanged();
    void readOnlyChanged();
    void allowZoneChanged();
    void rejected();
    void editingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IPEdit::Address6EditRules::Field field() const;
    void apply(const IPEdit::Address6EditRules::Replacement& replacement);
    void type(const QString& text);
    void paste(const QString& text);
    void paste(const QString& text, const IPEdit::Address6EditRules::Field& at);
    void finishEditing();
    void write(const QString& text, bool byProgram);
    void report(const QString& text);

    IPEdit::Address6EditRules m_rules;
    QPointer<QQuickItem> m_field;
    QString m_text;
    bool m_programWriting = false;
    // Set while a replacement removes and inserts: the text between is no change.
    bool m_applying = false;
    bool m_reportedAcceptable = false;
    bool m_reportedBlank = true;
    // The text before the last replacement of a selection, while nothing else has changed.
    std::optional<QString> m_beforeReplacement;
};

#endif
