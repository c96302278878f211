// SPDX-License-Identifier: MIT
#include "AddressEditRules.h"

#include "AddressText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace IPEdit {

namespace {

bool isField(int field)
{
    return field >= 0 && field < AddressEditRules::FieldCount;
}

// Fields 0 to 2 have a next field to move on to.
bool hasNext(int field)
{
    return field >= 0 && field < AddressEditRules::FieldCount - 1;
}

bool hasPrevious(int field)
{
    return field >= 1 && field < AddressEditRules::FieldCount;
}

bool isDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; });
}

} // namespace

int AddressEditRules::selectionStartOrCursor(int field) const
{
    const int start = m_fields.selectionStart(field);
    return start >= 0 ? start : m_fields.cursorPosition(field);
}

void AddressEditRules::writeIfDifferent(int field, const QString& text)
{
    if (m_fields.fieldText(field) != text)
        m_fields.writeFieldText(field, text);
}

void AddressEditRules::selectWhole(int field)
{
    m_fields.setSelection(field, 0, int(m_fields.fieldText(field).size()));
}

void AddressEditRules::setFieldRange(int field, int minimum, int maximum)
{
    if (!isField(field))
        return;
    minimum = qBound(0, minimum, 255);
    m_minimum[size_t(field)] = minimum;
    m_maximum[size_t(field)] = qMax(minimum, qBound(0, maximum, 255));
}

int AddressEditRules::fieldMinimum(int field) const
{
    return isField(field) ? m_minimum[size_t(field)] : 0;
}

int AddressEditRules::fieldMaximum(int field) const
{
    return isField(field) ? m_maximum[size_t(field)] : 255;
}

int AddressEditRules::clampedToRange(int field, int octet) const
{
    // The default range leaves the reduction alone, negative octets included.
    if (m_minimum[size_t(field)] == 0 && m_maximum[size_t(field)] == 255)
        return octet;
    return qBound(m_minimum[size_t(field)], octet, m_maximum[size_t(field)]);
}

bool AddressEditRules::isAcceptable() const
{
    return isAcceptable(fieldTexts());
}

bool AddressEditRules::isAcceptable(const FieldTexts& texts) const
{
    for (int i = 0; i < FieldCount; ++i) {
        const std::optional<int32_t> octet = exitReduction(texts[size_t(i)]);
        if (!octet || *octet < m_minimum[size_t(i)] || *octet > m_maximum[size_t(i)])
            return false;
    }
    return true;
}

AddressEditRules::FieldTexts AddressEditRules::fieldTexts() const
{
    FieldTexts texts;
    for (int i = 0; i < FieldCount; ++i)
        texts[size_t(i)] = m_fields.fieldText(i);
    return texts;
}

AddressEditRules::Key AddressEditRules::keyFromQt(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_End:
        return Key::End;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    default:
        return Key::Other;
    }
}

bool AddressEditRules::bindsNoStandardKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool commandModifiers = modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return !commandModifiers && (qtKey < Qt::Key_Escape || qtKey == Qt::Key_Backspace);
}

