// SPDX-License-Identifier: MIT
#include "NetworkFieldRules.h"

#include <QAccessible>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QScopedValueRollback>

#include <utility>

using IPEdit::NetworkEditRules;
using IPEdit::Subnet;

namespace {

// The text fields of an address editor: AddressField's four octets, Address6Field's one.
void collectAddressParts(QQuickItem* item, QList<QPointer<QQuickItem>>& parts)
{
    // A match is exactly "field", or "field" with one digit from 0 to 3: "field2" is taken,
    // "field4" is not. The walk stops at a match, so nothing inside a matched item is looked at.
    const QString name = item->objectName();
    if (name == u"field" || (name.size() == 6 && name.startsWith(u"field") && name.back() >= u'0' &&
                             name.back() <= u'3')) {
        parts << item;
        return;
    }
    // Depth first, in the order of childItems(), which becomes the order of the list. For IPv4,
    // addressPartEvent() and enterPastLockedOctets() read a part's index there as its octet
    // number.
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collectAddressParts(child, parts);
}

// The X11 selection, for a middle button released over the item.
std::optional<QString> middleClickSelection(const QQuickItem* item, QEvent* event)
{
    // Not every mouse event Qt Quick delivers is a QMouseEvent.
    const auto* mouse = static_cast<QSinglePointEvent*>(event);
    // Nothing is returned for another button, for a platform without a selection clipboard, or
    // when the pointer was dragged off the item before the release.
    if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() ||
        !item->contains(item->mapFromScene(mouse->scenePosition())))
        return std::nullopt;
    // An empty selection is still a value here: only nullopt tells the caller that the release was
    // no middle click on the item.
    return QGuiApplication::clipboard()->text(QClipboard::Selection);
}

