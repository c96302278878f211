// SPDX-License-Identifier: MIT
#ifndef IPEDIT_ADDRESS6EDITRULES_H
#define IPEDIT_ADDRESS6EDITRULES_H

// Internal, not installed: the editing rules of an IPv6 address editor's one text field,
// apart from any widget. A front end (qIPv6Edit, Address6Field) asks them what an edit does
// and applies the replacement they give; a refused edit changes nothing and the front end
// reports inputRejected.

#include <QString>
#include <Qt>

#include <functional>
#include <optional>

namespace IPEdit {

class Address6EditRules
{
public:
    // The field as an edit finds it: its text and its selection (length 0: the caret).
    struct Field
    {
        QString text;
        int selectionStart = 0;
        int selectionLength = 0;
    };

    // What an edit does: the characters from start, length long, become text; the caret
    // goes behind it.
    struct Replacement
    {
        int start = 0;
        int length = 0;
        QString text;
    };

    // Characters typed one after another in place of the selection: the replacement of the
    // ones that were taken, and whether any was refused.
    struct Typing
    {
        Replacement replacement;
        bool refused = false;
    };

    enum class KeyRole
    {
        Character, // types its text through typeText()
        Paste,     // paste() of the clipboard
        Edit,      // the field's own edit without typing: Backspace, Delete, cut, redo
        Undo,      // the field's own undo, or the front end's of a replacement it made
        Other      // the field's own: moves, copy, select all, Enter, shortcuts
    };

    // "%" and a zone id after the address: off by default.
    bool allowsZone() const { return m_allowZone; }
    void setAllowZone(bool allow) { m_allowZone = allow; }
    // Read-only, every typed character and every paste is refused, and leaving changes
    // nothing; a program's writes still store.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // The role of a key event from its Qt key code, modifiers and text. Standard keys are
    // matched with every binding the platform has (Shift+Insert pastes as Ctrl+V does), which
    // needs a QGuiApplication.
    static KeyRole classifyKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    // True when a key must not reach the field: an Edit or Undo while read-only, which the front
    // end reports as inputRejected, as a typed character then is.
    bool refusesKey(KeyRole role) const
    {
        return m_readOnly && (role == KeyRole::Edit || role == KeyRole::Undo);
    }

    // Each character in turn, in place of the selection first: hex digits of either case,
    // ":", "." in a dotted tail, "%" and a zone id with allowsZone(). A character is refused
    // when the text would break a limit of the address (a second "::", a fifth digit in a
    // group, a ninth group, a dotted octet above 255 ...); the characters after it still
    // try. An input method's commit goes this way too.
    Typing typeText(const Field& field, const QString& text) const;

    // The text a paste keeps: white space trimmed, "[...]" brackets and a ":port" after them
    // dropped (a "%25" inside them, as a URL writes the zone's "%", is a "%"). None when
    // the brackets hold the text with anything else after them.
    static std::optional<QString> pastedText(const QString& pasted);
    // A paste: a whole address replaces the text; anything else is inserted in place of the
    // selection when the text keeps the typing limits. None when refused: read-only, nothing
    // to paste, an IPv4 address alone (the field holds IPv6), or a text that breaks a limit.
    std::optional<Replacement> paste(const Field& field, const QString& pasted) const;

    // The text when the field is left: its RFC 5952 form when it is a valid address, else as
    // it is; unchanged while read-only.
    QString leftText(const QString& text) const;
    // What a program's write stores: the RFC 5952 form of a valid address, else the text as
    // given.
    QString writtenText(const QString& text) const;

    bool isAcceptable(const QString& text) const;
    static bool isBlank(const QString& text) { return text.isEmpty(); }

    // Whether a focus going away with this reason leaves the field: not when it is lent to
    // another window, a popup or a menu bar, as for the IPv4 editor. A focus lost together
    // with the window's activation is lent whatever its reason (windowActive false).
    static bool leavesField(Qt::FocusReason reason, bool windowActive = true);
    // Whether a focus coming with this reason selects the whole text, as a line edit's does:
    // by the keyboard (Tab, Shift+Tab, a mnemonic).
    static bool selectsOnEntry(Qt::FocusReason reason);

    // What the field asks of an input method: Latin letters and digits, numbers first, no
    // prediction, no capitals of its own.
    static Qt::InputMethodHints inputMethodHints();

    // The field's text after a replacement.
    static QString applied(const QString& text, const Replacement& replacement);
    // Types text at the field's selection, each character that leaves a text keeps() allows,
    // the others refused; the typing rules of every one-line field of the library.
    static Typing typedKeeping(const Field& field, const QString& text,
                               const std::function<bool(const QString&)>& keeps);

private:
    bool m_allowZone = false;
    bool m_readOnly = false;
};

} // namespace IPEdit

#endif
