// SPDX-License-Identifier: MIT
#include <IPEdit/qIPNetworkEdit.h>

#include "BuddyLabel.h"
#include "LineEditReplacement.h"
#include "NetworkEditRules.h"

#include <IPEdit/HostAddress.h>
#include <IPEdit/qIPEdit.h>
#include <IPEdit/qIPv6Edit.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

using IPEdit::NetworkEditRules;
using IPEdit::Subnet;

class qIPNetworkEditPrivate
{
public:
    explicit qIPNetworkEditPrivate(qIPNetworkEdit* owner);

    void makeAddressEdit();
    void stopWatching();
    QString addressText() const;
    void writeAddress(const QString& text);
    bool addressAcceptable() const;
    QHostAddress hostAddress() const;
    void writePrefix(const QString& text);
    void applyLock();
    void keepLockedBits();

    NetworkEditRules::Field prefixField() const;
    void applyToPrefix(const NetworkEditRules::Replacement& replacement);
    void typeIntoPrefix(const QString& text);
    void pasteIntoPrefix(const QString& text);
    bool pasteIntoAddress(const QString& text);
    void showPrefixMenu(const QPoint& globalPosition);
    bool prefixEvent(QEvent* event);
    bool addressPartEvent(QEvent* event);

    bool focusIsInside() const;
    void skipLockedOctets(QWidget* old, QWidget* now);
    void finishIfLeft();
    void reportChange(bool edited);
    void reportAcceptability();
    void reportWarning();
    void retranslate();

    qIPNetworkEdit* const q;
    // Holds its own copy of the protocol, the lock and the read-only state. The setters change it
    // first and then call applyLock, which brings the fields into line with it.
    NetworkEditRules rules;
    QHBoxLayout* const layout;
    qIPEdit* ipv4 = nullptr;
    qIPv6Edit* ipv6 = nullptr;
    QLabel* const slash;
    QLineEdit* const prefix;
    // The address editor's fields, whose keys the editor sees first.
    QList<QWidget*> addressParts;
    // Also handed to the rules by setReadOnly; the two must change together.
    bool readOnly = false;
    // Set while a program's write, or a write the editor makes for the user, is under way:
    // the changes it makes are reported once it is over.
    bool writing = false;
    // This and the warning below hold what listeners were last told, so that a signal goes out
    // only when the answer differs. They start as not acceptable and no warning.
    bool reportedAcceptable = false;
    QString reportedWarning;
};

// Builds only the slash and the prefix. The address editor waits for makeAddressEdit, called once
// the owner's d pointer is set, because change reports and naming go through owner methods that
// read d.
qIPNetworkEditPrivate::qIPNetworkEditPrivate(qIPNetworkEdit* owner)
    : q(owner), layout(new QHBoxLayout(owner)), slash(new QLabel(QStringLiteral("/"), owner)),
      prefix(new QLineEdit(owner))
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    slash->setObjectName(QStringLiteral("SlashLabel"));
    prefix->setObjectName(QStringLiteral("PrefixEdit"));
    // A drop would insert where the rules cannot look first.
    prefix->setAcceptDrops(false);
    layout->addWidget(slash);
    layout->addWidget(prefix);
}

// addressParts holds plain pointers, so this must run while the fields still exist: before an
// editor is replaced and before the private part goes.
void qIPNetworkEditPrivate::stopWatching()
{
    for (QWidget* part : std::as_const(addressParts))
        part->removeEventFilter(q);
    addressParts.clear();
}