bool isIPv4(const NetworkEditRules& rules)
{
    return rules.protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

NetworkFieldRules::NetworkFieldRules(QObject* parent) : QObject(parent) {}

int NetworkFieldRules::family() const
{
    return isIPv4(m_rules) ? 0 : 1;
}

// Any number but 1 selects IPv4. The address editor is let go here, and the one for the new family
// arrives later through setAddressEditor().
void NetworkFieldRules::setFamily(int family)
{
    if (family == this->family())
        return;
    // Taken before the protocol changes, so that lockedNetworkChanged() goes out below both when a
    // lock was there before and when one is there afterwards.
    const bool wasLocked = m_rules.isNetworkLocked();
    m_rules.setProtocol(family == 1 ? QAbstractSocket::IPv6Protocol
                                    : QAbstractSocket::IPv4Protocol);
    {
        // While m_writing is set, reportChange() stays silent, so the steps in this block end in
        // the single report after it. The rollback restores the earlier value, which lets such
        // scopes nest.
        const QScopedValueRollback<bool> writing(m_writing, true);
        // The address editor of the other family comes empty, but for a text written before
        // the first editor came: QML sets an object's properties in no order of its own.
        if (m_address) {
            // setAddressEditor() writes the pending text but does not empty it, so without this
            // the text given to the first editor would be written again into the next one.
            m_pendingAddress.clear();
            m_pendingLock.clear();
        }
        stopWatchingAddress();
        // From here until setAddressEditor() is called, addressText() and blank() answer from
        // m_pendingAddress, and the input is not acceptable.
        m_address = nullptr;
        // The lock's text was kept by setLockedNetwork() before an editor existed; it is applied
        // again now that the rules know the protocol it is meant for.
        if (!m_pendingLock.isEmpty())
            m_rules.setLockedNetwork(Subnet::fromString(m_pendingLock));
        // A prefix that is still acceptable under the new protocol stays; any other is emptied.
        if (!m_rules.isAcceptable(m_prefixText))
            writePrefix(QString());
        Q_EMIT familyChanged();
        Q_EMIT prefixDescriptionChanged();
        if (wasLocked || m_rules.isNetworkLocked())
            Q_EMIT lockedNetworkChanged();
    }
    reportChange(false);
}

QString NetworkFieldRules::text() const
{
    // The slash is there even when both halves are empty: a blank IPv4 editor reads ".../".
    return addressText() + u'/' + m_prefixText;
}

void NetworkFieldRules::setText(const QString& text)
{
    const qsizetype slash = text.lastIndexOf(u'/');
    {
        const QScopedValueRollback<bool> writing(m_writing, true);
        writeAddress(slash < 0 ? text : text.left(slash));
        writePrefix(slash < 0 ? QString() : text.mid(slash + 1));
        // A locked network holds against a program's write too.
        applyLock();
    }
    reportChange(false);
}

SubnetValue NetworkFieldRules::subnet() const
{
    // Both halves must be acceptable; otherwise the result is a default SubnetValue, which is also
    // what addressWarning() then hands to the rules.
    const std::optional<int> prefixLength = m_rules.prefixLength(m_prefixText);
    if (!prefixLength || !addressAcceptable())
        return SubnetValue();
    return SubnetValue(Subnet(hostAddress(), *prefixLength));
}

QString NetworkFieldRules::lockedNetwork() const
{
    return m_rules.lockedNetwork().toString();
}

void NetworkFieldRules::setLockedNetwork(const QString& network)
{
    const Subnet before = m_rules.lockedNetwork();
    // Kept for the family, which QML may set after it while the editor is made.
    if (!m_address)
        m_pendingLock = network;
    m_rules.setLockedNetwork(Subnet::fromString(network));
    // The address and prefix are brought into the lock before the signal below, so that its
    // listeners read an editor that already fits the network.
    applyLock();
    // Compared as networks, not as texts: another spelling of the same network gives no signal.
    if (m_rules.lockedNetwork() != before)
        Q_EMIT lockedNetworkChanged();
}

bool NetworkFieldRules::acceptableInput() const
{
    return addressAcceptable() && m_rules.isAcceptable(m_prefixText);
}

QString NetworkFieldRules::addressWarning() const
{
    return NetworkEditRules::addressWarning(subnet().subnet());
}

bool NetworkFieldRules::blank() const
{
    const bool addressBlank =
        m_address ? m_address->property("blank").toBool() : m_pendingAddress.isEmpty();
    return addressBlank && m_prefixText.isEmpty();
}

bool NetworkFieldRules::readOnly() const
{
    return m_rules.isReadOnly();
}

void NetworkFieldRules::setReadOnly(bool readOnly)
{
    if (readOnly == m_rules.isReadOnly())
        return;
    m_rules.setReadOnly(readOnly);
    // Carries the new state to the address editor and, through reportStates(), announces
    // prefixReadOnly where it changed with it.
    applyLock();
    Q_EMIT readOnlyChanged();
}

bool NetworkFieldRules::prefixReadOnly() const
{
    // A lock fixes the prefix length, so it alone makes the prefix read-only, while octets outside
    // the lock can still be typed into.
    return m_rules.isReadOnly() || m_rules.isNetworkLocked();
}

QString NetworkFieldRules::prefixAccessibleName() const
{
    return NetworkEditRules::prefixAccessibleName();
}

QString NetworkFieldRules::prefixAccessibleDescription() const
{
    return m_rules.prefixAccessibleDescription();
}

Qt::InputMethodHints NetworkFieldRules::prefixInputMethodHints() const
{
    return m_rules.prefixInputMethodHints();
}

void NetworkFieldRules::setEditor(QQuickItem* editor)
{
    m_editor = editor;
    if (!editor)
        return;
    // The editor may have no window yet, or move to another later: the signal covers those cases
    // and the direct call covers the window it has now.
    connect(editor, &QQuickItem::windowChanged, this, &NetworkFieldRules::watchWindow);
    watchWindow(editor->window());
}

void NetworkFieldRules::watchWindow(QQuickWindow* window)
{
    // The old window has to lose both the filter and the connection, or focus changes there would
    // go on overwriting m_focusWasInside.
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    // Told after the focus events of a move: while they are delivered, this is still where
    // the focus came from.
    connect(window, &QQuickWindow::activeFocusItemChanged, this,
            [this] { m_focusWasInside = focusIsInside(); });
}

void NetworkFieldRules::enterPastLockedOctets()
{
    int free = 0;
    while (free < 4 && m_rules.isOctetLocked(free))
        ++free;
    QQuickItem* target =
        free < m_addressParts.size() ? m_addressParts[free].data() : m_prefix.data();
    // This call was queued by addressPartEvent(), so the focus may have left the editor since;
    // taking it back would steal it from another item.
    if (!target || !focusIsInside())
        return;
    // Selected to be typed over, as the entry would have selected field 0.
    target->forceActiveFocus(Qt::TabFocusReason);
    QMetaObject::invokeMethod(target, "selectAll");
}

void NetworkFieldRules::setAddressEditor(QQuickItem* addressEditor)
{
    // The filters come off the old parts before the list is filled again. A null editor ends here,
    // with the list empty.
    stopWatchingAddress();
    m_address = addressEditor;
    if (!addressEditor)
        return;
    collectAddressParts(addressEditor, m_addressParts);
    // Installed after the editor's own filters, so that they see a key before the editor does.
    for (const QPointer<QQuickItem>& part : std::as_const(m_addressParts))
        part->installEventFilter(this);
    {
        // The lock is applied after the pending text is written, so that it checks that text; in
        // the other order the text could replace an address the lock had just put right.
        const QScopedValueRollback<bool> writing(m_writing, true);
        writeAddress(m_pendingAddress);
        applyLock();
    }
    reportChange(false);
}

void NetworkFieldRules::setPrefixField(QQuickItem* prefix)
{
    if (m_prefix)
        m_prefix->removeEventFilter(this);
    m_prefix = prefix;
    if (!prefix)
        return;
    // m_prefixText is the text the rules work from and exists without a field, so a prefix set
    // before this call is handed to the field now.
    prefix->installEventFilter(this);
    const QScopedValueRollback<bool> writing(m_writing, true);
    prefix->setProperty("text", m_prefixText);
}

void NetworkFieldRules::addressTextChanged()
{
    reportChange(false);
}

void NetworkFieldRules::addressEdited()
{
    reportChange(true);
}

void NetworkFieldRules::addressEditingFinished()
{
    // The locked bits go back first, so that whoever hears editingFinished() reads the corrected
    // address.
    keepLockedBits();
    finishIfLeft();
}

void NetworkFieldRules::prefixTextChanged()
{
    if (!m_prefix)
        return;
    const QString text = m_prefix->property("text").toString();
    // writePrefix() stores its text in m_prefixText before it sets the field, so the field's
    // notice of that write ends here and is not taken for an edit.
    if (text == m_prefixText)
        return;
    m_prefixText = text;
    // applyToPrefix() removes and inserts in separate steps, each changing the text; it reports
    // once, when both are done.
    if (m_applyingToPrefix)
        return;
    // Any other change to the field ends the one-step undo, since the remembered text no longer
    // comes just before the current one.
    m_prefixBeforeReplacement.reset();
    if (m_writing)
        return;
    // The field's own edit: Backspace, Delete, cut, undo.
    reportChange(false);
    // textChanged() and the changed states go out first, so the properties are up to date when
    // textEdited() arrives.
    reportChange(true);
}

void NetworkFieldRules::clear()
{
    setText(QString());
}

bool NetworkFieldRules::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::LanguageChange) {
            Q_EMIT prefixDescriptionChanged();
            // Stored as told, so that the next reportStates() does not announce the same
            // retranslated warning a second time.
            m_reportedWarning = addressWarning();
            Q_EMIT addressWarningChanged();
        }
        return false;
    }
    if (watched == m_prefix)
        return prefixEvent(event);
    for (const QPointer<QQuickItem>& part : std::as_const(m_addressParts)) {
        if (part == watched)
            return addressPartEvent(part, event);
    }
    return QObject::eventFilter(watched, event);
}

