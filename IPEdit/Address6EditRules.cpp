// SPDX-License-Identifier: MIT
#include "Address6EditRules.h"

#include "AddressEditRules.h"
#include "IPv6Text.h"

#include <QKeySequence>
#include <QList>

#include <algorithm>

namespace IPEdit {

namespace {

// Only a binding equal to the single pressed chord counts; a binding of several chords in a row
// gives no exact match.
bool matchesAny(QKeySequence::StandardKey standardKey, const QKeySequence& pressed)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(standardKey);
    return std::any_of(bindings.begin(), bindings.end(), [&](const QKeySequence& binding) {
        return binding.matches(pressed) == QKeySequence::ExactMatch;
    });
}

bool isControl(QChar character)
{
    return character.category() == QChar::Other_Control;
}

// A port after the brackets: one to five digits, at most 65535.
bool isPort(QStringView text)
{
    // The digit test comes before toInt(), which would also take a sign, as in "+80".
    if (text.isEmpty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    // Five digits make at most 99999, so toInt() cannot overflow: "65535" passes, "65536" does
    // not.
    return text.toInt() <= 65535;
}

} // namespace

Address6EditRules::KeyRole
Address6EditRules::classifyKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(qtKey)));
    // The first match wins, so a chord bound to undo, such as Alt+Backspace on some platforms,
    // gets its role before the Backspace test below.
    if (matchesAny(QKeySequence::Paste, pressed))
        return KeyRole::Paste;
    if (matchesAny(QKeySequence::Undo, pressed))
        return KeyRole::Undo;
    for (const QKeySequence::StandardKey edit :
         {QKeySequence::Cut, QKeySequence::Redo, QKeySequence::Delete, QKeySequence::Backspace,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
          QKeySequence::DeleteCompleteLine}) {
        if (matchesAny(edit, pressed))
            return KeyRole::Edit;
    }
    // Catches these keys with modifiers that no binding lists. It must precede the text test,
    // where Backspace's control character would make it Other and refusesKey() would let it
    // through while read-only.
    if (qtKey == Qt::Key_Backspace || qtKey == Qt::Key_Delete)
        return KeyRole::Edit;
    // Shortcuts stay the field's and the window's; AltGr and the keypad still type.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return KeyRole::Other;
    if (text.isEmpty() || std::any_of(text.begin(), text.end(), isControl))
        return KeyRole::Other;
    return KeyRole::Character;
}

Address6EditRules::Typing Address6EditRules::typeText(const Field& field, const QString& text) const
{
    return typedKeeping(field, text, [this](const QString& tried) {
        return !m_readOnly && IPv6Text::keepsTypingLimits(tried, m_allowZone);
    });
}

// Each character is tried against the text as the earlier ones left it, with the selection already
// gone. Typing "::3" at the end of "1::2" takes ":", refuses the second ":" and takes "3": the
// replacement is ":3", with refused set.
Address6EditRules::Typing
Address6EditRules::typedKeeping(const Field& field, const QString& text,
                                const std::function<bool(const QString&)>& keeps)
{
    Typing typing;
    typing.replacement.start = field.selectionStart;
    typing.replacement.length = field.selectionLength;
    QString result = field.text;
    result.remove(field.selectionStart, field.selectionLength);
    int caret = field.selectionStart;
    for (const QChar character : text) {
        QString tried = result;
        tried.insert(caret, character);
        if (!keeps(tried)) {
            typing.refused = true;
            continue;
        }
        result = tried;
        typing.replacement.text += character;
        // Moves only past a taken character, so replacement.text stays the same run that was
        // inserted into result.
        ++caret;
    }
    return typing;
}

// "[fe80::1%25eth0]:443" gives "fe80::1%eth0"; "[::1]:" and "[::1]/64" give none. Without brackets
// a "%25" stays as it is.
std::optional<QString> Address6EditRules::pastedText(const QString& pasted)
{
    const QString trimmed = pasted.trimmed();
    if (!trimmed.startsWith(u'['))
        return trimmed;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    const QStringView after = QStringView(trimmed).mid(close + 1);
    if (!after.isEmpty() && !(after.startsWith(u':') && isPort(after.mid(1))))
        return std::nullopt;
    QString inside = trimmed.mid(1, close - 1);
    inside.replace(QStringLiteral("%25"), QStringLiteral("%"));
    return inside;
}

std::optional<Address6EditRules::Replacement> Address6EditRules::paste(const Field& field,
                                                                       const QString& pasted) const
{
    const std::optional<QString> text = pastedText(pasted);
    if (m_readOnly || !text || text->isEmpty())
        return std::nullopt;
    // Tested before insertion, whatever the selection: "::1" pasted behind "fe80" leaves "::1",
    // not "fe80::1".
    if (isAcceptable(*text))
        return Replacement{0, int(field.text.size()), *text};
    const Replacement insertion{field.selectionStart, field.selectionLength, *text};
    // Unlike typing, a paste is taken or refused as a whole, judged by the text it would leave.
    if (!IPv6Text::keepsTypingLimits(applied(field.text, insertion), m_allowZone))
        return std::nullopt;
    return insertion;
}

QString Address6EditRules::leftText(const QString& text) const
{
    return m_readOnly ? text : writtenText(text);
}

// Does not look at m_readOnly, so a program's write is still normalized: "2001:DB8:0:0:0:0:0:1"
// becomes "2001:db8::1". With zones off, an address with a zone does not parse and is kept as
// given.
QString Address6EditRules::writtenText(const QString& text) const
{
    const std::optional<IPv6Text::Address> address = IPv6Text::parse(text, m_allowZone);
    return address ? IPv6Text::format(*address) : text;
}

bool Address6EditRules::isAcceptable(const QString& text) const
{
    return IPv6Text::parse(text, m_allowZone).has_value();
}

bool Address6EditRules::leavesField(Qt::FocusReason reason, bool windowActive)
{
    // An inactive window overrides the reason, so even a Tab then counts as deactivation and the
    // text is not left.
    const AddressEditRules::FocusCause cause = AddressEditRules::focusCause(reason, windowActive);
    return cause != AddressEditRules::FocusCause::Lent &&
           cause != AddressEditRules::FocusCause::WindowDeactivation;
}

bool Address6EditRules::selectsOnEntry(Qt::FocusReason reason)
{
    return AddressEditRules::isKeyboardFocus(reason);
}

Qt::InputMethodHints Address6EditRules::inputMethodHints()
{
    // Numbers preferred: Qt Virtual Keyboard then opens its symbols layout, digits and ":"
    // together, the hex letters one switch away. Digits only would offer neither ":" nor a-f.
    return Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText |
           Qt::ImhNoAutoUppercase | Qt::ImhLatinOnly;
}

// start and length count in the text before the edit; the typing limits are not checked here, so
// paste() can use this to try a result first.
QString Address6EditRules::applied(const QString& text, const Replacement& replacement)
{
    QString result = text;
    result.replace(replacement.start, replacement.length, replacement.text);
    return result;
}

} // namespace IPEdit
