// SPDX-License-Identifier: MIT
// The IPv6 editors, qIPv6Edit and Address6Field, under a seeded random-event soak (a hurried
// user and a careless program at once, their texts checked against Qt Network's reading after
// every action) and a table of callbacks that write, hide, move the focus or delete at every
// moment the editors report something. Run under AddressSanitizer in CI. A fault prints the
// seed and the action index, so that it can be replayed:
//   IPEDIT_SOAK_SEEDS=7,8 IPEDIT_SOAK_ACTIONS=20000 tst_soak6
// IPEDIT_SOAK_TRACE=1 prints every action with the text after it.
#include "FrontEnds6.h"
#include "SoakEnvironment.h"

#include <IPEdit/AddressText.h>

#include <QEventLoop>
#include <QHostAddress>
#include <QMetaMethod>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <functional>

namespace {

// Texts a careless program or a clipboard may hand the editor.
QString hostileText(QRandomGenerator& random)
{
    static const QStringList samples = {
        "2001:db8::1",
        " [2001:DB8::1]:443 ",
        "[fe80::1%25eth0]:80",
        "fe80::1%eth0",
        "::ffff:192.0.2.1",
        "::ffff:1.2.3.256",
        "2001:0db8:0000:0000:0000:0000:0002:0001",
        "1::2::3",
        "12345::",
        "1:2:3:4:5:6:7:8:9",
        "192.168.0.1",
        "::",
        ":",
        ":::",
        "",
        "g::1",
        "[::1",
        "::1]",
        "\t::2\n",
        QStringLiteral("가::1"),
        QString(QChar(0xFEFF)) + "::1",
        QString(3, QChar(0)),
        QString(300, ':'),
        QString(5000, 'f'),
        "fe80::1%" + QString(200, 'z'),
    };
    if (random.bounded(4) > 0)
        return samples[random.bounded(samples.size())];
    QString text;
    const int length = random.bounded(16);
    for (int i = 0; i < length; ++i) {
        static const QString alphabet = QStringLiteral("0123456789abcdefABCDEF::::...%[] g");
        text += random.bounded(8) == 0 ? QChar(char16_t(random.bounded(1, 0x3000)))
                                       : alphabet[random.bounded(alphabet.size())];
    }
    return text;
}

// The same address as Qt Network reads it, zone included.
bool sameAddress(const QString& a, const QString& b)
{
    const QHostAddress first(a);
    const QHostAddress second(b);
    return first.protocol() == QAbstractSocket::IPv6Protocol && first == second &&
           first.scopeId() == second.scopeId();
}

} // namespace

class tst_Soak6 : public QObject
{
    Q_OBJECT

private slots:
    void randomEvents_data();
    void randomEvents();
    void callbackAtEveryMoment_data();
    void callbackAtEveryMoment();

private:
    void act(QRandomGenerator& random, QString& description);
    QString brokenInvariant(const QString& before, Focus focusBefore) const;

    FrontEnd* m_editor = nullptr;
    bool m_allowZone = false;
    bool m_readOnly = false;
    int m_rejectedBefore = 0;
    bool m_typedOneCharacter = false;
};

void tst_Soak6::randomEvents_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::addColumn<quint32>("seed");
    for (const char* frontEnd : {"widget", "quick"}) {
        for (const quint32 seed : soakSeeds())
            QTest::addRow("%s: seed %u", frontEnd, seed) << QString::fromLatin1(frontEnd) << seed;
    }
}

void tst_Soak6::act(QRandomGenerator& random, QString& description)
{
    m_typedOneCharacter = false;
    description = "nothing";
    switch (random.bounded(25)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20: { // typing, mostly what an address holds
        static const QString typed = QStringLiteral("0123456789abcdefABCDEF:::::..%eth0g /-[]");
        const QChar c = typed[random.bounded(typed.size())];
        description = QStringLiteral("type '%1'").arg(c);
        m_typedOneCharacter = m_editor->focus() == Focus::Editor;
        m_editor->type(QString(c));
        break;
    }
    case 24: {
        const QString text = hostileText(random);
        description = "drop " + text.left(24);
        m_editor->drop(text);
        break;
    }
    case 21:
    case 22:
    case 23:
        // Into the editor, mostly, and sometimes over its whole text.
        description = "focus the editor";
        m_editor->moveFocus(Focus::Editor);
        if (random.bounded(2)) {
            description += ", select all";
            m_editor->type(QStringLiteral("<End><S-Home>"));
        }
        break;
    case 5:
    case 6: {
        static const QStringList keys = {"<BS>",    "<BS>",    "<Del>",    "<Left>",  "<Right>",
                                         "<Home>",  "<End>",   "<S-Home>", "<S-End>", "<Tab>",
                                         "<S-Tab>", "<Enter>", "<C-z>",    "<C-x>",   "<C-c>"};
        description = keys[random.bounded(keys.size())];
        m_editor->type(description);
        break;
    }
    case 7:
    case 8: {
        const QString text = hostileText(random);
        description = "paste " + text.left(24);
        QGuiApplication::clipboard()->setText(text);
        m_editor->type(random.bounded(2) ? "<C-v>" : "<S-Ins>");
        break;
    }
    case 9:
    case 10: {
        static const char* const names[] = {"before", "editor", "after"};
        const Focus where = Focus(random.bounded(3));
        description = QStringLiteral("focus %1").arg(names[int(where)]);
        m_editor->moveFocus(where);
        break;
    }
    case 11:
        if (random.bounded(2) == 0) {
            const QString text = hostileText(random);
            description = "setText " + text.left(24);
            m_editor->setText(text);
        }
        break;
    case 12:
        if (random.bounded(6) == 0) {
            m_readOnly = !m_readOnly;
            description = QStringLiteral("readOnly %1").arg(m_readOnly);
            m_editor->setReadOnly(m_readOnly);
        }
        break;
    case 13:
        if (random.bounded(6) == 0) {
            m_allowZone = !m_allowZone;
            description = QStringLiteral("allowZone %1").arg(m_allowZone);
            m_editor->setAllowZone(m_allowZone);
        }
        break;
    case 14:
        if (random.bounded(8) == 0) {
            description = "switch windows";
            if (!m_editor->switchWindowAwayAndBack())
                description += ", the activation did not come back";
        }
        break;
    case 15:
        if (random.bounded(3) == 0) {
            description = "clear";
            m_editor->clear();
        }
        break;
    }
}

