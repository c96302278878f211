// SPDX-License-Identifier: MIT
// Creates, types into and destroys many address editors. Run under LeakSanitizer (the
// sanitizer build does) it shows that nothing leaks; the widget count shows that nothing
// stays alive either, which LeakSanitizer cannot see while Qt still lists the widget.
//   IPEDIT_LEAK_PANELS=100000 tst_leaks
#include <IPEdit/qIPEdit.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QTest>

class tst_Leaks : public QObject
{
    Q_OBJECT

private slots:
    void createTypeDestroy();
};

void tst_Leaks::createTypeDestroy()
{
    const int panels = qEnvironmentVariableIntValue("IPEDIT_LEAK_PANELS") > 0
                           ? qEnvironmentVariableIntValue("IPEDIT_LEAK_PANELS")
                           : 10000;
    QWidget window;
    window.resize(240, 80);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto cycle = [&window](int i) {
        auto* panel = new qIPEdit(&window);
        panel->Loaded();
        panel->show();
        panel->byteEdit(0)->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("192.168.0.1"));
        QApplication::clipboard()->setText(QStringLiteral("10.0.0.300"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        panel->setValue(quint32(i));
        if (i % 100 == 0) {
            // A context menu deletes itself on close; a queued hand-over dies with its field.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
            QApplication::sendEvent(QApplication::focusWidget(), &request);
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            menu->close();
            QTRY_COMPARE(QApplication::activeWindow(), &window);
            panel->byteEdit(2)->setFocus();
            panel->byteEdit(2)->setCursorPosition(0);
            QTest::keyClick(panel->byteEdit(2), Qt::Key_Backspace);
        }
        delete panel;
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    };
    // The first menu makes Qt create a widget of its own that it keeps: count after it.
    cycle(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const qsizetype widgetsBefore = QApplication::allWidgets().size();

    for (int i = 0; i < panels; ++i) {
        cycle(i);
        if (QTest::currentTestFailed())
            return;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
}

QTEST_MAIN(tst_Leaks)
#include "tst_leaks.moc"