// Returning true keeps the event from the TextInput. Typed characters, commits and pastes are put
// in by applyToPrefix() after the rules have judged them, while keys such as Backspace are left to
// the field and come back through prefixTextChanged().
bool NetworkFieldRules::prefixEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const NetworkEditRules::KeyRole role =
            NetworkEditRules::classifyKey(key->key(), key->modifiers(), key->text());
        switch (role) {
        case NetworkEditRules::KeyRole::Character:
            // The key counts as taken even when the rules refuse the character; otherwise the
            // field would insert it by itself.
            typeIntoPrefix(key->text());
            key->accept();
            return true;
        case NetworkEditRules::KeyRole::Paste:
            pasteIntoPrefix(QGuiApplication::clipboard()->text());
            key->accept();
            return true;
        case NetworkEditRules::KeyRole::Undo:
            // A TextInput keeps a replacement's removal and insertion apart, and merges them
            // with the typing before: the text before the replacement comes back in one
            // step, as in a line edit.
            if (m_prefixBeforeReplacement && !m_rules.refusesKey(role)) {
                // The remembered text is emptied as it is used, so this undo reaches back one
                // replacement; the next one falls through to the field's own undo.
                restorePrefix(*std::exchange(m_prefixBeforeReplacement, std::nullopt));
                key->accept();
                return true;
            }
            [[fallthrough]];
        case NetworkEditRules::KeyRole::Edit:
            if (!m_rules.refusesKey(role))
                return false;
            Q_EMIT rejected();
            key->accept();
            return true;
        case NetworkEditRules::KeyRole::Other:
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Puts the prefix into its written form before editingFinished() is heard. The key
                // is still passed on afterwards.
                writePrefix(m_prefixText);
                Q_EMIT editingFinished();
            }
            return false;
        }
        return false;
    }
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        // An event that holds no commit, such as a pre-edit alone, is left to the field.
        if (input->commitString().isEmpty())
            return false;
        typeIntoPrefix(input->commitString());
        event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The X11 middle click, which the field would answer with a raw insertion.
        const std::optional<QString> selection = middleClickSelection(m_prefix, event);
        if (!selection)
            return false;
        pasteIntoPrefix(*selection);
        return true;
    }
    case QEvent::FocusIn:
        // By the keyboard, "/" included, the prefix is selected to be typed over.
        if (IPEdit::Address6EditRules::selectsOnEntry(static_cast<QFocusEvent*>(event)->reason())) {
            QMetaObject::invokeMethod(m_prefix, "selectAll");
            // A TextInput tells screen readers of no selection: told as a line edit tells it,
            // the selected prefix is read on entry.
            if (QAccessible::isActive() && !m_prefixText.isEmpty()) {
                QAccessibleTextSelectionEvent selected(m_prefix, 0, int(m_prefixText.size()));
                selected.setCursorPosition(int(m_prefixText.size()));
                QAccessible::updateAccessibility(&selected);
            }
        }
        return false;
    case QEvent::FocusOut:
        // Qt Wayland gives a window switch as OtherFocusReason: the window is no longer
        // active here when the focus goes with it.
        if (NetworkEditRules::leavesField(static_cast<QFocusEvent*>(event)->reason(),
                                          m_prefix->window() && m_prefix->window()->isActive())) {
            // The prefix gets its written form before the check for having left is queued. When
            // leavesField() says no, neither happens and the edit stays open.
            writePrefix(m_prefixText);
            finishIfLeft();
        }
        return false;
    default:
        return false;
    }
}

