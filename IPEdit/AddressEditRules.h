// SPDX-License-Identifier: MIT
#ifndef IPEDIT_ADDRESSEDITRULES_H
#define IPEDIT_ADDRESSEDITRULES_H

// Internal, not installed: the editing rules of an address editor's four octet fields, apart
// from any widget. A front end (the qIPEdit panel, AddressField) reports what happens to its
// fields and lets the rules act on them through FieldAccess.

#include <QChar>
#include <QKeyEvent>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace IPEdit {

// What the rules read and do on the four fields, index 0 (leftmost) to 3.
class FieldAccess
{
public:
    virtual ~FieldAccess() = default;

    virtual QString fieldText(int field) const = 0;
    // Stores a text as a program writes it: caret at 0, no advance, nothing if it is the same.
    // The front end reports the change through AddressEditRules::fieldChanged() as any other.
    virtual void writeFieldText(int field, const QString& text) = 0;
    virtual int cursorPosition(int field) const = 0;
    // Where the selection starts, -1 when nothing is selected; and how long it is.
    virtual int selectionStart(int field) const = 0;
    virtual int selectionLength(int field) const = 0;
    // Puts the caret at the position with nothing selected.
    virtual void setCursorPosition(int field, int position) = 0;
    virtual void setSelection(int field, int start, int length) = 0;
    // Inserts the text at the caret in place of the selection, as the user's own edit does.
    virtual void insertText(int field, const QString& text) = 0;
    // The field that has the focus, or -1.
    virtual int focusedField() const = 0;
    // Moves the focus to the field; the field that had it is left (fieldLeft()) on the way.
    virtual void focusField(int field) = 0;
    // Delivers a Backspace to the field once the current keystroke has been handled.
    virtual void postBackspace(int field) = 0;
    // A character typed, or an edit tried, was discarded.
    virtual void inputRejected() = 0;
    // The field's octet index, which decides its neighbours: the previous field is the one at
    // tag - 1, the next at tag + 1. A program may change it; one outside 0 to 3 has no
    // neighbours. The field's own index by default.
    virtual int fieldTag(int field) const { return field; }
    // A field a program made read-only on its own: a pasted address leaves it alone. None by
    // default.
    virtual bool isFieldReadOnly(int) const { return false; }
};

class AddressEditRules
{
public:
    static constexpr int FieldCount = 4;
    // The most characters typing or pasting leaves in a field; a program may store more.
    static constexpr int InputLimit = 3;

    // The keys that move across the fields before a field's own editing sees them.
    enum class Key
    {
        Backspace,
        End,
        Home,
        Left,
        Right,
        Other
    };

    // What a key pressed in a field does, the same for every front end.
    enum class KeyRole
    {
        Move,      // Left, Right, Home, End, with any modifiers: keyDown() crosses the fields
        Character, // types typedText(), each character through filterCharacter()
        Refused,   // would type what no octet holds; takeKey() reports it
        Paste,     // receiveText() of the clipboard
        Copy,      // the whole address while nothing is selected, else the field's own copy
        Cut,
        Undo, // undoPaste(), else the field's own undo
        Edit, // an edit without typing: Delete, Redo, the word and line deletions
        Other // the field's or its parent's own: Enter, Escape, F5, Ctrl+A
    };

    // How a text arrives in a field other than by typing.
    enum class TextSource
    {
        Paste, // Ctrl+V, Shift+Insert, a menu, the middle click, a write by a screen reader
        Drop   // at the pointer, the focus staying where it is
    };

    explicit AddressEditRules(FieldAccess& fields) : m_fields(fields) {}

    // Read-only fields can be crossed, selected and copied; nothing a user does changes them,
    // nor are they reduced when left. The writers still write. False by default.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // The numbers a field accepts, 0 to 255 by default. Bounds are clamped to 0 to 255; a
    // maximum below the minimum leaves the minimum alone. An index outside 0 to 3 is ignored
    // (its reads give 0 and 255). A range other than 0 to 255 clamps a field's number when
    // the field is left, after its reduction; setting one changes no text.
    void setFieldRange(int field, int minimum, int maximum);
    int fieldMinimum(int field) const;
    int fieldMaximum(int field) const;
    // True when every field holds a number whose reduction lies within the field's range.
    bool isAcceptable() const;

