// SPDX-License-Identifier: MIT
// One table of cases for the rules that qIPv6Edit and Address6Field both follow, run against
// each of them: a line edit before the editor, the editor, a line edit after it, typed into
// with key events as a user types.
#include "FindItem.h"
#include "TypeKeys.h"

#include <IPEdit/qIPv6Edit.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {

// Where the focus is: before the editor, in it, or after it.
enum class Focus
{
    Before,
    Editor,
    After,
    Elsewhere
};

class FrontEnd
{
public:
    virtual ~FrontEnd() = default;
    virtual bool show() = 0;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
    virtual void setAllowZone(bool allow) = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    virtual void type(const QString& keys) = 0;
    virtual Focus focus() const = 0;
    virtual QSignalSpy& rejected() = 0;
    virtual QSignalSpy& finished() = 0;
    virtual QWindow* window() = 0;
    // What the editor's text field asks of an input method.
    virtual int inputMethodHints() const = 0;

    // Another window takes the activation, then gives it back.
    bool switchWindowAwayAndBack()
    {
        QWindow other;
        other.resize(100, 50);
        other.show();
        other.requestActivate();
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
        m_window.show();
        m_window.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_window))
            return false;
        m_before->setFocus();
        return m_before->hasFocus();
    }
    void setText(const QString& text) override { m_editor->setText(text); }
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
        return focus && m_editor->isAncestorOf(focus) ? Focus::Editor : Focus::Elsewhere;
    }
    QSignalSpy& rejected() override { return m_rejected; }
    QSignalSpy& finished() override { return m_finished; }
    QWindow* window() override { return m_window.windowHandle(); }
    int inputMethodHints() const override
    {
        return m_editor->findChild<QLineEdit*>()->inputMethodQuery(Qt::ImHints).toInt();
    }

private:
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
        if (!m_root) {
            qWarning() << component.errors();
            return;
        }
        m_root->setParentItem(m_window.contentItem());
        m_window.resize(400, 140);
        m_editor = findItem(m_root.get(), QStringLiteral("editor"));
        m_field = findItem(m_root.get(), QStringLiteral("field"));
        m_before = findItem(m_root.get(), QStringLiteral("before"));
        m_after = findItem(m_root.get(), QStringLiteral("after"));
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
        m_before->forceActiveFocus();
        return m_before->hasActiveFocus();
    }
    void setText(const QString& text) override { m_editor->setProperty("text", text); }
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
        return m_field->hasActiveFocus() ? Focus::Editor : Focus::Elsewhere;
    }
    QSignalSpy& rejected() override { return *m_rejected; }
    QSignalSpy& finished() override { return *m_finished; }
    QWindow* window() override { return &m_window; }
    int inputMethodHints() const override { return m_field->inputMethodQuery(Qt::ImHints).toInt(); }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    QQuickItem* m_editor = nullptr;
    QQuickItem* m_field = nullptr;
    QQuickItem* m_before = nullptr;
    QQuickItem* m_after = nullptr;
    std::unique_ptr<QSignalSpy> m_rejected;
    std::unique_ptr<QSignalSpy> m_finished;
};

std::unique_ptr<FrontEnd> makeFrontEnd(const QString& name)
{
    if (name == QLatin1String("widget"))
        return std::make_unique<WidgetFrontEnd>();
    return std::make_unique<QuickFrontEnd>();
}

} // namespace

Q_DECLARE_METATYPE(Focus)

class tst_FrontEnds6 : public QObject
{
    Q_OBJECT

private slots:
    void cases_data();
    void cases();
    void inputMethodHints_data();
    void inputMethodHints();
};

