// SPDX-License-Identifier: MIT
#include <IPEdit/Translation.h>

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtQuickTest>

namespace {

QStringList heard;

// The events a screen reader would hear of, in words: "inserted NAME TEXT", "removed NAME
// TEXT", "value changed NAME", "description changed NAME".
void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* accessible = event->accessibleInterface();
    const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
    switch (event->type()) {
    case QAccessible::TextInserted:
        heard << QStringLiteral("inserted %1 %2")
                     .arg(name, static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
        break;
    case QAccessible::TextRemoved:
        heard << QStringLiteral("removed %1 %2")
                     .arg(name, static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved());
        break;
    case QAccessible::ValueChanged:
        heard << QStringLiteral("value changed %1").arg(name);
        break;
    case QAccessible::DescriptionChanged:
        heard << QStringLiteral("description changed %1").arg(name);
        break;
    default:
        break;
    }
}

} // namespace

// What a screen reader reads of an item, for the TestCase files.
class AccessibleReader : public QObject
{
    Q_OBJECT

public:
    // Switches accessibility on as a screen reader does; on the offscreen platform only the
    // platform integration can. From then on the events are heard here.
    Q_INVOKABLE bool listen()
    {
        QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!accessibility)
            return false;
        accessibility->setActive(true);
        QAccessible::installUpdateHandler(hear);
        heard.clear();
        return QAccessible::isActive();
    }
    Q_INVOKABLE QStringList heardSinceLastAsked() { return std::exchange(heard, {}); }

    explicit AccessibleReader(QQmlEngine* engine) : QObject(engine), m_engine(engine) {}

    Q_INVOKABLE QString name(QQuickItem* item) const { return read(item, QAccessible::Name); }
    Q_INVOKABLE QString value(QQuickItem* item) const { return read(item, QAccessible::Value); }
    Q_INVOKABLE QString description(QQuickItem* item) const
    {
        return read(item, QAccessible::Description);
    }
    Q_INVOKABLE int role(QQuickItem* item) const
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        return accessible ? int(accessible->role()) : -1;
    }
    // The names of the accessible children, in order.
    Q_INVOKABLE QStringList childNames(QQuickItem* item) const
    {
        QStringList names;
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item)) {
            for (int i = 0; i < accessible->childCount(); ++i)
                names << accessible->child(i)->text(QAccessible::Name);
        }
        return names;
    }
    Q_INVOKABLE bool isReadOnly(QQuickItem* item) const
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        return accessible && accessible->state().readOnly;
    }
    Q_INVOKABLE bool isFocused(QQuickItem* item) const
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        return accessible && accessible->state().focused;
    }
    // The editor's accessible text, as a screen reader reads the line at the caret.
    Q_INVOKABLE QString line(QQuickItem* item) const
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
        if (!text)
            return QString();
        int start = 0;
        int end = 0;
        text->attributes(0, &start, &end);
        return text->text(start, end);
    }

    // The library's catalogue for the locale, as an application installs it, then the QML
    // texts are translated again.
    Q_INVOKABLE bool useLanguage(const QString& locale)
    {
        const bool installed = IPEdit::installTranslator(QLocale(locale));
        m_engine->retranslate();
        return installed;
    }
    // The same without QQmlEngine::retranslate(), as a widget application installs it.
    Q_INVOKABLE bool installLanguage(const QString& locale)
    {
        return IPEdit::installTranslator(QLocale(locale));
    }

private:
    static QString read(QQuickItem* item, QAccessible::Text what)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        return accessible ? accessible->text(what) : QString();
    }

    QQmlEngine* m_engine;
};

// Key events with any text, which TestCase's keyClick() cannot send (it types Latin-1 only).
class KeySender : public QObject
{
    Q_OBJECT

public:
    explicit KeySender(QObject* parent) : QObject(parent) {}