    // The rules' name for a Qt key code (Qt::Key); Other for the keys they leave to the field.
    static Key keyFromQt(int qtKey);

    // The role of a key event, from its Qt key code, modifiers and text. Standard keys are
    // matched with every binding the platform has (Shift+Insert pastes as Ctrl+V does), which
    // needs a QGuiApplication.
    static KeyRole classifyKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    // A character key or Backspace without Ctrl, Alt or Meta: no platform binds a standard key
    // (an edit command, a move) to one, so its bindings need no search.
    static bool bindsNoStandardKey(int qtKey, Qt::KeyboardModifiers modifiers);
    // Where a key event comes from: the window system (a keyboard, or a test simulating one),
    // or the application itself, where an on-screen keyboard such as Qt Virtual Keyboard runs
    // and sends its keys.
    enum class KeyOrigin
    {
        WindowSystem,
        Application
    };

    // The origin of a key event as the window it is delivered to receives it: one the
    // application sent itself is not spontaneous. (A widget or item that hands a key on sends
    // it anew, never spontaneous: read the origin in the window.)
    static KeyOrigin keyOrigin(const QKeyEvent& event);
    // The characters a Character key types, in order: "\b" for Backspace, a decimal
    // separator key's "," as a "." (typedCharacter()).
    static QString typedText(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text,
                             KeyOrigin origin = KeyOrigin::WindowSystem);
    // A key pressed in a field, classified once by the front end, with the text it types:
    // Undo right after a pasted address takes the paste back, a move crosses the fields, a
    // Refused key or one that edits while read-only (Cut, Undo, Edit) is reported through
    // FieldAccess::inputRejected(). True when the rules took the key (also when a move took
    // the focus from the field); false leaves it to the field's own handling.
    bool takeKey(int field, KeyRole role, int qtKey, const QString& typed);

    // The character a key types: a decimal separator key types a "." whatever the locale puts
    // there (a "," in most of Europe). That is the numeric keypad's, and an on-screen keyboard's
    // in the application: its digits layout has only that one for the dots. The main
    // keyboard's "," stays a ",".
    static QChar typedCharacter(QChar character, bool fromKeypad,
                                KeyOrigin origin = KeyOrigin::WindowSystem);

    // A focus that comes by the keyboard (Tab, Shift+Tab, a mnemonic): an entry that selects.
    static bool isKeyboardFocus(Qt::FocusReason reason);

    // How the focus came to a field or went from it.
    enum class FocusCause
    {
        Keyboard,           // Tab, Shift+Tab
        Mnemonic,           // a buddy label's shortcut: selects field 0 also from inside
        Pointer,            // a click
        WindowDeactivation, // another window took the activation; it comes back
        Lent,               // a popup or a menu bar has it for a moment
        Program             // setFocus(), a screen reader, anything else
    };
    static FocusCause focusCause(Qt::FocusReason reason);
    // The same for a focus lost together with the window's activation, whatever its reason:
    // Qt Wayland reports a switch to another window with Qt::OtherFocusReason.
    static FocusCause focusCause(Qt::FocusReason reason, bool windowActive);