AddressEditRules::KeyRole AddressEditRules::classifyKey(int qtKey, Qt::KeyboardModifiers modifiers,
                                                        const QString& text)
{
    if (const Key key = keyFromQt(qtKey); key != Key::Other && key != Key::Backspace)
        return KeyRole::Move;
    // The usual keys skip the search of the key bindings, which costs more than the rest of
    // the keystroke.
    const bool plain = bindsNoStandardKey(qtKey, modifiers);
    if (plain && qtKey == Qt::Key_Backspace)
        return KeyRole::Character;
    const QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, text);
    const auto matchesAny = [&](std::initializer_list<QKeySequence::StandardKey> keys) {
        if (plain)
            return false;
        return std::any_of(keys.begin(), keys.end(),
                           [&event](QKeySequence::StandardKey key) { return event.matches(key); });
    };
    if (matchesAny({QKeySequence::Paste}))
        return KeyRole::Paste;
    if (matchesAny({QKeySequence::Copy}))
        return KeyRole::Copy;
    if (matchesAny({QKeySequence::Cut}))
        return KeyRole::Cut;
    // Alt+Backspace undoes on some platforms.
    if (matchesAny({QKeySequence::Undo}))
        return KeyRole::Undo;
    if (matchesAny({QKeySequence::Redo}))
        return KeyRole::Edit;
    // Any other Backspace, Ctrl+Backspace too, goes through the filter, which refuses it while
    // read-only, as the widget always did.
    if (qtKey == Qt::Key_Backspace)
        return KeyRole::Character;
    if (matchesAny({QKeySequence::Delete, QKeySequence::DeleteEndOfWord,
                    QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine,
                    QKeySequence::DeleteCompleteLine}))
        return KeyRole::Edit;

    // What a line edit or a TextInput would insert: printing characters, and formatting marks
    // (U+200E) and private-use ones, which they take even with Ctrl held.
    const QList<uint> characters = text.toUcs4();
    const auto formatting = [](uint c) {
        const QChar::Category category = QChar::category(char32_t(c));
        return category == QChar::Other_Format || category == QChar::Other_PrivateUse;
    };
    const bool anyFormatting = std::any_of(characters.begin(), characters.end(), formatting);
    const bool insertable =
        !characters.isEmpty() && std::all_of(characters.begin(), characters.end(), [&](uint c) {
            return QChar::isPrint(char32_t(c)) || formatting(c);
        });
    if (!insertable)
        return KeyRole::Other;
    if (anyFormatting)
        return KeyRole::Refused;
    // Ctrl alone makes a shortcut the field may have (Ctrl+A); with Alt or Meta it types
    // nothing a field takes, even a digit.
    const Qt::KeyboardModifiers command =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (command == Qt::ControlModifier)
        return KeyRole::Other;
    // A character outside the Basic Multilingual Plane (an emoji) is no digit either.
    if (command != Qt::NoModifier || text.size() != characters.size())
        return KeyRole::Refused;
    return KeyRole::Character;
}

AddressEditRules::KeyOrigin AddressEditRules::keyOrigin(const QKeyEvent& event)
{
    return event.spontaneous() ? KeyOrigin::WindowSystem : KeyOrigin::Application;
}

QString AddressEditRules::typedText(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text,
                                    KeyOrigin origin)
{
    if (qtKey == Qt::Key_Backspace)
        return QStringLiteral("\b");
    if (text.size() != 1)
        return text;
    return QString(typedCharacter(text.front(), modifiers.testFlag(Qt::KeypadModifier), origin));
}

bool AddressEditRules::takeKey(int field, KeyRole role, int qtKey, const QString& typed)
{
    // A written text clears the field's own undo, which knows nothing of a pasted address.
    if (role == KeyRole::Undo && undoPaste())
        return true;
    const bool hadFocus = m_fields.focusedField() == field;
    keyDown(field, keyFromQt(qtKey), typed);
    // The move took the focus to another field: this one must not act on the key too (a Home
    // there would move its caret, a Shift+Home leave a hidden selection).
    if (hadFocus && m_fields.focusedField() != field)
        return true;
    const bool edits = role == KeyRole::Cut || role == KeyRole::Undo || role == KeyRole::Edit;
    if (role != KeyRole::Refused && !(edits && m_readOnly))
        return false;
    m_fields.inputRejected();
    return true;
}

QChar AddressEditRules::typedCharacter(QChar character, bool fromKeypad, KeyOrigin origin)
{
    const bool separatorKey = fromKeypad || origin == KeyOrigin::Application;
    return separatorKey && character == u',' ? QChar(u'.') : character;
}

void AddressEditRules::keyDown(int field, Key key, const QString& text)
{
    if (!isField(field))
        return;
    if (field != m_advancedInto || text != u".")
        m_advancedInto = -1;
    // The neighbours are found by the field's tag, which a program may have changed.
    const int tag = m_fields.fieldTag(field);
    switch (key) {
    case Key::Backspace:
        if (!m_readOnly && m_fields.selectionStart(field) < 0 &&
            m_fields.cursorPosition(field) == 0 && hasPrevious(tag)) {
            const int previous = tag - 1;
            m_fields.focusField(previous);
            m_fields.setCursorPosition(previous, int(m_fields.fieldText(previous).size()));
            if (!m_fields.fieldText(previous).isEmpty())
                m_fields.postBackspace(previous);
        }
        break;
    case Key::End: {
        const int last = FieldCount - 1;
        m_fields.focusField(last);
        m_fields.setCursorPosition(last, int(m_fields.fieldText(last).size()));
        break;
    }
    case Key::Home:
        m_fields.focusField(0);
        m_fields.setCursorPosition(0, 0);
        break;
    case Key::Left:
        if (selectionStartOrCursor(field) == 0 && hasPrevious(tag))
            m_fields.focusField(tag - 1);
        break;
    case Key::Right:
        if (selectionStartOrCursor(field) == int(m_fields.fieldText(field).size()) && hasNext(tag))
            m_fields.focusField(tag + 1);
        break;
    case Key::Other:
        break;
    }
}