// Replaces the address editor with a new one for the protocol the rules now hold. The old text is
// not carried over, and the lock and the accessible name are left to the caller.
void qIPNetworkEditPrivate::makeAddressEdit()
{
    stopWatching();
    // The old editor goes once the new one has taken its place in the Tab chain.
    std::unique_ptr<QWidget> old(ipv4 ? static_cast<QWidget*>(ipv4) : ipv6);
    // Cut off before both pointers are cleared: a late change signal from the old editor would
    // otherwise reach addressText with no editor to read.
    if (old)
        old->disconnect(q);
    ipv4 = nullptr;
    ipv6 = nullptr;
    QWidget* edit = nullptr;
    if (rules.protocol() == QAbstractSocket::IPv4Protocol) {
        ipv4 = new qIPEdit(q);
        // Blanked before its signals are connected, so the starting state is not reported as a
        // change.
        ipv4->clear();
        QObject::connect(ipv4, &qIPEdit::textChanged, q, [this] { reportChange(false); });
        QObject::connect(ipv4, &qIPEdit::textEdited, q, [this] { reportChange(true); });
        QObject::connect(ipv4, &qIPEdit::inputRejected, q, &qIPNetworkEdit::inputRejected);
        QObject::connect(ipv4, &qIPEdit::editingFinished, q, [this] { finishIfLeft(); });
        edit = ipv4;
    } else {
        ipv6 = new qIPv6Edit(q);
        QObject::connect(ipv6, &qIPv6Edit::textChanged, q, [this] { reportChange(false); });
        QObject::connect(ipv6, &qIPv6Edit::textEdited, q, [this] { reportChange(true); });
        QObject::connect(ipv6, &qIPv6Edit::inputRejected, q, &qIPNetworkEdit::inputRejected);
        QObject::connect(ipv6, &qIPv6Edit::editingFinished, q, [this] {
            // IPv4 octets are held to the lock by their ranges; an IPv6 address is corrected when
            // its editing ends. This comes before the finish is reported, so listeners read the
            // corrected address.
            keepLockedBits();
            finishIfLeft();
        });
        edit = ipv6;
    }
    edit->setObjectName(QStringLiteral("AddressEdit"));
    layout->insertWidget(0, edit, 1);
    // A new child joins the end of the window's Tab chain: it goes after the old editor's
    // fields, just before the prefix.
    if (old) {
        QWidget::setTabOrder(old.get(), edit);
        old.reset();
    }
    QWidget::setTabOrder(edit, prefix);
    q->setFocusProxy(edit);
    if (ipv4) {
        for (int i = 0; i < 4; ++i)
            addressParts << ipv4->byteEdit(i);
    } else {
        addressParts << ipv6->findChild<QLineEdit*>();
    }
    // Installed after the editor's own filters, so it sees a key before them.
    for (QWidget* part : std::as_const(addressParts))
        part->installEventFilter(q);
    // A child created after its parent was shown stays hidden until it is shown itself.
    if (q->isVisible())
        edit->show();
}

QString qIPNetworkEditPrivate::addressText() const
{
    return ipv4 ? ipv4->text() : ipv6->text();
}

void qIPNetworkEditPrivate::writeAddress(const QString& text)
{
    // Three bare dots stand for four empty octets, so empty text leaves the IPv4 fields blank.
    if (ipv4)
        ipv4->setText(text.isEmpty() ? QStringLiteral("...") : text);
    else
        ipv6->setText(text);
}

bool qIPNetworkEditPrivate::addressAcceptable() const
{
    return ipv4 ? ipv4->hasAcceptableInput() : ipv6->hasAcceptableInput();
}

QHostAddress qIPNetworkEditPrivate::hostAddress() const
{
    return ipv4 ? IPEdit::hostAddress(*ipv4) : IPEdit::hostAddress(*ipv6);
}

// Writes the prefix in the form the rules give it. The earlier value of the flag is put back, not
// simply cleared, so a call made during a larger write stays silent and leaves the report to that
// write; otherwise one report follows here.
void qIPNetworkEditPrivate::writePrefix(const QString& text)
{
    const bool wasWriting = writing;
    writing = true;
    prefix->setText(rules.writtenText(text));
    writing = wasWriting;
    if (!writing)
        reportChange(false);
}

