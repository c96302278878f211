// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPBYTEEDIT_H
#define IPEDIT_QIPBYTEEDIT_H

#include <IPEdit/ipedit_export.h>

#include <QLineEdit>

#include <functional>
#include <memory>

class qIPByteEditPrivate;

// A handler bound to an object; Sender is the object that raises the event.
using TNotifyEvent = std::function<void(QObject* Sender)>;
// A handler for a typed character; setting Key to the null character discards the keystroke.
using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

// The edit that holds one octet of an address: frameless, centred, initially "0". Inside a
// qIPEdit it also moves across the neighbouring fields: Left, Right, Home, End, Backspace at
// its start, and the advance to the next field once it holds three characters with the caret
// behind the last one. Inside a qIPEdit, a pasted or dropped text that holds a "." is written
// as a whole address, and Ctrl+C with nothing selected copies the whole address. Other pastes
// are cut to the input limit. Outside a qIPEdit it is a plain edit.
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

    // Raised for each character a key types (Backspace included), before the edit sees it.
    TKeyPressEvent OnKeyPress;
    // Raised after every change of the text, before the advance to the next field.
    TNotifyEvent OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<qIPByteEditPrivate> const d;
};

#endif