QChar AddressEditRules::filterCharacter(int field, QChar character)
{
    if (!isField(field))
        return QChar();
    const char16_t code = character.unicode();
    const bool digit = code >= u'0' && code <= u'9';
    if (code == u'\b' || digit) {
        if (m_readOnly || (digit && (!fitsOneMore(field) || signAfterCaret(field)))) {
            m_fields.inputRejected();
            return QChar();
        }
        return character;
    }
    if (code != u'.') {
        m_fields.inputRejected();
        return QChar();
    }
    const int tag = m_fields.fieldTag(field);
    if (field == m_advancedInto) {
        // Typed right after an advance, the dot confirms it rather than jumping again.
        m_advancedInto = -1;
        if (hasNext(tag))
            FSkipClick = true;
        return QChar();
    }
    if (!hasNext(tag)) {
        m_fields.inputRejected();
        return QChar();
    }
    FSkipClick = true;
    m_fields.focusField(tag + 1);
    selectWhole(tag + 1);
    return QChar();
}

bool AddressEditRules::signAfterCaret(int field) const
{
    // A program may have written a negative number; a digit before its sign makes no number.
    const int kept = selectionStartOrCursor(field) + qMax(0, m_fields.selectionLength(field));
    return m_fields.fieldText(field).mid(kept).contains(u'-');
}

bool AddressEditRules::fitsOneMore(int field) const
{
    if (!isField(field))
        return false;
    const int kept =
        int(m_fields.fieldText(field).size()) - qMax(0, m_fields.selectionLength(field));
    return kept + 1 <= InputLimit;
}

bool AddressEditRules::isKeyboardFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

AddressEditRules::FocusCause AddressEditRules::focusCause(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        return FocusCause::Keyboard;
    case Qt::ShortcutFocusReason:
        return FocusCause::Mnemonic;
    case Qt::MouseFocusReason:
        return FocusCause::Pointer;
    case Qt::ActiveWindowFocusReason:
        return FocusCause::WindowDeactivation;
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return FocusCause::Lent;
    default:
        return FocusCause::Program;
    }
}

AddressEditRules::FocusCause AddressEditRules::focusCause(Qt::FocusReason reason, bool windowActive)
{
    return windowActive ? focusCause(reason) : FocusCause::WindowDeactivation;
}

AddressEditRules::FocusAnswer AddressEditRules::focusIn(int field, FocusCause cause)
{
    FocusAnswer answer;
    if (!isField(field))
        return answer;
    const bool byKeyboard = cause == FocusCause::Keyboard || cause == FocusCause::Mnemonic;
    if (!m_focusInside) {
        // Every way in leads to field 0; only a program reaches another field from outside.
        if (field != 0) {
            answer.redirectToFirst = true;
            return answer;
        }
        m_focusInside = true;
        m_focusField = 0;
        m_focusLent = false;
        m_keptSelections.fill(KeptSelection());
        // As a line edit selects its text on keyboard focus: typing replaces the address.
        if (byKeyboard && m_fields.focusedField() == 0)
            selectWhole(0);
        answer.entered = true;
        return answer;
    }
    const int previous = std::exchange(m_focusField, field);
    m_focusLent = false;
    // Its leaving was lent, or never seen (the focus moved in an inactive window).
    if (previous >= 0 && previous != field)
        answer.reduce = previous;
    const KeptSelection kept = std::exchange(m_keptSelections[size_t(field)], KeptSelection());
    if (kept.start >= 0 && kept.text == m_fields.fieldText(field)) {
        if (kept.caretAtStart)
            m_fields.setSelection(field, kept.start + kept.length, -kept.length);
        else
            m_fields.setSelection(field, kept.start, kept.length);
    }
    // A mnemonic from inside enters again, as from outside.
    if (cause == FocusCause::Mnemonic && field == 0 && m_fields.focusedField() == 0)
        selectWhole(0);
    return answer;
}