QString tst_Soak6::brokenInvariant(const QString& before, Focus focusBefore) const
{
    const QString text = m_editor->text();
    const bool acceptable = m_editor->editor()->property("acceptableInput").toBool();
    const IPEdit::ZonePolicy zone =
        m_allowZone ? IPEdit::ZonePolicy::Allow : IPEdit::ZonePolicy::Refuse;
    const QString canonical = IPEdit::canonicalIPv6(text, zone);
    // What the editor takes for an address, Qt Network takes for the same IPv6 address, and
    // its canonical form too.
    if (acceptable) {
        const QHostAddress read(text);
        if (read.protocol() != QAbstractSocket::IPv6Protocol)
            return QStringLiteral("\"%1\" is acceptable, but Qt Network reads no IPv6 address")
                .arg(text);
        if (!sameAddress(text, canonical))
            return QStringLiteral("the canonical form \"%1\" of \"%2\" is another address")
                .arg(canonical, text);
        if (!text.contains(u'%') && read.toString() != canonical &&
            QHostAddress(canonical).toString() != read.toString())
            return QStringLiteral("\"%1\" reads as %2").arg(canonical, read.toString());
        if (text.contains(u'%') && !m_allowZone)
            return QStringLiteral("\"%1\" is acceptable with a zone, without allowZone").arg(text);
    } else if (!text.contains(u'.') && !text.contains(u'%') && !text.contains(u'[') &&
               QHostAddress(text).protocol() == QAbstractSocket::IPv6Protocol &&
               text == text.trimmed()) {
        return QStringLiteral("Qt Network reads \"%1\" as %2, the editor refuses it")
            .arg(text, QHostAddress(text).toString());
    }
    // Leaving shows the canonical form.
    if (focusBefore == Focus::Editor &&
        (m_editor->focus() == Focus::Before || m_editor->focus() == Focus::After) && acceptable &&
        !m_readOnly && text != canonical)
        return QStringLiteral("left holding \"%1\", not its canonical form").arg(text);
    // A refused character changes nothing.
    if (m_typedOneCharacter && m_editor->rejected().size() > m_rejectedBefore && text != before)
        return QStringLiteral("a refused character changed \"%1\" to \"%2\"").arg(before, text);
    if (m_readOnly && m_typedOneCharacter && text != before)
        return QStringLiteral("read-only, typing changed \"%1\" to \"%2\"").arg(before, text);
    return QString();
}

void tst_Soak6::randomEvents()
{
    QFETCH(QString, frontEnd);
    QFETCH(quint32, seed);
    const std::unique_ptr<FrontEnd> editor = makeFrontEnd(frontEnd);
    QVERIFY(editor->show());
    m_editor = editor.get();
    m_allowZone = false;
    m_readOnly = false;

    QRandomGenerator random(seed);
    QString description;
    const bool trace = qEnvironmentVariableIsSet("IPEDIT_SOAK_TRACE");
    const int actions = soakActions(2000);
    for (int i = 0; i < actions; ++i) {
        const QString before = editor->text();
        const Focus focusBefore = editor->focus();
        m_rejectedBefore = int(editor->rejected().size());
        act(random, description);
        if (trace)
            qInfo("%d: %s -> %s", i, qPrintable(description), qPrintable(editor->text()));
        const QString fault = brokenInvariant(before, focusBefore);
        if (!fault.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(description, fault)));
        }
    }
    m_editor = nullptr;
}