bool NetworkFieldRules::addressPartEvent(QQuickItem* part, QEvent* event)
{
    // A locked network's octets: for an IPv4 address, the list holds field 0 to 3 in order.
    const int octet = isIPv4(m_rules) ? int(m_addressParts.indexOf(part)) : -1;
    // For IPv6 octet is -1, which switches off the octet checks in the cases below.
    switch (event->type()) {
    case QEvent::FocusIn:
        // The address editor takes every entry at its first octet; with that octet locked the
        // entry goes on to the first one the user may type, once the editor's entry is over.
        if (octet == 0 && m_rules.isOctetLocked(0) && !m_focusWasInside)
            QMetaObject::invokeMethod(this, &NetworkFieldRules::enterPastLockedOctets,
                                      Qt::QueuedConnection);
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const NetworkEditRules::KeyRole role =
            NetworkEditRules::classifyKey(key->key(), key->modifiers(), key->text());
        if (role == NetworkEditRules::KeyRole::Character && key->text().size() == 1 &&
            NetworkEditRules::movesToPrefix(key->text().front()) && m_prefix) {
            // As "." moves between octets.
            m_prefix->forceActiveFocus(Qt::TabFocusReason);
            key->accept();
            return true;
        }
        // An octet the locked network covers whole is read-only, but its "." still moves on.
        if (octet >= 0 && m_rules.isOctetLocked(octet) && !m_rules.isReadOnly() &&
            ((role == NetworkEditRules::KeyRole::Character && key->text() != u".") ||
             role == NetworkEditRules::KeyRole::Edit || role == NetworkEditRules::KeyRole::Undo)) {
            // Pastes are not refused here: they go on to the branch below, which puts the locked
            // bits back. In a read-only editor the key is left to the address editor.
            Q_EMIT rejected();
            key->accept();
            return true;
        }
        // The event sent again below passes through this filter a second time; the flag lets it
        // through then, where it would otherwise be sent again without end.
        if (role == NetworkEditRules::KeyRole::Paste && !m_pastingIntoAddress) {
            if (pasteIntoAddress(QGuiApplication::clipboard()->text())) {
                key->accept();
                return true;
            }
            // The address editor pastes a plain address by its own rules; a locked network's
            // bits go back before anything else can read the address.
            if (m_rules.isNetworkLocked()) {
                {
                    const QScopedValueRollback<bool> pasting(m_pastingIntoAddress, true);
                    QCoreApplication::sendEvent(part, event);
                }
                // Sending is synchronous, so the paste is already in the fields here. The event
                // must then count as taken, or the part would get it a second time.
                keepLockedBits();
                return true;
            }
        }
        return false;
    }
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        // Only a commit of exactly one character can move to the prefix; a longer one goes to the
        // address editor as a whole.
        if (input->commitString().size() != 1 ||
            !NetworkEditRules::movesToPrefix(input->commitString().front()) || !m_prefix)
            return false;
        m_prefix->forceActiveFocus(Qt::TabFocusReason);
        event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The X11 middle click of an "address/prefix" fills both fields, as Ctrl+V does.
        const std::optional<QString> selection = middleClickSelection(part, event);
        // A selection without a prefix gives false and is left to the address editor, as a plain
        // address is with a key paste.
        return selection && pasteIntoAddress(*selection);
    }
    default:
        return false;
    }
}

