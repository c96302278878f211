// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPEDIT_H
#define IPEDIT_QIPEDIT_H

#include <IPEdit/ipedit_export.h>
#include <IPEdit/qIPByteEdit.h>

#include <QFrame>

#include <memory>

class qIPEditPrivate;

// An IPv4 address editor: a bordered panel with four octet fields and a dot after each of the
// first three. Only digits and Backspace can be typed; "." or a third digit moves on to the
// next field; a field is reduced to an octet (a remainder by 256) when it is left; focus that
// enters from outside always lands in the first field: the panel's focus proxy is field 0
// until a field has the focus, then that field. A "." typed right after a field
// advanced by itself confirms that advance instead of jumping again. A pasted or dropped text
// that holds a "." is written like Text, and the focus goes to the last field it reached. The
// four field texts are the only store of the address.
class IPEDIT_EXPORT qIPEdit : public QFrame
{
    Q_OBJECT
    // Kept out of Designer, which already shows QWidget's enabled for the same state.
    Q_PROPERTY(bool Enabled READ enabledState WRITE setEnabled DESIGNABLE false)
    Q_PROPERTY(QString Text READ text WRITE setText NOTIFY textChanged USER true)
    Q_PROPERTY(quint32 Value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput NOTIFY acceptableInputChanged)

public:
    // The size of a new panel, before any layout or growth.
    static constexpr int DefaultWidth = 185;
    static constexpr int DefaultHeight = 21;

    // Creates the panel with its four fields, each holding "0" (0.0.0.0), and its dots; call
    // clear() for an empty editor. One placed in Designer starts blank: its form stores Value 0.
    // Nothing is laid out until Loaded() or the first resize.
    explicit qIPEdit(QWidget* parent = nullptr);
    ~qIPEdit() override;

    // The four field texts joined by "."; "0.0.0.0" after construction. Writing assigns the
    // normalised dot-separated pieces to fields 0 upward, one field at a time; fields the text
    // does not reach keep their texts, pieces after the fourth are ignored. Each field whose
    // text changes emits textChanged() once.
    QString text() const;
    void setText(const QString& text);

    // The address as a number, field 0 in the most significant byte; a field that holds no
    // number counts as 0, so 0 after construction and for a blank address. Writing assigns
    // fields 3 down to 0; the value 0 empties all four. valueChanged() follows textChanged()
    // whenever the number differs from the one last reported.
    quint32 value() const;
    void setValue(quint32 value);

    // Enables or disables the panel and then each field and dot, on every call. The property
    // also follows a change made through QWidget::setEnabled or a parent; true by default.
    bool enabledState() const;
    void setEnabled(bool enabled);

    // Read-only, the fields still take the focus, move, select and copy (Ctrl+C, "Copy
    // Address", the selection); typing, deleting, cutting, undoing, pasting and dropping are
    // refused (inputRejected()), and a field left is not reduced. Text, Value and clear()
    // still write. False by default.
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    // A dotted hint such as "192.168.1.1", trimmed and split at its dots: each field shows its
    // piece while it is empty; fields past the pieces show none. Empty by default.
    QString placeholderText() const;
    void setPlaceholderText(const QString& placeholder);

    // The numbers a field accepts, 0 to 255 by default. Bounds are clamped to 0 to 255 and a
    // maximum below the minimum makes the minimum the only value; other indexes are ignored
    // (reads give 0 and 255). Setting a range changes no text: it counts for
    // hasAcceptableInput() at once, and when a field is left after its reduction its number
    // is set to the nearest bound. The default range clamps nothing.
    void setFieldRange(int field, int minimum, int maximum);
    int fieldMinimum(int field) const;
    int fieldMaximum(int field) const;

    // Lays the parts out; call it once after setting the stored properties of a form.
    void Loaded();

    // True when all four fields are empty: nothing entered, which Value cannot tell from
    // 0.0.0.0 (it reads 0 for both).
    bool isBlank() const;

    // True when every field holds a decimal number that the exit reduction turns into a number
    // of the field's range, 0 to 255 by default ("300" counts, as it becomes 44); an empty
    // field, a negative number or a text that is no number makes the address incomplete.
    bool hasAcceptableInput() const;

    // Empties the four fields, field 0 first; textChanged() for each field that changes.
    void clear();

    // The octet field with the given index, 0 (leftmost) to 3; nullptr for other indexes.
    qIPByteEdit* byteEdit(int index) const;

    // Room for four fields of three digits, the dots and the frame, at least the default width;
    // as tall as a line edit's size hint in the same font and style.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Raised, when assigned, with the panel as Sender: after every change of a field's text
    // (typed, pasted, reduced on exit or written through Text or Value), for a click or
    // double-click on any part or on the panel, when the focus enters the panel (once field 0
    // has it) and when it leaves the panel (after the reduction of the field it leaves).
    // None is assigned by default.
    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

Q_SIGNALS:
    // Emitted just after the handler of the same moment, whether or not one is assigned.
    // The address text after each change of a field's text, at the moments of OnChange.
    void textChanged(const QString& text);
    // Right after textChanged() when the user made the change: typing, deleting, cutting,
    // undoing, a paste or a drop, the reduction of a field left. Never for Text, Value or
    // clear().
    void textEdited(const QString& text);
    // A typed character was discarded (a letter, a digit with no room, a "." in the last
    // field, a ","), or an edit was refused while read-only. The "." that confirms an advance
    // is not rejected.
    void inputRejected();
    // hasAcceptableInput() changed its answer, whatever changed it.
    void acceptableInputChanged(bool acceptable);
    // The address value, after textChanged(), when it differs from the one last emitted.
    void valueChanged(quint32 value);
    void clicked();
    void doubleClicked();
    // The focus entered the panel (field 0 has it) or left it.
    void entered();
    void exited();
    // The focus left the panel: emitted after OnExit and exited(), once the field it left has
    // been reduced. Item views and forms take it as the end of an edit.
    void editingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab move between the fields; out of the first or the last field the focus
    // goes on as from a line edit.
    bool focusNextPrevChild(bool next) override;
    // Keys sent to the panel itself (QTest::keyClicks on the editor) go to the field that has
    // the focus, or to field 0; a key a field does not take goes on to the parent once.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Drawn as the style draws a line edit, with its focus look while a field has the focus.
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class qIPEditPrivate;
    std::unique_ptr<qIPEditPrivate> const d;
};

#endif
