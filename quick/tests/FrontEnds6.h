// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QUICK_TESTS_FRONTENDS6_H
#define IPEDIT_QUICK_TESTS_FRONTENDS6_H

// The two IPv6 editors, qIPv6Edit and Address6Field, behind one interface: a line edit before
// the editor, the editor, a line edit after it, in a window of their own, typed into with key
// events as a user types.
#include "FindItem.h"
#include "TypeKeys.h"

#include <IPEdit/qIPv6Edit.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

// Where the focus is: before the editor, in it, or after it.
enum class Focus
{
    Before,
    Editor,
    After,
    // Also the answer when nothing has the focus.
    Elsewhere
};

// A test gets one from makeFrontEnd(), calls show() and goes on only if that returned true;
// typing, focus checks and window() count on a window that is shown and active. The same steps can
// then run against either editor, whose differences stay in the subclasses.
class FrontEnd
{
public:
    // makeFrontEnd() hands out a base pointer, so deletion has to reach the subclass and its
    // window.
    virtual ~FrontEnd() = default;
    // True once the window is active and the line edit before the editor has the focus, the known
    // starting point for typing and tabbing.
    virtual bool show() = 0;
    virtual void setText(const QString& text) = 0;
    virtual void clear() = 0;
    virtual QString text() const = 0;
    virtual void setAllowZone(bool allow) = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    virtual void type(const QString& keys) = 0;
    virtual Focus focus() const = 0;
    // The spies record from construction on and add up; the reference lets a test clear or count
    // them between steps.
    virtual QSignalSpy& rejected() = 0;
    virtual QSignalSpy& finished() = 0;
    virtual QWindow* window() = 0;
    // What the editor's text field asks of an input method.
    virtual int inputMethodHints() const = 0;
    // The editor itself: its properties and signals carry the same names in both front ends.
    virtual QObject* editor() const = 0;
    // A program's focus move: before the editor, into it, or after it.
    virtual void moveFocus(Focus where) = 0;
    // A text dragged in and dropped behind the editor's text, as a drag from another
    // application arrives; whether the drop was taken.
    virtual bool drop(const QString& text) = 0;

    // Another window takes the activation, then gives it back.
    bool switchWindowAwayAndBack()
    {
        // A local window: it closes on return, whichever way the function ends.
        QWindow other;
        other.resize(100, 50);
        other.show();
        other.requestActivate();
        // Activation arrives asynchronously. Without waiting here, the request back could overtake
        // it, and the editor would never see its window deactivated.
        if (!QTest::qWaitForWindowActive(&other))
            return false;
        window()->requestActivate();
        return QTest::qWaitForWindowActive(window());
    }
};

class WidgetFrontEnd : public FrontEnd
{
public:
    WidgetFrontEnd()
    {
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_before);
        layout->addWidget(m_editor);
        layout->addWidget(m_after);
    }

    bool show() override
    {
        // The order matters: a widget's hasFocus() is true only in an active window, so the focus
        // is set and checked after the wait.
        m_window.show();
        m_window.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_window))
            return false;
        m_before->setFocus();
        return m_before->hasFocus();
    }
    void setText(const QString& text) override { m_editor->setText(text); }
    void clear() override { m_editor->clear(); }
    QString text() const override { return m_editor->text(); }
    void setAllowZone(bool allow) override { m_editor->setAllowZone(allow); }
    void setReadOnly(bool readOnly) override { m_editor->setReadOnly(readOnly); }
    void type(const QString& keys) override { typeKeys(keys); }
    Focus focus() const override
    {
        QWidget* focus = QApplication::focusWidget();
        if (focus == m_before)
            return Focus::Before;
        if (focus == m_after)
            return Focus::After;
        // The focus may sit on a widget inside the editor, so anything below it counts as the
        // editor; a null focus widget is Elsewhere.
        return focus && m_editor->isAncestorOf(focus) ? Focus::Editor : Focus::Elsewhere;
    }
    QSignalSpy& rejected() override { return m_rejected; }
    QSignalSpy& finished() override { return m_finished; }
    // A widget has no window handle until its native window is created, so this is null before
    // show().
    QWindow* window() override { return m_window.windowHandle(); }
    int inputMethodHints() const override
    {
        return m_editor->findChild<QLineEdit*>()->inputMethodQuery(Qt::ImHints).toInt();
    }
    QObject* editor() const override { return m_editor; }
    bool drop(const QString& text) override
    {
        // The line edit inside takes the drop, so the events go straight to it, in the order a
        // real drag sends them: enter, move, drop.
        auto* field = m_editor->findChild<QLineEdit*>();
        QMimeData data;
        data.setText(text);
        // Two pixels in from the right edge at half height: a field of 200 by 20 gives (198, 10).
        // That lies behind any text shorter than the field, so the drop lands at its end.
        const QPoint at(field->width() - 2, field->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &enter);
        // A target that refuses the enter event gets no drop, so the sequence stops here.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &dropped);
        return dropped.isAccepted();
    }
    // Elsewhere is treated as Editor. The casts give the three pointer types the one common type
    // the conditional operator needs.
    void moveFocus(Focus where) override
    {
        (where == Focus::Before  ? static_cast<QWidget*>(m_before)
         : where == Focus::After ? static_cast<QWidget*>(m_after)
                                 : static_cast<QWidget*>(m_editor))
            ->setFocus(Qt::OtherFocusReason);
    }