    // What a front end does after a field's focus changed. The rules have already made the
    // selection an entry asks for (field 0's whole text after a keyboard entry, the caret
    // kept otherwise); the rest writes texts or notifies, which a front end may have to hold
    // until its toolkit's focus change is over.
    struct FocusAnswer
    {
        // The focus came in from outside: entered() is due.
        bool entered = false;
        // This field was left: fieldLeft() it (its reduction).
        int reduce = -1;
        // The focus left the editor: exited(), then editingFinished(), after the reduction.
        bool exited = false;
        // The focus came from outside to another field than 0 (a program's): field 0 takes it.
        bool redirectToFirst = false;
        // The focus was lent to another window, a popup or a menu bar: the field is not left.
        // Should the focus move on from where it was lent, lentFocusMovedOn() says so.
        bool lent = false;
    };
    // A field is about to lose the focus, before its toolkit drops its selection (a line edit
    // and a TextInput do): a move to a neighbour and back gives the selection back, as long as
    // the text is the same; leaving the editor forgets it.
    void fieldLosingFocus(int field);
    // A field gained the focus. From outside only field 0 is an entry; inside, a field whose
    // leaving was lent or never seen is left now, and the field gets back a selection it kept.
    FocusAnswer focusIn(int field, FocusCause cause);
    // A field lost the focus, to another field or out of the editor.
    FocusAnswer focusOut(int field, FocusCause cause, bool toAnotherField);
    // The focus lent from a field went on to something else than a field: the editor is left.
    FocusAnswer lentFocusMovedOn();
    // Whether the focus is in the editor, or lent from it for a moment.
    bool hasFocusInside() const { return m_focusInside; }

    // The texts screen readers read, translated: the editor's name when nobody gave one, its
    // description, each field's name and description, and the description with the address
    // that a field's "where am I" reads.
    static QString accessibleName();
    static QString accessibleDescription();
    static QString fieldAccessibleName(int field);
    // A field's description gives the numbers it takes (fieldMinimum() to fieldMaximum()),
    // and the address, or for a blank editor its hint.
    static QString fieldAccessibleDescription(int field, int minimum = 0, int maximum = 255);
    static QString fieldAccessibleDescription(int field, const QString& address, int minimum = 0,
                                              int maximum = 255);
    static QString fieldAccessibleDescriptionWithHint(int field, const QString& hint, int minimum,
                                                      int maximum);

    // A key pressed in a field, with the text it types: the moves across the fields.
    void keyDown(int field, Key key, const QString& text);
    // The character filter: the character the field's edit gets, or a null character for one
    // that is discarded. Digits that fit and Backspace pass, "." jumps to the next field (or
    // confirms the advance that has just happened), everything else is discarded and reported
    // through FieldAccess::inputRejected().
    QChar filterCharacter(int field, QChar character);
    // Whether one more typed character fits into the field, in place of its selection.
    bool fitsOneMore(int field) const;
    // An input method's commit: each character goes through filterCharacter() and the
    // advance as a typed key does, into the field that has the focus by then, and is inserted
    // in place of the selection; a "," is the decimal separator of the input method's number
    // layout, and types a ".". One made while read-only is refused whole, as a paste is; so is
    // what finds no field with the focus (what an input method was composing, committed as the
    // window loses the focus).
    void commitText(const QString& text);
    // Types each character as a key of its own would, into the field that has the focus by
    // then: a "." among them may move on. What finds no field with the focus is refused once.
    void typeText(const QString& text);
    // What the fields ask of an input method: a keyboard of digits and a separator key for the
    // dots, without word prediction or capitals.
    static Qt::InputMethodHints inputMethodHints();
    // After every change of a field's text has been reported: the advance after three digits.
    void fieldChanged(int field);
    // The field lost the focus: its number is reduced to an octet.
    void fieldLeft(int field);
    // Something other than a key came between (a mouse press on any part, the focus going to
    // another window): a "." no longer confirms an advance.
    void interrupt();
    // A click on a field: false when the "." before it asks that it not be reported.
    bool takeFieldClick();
    // A tap on the dot after the field of that index, made while a field had the focus: the
    // field after the dot takes it, the caret at its start, beside the dot. (A tap from outside
    // is an entry, which lands in field 0.)
    void dotTapped(int dot);
    // A text that arrives in a field, trimmed of white space: one with a "." is an address
    // for all fields, any other is inserted, cut to the input limit. A text with anything but
    // digits (and dots) is refused whole.
    void receiveText(int field, const QString& text, TextSource source);
    // Writes the text as a whole address from field 0: the fields after its last piece are
    // emptied, and fields made read-only keep their text. The focus, if it was in a field,
    // goes to the end of the last field written. A text with anything but digits and dots
    // changes nothing and is refused.
    void pasteAddress(const QString& text);
    // Undo right after a pasted address: every field gets back the text it had before the
    // paste. False when there is no such paste to undo (any other change since ends it), for
    // the field's own undo to take the key.
    bool undoPaste();

