// SPDX-License-Identifier: MIT
#include <IPEdit/qIPv6Edit.h>

#include "Address6EditRules.h"
#include "BuddyLabel.h"
#include "LineEditReplacement.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

using IPEdit::Address6EditRules;

class qIPv6EditPrivate
{
public:
    explicit qIPv6EditPrivate(qIPv6Edit* owner);

    Address6EditRules::Field field() const;
    void apply(const Address6EditRules::Replacement& replacement);
    void type(const QString& text);
    void paste(const QString& text);
    void paste(const QString& text, const Address6EditRules::Field& at);
    void finishEditing();
    void write(const QString& text);
    void reportChange(const QString& text);
    void reportAcceptability();
    void retranslate();
    void showContextMenu(const QPoint& globalPosition);

    qIPv6Edit* const q;
    QLineEdit* const edit;
    Address6EditRules rules;
    // Set while setText() or clear() writes: their changes are no edits.
    bool programWriting = false;
    bool reportedAcceptable = false;
};

qIPv6EditPrivate::qIPv6EditPrivate(qIPv6Edit* owner) : q(owner), edit(new QLineEdit(owner))
{
    edit->setObjectName(QStringLiteral("AddressEdit"));
    edit->setInputMethodHints(Address6EditRules::inputMethodHints());
}

Address6EditRules::Field qIPv6EditPrivate::field() const
{
    if (edit->hasSelectedText())
        return {edit->text(), edit->selectionStart(), int(edit->selectedText().size())};
    return {edit->text(), edit->cursorPosition(), 0};
}

void qIPv6EditPrivate::apply(const Address6EditRules::Replacement& replacement)
{
    IPEdit::applyToLineEdit(edit, replacement);
}

void qIPv6EditPrivate::type(const QString& text)
{
    const Address6EditRules::Typing typing = rules.typeText(field(), text);
    if (!typing.replacement.text.isEmpty())
        apply(typing.replacement);
    if (typing.refused)
        Q_EMIT q->inputRejected();
}

void qIPv6EditPrivate::paste(const QString& text)
{
    paste(text, field());
}

void qIPv6EditPrivate::paste(const QString& text, const Address6EditRules::Field& at)
{
    const std::optional<Address6EditRules::Replacement> replacement = rules.paste(at, text);
    if (!replacement) {
        Q_EMIT q->inputRejected();
        return;
    }
    apply(*replacement);
}

void qIPv6EditPrivate::finishEditing()
{
    const QString left = rules.leftText(edit->text());
    if (left != edit->text())
        edit->setText(left);
    Q_EMIT q->editingFinished();
}

void qIPv6EditPrivate::write(const QString& text)
{
    programWriting = true;
    edit->setText(text);
    programWriting = false;
}

void qIPv6EditPrivate::reportChange(const QString& text)
{
    Q_EMIT q->textChanged(text);
    if (!programWriting)
        Q_EMIT q->textEdited(text);
    reportAcceptability();
}

void qIPv6EditPrivate::reportAcceptability()
{
    const bool acceptable = rules.isAcceptable(edit->text());
    if (acceptable == reportedAcceptable)
        return;
    reportedAcceptable = acceptable;
    Q_EMIT q->acceptableInputChanged(acceptable);
}

void qIPv6EditPrivate::retranslate()
{
    QString name = q->accessibleName();
    if (name.isEmpty())
        name = IPEdit::buddyLabelText(q);
    if (name.isEmpty())
        name = qIPv6Edit::tr("IPv6 address");
    edit->setAccessibleName(name);
    edit->setAccessibleDescription(q->accessibleDescription().isEmpty()
                                       ? qIPv6Edit::tr("IPv6 address, such as 2001:db8::1")
                                       : q->accessibleDescription());
}