// Brings the fields into line with the read-only state and the lock. It must run after either
// changes and after a new address editor is made, since that editor knows neither.
void qIPNetworkEditPrivate::applyLock()
{
    prefix->setReadOnly(readOnly || rules.isNetworkLocked());
    if (ipv4) {
        ipv4->setReadOnly(readOnly);
        const std::array<NetworkEditRules::OctetRange, 4> ranges = rules.lockedOctetRanges();
        for (int i = 0; i < 4; ++i) {
            ipv4->setFieldRange(i, ranges[size_t(i)].minimum, ranges[size_t(i)].maximum);
            // Set after the call for the whole editor, so that a locked octet stays read-only even
            // when the editor as a whole can be edited.
            ipv4->byteEdit(i)->setReadOnly(readOnly || rules.isOctetLocked(i));
        }
    } else {
        ipv6->setReadOnly(readOnly);
    }
    if (!rules.isNetworkLocked())
        return;
    const Subnet network = rules.lockedNetwork();
    writePrefix(QString::number(network.prefixLength()));
    const QHostAddress address = hostAddress();
    writeAddress(network.contains(address) ? address.toString() : network.network().toString());
}

void qIPNetworkEditPrivate::keepLockedBits()
{
    // An unfinished address is left alone, as there is no whole address to correct yet.
    if (!rules.isNetworkLocked() || !addressAcceptable())
        return;
    const QHostAddress address = hostAddress();
    const QHostAddress kept = rules.withLockedNetwork(address);
    // Written only when the bits differ, which spares listeners a change report for an address
    // that was already right.
    if (kept != address)
        writeAddress(kept.toString());
}

// Describes the prefix as text, start and length, with a bare caret as a selection of length 0.
// For "24" with the "4" selected this is {"24", 1, 1}; with the caret at the end it is {"24", 2,
// 0}.
NetworkEditRules::Field qIPNetworkEditPrivate::prefixField() const
{
    if (prefix->hasSelectedText())
        return {prefix->text(), prefix->selectionStart(), int(prefix->selectedText().size())};
    return {prefix->text(), prefix->cursorPosition(), 0};
}

void qIPNetworkEditPrivate::applyToPrefix(const NetworkEditRules::Replacement& replacement)
{
    IPEdit::applyToLineEdit(prefix, replacement);
}

void qIPNetworkEditPrivate::typeIntoPrefix(const QString& text)
{
    const NetworkEditRules::Typing typing = rules.typeText(prefixField(), text);
    // Refusal and replacement are separate answers: part of the text may go in while the rest is
    // refused, and then both steps run. An empty replacement is not applied, so wholly refused
    // typing leaves a selection as it was.
    if (!typing.replacement.text.isEmpty())
        applyToPrefix(typing.replacement);
    if (typing.refused)
        Q_EMIT q->inputRejected();
}

void qIPNetworkEditPrivate::pasteIntoPrefix(const QString& text)
{
    const std::optional<NetworkEditRules::Replacement> replacement =
        rules.paste(prefixField(), text);
    if (!replacement) {
        Q_EMIT q->inputRejected();
        return;
    }
    applyToPrefix(*replacement);
}

bool qIPNetworkEditPrivate::pasteIntoAddress(const QString& text)
{
    if (!NetworkEditRules::holdsPrefix(text))
        return false;
    const std::optional<NetworkEditRules::SplitPaste> split =
        readOnly ? std::nullopt : rules.splitPaste(text);
    if (!split) {
        Q_EMIT q->inputRejected();
        return true;
    }
    // Both parts are written under the flag, so no listener sees the new address beside the old
    // prefix.
    writing = true;
    writeAddress(split->address);
    prefix->setText(split->prefix);
    writing = false;
    // A line edit selects its text when entered by Tab; this reason avoids that, and the caret is
    // put at the end.
    prefix->setFocus(Qt::OtherFocusReason);
    prefix->end(false);
    // Text written by a program does not count as edited by the user, so both reports are made by
    // hand, in the order typing gives them.
    reportChange(false);
    reportChange(true);
    return true;
}

void qIPNetworkEditPrivate::showPrefixMenu(const QPoint& globalPosition)
{
    QMenu* menu = prefix->createStandardContextMenu();
    // The standard Paste goes the way of Ctrl+V.
    const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        // Recognised by object name; the translated caption serves only where the action has no
        // name.
        if (action->objectName() == u"edit-paste" ||
            (action->objectName().isEmpty() && action->text().startsWith(pasteCaption))) {
            // The standard connection has to go first, or the line edit would also paste the text
            // itself, past the rules.
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QObject::connect(action, &QAction::triggered, q,
                             [this] { pasteIntoPrefix(QGuiApplication::clipboard()->text()); });
        }
    }
    // The caller owns the menu, and popup returns while it is still open, so it has to delete
    // itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