    // The readers of the address: the fields' texts joined by dots, the 32-bit number they
    // make, and whether all four are empty.
    QString text() const;
    uint32_t value() const;
    bool isBlank() const;

    // What the editor's notifications owe after a change of a field's text, against what
    // was reported last: every change is the text's; it is an edit unless a writer made it;
    // the value, the acceptability and the blankness only when they differ.
    struct Report
    {
        bool edited = false;
        bool valueChanged = false;
        bool acceptableChanged = false;
        bool blankChanged = false;
        // The text before the change, from which a screen reader hears what changed.
        QString previousText;
        // The address now, as text() reads it.
        QString text;
    };
    Report takeReport();
    // Takes the fields as they now are as reported, once the front end has made them.
    void markReported();

    // A change of a text as the span that changed in it, as a line edit tells screen readers.
    struct TextChange
    {
        int start = 0;
        QString removed;
        QString inserted;
    };
    static TextChange textChange(const QString& before, const QString& after);

    // The writers of the address; they store what they are given, and their changes are no
    // edits. writeText() returns the number of fields it reached (1 to 4).
    int writeText(const QString& text);
    void writeValue(uint32_t value);
    void clear();

    // The octet a field is reduced to when it is left; none for a blank text or one that is
    // no number, which stay as they are.
    static std::optional<int32_t> exitReduction(const QString& text);
    // The piece of a dotted hint such as "192.168.1.1" that the field shows while empty: the
    // hint is trimmed and split at its dots; fields past the pieces show none.
    static QString placeholderPiece(const QString& placeholder, int field);
    // What a paste of text inserts into a field of `length` characters with `selected` of them
    // selected: the first characters that fit under the limit (0: none), or nothing at all
    // when the paste would change nothing.
    static std::optional<QString> pasteInsertion(const QString& text, int length, int selected,
                                                 int limit);

private:
    using FieldTexts = std::array<QString, FieldCount>;
    // The readers over the texts of the fields, read once.
    FieldTexts fieldTexts() const;
    static QString joined(const FieldTexts& texts);
    static uint32_t valueOf(const FieldTexts& texts);
    bool isAcceptable(const FieldTexts& texts) const;
    static bool isBlank(const FieldTexts& texts);

    int selectionStartOrCursor(int field) const;
    bool signAfterCaret(int field) const;
    void writeIfDifferent(int field, const QString& text);
    void selectWhole(int field);

    int clampedToRange(int field, int octet) const;

    FieldAccess& m_fields;
    bool m_readOnly = false;
    // The texts before the last pasted address, while nothing else has changed since.
    std::optional<std::array<QString, FieldCount>> m_beforePaste;
    // Set while the rules write themselves, so that their writes keep m_beforePaste.
    bool m_rulesWriting = false;
    // Set while Text, Value or clear() writes.
    bool m_programWriting = false;
    QString m_reportedText;
    uint32_t m_reportedValue = 0;
    bool m_reportedAcceptable = true;
    bool m_reportedBlank = false;
    std::array<int, FieldCount> m_minimum{0, 0, 0, 0};
    std::array<int, FieldCount> m_maximum{255, 255, 255, 255};
    bool m_focusInside = false;
    // The field the focus is in, or was lent from; -1 between leaving one and entering another.
    int m_focusField = -1;
    bool m_focusLent = false;
    struct KeptSelection
    {
        QString text;
        int start = -1;
        int length = 0;
        bool caretAtStart = false;
    };
    std::array<KeptSelection, FieldCount> m_keptSelections;
    // A "." typed since suppresses the click that follows on a field.
    bool FSkipClick = false;
    // The field an advance has just moved to; a "." typed there next confirms the advance.
    int m_advancedInto = -1;
};

} // namespace IPEdit

#endif
