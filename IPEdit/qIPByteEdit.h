// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPBYTEEDIT_H
#define IPEDIT_QIPBYTEEDIT_H

#include <IPEdit/ipedit_export.h>

#include <QLineEdit>

#include <functional>
#include <memory>

class qIPByteEditPrivate;

class QKeyEvent;
class QMenu;

// A handler bound to an object; Sender is the object that raises the event.
using TNotifyEvent = std::function<void(QObject* Sender)>;
// A handler for a typed character; setting Key to the null character discards the keystroke.
using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;
// A handler for a key event as it arrives.
using TKeyEvent = std::function<void(QObject* Sender, QKeyEvent* Event)>;

// The edit that holds one octet of an address: frameless, centred, initially "0". Typing and
// every paste door (Ctrl+V, Shift+Insert, the menu's Paste, the paste() slot, the X11 middle
// click, a drop, a screen reader's write) stay within the input limit. Its owner (a qIPEdit)
// gives it the rules across the fields through the On... hooks; without them it is a plain
// edit.
class IPEDIT_EXPORT qIPByteEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ fieldAlignment WRITE setFieldAlignment)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(int InputLimit READ inputLimit WRITE setInputLimit)
    Q_PROPERTY(bool AutoSelect READ autoSelect WRITE setAutoSelect)

public:
    enum TAlignment
    {
        taLeftJustify,
        taRightJustify,
        taCenter
    };
    Q_ENUM(TAlignment)

    explicit qIPByteEdit(QWidget* parent = nullptr);
    ~qIPByteEdit() override;

    // Horizontal alignment of the text; taCenter by default. Takes effect at once.
    TAlignment fieldAlignment() const;
    void setFieldAlignment(TAlignment alignment);

    // The octet index within the panel, 0 (leftmost) to 3; 0 by default.
    int tag() const;
    void setTag(int tag);

    // The most characters that typing, pasting or dropping may leave in the field; 0 (the
    // default) means no limit. Text set from code is always stored whole.
    int inputLimit() const;
    void setInputLimit(int limit);

    // Whether keyboard focus (Tab, Shift+Tab, shortcuts) selects the whole text; true by default.
    bool autoSelect() const;
    void setAutoSelect(bool autoSelect);

    // Text as a paste brings it: with OnReceiveText assigned it goes there whole, otherwise it
    // is inserted in place of the selection, cut to the input limit.
    void pasteText(const QString& text);

    // How a text other than a typed one arrives.
    enum class TextSource
    {
        Paste, // Ctrl+V, Shift+Insert, the menus, paste(), the middle click, a screen reader
        Drop   // at the pointer; the caret stands there, nothing selected
    };
    using TReceiveTextEvent =
        std::function<void(QObject* Sender, const QString& Text, TextSource Source)>;

    // Raised for every key pressed in the edit, before anything else handles it.
    TKeyEvent OnKeyDown;
    // Raised for each character a key types (Backspace included), before the edit sees it.
    TKeyPressEvent OnKeyPress;
    // Raised with a key the edit did not take (Enter, Escape, F5): the owner passes it on. The
    // edit then treats it as taken, so it does not reach the parent a second time.
    TKeyEvent OnKeyUnhandled;
    // Raised after every change of the text.
    TNotifyEvent OnChange;
    // Takes every text that arrives other than by typing, instead of the edit's own insertion,
    // also while the edit is read-only (the owner refuses it then).
    TReceiveTextEvent OnReceiveText;
    // Raised for Copy (Ctrl+C, Ctrl+Insert) with nothing selected, in place of copying nothing.
    TNotifyEvent OnCopyWhole;
    // Raised with the context menu, built and about to pop up, so the owner can add to it.
    std::function<void(QObject* Sender, QMenu* Menu)> OnContextMenu;
    // Asked for the description a screen reader reads, each time it reads it; unset, the
    // accessible description is read.
    std::function<QString(QObject* Sender)> OnDescribe;

public Q_SLOTS:
    // The same door as Ctrl+V, also where an application's Edit menu calls it by name
    // (QMetaObject::invokeMethod(focusWidget, "paste")).
    void paste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class qIPByteEditPrivate;
    std::unique_ptr<qIPByteEditPrivate> const d;
};

#endif