// Sees the prefix field's events before the field does. True ends the event here; false lets the
// line edit handle it as usual.
bool qIPNetworkEditPrivate::prefixEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const NetworkEditRules::KeyRole role =
            NetworkEditRules::classifyKey(key->key(), key->modifiers(), key->text());
        switch (role) {
        case NetworkEditRules::KeyRole::Character:
            typeIntoPrefix(key->text());
            return true;
        case NetworkEditRules::KeyRole::Paste:
            pasteIntoPrefix(QGuiApplication::clipboard()->text());
            return true;
        case NetworkEditRules::KeyRole::Edit:
        case NetworkEditRules::KeyRole::Undo:
            // The line edit carries these keys out itself, so they need only be stopped when the
            // rules refuse them.
            if (!rules.refusesKey(role))
                return false;
            Q_EMIT q->inputRejected();
            return true;
        case NetworkEditRules::KeyRole::Other:
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Rewritten before the signal, so a listener reads the prefix in its final form.
                // The key still goes on to the line edit.
                writePrefix(prefix->text());
                Q_EMIT q->editingFinished();
            }
            return false;
        }
        return false;
    }
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        // Text still being composed is left to the line edit to display; only committed text goes
        // through the rules, as typed keys do.
        if (input->commitString().isEmpty())
            return false;
        typeIntoPrefix(input->commitString());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // On platforms with a selection clipboard a line edit pastes it when the middle button is
        // released. It is taken over here so that this text meets the same rules as Ctrl+V.
        if (mouse->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection() ||
            !prefix->rect().contains(mouse->position().toPoint()))
            return false;
        pasteIntoPrefix(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    case QEvent::ContextMenu:
        showPrefixMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::Show:
        // A buddy label comes after the editor: shown, the fields are named for a screen
        // reader reading the form.
        retranslate();
        return false;
    case QEvent::FocusOut:
        // The reason for the focus change decides whether the field was really left. If it was,
        // the prefix is put in its written form before the finish is reported.
        if (NetworkEditRules::leavesField(static_cast<QFocusEvent*>(event)->reason())) {
            writePrefix(prefix->text());
            finishIfLeft();
        }
        return false;
    default:
        return false;
    }
}

bool qIPNetworkEditPrivate::addressPartEvent(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const NetworkEditRules::KeyRole role =
        NetworkEditRules::classifyKey(key->key(), key->modifiers(), key->text());
    if (role == NetworkEditRules::KeyRole::Character && key->text().size() == 1 &&
        NetworkEditRules::movesToPrefix(key->text().front())) {
        // As "." moves between octets; the prefix is selected, to be typed over.
        prefix->setFocus(Qt::TabFocusReason);
        return true;
    }
    // A paste without a prefix comes back as false and is then the address editor's own to handle.
    if (role == NetworkEditRules::KeyRole::Paste)
        return pasteIntoAddress(QGuiApplication::clipboard()->text());
    return false;
}

bool qIPNetworkEditPrivate::focusIsInside() const
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == q || q->isAncestorOf(focused));
}

// Called for focus changes anywhere in the application, so the tests come first. A move from
// inside this widget, such as Shift+Tab back from the prefix, is not an entry and is left alone.
void qIPNetworkEditPrivate::skipLockedOctets(QWidget* old, QWidget* now)
{
    // The address editor takes every entry at its first octet; with that octet locked, the
    // entry goes on to the first one the user may type, once the editor's entry is over.
    if (!ipv4 || !rules.isOctetLocked(0) || now != ipv4->byteEdit(0) ||
        (old && q->isAncestorOf(old)))
        return;
    // With octets 0 and 1 locked this stops at 2. With all four locked it reaches 4 and the prefix
    // becomes the target.
    int free = 0;
    while (free < 4 && rules.isOctetLocked(free))
        ++free;
    QLineEdit* target = free < 4 ? static_cast<QLineEdit*>(ipv4->byteEdit(free)) : prefix;
    // Queued, so that it runs after the focus change now being reported. The target is also the
    // call's context: if it is deleted first, the call is dropped.
    QMetaObject::invokeMethod(
        target,
        [target] {
            // Selected, as an octet entered by Tab, to be typed over.
            target->setFocus(Qt::TabFocusReason);
            target->selectAll();
        },
        Qt::QueuedConnection);
}