// False means that the text holds no prefix and nothing was done. True means it was dealt with,
// which includes being refused with rejected().
bool NetworkFieldRules::pasteIntoAddress(const QString& text)
{
    if (!NetworkEditRules::holdsPrefix(text))
        return false;
    const std::optional<NetworkEditRules::SplitPaste> split =
        m_rules.isReadOnly() ? std::nullopt : m_rules.splitPaste(text);
    if (!split || !m_prefix) {
        Q_EMIT rejected();
        return true;
    }
    {
        // Both halves are written before anything is reported, so no textChanged() goes out from
        // here with the new address beside the old prefix.
        const QScopedValueRollback<bool> writing(m_writing, true);
        writeAddress(split->address);
        writePrefix(split->prefix);
    }
    m_prefix->forceActiveFocus(Qt::OtherFocusReason);
    // Set after the focus has moved, because the prefix may select its text on entry, and placing
    // the caret drops a selection.
    m_prefix->setProperty("cursorPosition", int(m_prefixText.size()));
    reportChange(false);
    reportChange(true);
    return true;
}

NetworkEditRules::Field NetworkFieldRules::prefixFieldState() const
{
    const int start = m_prefix->property("selectionStart").toInt();
    const int end = m_prefix->property("selectionEnd").toInt();
    // The rules want a start and a length: a selection from 1 to 3 becomes start 1, length 2.
    // Without a selection the caret is the start and the length is 0.
    if (end > start)
        return {m_prefixText, start, end - start};
    return {m_prefixText, m_prefix->property("cursorPosition").toInt(), 0};
}