private:
    // Declared first, since the widgets below take it as parent in their initialisers. It deletes
    // them as its children, after the spies, declared last, are gone.
    QWidget m_window;
    QLineEdit* const m_before = new QLineEdit(&m_window);
    qIPv6Edit* const m_editor = new qIPv6Edit(&m_window);
    QLineEdit* const m_after = new QLineEdit(&m_window);
    QSignalSpy m_rejected{m_editor, &qIPv6Edit::inputRejected};
    QSignalSpy m_finished{m_editor, &qIPv6Edit::editingFinished};
};

class QuickFrontEnd : public FrontEnd
{
public:
    QuickFrontEnd()
    {
        // Has to precede setData(), which resolves the import of IPEdit.
        m_engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
        QQmlComponent component(&m_engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import IPEdit
            Item {
                TextField { objectName: "before"; width: 100 }
                Address6Field { objectName: "editor"; y: 40 }
                TextField { objectName: "after"; y: 90; width: 100 }
            }
        )",
                          QUrl());
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        // On a QML error the item and spy pointers stay null. show() then returns false, and
        // nothing else may be called.
        if (!m_root) {
            qWarning() << component.errors();
            return;
        }
        // Sets the visual parent, which puts the items into the window's scene; m_root still owns
        // them.
        m_root->setParentItem(m_window.contentItem());
        m_window.resize(400, 140);
        m_editor = findItem(m_root.get(), QStringLiteral("editor"));
        // This name is not in the QML above: it is the text field inside Address6Field, reached
        // through the visual tree.
        m_field = findItem(m_root.get(), QStringLiteral("field"));
        m_before = findItem(m_root.get(), QStringLiteral("before"));
        m_after = findItem(m_root.get(), QStringLiteral("after"));
        // The editor is known here only as a QQuickItem, so its signals are looked up by name, not
        // by member pointer.
        m_rejected = std::make_unique<QSignalSpy>(m_editor, SIGNAL(inputRejected()));
        m_finished = std::make_unique<QSignalSpy>(m_editor, SIGNAL(editingFinished()));
    }

    bool show() override
    {
        if (!m_editor || !m_field)
            return false;
        m_window.show();
        m_window.requestActivate();
        if (!QTest::qWaitForWindowActive(&m_window))
            return false;
        // Also gives the focus to any enclosing focus scopes, which hasActiveFocus() depends on.
        m_before->forceActiveFocus();
        return m_before->hasActiveFocus();
    }
    void setText(const QString& text) override { m_editor->setProperty("text", text); }
    void clear() override { QMetaObject::invokeMethod(m_editor, "clear"); }
    QString text() const override { return m_editor->property("text").toString(); }
    void setAllowZone(bool allow) override { m_editor->setProperty("allowZone", allow); }
    void setReadOnly(bool readOnly) override { m_editor->setProperty("readOnly", readOnly); }
    void type(const QString& keys) override { typeKeys(keys, &m_window); }
    Focus focus() const override
    {
        if (m_before->hasActiveFocus())
            return Focus::Before;
        if (m_after->hasActiveFocus())
            return Focus::After;
        // Asks the inner text field, the item that receives the keys, and not the editor around
        // it.
        return m_field->hasActiveFocus() ? Focus::Editor : Focus::Elsewhere;
    }
    QSignalSpy& rejected() override { return *m_rejected; }
    QSignalSpy& finished() override { return *m_finished; }
    QWindow* window() override { return &m_window; }
    int inputMethodHints() const override { return m_field->inputMethodQuery(Qt::ImHints).toInt(); }
    QObject* editor() const override { return m_editor; }
    bool drop(const QString& text) override
    {
        QMimeData data;
        data.setText(text);
        // These events go to the window, which passes them on to the item under the point, so the
        // position must be in scene coordinates. In a field at (0, 40), the point (98, 10) becomes
        // (98, 50).
        const QPoint at =
            m_field->mapToScene(QPointF(m_field->width() - 2, m_field->height() / 2)).toPoint();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&m_window, &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&m_window, &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&m_window, &dropped);
        return dropped.isAccepted();
    }
    // Moves into the text field itself, where the widget front end focuses the editor as a whole;
    // Elsewhere again means the editor.
    void moveFocus(Focus where) override
    {
        (where == Focus::Before  ? m_before
         : where == Focus::After ? m_after
                                 : m_field)
            ->forceActiveFocus(Qt::OtherFocusReason);
    }

private:
    // Members are destroyed in reverse order: the spies, then the items, then the window, and last
    // the engine that the items' QML runs in.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    // Borrowed from the tree m_root owns, and valid as long as it is.
    QQuickItem* m_editor = nullptr;
    QQuickItem* m_field = nullptr;
    QQuickItem* m_before = nullptr;
    QQuickItem* m_after = nullptr;
    std::unique_ptr<QSignalSpy> m_rejected;
    std::unique_ptr<QSignalSpy> m_finished;
};

inline std::unique_ptr<FrontEnd> makeFrontEnd(const QString& name)
{
    // Any other name, a misspelt one too, gives the Qt Quick editor.
    if (name == QLatin1String("widget"))
        return std::make_unique<WidgetFrontEnd>();
    return std::make_unique<QuickFrontEnd>();
}

#endif
