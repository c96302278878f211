// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QUICK_TESTS_VIRTUALKEYBOARDPROBE_H
#define IPEDIT_QUICK_TESTS_VIRTUALKEYBOARDPROBE_H

// What a probe under Qt Virtual Keyboard tells its driver, one line each on stdout:
//   "ready X Y"      the form is shown; X Y is the screen position of the editor's field 0
//   "released"       a mouse button or key was released and its handling is over
//   "keys JSON"      answer to "keys" on stdin, once the keyboard is shown and still: an array
//                    of {"key", "text", "display", "x", "y"}, one per key, x y its screen centre
//   "commit TEXT"    an input method commit reached a field (JSON string)
//   "typed TEXT"     a key event with text reached a field (JSON string)
//   "field N TEXT"   field N now holds TEXT (JSON string)
//   "shot FILE"      answer to "shot FILE" on stdin: the screen is saved there as a PNG
//   "at X Y"         answer to "where NAME" on stdin: the screen position of the centre of the
//                    form's part of that object name ("at none" when there is none)
// The key positions come from the keyboard's own items, so no layout is hard-coded.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QKeyEvent>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

inline void probeSay(const QString& line)
{
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}

inline QString probeQuoted(const QString& text)
{
    // A JSON string, so that a driver reads any text back whole.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The keys of Qt Virtual Keyboard's layout now shown, found by their properties: every key
// type of the keyboard has a key code, a text, a display text and a key type.
inline void collectKeys(QQuickItem* item, QJsonArray& keys)
{
    if (!item->isVisible())
        return;
    const QMetaObject* meta = item->metaObject();
    if (meta->indexOfProperty("keyType") >= 0 && meta->indexOfProperty("displayText") >= 0 &&
        meta->indexOfProperty("key") >= 0 && item->isEnabled() && item->width() > 0) {
        const QPointF centre = item->mapToGlobal(item->boundingRect().center());
        keys.append(QJsonObject{{"key", item->property("key").toInt()},
                                {"text", item->property("text").toString()},
                                {"display", item->property("displayText").toString()},
                                {"x", qRound(centre.x())},
                                {"y", qRound(centre.y())}});
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collectKeys(child, keys);
}

// Reports what reaches the fields and answers the driver's requests.
class VirtualKeyboardProbe : public QObject
{
    Q_OBJECT
public:
    // keyboardRoot gives the item the keyboard is drawn under, or null while there is none.
    // partCentre gives the screen position of the centre of a part of the form by its object
    // name, or nothing.
    explicit VirtualKeyboardProbe(std::function<QQuickItem*()> keyboardRoot,
                                  std::function<int(QObject*)> fieldIndex,
                                  std::function<std::optional<QPoint>(const QString&)> partCentre,
                                  QObject* parent = nullptr)
        : QObject(parent), m_keyboardRoot(std::move(keyboardRoot)),
          m_fieldIndex(std::move(fieldIndex)), m_partCentre(std::move(partCentre)),
          m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        qApp->installEventFilter(this);
        connect(&m_input, &QSocketNotifier::activated, this, &VirtualKeyboardProbe::readRequest);
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, &VirtualKeyboardProbe::answerKeys);
    }

    // Reports each change of the field's text, by its index.
    void watchField(QObject* field)
    {
        const QMetaObject* meta = field->metaObject();
        for (const char* signal : {"textChanged()", "textChanged(QString)"}) {
            const int index = meta->indexOfSignal(signal);
            if (index >= 0) {
                connect(field, meta->method(index), this,
                        metaObject()->method(metaObject()->indexOfSlot("fieldChanged()")));
                return;
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool window = watched->isWindowType();
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            // Once the keyboard has handled the release and sent what the key types.
            // Only a real button or key: the keyboard sends key events of its own.
            if (window && event->spontaneous())
                QTimer::singleShot(0, this, [] { probeSay(QStringLiteral("released")); });
            break;
        case QEvent::InputMethod: {
            const auto* commit = static_cast<QInputMethodEvent*>(event);
            if (m_fieldIndex(watched) >= 0 && !commit->commitString().isEmpty())
                probeSay(QStringLiteral("commit ") + probeQuoted(commit->commitString()));
            break;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (m_fieldIndex(watched) >= 0 && !key->text().isEmpty())
                probeSay(
                    QStringLiteral("typed %1 %2").arg(key->key()).arg(probeQuoted(key->text())));
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private Q_SLOTS:
    void fieldChanged()
    {
        QObject* field = sender();
        probeSay(QStringLiteral("field %1 %2")
                     .arg(m_fieldIndex(field))
                     .arg(probeQuoted(field->property("text").toString())));
    }

private:
    void readRequest()
    {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            m_input.setEnabled(false);
            return;
        }
        m_request.append(buffer, int(count));
        while (m_request.contains('\n')) {
            const qsizetype end = m_request.indexOf('\n');
            const QByteArray line = m_request.left(end).trimmed();
            m_request.remove(0, end + 1);
            if (line == "keys") {
                m_poll.start();
            } else if (line.startsWith("where ")) {
                const std::optional<QPoint> at = m_partCentre(QString::fromUtf8(line.mid(6)));
                probeSay(at ? QStringLiteral("at %1 %2").arg(at->x()).arg(at->y())
                            : QStringLiteral("at none"));
            } else if (line.startsWith("shot ")) {
                shootAfterNextFrames(QString::fromUtf8(line.mid(5)));
            }
        }
    }

    // The screen is grabbed once every Qt Quick window (the form's, the keyboard's) has drawn
    // what the last tap changed.
    void shootAfterNextFrames(const QString& file)
    {
        auto pending = std::make_shared<int>(0);
        const auto shoot = [file] {
            const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
            probeSay(QStringLiteral("shot ") + (saved ? file : QStringLiteral("failed")));
        };
        const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
        for (QWindow* window : windows) {
            auto* quick = qobject_cast<QQuickWindow*>(window);
            if (!quick || !quick->isVisible())
                continue;
            ++*pending;
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection =
                connect(quick, &QQuickWindow::frameSwapped, this, [pending, connection, shoot] {
                    disconnect(*connection);
                    if (--*pending == 0)
                        shoot();
                });
            quick->update();
        }
        if (*pending == 0)
            shoot();
    }

    // The keys are told once the keyboard is shown, no longer moving and laid out the same
    // on two polls in a row.
    void answerKeys()
    {
        QInputMethod* method = QGuiApplication::inputMethod();
        QQuickItem* root = m_keyboardRoot();
        QJsonArray keys;
        if (root && method->isVisible() && !method->isAnimating())
            collectKeys(root, keys);
        if (keys.isEmpty() || keys != m_lastKeys) {
            m_lastKeys = keys;
            return;
        }
        m_poll.stop();
        m_lastKeys = {};
        probeSay(QStringLiteral("keys ") +
                 QString::fromUtf8(QJsonDocument(keys).toJson(QJsonDocument::Compact)));
    }

    std::function<QQuickItem*()> m_keyboardRoot;
    std::function<int(QObject*)> m_fieldIndex;
    std::function<std::optional<QPoint>(const QString&)> m_partCentre;
    QSocketNotifier m_input;
    QByteArray m_request;
    QTimer m_poll;
    QJsonArray m_lastKeys;
};

#endif