void NetworkFieldRules::applyToPrefix(const NetworkEditRules::Replacement& replacement)
{
    const QString before = m_prefixText;
    {
        const QScopedValueRollback<bool> applying(m_applyingToPrefix, true);
        // remove() takes an end, not a length. Replacing all of "24" by "16" is start 0, length 2:
        // remove(0, 2), insert(0, "16"), and the caret lands at 2.
        if (replacement.length > 0)
            QMetaObject::invokeMethod(m_prefix, "remove", Q_ARG(int, replacement.start),
                                      Q_ARG(int, replacement.start + replacement.length));
        QMetaObject::invokeMethod(m_prefix, "insert", Q_ARG(int, replacement.start),
                                  Q_ARG(QString, replacement.text));
        m_prefix->setProperty("cursorPosition", replacement.start + int(replacement.text.size()));
    }
    // Read back from the field, so that what it really holds counts, and a replacement that
    // changed nothing is not reported.
    m_prefixText = m_prefix->property("text").toString();
    if (m_prefixText == before)
        return;
    // Only a replacement that removed something is remembered for undo; after a plain insertion
    // the field's own undo serves.
    m_prefixBeforeReplacement.reset();
    if (replacement.length > 0)
        m_prefixBeforeReplacement = before;
    reportChange(false);
    reportChange(true);
}

void NetworkFieldRules::restorePrefix(const QString& text)
{
    {
        // prefixTextChanged() would otherwise see the restored text as the field's own edit and
        // report it too. The text comes back as it was, without going through writtenText().
        const QScopedValueRollback<bool> applying(m_applyingToPrefix, true);
        m_prefix->setProperty("text", text);
        m_prefix->setProperty("cursorPosition", int(text.size()));
    }
    m_prefixText = text;
    reportChange(false);
    reportChange(true);
}

void NetworkFieldRules::typeIntoPrefix(const QString& text)
{
    if (!m_prefix)
        return;
    const NetworkEditRules::Typing typing = m_rules.typeText(prefixFieldState(), text);
    if (!typing.replacement.text.isEmpty())
        applyToPrefix(typing.replacement);
    // Not an alternative to the replacement above: a text can be taken in part and refused in
    // part, and then both happen.
    if (typing.refused)
        Q_EMIT rejected();
}

void NetworkFieldRules::pasteIntoPrefix(const QString& text)
{
    if (!m_prefix)
        return;
    const std::optional<NetworkEditRules::Replacement> replacement =
        m_rules.paste(prefixFieldState(), text);
    if (!replacement) {
        Q_EMIT rejected();
        return;
    }
    applyToPrefix(*replacement);
}

// Reports nothing itself, unlike writePrefix(), so each caller sends its own report once its
// writes are done.
void NetworkFieldRules::writeAddress(const QString& text)
{
    if (!m_address) {
        m_pendingAddress = text;
        return;
    }
    const QScopedValueRollback<bool> writing(m_writing, true);
    // An empty text is a blank AddressField, which reads "...".
    m_address->setProperty("text",
                           text.isEmpty() && isIPv4(m_rules) ? QStringLiteral("...") : text);
}

void NetworkFieldRules::writePrefix(const QString& text)
{
    const QString written = m_rules.writtenText(text);
    // Remembered before the guard below sets the flag: only a call made outside any other write
    // sends the report.
    const bool outer = m_writing;
    if (written != m_prefixText) {
        const QScopedValueRollback<bool> writing(m_writing, true);
        m_prefixText = written;
        if (m_prefix)
            m_prefix->setProperty("text", written);
    }
    if (!outer)
        reportChange(false);
}

QString NetworkFieldRules::addressText() const
{
    return m_address ? m_address->property("text").toString() : m_pendingAddress;
}

bool NetworkFieldRules::addressAcceptable() const
{
    // A pending address is never acceptable, however complete, so subnet() stays at its default
    // until an editor exists.
    return m_address && m_address->property("acceptableInput").toBool();
}

QHostAddress NetworkFieldRules::hostAddress() const
{
    if (!m_address)
        return QHostAddress();
    // An IPv4 address comes from the editor's number: 3232235521, or 0xC0A80001, is 192.168.0.1.
    // An IPv6 one is parsed from the text, and a text that does not parse gives a null address.
    if (isIPv4(m_rules))
        return QHostAddress(m_address->property("value").toUInt());
    return QHostAddress(addressText());
}