// The address editor and the prefix each finish when the focus moves between them; for the widget
// as a whole, editing goes on until the focus is outside both.
void qIPNetworkEditPrivate::finishIfLeft()
{
    if (!focusIsInside())
        Q_EMIT q->editingFinished();
}

void qIPNetworkEditPrivate::reportChange(bool edited)
{
    // Whoever set the flag reports once the whole write is done.
    if (writing)
        return;
    // The fields report a change, then whether the user made it.
    if (edited) {
        Q_EMIT q->textEdited(q->text());
        return;
    }
    // Acceptability and the warning depend on address and prefix together, so both are worked out
    // again whichever part changed, and always after the text itself has been reported.
    Q_EMIT q->textChanged(q->text());
    reportAcceptability();
    reportWarning();
}

void qIPNetworkEditPrivate::reportAcceptability()
{
    const bool acceptable = q->hasAcceptableInput();
    if (acceptable == reportedAcceptable)
        return;
    reportedAcceptable = acceptable;
    Q_EMIT q->acceptableInputChanged(acceptable);
}

void qIPNetworkEditPrivate::reportWarning()
{
    const QString warning = q->addressWarning();
    if (warning == reportedWarning)
        return;
    reportedWarning = warning;
    Q_EMIT q->addressWarningChanged(warning);
}

void qIPNetworkEditPrivate::retranslate()
{
    // The editor's name (its own, or its buddy label's) is the address editor's, which a
    // screen reader reads with the address; the prefix field has its own.
    QString name = q->accessibleName();
    if (name.isEmpty())
        name = IPEdit::buddyLabelText(q);
    q->addressEdit()->setAccessibleName(name);
    prefix->setAccessibleName(NetworkEditRules::prefixAccessibleName());
    prefix->setAccessibleDescription(rules.prefixAccessibleDescription());
    prefix->setInputMethodHints(rules.prefixInputMethodHints());
    // Room for three digits; a netmask being typed scrolls.
    const QFontMetrics metrics(prefix->font());
    const QMargins margins = prefix->textMargins();
    // A line edit's size hint allows for 17 letters "x"; taking them off leaves the frame and
    // inner margins, and four zeros go back in, one more than the three digits need. With both
    // characters 8 pixels wide and a hint of 150, that is 150 - 136 + 32 = 46 before the text
    // margins.
    prefix->setFixedWidth(prefix->sizeHint().width() - 17 * metrics.horizontalAdvance(u'x') +
                          4 * metrics.horizontalAdvance(u'0') + margins.left() + margins.right());
}

