// SPDX-License-Identifier: MIT
#include <IPEdit/qIPv6Edit.h>
#include <IPEdit/qIPv6EditDelegate.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

// qIPv6EditDelegate in a real table, driven with keys.
class tst_qIPv6EditDelegate : public QObject
{
    Q_OBJECT

private slots:
    void editing_data();
    void editing();
    void tabCommitsAndEditsTheNextCell();
    void editorIsNamedAfterItsColumn();
    void focusLeavingCommits();
};

namespace {

// One row of two cells: column 0 goes through the delegate under test, column 1 keeps the view's
// own. The member order matters: delegate takes &view as its parent and so comes after view, and
// model, declared first, is destroyed after the view that shows it.
struct Table
{
    Table()
    {
        model.setHorizontalHeaderLabels({QStringLiteral("Gateway"), QStringLiteral("Comment")});
        model.setItem(0, 0, new QStandardItem(QStringLiteral("fe80::9")));
        model.setItem(0, 1, new QStandardItem(QStringLiteral("office")));
        view.setModel(&model);
        view.setItemDelegateForColumn(0, delegate);
        view.setColumnWidth(0, 300);
        view.resize(500, 200);
    }

    // Keys and focus need an active window, so after a false return the test can't go on. Cell (0,
    // 0) is made current because F2 edits the current cell.
    bool showActive()
    {
        view.show();
        view.activateWindow();
        if (!QTest::qWaitForWindowActive(&view))
            return false;
        view.setFocus();
        view.setCurrentIndex(model.index(0, 0));
        return true;
    }

    // Searched anew on each call, as the view creates an editor when editing starts. Null while
    // there is none, and field() is then null too.
    qIPv6Edit* editor() const { return view.findChild<qIPv6Edit*>(); }
    QLineEdit* field() const { return editor() ? editor()->findChild<QLineEdit*>() : nullptr; }
    QString cell() const { return model.data(model.index(0, 0)).toString(); }

    QStandardItemModel model;
    QTableView view;
    qIPv6EditDelegate* const delegate = new qIPv6EditDelegate(&view);
};

} // namespace

void tst_qIPv6EditDelegate::editing_data()
{
    QTest::addColumn<bool>("allowZone");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("closing");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("rejected");

    // F2 leaves fe80::9 selected, so the typed text replaces it. Storing lowers the letters and
    // folds the five zero groups into "::".
    QTest::newRow("an address typed over the selected text is stored canonical")
        << false << "2001:DB8:0:0:0:0:0:1" << int(Qt::Key_Return) << "2001:db8::1" << false;
    // The trailing colon leaves the address incomplete. Return closes the editor all the same,
    // inputRejected is emitted and the model keeps fe80::9.
    QTest::newRow("an unfinished address keeps the cell")
        << false << "2001:db8:" << int(Qt::Key_Return) << "fe80::9" << true;
    // The typed address would be valid, so the unchanged cell is due to Escape alone, and giving
    // up is no rejection.
    QTest::newRow("Escape keeps the cell")
        << false << "2001:db8::1" << int(Qt::Key_Escape) << "fe80::9" << false;
    QTest::newRow("a zone with allowZone")
        << true << "fe80::1%eth0" << int(Qt::Key_Enter) << "fe80::1%eth0" << false;
    // editing() turns this key string into a Backspace press, which deletes the selected text.
    QTest::newRow("an emptied cell is stored empty")
        << false << "\b" << int(Qt::Key_Return) << "" << false;
}

void tst_qIPv6EditDelegate::editing()
{
    QFETCH(bool, allowZone);
    QFETCH(QString, keys);
    QFETCH(int, closing);
    QFETCH(QString, cell);
    QFETCH(bool, rejected);

    Table table;
    table.delegate->setAllowZone(allowZone);
    QVERIFY(table.showActive());
    QTest::keyClick(table.view.viewport(), Qt::Key_F2);
    QVERIFY(table.field());
    QTRY_VERIFY(table.field()->hasFocus());
    QCOMPARE(table.field()->selectedText(), QStringLiteral("fe80::9"));
    // Attached while the editor is open, since the spy needs a live sender; what it recorded can
    // still be read after the editor has closed.
    QSignalSpy rejections(table.editor(), &qIPv6Edit::inputRejected);
    if (keys == u"\b")
        QTest::keyClick(table.field(), Qt::Key_Backspace);
    else
        QTest::keyClicks(table.field(), keys);
    QTest::keyClick(table.field(), Qt::Key(closing));
    // The view commits and closes from the event loop, after the editor saw the key.
    QTRY_VERIFY(!table.view.indexWidget(table.model.index(0, 0)));
    QCOMPARE(table.cell(), cell);
    QCOMPARE(!rejections.isEmpty(), rejected);
}

// Both checks follow the key without waiting, so the commit and the move to column 1 must be done
// when keyClick() returns. editing() gives the view time instead.
void tst_qIPv6EditDelegate::tabCommitsAndEditsTheNextCell()
{
    Table table;
    QVERIFY(table.showActive());
    QTest::keyClick(table.view.viewport(), Qt::Key_F2);
    QTRY_VERIFY(table.field() && table.field()->hasFocus());
    QTest::keyClicks(table.field(), QStringLiteral("::1"));
    QTest::keyClick(table.field(), Qt::Key_Tab);
    QCOMPARE(table.cell(), QStringLiteral("::1"));
    QCOMPARE(table.view.currentIndex(), table.model.index(0, 1));
}

// The expected name is the header text that Table sets for column 0. It is read from the inner
// line edit, the widget that has the focus.
void tst_qIPv6EditDelegate::editorIsNamedAfterItsColumn()
{
    Table table;
    QVERIFY(table.showActive());
    QTest::keyClick(table.view.viewport(), Qt::Key_F2);
    QTRY_VERIFY(table.field() && table.field()->hasFocus());
    QCOMPARE(table.field()->accessibleName(), QStringLiteral("Gateway"));
}

void tst_qIPv6EditDelegate::focusLeavingCommits()
{
    // Declared before table so that table is destroyed first: its view then leaves the window's
    // children, and the window doesn't try to delete a member of table.
    QWidget window;
    Table table;
    table.view.setParent(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 210);
    window.resize(500, 260);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    table.view.setFocus();
    table.view.setCurrentIndex(table.model.index(0, 0));
    QTest::keyClick(table.view.viewport(), Qt::Key_F2);
    QTRY_VERIFY(table.field() && table.field()->hasFocus());
    QTest::keyClicks(table.field(), QStringLiteral("2001:DB8::5"));
    // No closing key here: the focus change by itself has to commit, and the stored text is
    // canonical as after Return.
    other->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!table.view.indexWidget(table.model.index(0, 0)));
    QCOMPARE(table.cell(), QStringLiteral("2001:db8::5"));
}

QTEST_MAIN(tst_qIPv6EditDelegate)
#include "tst_qipv6editdelegate.moc"