    // Presses and releases the key in the item's window, as a keyboard does.
    Q_INVOKABLE void click(QQuickItem* item, int key, int modifiers, const QString& text)
    {
        const auto held = Qt::KeyboardModifiers(modifiers);
        QKeyEvent press(QEvent::KeyPress, key, held, text);
        QCoreApplication::sendEvent(item->window(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, held, text);
        QCoreApplication::sendEvent(item->window(), &release);
    }
};

// Keys as a real keyboard hands them over when typed fast: queued together, then handled one
// after the other with no event-loop turn between them, so nothing posted runs in between.
class Typist : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Each key is a character, or an object { key, modifiers, text }.
    Q_INVOKABLE void typeAtOnce(QQuickWindow* window, const QVariantList& keys) const
    {
        for (const QVariant& entry : keys) {
            int key = 0;
            Qt::KeyboardModifiers modifiers;
            QString text;
            if (entry.typeId() == QMetaType::QString) {
                text = entry.toString();
                key = text.isEmpty() ? 0 : int(text.front().toUpper().unicode());
            } else {
                const QVariantMap map = entry.toMap();
                key = map.value(QStringLiteral("key")).toInt();
                modifiers = Qt::KeyboardModifiers(map.value(QStringLiteral("modifiers")).toInt());
                text = map.value(QStringLiteral("text")).toString();
            }
            QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
            QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, modifiers,
                                                   text);
        }
        QWindowSystemInterface::flushWindowSystemEvents();
    }
};

// A double click as a mouse makes it, both presses close together: TestCase's
// mouseDoubleClickSequence puts a double-click interval between its first release and its
// second press.
class DoubleClicker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void doubleClick(QQuickItem* item) const
    {
        // Sent as QTest sends its mouse events, after them in time; QTest's own helpers take
        // the application for a QApplication wherever Qt Widgets is linked, and this one is not.
        QWindow* window = item->window();
        const QPointF centre = item->mapToScene(item->boundingRect().center());
        const QPointF global = window->mapToGlobal(centre);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QTest::lastMouseTimestamp += 1;
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                window, ulong(QTest::lastMouseTimestamp), centre, global, held, Qt::LeftButton,
                type);
        }
        // What QTest sends next is no third click.
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        QCoreApplication::processEvents();
    }
};

// What an input method sends: TestCase has no way to send a QInputMethodEvent.
class InputMethodSender : public QObject
{
    Q_OBJECT

public:
    explicit InputMethodSender(QObject* parent) : QObject(parent) {}

    // To the item that has the active focus in the item's window, as an input method sends it.
    Q_INVOKABLE void commit(QQuickItem* item, const QString& commit,
                            const QString& preedit = QString())
    {
        send(item->window()->activeFocusItem(), commit, preedit);
    }
    // To the item itself, whether it has the focus or not.
    Q_INVOKABLE void send(QQuickItem* item, const QString& commit,
                          const QString& preedit = QString())
    {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QCoreApplication::sendEvent(item, &event);
    }
    Q_INVOKABLE int hints(QQuickItem* item) const
    {
        return item->inputMethodQuery(Qt::ImHints).toInt();
    }
    Q_INVOKABLE bool enabled(QQuickItem* item) const
    {
        return item->inputMethodQuery(Qt::ImEnabled).toBool();
    }
};

class Setup : public QObject
{
    Q_OBJECT

public:
    // Before the application exists: the tests run on their own without a display, drawn in
    // software, unless the caller chose otherwise.
    Setup()
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("accessibleReader"),
                                                  new AccessibleReader(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("keySender"),
                                                  new KeySender(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("typist"), new Typist(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("doubleClicker"),
                                                  new DoubleClicker(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("inputMethod"),
                                                  new InputMethodSender(engine));
    }
};

// Runs the TestCase files of this folder against the built QML module (-import).
QUICK_TEST_MAIN_WITH_SETUP(addressfield, Setup)

#include "tst_addressfield.moc"