qIPNetworkEdit::qIPNetworkEdit(QWidget* parent)
    : QWidget(parent), d(std::make_unique<qIPNetworkEditPrivate>(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // "address/prefix" reads left to right in every language, as the address itself does.
    setLayoutDirection(Qt::LeftToRight);
    d->prefix->installEventFilter(this);
    connect(d->prefix, &QLineEdit::textChanged, this, [this] { d->reportChange(false); });
    connect(d->prefix, &QLineEdit::textEdited, this, [this] { d->reportChange(true); });
    d->makeAddressEdit();
    d->retranslate();
    // The focus moves among the address editor's own fields, which send this widget no focus
    // event, so the application's signal is used.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { d->skipLockedOctets(old, now); });
}

qIPNetworkEdit::~qIPNetworkEdit()
{
    // The fields outlive the private part: they are deleted with the widget after it.
    d->stopWatching();
    d->prefix->removeEventFilter(this);
}

qIPNetworkEdit::Family qIPNetworkEdit::family() const
{
    return d->rules.protocol() == QAbstractSocket::IPv6Protocol ? IPv6 : IPv4;
}

void qIPNetworkEdit::setFamily(Family family)
{
    // Setting the same family again must not rebuild the editor, which would lose the address.
    if (family == this->family())
        return;
    // Comes first because makeAddressEdit chooses the editor by the rules' protocol.
    d->rules.setProtocol(family == IPv6 ? QAbstractSocket::IPv6Protocol
                                        : QAbstractSocket::IPv4Protocol);
    d->makeAddressEdit();
    d->applyLock();
    // A prefix that also fits the new family is kept: 24 survives a change to IPv6, while 64 is
    // cleared on a change to IPv4.
    if (!d->rules.isAcceptable(d->prefix->text()))
        d->writePrefix(QString());
    d->retranslate();
    d->reportChange(false);
}

QString qIPNetworkEdit::text() const
{
    return d->addressText() + u'/' + d->prefix->text();
}

void qIPNetworkEdit::setText(const QString& text)
{
    const qsizetype slash = text.lastIndexOf(u'/');
    d->writeAddress(slash < 0 ? text : text.left(slash));
    d->writePrefix(slash < 0 ? QString() : text.mid(slash + 1));
}

Subnet qIPNetworkEdit::subnet() const
{
    // The prefix text is read through the rules, and a default Subnet is returned until both parts
    // are complete.
    const std::optional<int> prefixLength = d->rules.prefixLength(d->prefix->text());
    if (!prefixLength || !d->addressAcceptable())
        return Subnet();
    return Subnet(d->hostAddress(), *prefixLength);
}

void qIPNetworkEdit::setSubnet(const Subnet& subnet)
{
    if (!subnet.isValid()) {
        clear();
        return;
    }
    // The family goes first, since setText writes into whichever address editor is in place. An
    // invalid subnet clears the text but leaves the family as it was.
    setFamily(subnet.protocol() == QAbstractSocket::IPv6Protocol ? IPv6 : IPv4);
    setText(subnet.toString());
}

Subnet qIPNetworkEdit::lockedNetwork() const
{
    return d->rules.lockedNetwork();
}

void qIPNetworkEdit::setLockedNetwork(const Subnet& network)
{
    // The rules change first because applyLock reads the lock from them. If no network is locked
    // afterwards, the fields are freed and keep their text.
    d->rules.setLockedNetwork(network);
    d->applyLock();
}

QString qIPNetworkEdit::addressWarning() const
{
    return NetworkEditRules::addressWarning(subnet());
}

bool qIPNetworkEdit::isReadOnly() const
{
    return d->readOnly;
}

void qIPNetworkEdit::setReadOnly(bool readOnly)
{
    d->readOnly = readOnly;
    d->rules.setReadOnly(readOnly);
    d->applyLock();
}

bool qIPNetworkEdit::isBlank() const
{
    const bool addressBlank = d->ipv4 ? d->ipv4->isBlank() : d->ipv6->isBlank();
    return addressBlank && d->prefix->text().isEmpty();
}

bool qIPNetworkEdit::hasAcceptableInput() const
{
    return d->addressAcceptable() && d->rules.isAcceptable(d->prefix->text());
}

void qIPNetworkEdit::clear()
{
    if (d->ipv4)
        d->ipv4->clear();
    else
        d->ipv6->clear();
    d->writePrefix(QString());
}

QWidget* qIPNetworkEdit::addressEdit() const
{
    return d->ipv4 ? static_cast<QWidget*>(d->ipv4) : d->ipv6;
}

QLineEdit* qIPNetworkEdit::prefixEdit() const
{
    return d->prefix;
}

bool qIPNetworkEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->prefix)
        return d->prefixEvent(event);
    // Fields are matched by pointer against the watched list; the type test makes the cast valid
    // for objects that are not widgets.
    if (watched->isWidgetType() && d->addressParts.contains(static_cast<QWidget*>(watched)))
        return d->addressPartEvent(event);
    return QWidget::eventFilter(watched, event);
}

void qIPNetworkEdit::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The prefix field's fixed width is computed from its font, so a new font needs this as much
    // as a new language does.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        d->retranslate();
}