void AddressEditRules::fieldLosingFocus(int field)
{
    if (!isField(field) || !m_focusInside)
        return;
    KeptSelection& kept = m_keptSelections[size_t(field)];
    kept = KeptSelection();
    const int start = m_fields.selectionStart(field);
    if (start < 0)
        return;
    kept.text = m_fields.fieldText(field);
    kept.start = start;
    kept.length = m_fields.selectionLength(field);
    kept.caretAtStart = m_fields.cursorPosition(field) == start;
}

AddressEditRules::FocusAnswer AddressEditRules::focusOut(int field, FocusCause cause,
                                                         bool toAnotherField)
{
    FocusAnswer answer;
    interrupt();
    // Outside, or a field already left: a toolkit may report a loss after the gain elsewhere.
    if (!isField(field) || !m_focusInside || field != m_focusField)
        return answer;
    if (cause == FocusCause::WindowDeactivation || cause == FocusCause::Lent) {
        m_focusLent = true;
        answer.lent = true;
        return answer;
    }
    answer.reduce = field;
    if (toAnotherField) {
        m_focusField = -1;
        return answer;
    }
    m_focusInside = false;
    m_focusField = -1;
    m_focusLent = false;
    m_keptSelections.fill(KeptSelection());
    answer.exited = true;
    return answer;
}

AddressEditRules::FocusAnswer AddressEditRules::lentFocusMovedOn()
{
    if (!m_focusInside || !m_focusLent)
        return {};
    return focusOut(m_focusField, FocusCause::Program, false);
}

QString AddressEditRules::accessibleName()
{
    return QCoreApplication::translate("AddressEditRules", "IP address");
}

QString AddressEditRules::accessibleDescription()
{
    return QCoreApplication::translate("AddressEditRules",
                                       "IPv4 address in four octets; type digits, \".\" moves on");
}

QString AddressEditRules::fieldAccessibleName(int field)
{
    return QCoreApplication::translate("AddressEditRules", "Octet %1 of 4").arg(field + 1);
}

QString AddressEditRules::fieldAccessibleDescription(int field, int minimum, int maximum)
{
    return QCoreApplication::translate("AddressEditRules", "Octet %1 of the IP address, %2 to %3")
        .arg(QString::number(field + 1), QString::number(minimum), QString::number(maximum));
}

QString AddressEditRules::fieldAccessibleDescription(int field, const QString& address, int minimum,
                                                     int maximum)
{
    return QCoreApplication::translate("AddressEditRules",
                                       "Octet %1 of the IP address %2, %3 to %4")
        .arg(QString::number(field + 1), address, QString::number(minimum),
             QString::number(maximum));
}

QString AddressEditRules::fieldAccessibleDescriptionWithHint(int field, const QString& hint,
                                                             int minimum, int maximum)
{
    return QCoreApplication::translate("AddressEditRules",
                                       "Octet %1 of the IP address, %2 to %3, for example %4")
        .arg(QString::number(field + 1), QString::number(minimum), QString::number(maximum), hint);
}

void AddressEditRules::commitText(const QString& text)
{
    if (m_readOnly) {
        m_fields.inputRejected();
        return;
    }
    QString typed = text;
    typeText(typed.replace(u',', u'.'));
}

void AddressEditRules::typeText(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int field = m_fields.focusedField();
        // An input method commits what it was composing as the window loses the focus.
        if (!isField(field)) {
            m_fields.inputRejected();
            return;
        }
        QChar c = text[i];
        // A character outside the Basic Multilingual Plane is one refusal, not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        // An input method deletes by its replacement range, never by a typed Backspace.
        if (c == u'\b')
            c = QChar(QChar::ReplacementCharacter);
        keyDown(field, Key::Other, QString(c));
        const QChar passed = filterCharacter(field, c);
        if (!passed.isNull() && m_fields.focusedField() == field)
            m_fields.insertText(field, QString(passed));
    }
}

Qt::InputMethodHints AddressEditRules::inputMethodHints()
{
    // Qt Virtual Keyboard shows its digits layout: the ten digits and the locale's decimal
    // separator. The numbers one for formatted numbers adds a dozen keys (signs, operators,
    // brackets) that no octet takes.
    return Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
}