namespace {

// The moments an editor reports something, by the signal it raises then. A program in C++ hears
// Address6Field's change signals too, as it hears the widget's.
const char* const moments[] = {
    "textEdited",  "textChanged", "editingFinished", "inputRejected", "acceptableInputChanged",
    "blankChanged"};

enum class Action
{
    DeleteEditorLater,
    SetText,
    Clear,
    SetReadOnly,
    SetAllowZone,
    Hide,
    Disable,
    MoveFocus,
    NestedEventLoop
};

const char* actionName(Action action)
{
    static const char* names[] = {
        "deleting the editor later", "writing", "clearing",  "going read-only",
        "allowing a zone",           "hiding",  "disabling", "moving the focus on",
        "a nested event loop"};
    return names[int(action)];
}

// Runs a function each time a signal of the editor is raised, once connected by its name: the
// two front ends' signals differ in their arguments.
class Callback : public QObject
{
    Q_OBJECT
public:
    Callback(QObject* sender, const char* signal, std::function<void()> run) : m_run(std::move(run))
    {
        const QMetaObject* meta = sender->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal &&
                meta->method(i).name() == signal)
                connected |=
                    bool(connect(sender, meta->method(i), this,
                                 metaObject()->method(metaObject()->indexOfSlot("fire()"))));
        }
    }

    bool connected = false;
    int fired = 0;

private Q_SLOTS:
    void fire()
    {
        ++fired;
        m_run();
    }

private:
    std::function<void()> m_run;
};

} // namespace

Q_DECLARE_METATYPE(Action)

void tst_Soak6::callbackAtEveryMoment_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::addColumn<QString>("moment");
    QTest::addColumn<Action>("action");
    for (const char* frontEnd : {"widget", "quick"}) {
        for (const char* moment : moments) {
            // The widget tells isBlank() without a signal.
            if (frontEnd == QLatin1String("widget") && moment == QLatin1String("blankChanged"))
                continue;
            for (int action = 0; action <= int(Action::NestedEventLoop); ++action)
                QTest::addRow("%s: %s at %s", frontEnd, actionName(Action(action)), moment)
                    << QString::fromLatin1(frontEnd) << QString::fromLatin1(moment)
                    << Action(action);
        }
    }
}

// Whatever a handler does while the editor reports (typing, leaving, a refusal, a paste that
// makes the text acceptable), the editor stays sound and still answers, or goes away cleanly.
void tst_Soak6::callbackAtEveryMoment()
{
    QFETCH(QString, frontEnd);
    QFETCH(QString, moment);
    QFETCH(Action, action);

    const std::unique_ptr<FrontEnd> editor = makeFrontEnd(frontEnd);
    QVERIFY(editor->show());
    QPointer<QObject> target = editor->editor();
    bool once = false;
    Callback callback(target, moment.toLatin1().constData(), [&] {
        if (once || !target)
            return;
        once = true;
        switch (action) {
        case Action::DeleteEditorLater:
            target->deleteLater();
            break;
        case Action::SetText:
            editor->setText(QStringLiteral("fe80::2"));
            break;
        case Action::Clear:
            editor->clear();
            break;
        case Action::SetReadOnly:
            editor->setReadOnly(true);
            break;
        case Action::SetAllowZone:
            editor->setAllowZone(true);
            break;
        case Action::Hide:
            target->setProperty("visible", false);
            break;
        case Action::Disable:
            target->setProperty("enabled", false);
            break;
        case Action::MoveFocus:
            editor->moveFocus(Focus::After);
            break;
        case Action::NestedEventLoop: {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            loop.exec();
            break;
        }
        }
    });

    QVERIFY(callback.connected);
    // Each moment comes from the keys a user types: an edit, a leaving by Tab, a refused
    // letter, and a paste that makes an acceptable address.
    QGuiApplication::clipboard()->setText(QStringLiteral("[2001:DB8::1]:443"));
    editor->type(QStringLiteral("<Tab>"));
    const QString keys =
        moment == u"textEdited" || moment == u"textChanged" || moment == u"blankChanged"
            ? QStringLiteral("2001:d")
        : moment == u"editingFinished" ? QStringLiteral("2001:DB8::1<Tab>")
        : moment == u"inputRejected"   ? QStringLiteral("2g")
                                       : QStringLiteral("<C-v>");
    for (const QChar& key : keys) {
        // The keys go on to wherever the focus is now, or to no one.
        if (!target || (frontEnd == u"widget" && !QApplication::focusWidget()))
            break;
        if (key == u'<') {
            editor->type(keys.mid(keys.indexOf(key)));
            break;
        }
        editor->type(QString(key));
    }
    QVERIFY2(callback.fired > 0, "the moment never came");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (action == Action::DeleteEditorLater) {
        QVERIFY(!target);
        return;
    }
    QVERIFY(target);
    // Still sound: it reads back, takes a write, and the write is canonical.
    editor->setReadOnly(false);
    editor->setText(QStringLiteral("2001:DB8:0:0:0:0:0:1"));
    QCOMPARE(editor->text(), QStringLiteral("2001:db8::1"));
}

QTEST_MAIN(tst_Soak6)
#include "tst_soak6.moc"