void qIPv6EditPrivate::showContextMenu(const QPoint& globalPosition)
{
    QMenu* menu = edit->createStandardContextMenu();
    // The standard Paste goes the way of Ctrl+V. Later Qt versions name the action; the
    // translated caption finds it in the others.
    const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"edit-paste" ||
            (action->objectName().isEmpty() && action->text().startsWith(pasteCaption))) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QObject::connect(action, &QAction::triggered, q,
                             [this] { paste(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

qIPv6Edit::qIPv6Edit(QWidget* parent) : QWidget(parent), d(std::make_unique<qIPv6EditPrivate>(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->edit);
    setFocusProxy(d->edit);
    setFocusPolicy(d->edit->focusPolicy());
    setSizePolicy(d->edit->sizePolicy());
    d->edit->installEventFilter(this);
    connect(d->edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { d->reportChange(text); });
    d->retranslate();
}

qIPv6Edit::~qIPv6Edit() = default;

QString qIPv6Edit::text() const
{
    return d->edit->text();
}

void qIPv6Edit::setText(const QString& text)
{
    d->write(d->rules.writtenText(text));
}

bool qIPv6Edit::isReadOnly() const
{
    return d->rules.isReadOnly();
}

void qIPv6Edit::setReadOnly(bool readOnly)
{
    d->rules.setReadOnly(readOnly);
    d->edit->setReadOnly(readOnly);
}

QString qIPv6Edit::placeholderText() const
{
    return d->edit->placeholderText();
}

void qIPv6Edit::setPlaceholderText(const QString& placeholder)
{
    d->edit->setPlaceholderText(placeholder);
}

bool qIPv6Edit::allowsZone() const
{
    return d->rules.allowsZone();
}

void qIPv6Edit::setAllowZone(bool allow)
{
    d->rules.setAllowZone(allow);
    d->reportAcceptability();
}

bool qIPv6Edit::isBlank() const
{
    return Address6EditRules::isBlank(d->edit->text());
}

bool qIPv6Edit::hasAcceptableInput() const
{
    return d->rules.isAcceptable(d->edit->text());
}

void qIPv6Edit::clear()
{
    d->write(QString());
}

QSize qIPv6Edit::sizeHint() const
{
    // The line edit's hint holds 17 "x"; make room for eight groups of the widest hex digit
    // instead ("f" is narrow in most fonts).
    QSize hint = d->edit->sizeHint();
    const QFontMetrics metrics(d->edit->font());
    int digit = 0;
    for (const QChar hex : QStringLiteral("0123456789abcdef"))
        digit = std::max(digit, metrics.horizontalAdvance(hex));
    const int longest = 32 * digit + 7 * metrics.horizontalAdvance(u':');
    hint.setWidth(hint.width() - 17 * metrics.horizontalAdvance(u'x') + longest);
    return hint;
}

QSize qIPv6Edit::minimumSizeHint() const
{
    return d->edit->minimumSizeHint();
}

bool qIPv6Edit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != d->edit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const Address6EditRules::KeyRole role =
            Address6EditRules::classifyKey(key->key(), key->modifiers(), key->text());
        switch (role) {
        case Address6EditRules::KeyRole::Character:
            d->type(key->text());
            return true;
        case Address6EditRules::KeyRole::Paste:
            d->paste(QGuiApplication::clipboard()->text());
            return true;
        case Address6EditRules::KeyRole::Edit:
        case Address6EditRules::KeyRole::Undo:
            if (!d->rules.refusesKey(role))
                return false;
            Q_EMIT inputRejected();
            return true;
        case Address6EditRules::KeyRole::Other:
            // The line edit goes on with Enter, so a dialog's default button still hears it.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                d->finishEditing();
            return false;
        }
        return false;
    }
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (input->commitString().isEmpty())
            return false;
        if (!input->preeditString().isEmpty() || input->replacementLength() != 0) {
            // The pre-edit goes on to the line edit without the commit, which the rules type.
            QInputMethodEvent preedit(input->preeditString(), input->attributes());
            QCoreApplication::sendEvent(d->edit, &preedit);
        }
        d->type(input->commitString());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The X11 selection pasted with the middle button, as the line edit does, but through
        // the rules.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection() ||
            !d->edit->rect().contains(mouse->position().toPoint()))
            return false;
        d->paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Read-only, the line edit would ignore the drag: taken here, so that its drop is
        // refused and reported as a paste is.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!d->rules.isReadOnly() || !drag->mimeData()->hasText())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        // A drop goes the way of a paste, where it lands; it copies, so that a text dragged
        // out of the field stays there too.
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasText())
            return false;
        // The line edit stops showing where the drop would land.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(d->edit, &leave);
        const int position = d->edit->cursorPositionAt(drop->position().toPoint());
        d->paste(drop->mimeData()->text(), {d->edit->text(), position, 0});
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    case QEvent::ContextMenu:
        d->showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::Show:
    case QEvent::FocusIn:
        // A buddy label comes after the editor, and a name may be given later: shown, the
        // field is named for a screen reader reading the form, and again before it hears of
        // the focus.
        d->retranslate();
        return false;
    case QEvent::FocusOut:
        if (Address6EditRules::leavesField(static_cast<QFocusEvent*>(event)->reason()))
            d->finishEditing();
        return false;
    default:
        return false;
    }
}

void qIPv6Edit::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
}