void AddressEditRules::fieldChanged(int field)
{
    if (!isField(field))
        return;
    if (!m_rulesWriting)
        m_beforePaste.reset();
    // Only the field being edited moves on; a drop may fill a field that has no focus.
    const int tag = m_fields.fieldTag(field);
    if (!hasNext(tag) || m_fields.fieldText(field).size() != 3 ||
        selectionStartOrCursor(field) != 3 || m_fields.focusedField() != field)
        return;
    const int next = tag + 1;
    m_fields.focusField(next);
    selectWhole(next);
    if (m_fields.focusedField() == next)
        m_advancedInto = next;
}

void AddressEditRules::fieldLeft(int field)
{
    if (!isField(field))
        return;
    if (field == m_advancedInto)
        m_advancedInto = -1;
    if (m_readOnly)
        return;
    const QScopedValueRollback<bool> writing(m_rulesWriting, true);
    if (const std::optional<int32_t> octet = exitReduction(m_fields.fieldText(field)))
        writeIfDifferent(field, QString::fromStdString(DecimalText(clampedToRange(field, *octet))));
}

void AddressEditRules::interrupt()
{
    m_advancedInto = -1;
}

bool AddressEditRules::takeFieldClick()
{
    if (!FSkipClick)
        return true;
    FSkipClick = false;
    return false;
}

void AddressEditRules::dotTapped(int dot)
{
    if (!isField(dot) || !hasNext(m_fields.fieldTag(dot)))
        return;
    const int next = m_fields.fieldTag(dot) + 1;
    interrupt();
    m_fields.focusField(next);
    if (m_fields.focusedField() == next)
        m_fields.setCursorPosition(next, 0);
}

void AddressEditRules::receiveText(int field, const QString& text, TextSource source)
{
    if (!isField(field))
        return;
    if (m_readOnly) {
        m_fields.inputRejected();
        return;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.contains(u'.')) {
        pasteAddress(trimmed);
        return;
    }
    // Typing lets nothing but digits into a field, and neither does a paste.
    if (!isDigits(trimmed) || (trimmed.isEmpty() && !text.isEmpty())) {
        m_fields.inputRejected();
        return;
    }
    if (const std::optional<QString> piece =
            pasteInsertion(trimmed, int(m_fields.fieldText(field).size()),
                           qMax(0, m_fields.selectionLength(field)), InputLimit))
        m_fields.insertText(field, *piece);
    // Nobody is editing a field that a drop reached without the focus: reduced at once.
    if (source == TextSource::Drop && m_fields.focusedField() != field)
        fieldLeft(field);
}

void AddressEditRules::pasteAddress(const QString& text)
{
    if (m_readOnly) {
        m_fields.inputRejected();
        return;
    }
    // An address dropped from outside does not pull the focus in.
    const bool focusWasInside = m_fields.focusedField() >= 0;
    std::array<QString, FieldCount> before;
    for (int i = 0; i < FieldCount; ++i)
        before[size_t(i)] = m_fields.fieldText(i);
    const std::vector<std::string> octets = TextToOctets(text.toStdString());
    const int last = int(octets.size()) - 1;
    {
        const QScopedValueRollback<bool> writing(m_rulesWriting, true);
        // A pasted address replaces the whole address: fields past its pieces are emptied.
        for (int i = 0; i < FieldCount; ++i) {
            if (!m_fields.isFieldReadOnly(i))
                writeIfDifferent(i,
                                 i <= last ? QString::fromStdString(octets[size_t(i)]) : QString());
        }
    }
    m_beforePaste = before;
    if (!focusWasInside)
        return;
    m_fields.focusField(last);
    m_fields.setCursorPosition(last, int(m_fields.fieldText(last).size()));
}

bool AddressEditRules::undoPaste()
{
    if (!m_beforePaste || m_readOnly)
        return false;
    const std::array<QString, FieldCount> before = *m_beforePaste;
    m_beforePaste.reset();
    const QScopedValueRollback<bool> writing(m_rulesWriting, true);
    for (int i = 0; i < FieldCount; ++i)
        writeIfDifferent(i, before[size_t(i)]);
    return true;
}

QString AddressEditRules::text() const
{
    return joined(fieldTexts());
}

QString AddressEditRules::joined(const FieldTexts& texts)
{
    // Joined as Qt strings, as OctetsToText joins them: a trip through 8-bit text would drop a
    // leading byte-order mark that a paste put into a field.
    QString text;
    text.reserve(texts[0].size() + texts[1].size() + texts[2].size() + texts[3].size() + 3);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            text += u'.';
        text += texts[i];
    }
    return text;
}