void NetworkFieldRules::applyLock()
{
    if (!m_address)
        return;
    m_address->setProperty("readOnly", m_rules.isReadOnly());
    if (isIPv4(m_rules)) {
        const std::array<NetworkEditRules::OctetRange, 4> ranges = m_rules.lockedOctetRanges();
        for (int i = 0; i < 4; ++i)
            QMetaObject::invokeMethod(m_address, "setFieldRange", Q_ARG(QVariant, i),
                                      Q_ARG(QVariant, ranges[size_t(i)].minimum),
                                      Q_ARG(QVariant, ranges[size_t(i)].maximum));
    }
    if (m_rules.isNetworkLocked()) {
        const Subnet network = m_rules.lockedNetwork();
        const bool outer = m_writing;
        {
            const QScopedValueRollback<bool> writing(m_writing, true);
            writePrefix(QString::number(network.prefixLength()));
            const QHostAddress address = hostAddress();
            if (!addressAcceptable() || !network.contains(address))
                writeAddress(SubnetValue(network).network());
        }
        if (!outer)
            reportChange(false);
    }
    // Called directly because a change of read-only state may come without a change of text.
    // Unlike reportChange(), it is not held back by m_writing.
    reportStates();
}

void NetworkFieldRules::keepLockedBits()
{
    if (!m_rules.isNetworkLocked())
        return;
    // A whole address outside the locked octets' ranges still has its other bits kept.
    const QHostAddress address = addressAcceptable() ? hostAddress() : QHostAddress(addressText());
    // A text that does not parse as an address has no protocol to match, so a half-typed address
    // is left as it is.
    if (address.protocol() != m_rules.protocol())
        return;
    const QHostAddress kept = m_rules.withLockedNetwork(address);
    if (kept == address)
        return;
    {
        const QScopedValueRollback<bool> writing(m_writing, true);
        // The Subnet serves only to turn the address into text; its length of 0 does not reach the
        // prefix field.
        writeAddress(SubnetValue(Subnet(kept, 0)).address());
    }
    reportChange(false);
}

void NetworkFieldRules::stopWatchingAddress()
{
    for (const QPointer<QQuickItem>& part : std::as_const(m_addressParts)) {
        // A part may have been destroyed together with its editor, which leaves its QPointer null.
        if (part)
            part->removeEventFilter(this);
    }
    m_addressParts.clear();
}

bool NetworkFieldRules::focusIsInside() const
{
    if (!m_editor || !m_editor->window())
        return false;
    QQuickItem* focused = m_editor->window()->activeFocusItem();
    // The editor itself counts as inside, and so does any item below it, the address parts and the
    // prefix alike.
    return focused && (focused == m_editor || m_editor->isAncestorOf(focused));
}

void NetworkFieldRules::finishIfLeft()
{
    // A focus change reports the item it left before the one it enters has the focus.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Asked once the focus has settled: a move from an octet to the prefix finds it still
            // inside and sends nothing.
            if (!focusIsInside())
                Q_EMIT editingFinished();
        },
        Qt::QueuedConnection);
}

void NetworkFieldRules::reportChange(bool edited)
{
    // Whoever set m_writing reports once its own writes are over; a report from here would show a
    // half-written state.
    if (m_writing)
        return;
    if (edited) {
        Q_EMIT textEdited();
        return;
    }
    Q_EMIT textChanged();
    reportStates();
}

void NetworkFieldRules::reportStates()
{
    // Each state is compared with what was last told, and stored before its signal, so a handler
    // that writes back into the editor does not set off the same signal again.
    if (acceptableInput() != m_reportedAcceptable) {
        m_reportedAcceptable = acceptableInput();
        Q_EMIT acceptableInputChanged();
    }
    if (addressWarning() != m_reportedWarning) {
        m_reportedWarning = addressWarning();
        Q_EMIT addressWarningChanged();
    }
    if (blank() != m_reportedBlank) {
        m_reportedBlank = blank();
        Q_EMIT blankChanged();
    }
    if (prefixReadOnly() != m_reportedPrefixReadOnly) {
        m_reportedPrefixReadOnly = prefixReadOnly();
        Q_EMIT prefixReadOnlyChanged();
    }
}
