// SPDX-License-Identifier: MIT
#ifndef IPEDIT_NETWORKFIELDRULES_H
#define IPEDIT_NETWORKFIELDRULES_H

#include "SubnetValue.h"

#include <IPEdit/NetworkEditRules.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The editing rules of the network editor for NetworkField.qml: it hands over its address
// editor (an AddressField or an Address6Field) and its prefix TextField, and the rules watch
// their keys, pastes and focus, edit the prefix field and write both.
class NetworkFieldRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // 0 IPv4, 1 IPv6, as NetworkField.Family and qIPNetworkEdit::Family number them.
    Q_PROPERTY(int family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(SubnetValue subnet READ subnet NOTIFY textChanged)
    Q_PROPERTY(
        QString lockedNetwork READ lockedNetwork WRITE setLockedNetwork NOTIFY lockedNetworkChanged)
    Q_PROPERTY(bool acceptableInput READ acceptableInput NOTIFY acceptableInputChanged)
    Q_PROPERTY(QString addressWarning READ addressWarning NOTIFY addressWarningChanged)
    Q_PROPERTY(bool blank READ blank NOTIFY blankChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    // Read-only while read-only or locked.
    Q_PROPERTY(bool prefixReadOnly READ prefixReadOnly NOTIFY prefixReadOnlyChanged)
    // What screen readers read of the prefix field and what it asks of an input method, from the
    // rules unit; they follow the family and the language installed.
    Q_PROPERTY(
        QString prefixAccessibleName READ prefixAccessibleName NOTIFY prefixDescriptionChanged)
    Q_PROPERTY(QString prefixAccessibleDescription READ prefixAccessibleDescription NOTIFY
                   prefixDescriptionChanged)
    Q_PROPERTY(Qt::InputMethodHints prefixInputMethodHints READ prefixInputMethodHints NOTIFY
                   prefixDescriptionChanged)

public:
    explicit NetworkFieldRules(QObject* parent = nullptr);

    int family() const;
    // The other address editor comes (NetworkField's Loader), empty; a prefix length that
    // fits the new family stays; the locked network goes.
    void setFamily(int family);
    // The address editor's text, "/" and the prefix field's text ("192.168.1.10/24").
    QString text() const;
    // "address/prefix" (or "address/netmask" for IPv4) writes both fields, the address as its
    // editor's text does; a text without "/" goes to the address and empties the prefix.
    void setText(const QString& text);
    SubnetValue subnet() const;
    // "192.168.1.0/24"; empty when unlocked.
    QString lockedNetwork() const;
    void setLockedNetwork(const QString& network);
    bool acceptableInput() const;
    // Set while the address is its network's own or broadcast address rather than a host, from
    // the rules; empty otherwise.
    QString addressWarning() const;
    bool blank() const;
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    bool prefixReadOnly() const;
    QString prefixAccessibleName() const;
    QString prefixAccessibleDescription() const;
    Qt::InputMethodHints prefixInputMethodHints() const;

    // The NetworkField these rules belong to.
    Q_INVOKABLE void setEditor(QQuickItem* editor);
    // The address editor the Loader made for the family; the text written before it came is
    // given to it then.
    Q_INVOKABLE void setAddressEditor(QQuickItem* addressEditor);
    Q_INVOKABLE void setPrefixField(QQuickItem* prefix);
    // The address editor's own reports, relayed.
    Q_INVOKABLE void addressTextChanged();
    Q_INVOKABLE void addressEdited();
    Q_INVOKABLE void addressEditingFinished();
    Q_INVOKABLE void prefixTextChanged();
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void familyChanged();
    void textChanged();
    void textEdited();
    void acceptableInputChanged();
    void addressWarningChanged();
    void blankChanged();
    void readOnlyChanged();
    void prefixReadOnlyChanged();
    void lockedNetworkChanged();
    void prefixDescriptionChanged();
    void rejected();
    void editingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's LanguageChange, which Qt sends every window when a catalogue comes or goes.
    void watchWindow(QQuickWindow* window);
    void enterPastLockedOctets();
    bool prefixEvent(QEvent* event);
    bool addressPartEvent(QQuickItem* part, QEvent* event);
    bool pasteIntoAddress(const QString& text);
    IPEdit::NetworkEditRules::Field prefixFieldState() const;
    void applyToPrefix(const IPEdit::NetworkEditRules::Replacement& replacement);
    void typeIntoPrefix(const QString& text);
    void pasteIntoPrefix(const QString& text);
    // Writes the prefix field as the user's own edit, past the field's undo.
    void restorePrefix(const QString& text);
    void writeAddress(const QString& text);
    void writePrefix(const QString& text);
    QString addressText() const;
    bool addressAcceptable() const;
    QHostAddress hostAddress() const;
    void applyLock();
    void keepLockedBits();
    void stopWatchingAddress();
    bool focusIsInside() const;
    // Once the focus move under way is over: editingFinished() when it left the editor.
    void finishIfLeft();
    void reportChange(bool edited);
    void reportStates();

    IPEdit::NetworkEditRules m_rules;
    QPointer<QQuickItem> m_editor;
    QPointer<QQuickItem> m_address;
    QPointer<QQuickItem> m_prefix;
    QPointer<QQuickWindow> m_window;
    // The address editor's text fields, whose keys the rules see before it does.
    QList<QPointer<QQuickItem>> m_addressParts;
    // A text written before the address editor came.
    QString m_pendingAddress;
    // A locked network given before the address editor came.
    QString m_pendingLock;
    QString m_prefixText;
    // The prefix before the last replacement of a selection, while nothing else has changed.
    std::optional<QString> m_prefixBeforeReplacement;
    bool m_writing = false;
    bool m_focusWasInside = false;
    bool m_applyingToPrefix = false;
    bool m_reportedAcceptable = false;
    QString m_reportedWarning;
    bool m_reportedBlank = true;
    bool m_reportedPrefixReadOnly = false;
};

#endif