uint32_t AddressEditRules::value() const
{
    return valueOf(fieldTexts());
}

uint32_t AddressEditRules::valueOf(const FieldTexts& texts)
{
    OctetTexts octets;
    for (size_t i = 0; i < texts.size(); ++i)
        octets[i] = texts[i].toStdString();
    return OctetsToValue(octets);
}

bool AddressEditRules::isBlank() const
{
    return isBlank(fieldTexts());
}

bool AddressEditRules::isBlank(const FieldTexts& texts)
{
    return std::all_of(texts.begin(), texts.end(),
                       [](const QString& text) { return text.isEmpty(); });
}

QString AddressEditRules::placeholderPiece(const QString& placeholder, int field)
{
    return placeholder.trimmed().split(u'.').value(field);
}

AddressEditRules::Report AddressEditRules::takeReport()
{
    // One reading of the fields serves every reader.
    const FieldTexts texts = fieldTexts();
    Report report;
    report.edited = !m_programWriting;
    report.text = joined(texts);
    report.previousText = std::exchange(m_reportedText, report.text);
    if (const uint32_t value = valueOf(texts); value != m_reportedValue) {
        m_reportedValue = value;
        report.valueChanged = true;
    }
    if (const bool acceptable = isAcceptable(texts); acceptable != m_reportedAcceptable) {
        m_reportedAcceptable = acceptable;
        report.acceptableChanged = true;
    }
    if (const bool blank = isBlank(texts); blank != m_reportedBlank) {
        m_reportedBlank = blank;
        report.blankChanged = true;
    }
    return report;
}

void AddressEditRules::markReported()
{
    const FieldTexts texts = fieldTexts();
    m_reportedText = joined(texts);
    m_reportedValue = valueOf(texts);
    m_reportedAcceptable = isAcceptable(texts);
    m_reportedBlank = isBlank(texts);
}

AddressEditRules::TextChange AddressEditRules::textChange(const QString& before,
                                                          const QString& after)
{
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {int(prefix), before.mid(prefix, before.size() - prefix - suffix),
            after.mid(prefix, after.size() - prefix - suffix)};
}

int AddressEditRules::writeText(const QString& text)
{
    const QScopedValueRollback<bool> writing(m_programWriting, true);
    const std::vector<std::string> octets = TextToOctets(text.toStdString());
    for (size_t i = 0; i < octets.size(); ++i)
        writeIfDifferent(int(i), QString::fromStdString(octets[i]));
    return int(octets.size());
}

void AddressEditRules::writeValue(uint32_t value)
{
    const QScopedValueRollback<bool> writing(m_programWriting, true);
    const OctetTexts octets = ValueToOctets(value);
    for (int i = FieldCount - 1; i >= 0; --i)
        writeIfDifferent(i, QString::fromStdString(octets[size_t(i)]));
}

void AddressEditRules::clear()
{
    const QScopedValueRollback<bool> writing(m_programWriting, true);
    for (int i = 0; i < FieldCount; ++i)
        writeIfDifferent(i, QString());
}

std::optional<int32_t> AddressEditRules::exitReduction(const QString& text)
{
    const std::string bytes = text.toStdString();
    if (TrimControls(bytes).empty())
        return std::nullopt;
    const std::optional<int32_t> number = ParseInteger(bytes);
    return number ? std::optional<int32_t>(ReduceToOctet(*number)) : std::nullopt;
}

std::optional<QString> AddressEditRules::pasteInsertion(const QString& text, int length,
                                                        int selected, int limit)
{
    QString piece = text;
    if (limit > 0) {
        // In 64 bits: the field's length may be anything a caller counts.
        const qint64 room =
            qint64(limit) - (qint64(length) - qMin(qint64(selected), qint64(length)));
        piece.truncate(qsizetype(qBound(qint64(0), room, qint64(limit))));
    }
    // Half a surrogate pair is no character.
    if (!piece.isEmpty() && piece.back().isHighSurrogate())
        piece.chop(1);
    // Nothing fits: the selection is still replaced, as by any paste.
    if (piece.isEmpty() && (selected == 0 || text.isEmpty()))
        return std::nullopt;
    return piece;
}

} // namespace IPEdit
