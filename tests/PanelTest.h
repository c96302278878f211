// SPDX-License-Identifier: MIT
#ifndef IPEDIT_TESTS_PANELTEST_H
#define IPEDIT_TESTS_PANELTEST_H

#include <IPEdit/qIPEdit.h>

#include "EditorWindow.h"
#include "TypeKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// The ways a user puts text from elsewhere into a field.
enum class Paste
{
    CtrlV,
    ShiftInsert,
    MenuPaste,
    MenuPasteAddress,
    Drop,
    PasteSlot // an application's Edit menu: QMetaObject::invokeMethod(focusWidget, "paste")
};

inline const char* pasteName(Paste way)
{
    switch (way) {
    case Paste::CtrlV:
        return "Ctrl+V";
    case Paste::ShiftInsert:
        return "Shift+Insert";
    case Paste::MenuPaste:
        return "menu Paste";
    case Paste::MenuPasteAddress:
        return "menu Paste Address";
    case Paste::Drop:
        return "drop";
    case Paste::PasteSlot:
        return "the paste() slot";
    }
    return "?";
}

// How the focus comes into the panel, or leaves it.
enum class Move
{
    Tab,
    Backtab,
    Click,
    FocusCall,
    PanelFocusCall
};

// Records the focus events a part actually receives, after the panel's own handling.
class FocusRecorder : public QObject
{
public:
    QStringList events;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            events << watched->objectName() + (event->type() == QEvent::FocusIn ? " in" : " out");
        return false;
    }
};

Q_DECLARE_METATYPE(Paste)
Q_DECLARE_METATYPE(Move)

// The fixture of the panel tests: the address editor in a small window, with one control
// before it and one after it, shown and active.
class PanelTest : public QObject
{
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    qIPByteEdit* field(int index) const { return m_panel->byteEdit(index); }
    // The index of the field that has the focus; -1 for the control before, 4 for the one after.
    int focusedField() const;
    void setFields(const QStringList& texts);
    QStringList fieldTexts() const;
    void focusField(int index);
    void pasteInto(QWidget* target, Paste way, const QString& text);
    QAction* openContextMenu(QWidget* target, const QString& actionText);
    // Logs the handlers into m_log.
    void recordEvents();

    QWidget* m_window = nullptr;
    QLineEdit* m_before = nullptr;
    qIPEdit* m_panel = nullptr;
    QLineEdit* m_after = nullptr;
    QStringList m_log;
};

#endif