void tst_FrontEnds6::cases_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("allowZone");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("keys"); // "{away}": another window takes the activation and back
    QTest::addColumn<QString>("text");
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<int>("rejected");
    QTest::addColumn<int>("finished");

    for (const char* frontEnd : {"widget", "quick"}) {
        auto row = [frontEnd](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", frontEnd, name) << QString::fromLatin1(frontEnd);
        };
        row("upper case, canonical when left by Tab") << "" << false << false << ""
                                                      << "<Tab>2001:DB8:0:0:0:0:0:1<Tab>"
                                                      << "2001:db8::1" << Focus::After << 0 << 1;
        row("a letter after f, a space and a slash are refused")
            << "" << false << false << ""
            << "<Tab>2001:db8::g1 /<Tab>"
            << "2001:db8::1" << Focus::After << 3 << 1;
        row("a fifth digit and a second :: are refused") << "" << false << false << ""
                                                         << "<Tab>12345::6::7<Tab>"
                                                         << "1234::6:7" << Focus::After << 2 << 1;
        row("a ninth group is refused") << "" << false << false << ""
                                        << "<Tab>1:2:3:4:5:6:7:8:9<Tab>"
                                        << "1:2:3:4:5:6:7:89" << Focus::After << 1 << 1;
        row("a dotted octet above 255 is refused") << "" << false << false << ""
                                                   << "<Tab>::FFFF:1.2.3.256<Tab>"
                                                   << "::ffff:1.2.3.25" << Focus::After << 1 << 1;
        row("% is refused without allowZone") << "" << false << false << ""
                                              << "<Tab>fe80::1%<Tab>"
                                              << "fe80::1" << Focus::After << 1 << 1;
        row("a zone with allowZone") << "" << true << false << ""
                                     << "<Tab>FE80::1%eth0<Tab>"
                                     << "fe80::1%eth0" << Focus::After << 0 << 1;
        row("Enter shows the canonical form and stays") << "" << false << false << ""
                                                        << "<Tab>0:0:0:0:0:0:0:0<Enter>"
                                                        << "::" << Focus::Editor << 0 << 1;
        row("Tab in selects the text, typing replaces it") << "2001:db8::1" << false << false << ""
                                                           << "<Tab>::2<Tab>"
                                                           << "::2" << Focus::After << 0 << 1;
        row("Backspace is never refused") << "" << false << false << ""
                                          << "<Tab>1234:5678<Left><Left><Left><Left><BS><Tab>"
                                          << "12345678" << Focus::After << 0 << 1;
        row("Ctrl+V drops the brackets and the port")
            << "" << false << false << " [2001:DB8::1]:443 "
            << "<Tab><C-v><Tab>"
            << "2001:db8::1" << Focus::After << 0 << 1;
        row("undo right after a paste gives the text before it back")
            << "" << false << false << "2001:db8::1"
            << "<Tab>fe80::9<C-v><C-z>"
            << "fe80::9" << Focus::Editor << 0 << 0;
        row("Shift+Insert of an IPv4 address is refused") << "::1" << false << false << "10.0.0.1"
                                                          << "<Tab><S-Ins><Tab>"
                                                          << "::1" << Focus::After << 1 << 1;
        // The focus lent to another window is no leaving: the text stays as typed.
        row("another window taking the activation leaves the text as typed")
            << "" << false << false << ""
            << "<Tab>2001:0DB8::1{away}"
            << "2001:0DB8::1" << Focus::Editor << 0 << 0;
        row("read-only refuses Backspace, Delete, cut and undo")
            << "2001:db8::1" << false << true << ""
            << "<Tab><End><BS><Home><Del><S-End><C-x><C-z><Tab>"
            << "2001:db8::1" << Focus::After << 4 << 1;
        row("read-only refuses typing and a paste") << "2001:db8::1" << false << true << "::2"
                                                    << "<Tab>1<C-v><Tab>"
                                                    << "2001:db8::1" << Focus::After << 2 << 1;
    }
}

void tst_FrontEnds6::cases()
{
    QFETCH(QString, frontEnd);
    QFETCH(QString, start);
    QFETCH(bool, allowZone);
    QFETCH(bool, readOnly);
    QFETCH(QString, clipboard);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(Focus, focus);
    QFETCH(int, rejected);
    QFETCH(int, finished);

    const std::unique_ptr<FrontEnd> editor = makeFrontEnd(frontEnd);
    QVERIFY(editor->show());
    editor->setAllowZone(allowZone);
    editor->setText(start);
    editor->setReadOnly(readOnly);
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    const qsizetype away = keys.indexOf(QLatin1String("{away}"));
    editor->type(keys.left(away));
    if (away >= 0) {
        QVERIFY(editor->switchWindowAwayAndBack());
        editor->type(keys.mid(away + 6));
    }
    QCOMPARE(editor->text(), text);
    QCOMPARE(editor->focus(), focus);
    QCOMPARE(editor->rejected().size(), rejected);
    QCOMPARE(editor->finished().size(), finished);
}

void tst_FrontEnds6::inputMethodHints_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::newRow("widget") << "widget";
    QTest::newRow("quick") << "quick";
}

// Qt Virtual Keyboard opens on its symbols layout for these, digits and ":" together, with the
// hex letters one switch away; digits only would hide ":" and the letters.
void tst_FrontEnds6::inputMethodHints()
{
    QFETCH(QString, frontEnd);

    const std::unique_ptr<FrontEnd> editor = makeFrontEnd(frontEnd);
    QVERIFY(editor->show());
    QCOMPARE(editor->inputMethodHints(),
             int(Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhLatinOnly |
                 Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase));
}

QTEST_MAIN(tst_FrontEnds6)
#include "tst_frontends6.moc"
