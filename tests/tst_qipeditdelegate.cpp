// SPDX-License-Identifier: MIT
#include "TypeKeys.h"

#include <IPEdit/IPEdit.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <QVBoxLayout>

// The delegate in a table, edited with key events as a user would.
class tst_qIPEditDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editing_data();
    void editing();
    void tabMovesBetweenFieldsThenLeaves();
    void focusLeavingCommits();
    void editorFillsTheCell();
    void displayText();
    void cellTypes_data();
    void cellTypes();
    void removingTheEditedRowIsSilent_data();
    void removingTheEditedRowIsSilent();

private:
    // Both overloads work on row 0 and return null when no editor opened, so callers verify the
    // result first.
    qIPEdit* openEditor(int column);
    // keys is read and changed: when typing opens the editor, the character used up is removed
    // from it.
    qIPEdit* openEditor(int column, const QString& how, QString* keys);

    // Owns the view, the line edit and the model; the other pointers are valid only as long as it
    // is.
    QWidget* m_window = nullptr;
    QTableView* m_view = nullptr;
    // Somewhere for the focus to go outside the table.
    QLineEdit* m_other = nullptr;
    QStandardItemModel* m_model = nullptr;
};

// Builds a fresh table for each test and data row: addresses as text in column 0, as numbers in
// column 1, and plain text in column 2.
void tst_qIPEditDelegate::init()
{
    m_window = new QWidget;
    auto* layout = new QVBoxLayout(m_window);
    m_view = new QTableView(m_window);
    m_other = new QLineEdit(m_window);
    layout->addWidget(m_view);
    layout->addWidget(m_other);
    m_model = new QStandardItemModel(2, 3, m_window);
    for (int row = 0; row < 2; ++row) {
        m_model->setData(m_model->index(row, 0), QStringLiteral("192.168.0.1"));
        m_model->setData(m_model->index(row, 1), QVariant::fromValue(quint32(0x0A000001)));
        m_model->setData(m_model->index(row, 2), QStringLiteral("host"));
    }
    m_view->setModel(m_model);
    // One delegate serves both address columns. The view does not own delegates set per column, so
    // the parent is what gets it deleted.
    auto* delegate = new qIPEditDelegate(m_view);
    m_view->setItemDelegateForColumn(0, delegate);
    m_view->setItemDelegateForColumn(1, delegate);
    m_view->horizontalHeader()->setDefaultSectionSize(190);
    m_window->resize(640, 240);
    m_window->show();
    m_window->activateWindow();
    // Key focus needs an active window; without this wait the hasFocus() checks in the tests could
    // fail.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void tst_qIPEditDelegate::cleanup()
{
    // Takes the view, its delegate, the model and an editor still open with it.
    delete m_window;
    m_window = nullptr;
}

qIPEdit* tst_qIPEditDelegate::openEditor(int column)
{
    const QModelIndex index = m_model->index(0, column);
    m_view->setFocus();
    m_view->setCurrentIndex(index);
    QTest::keyClick(m_view, Qt::Key_F2);
    // Finds the first qIPEdit below the view, so an earlier editor must be gone before another is
    // opened.
    return m_view->findChild<qIPEdit*>();
}

// Opens the editor of the first row's cell as a user does: F2, a double click, or the first
// key of the new address typed on the selected cell (which then takes that key off the keys).
qIPEdit* tst_qIPEditDelegate::openEditor(int column, const QString& how, QString* keys)
{
    const QModelIndex index = m_model->index(0, column);
    m_view->setFocus();
    m_view->setCurrentIndex(index);
    if (how == "F2") {
        QTest::keyClick(m_view, Qt::Key_F2);
    } else if (how == "double click") {
        // As a real double click arrives: a press and release, then the double-click event.
        const QPoint center = m_view->visualRect(index).center();
        // Mouse events of an item view go to its viewport, and visualRect() is given in the
        // viewport's coordinates.
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, center);
        QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, center);
    } else {
        // Needs keys to start with a plain character and not with a token such as <Enter>.
        QTest::keyClick(m_view, keys->at(0).toLatin1());
        keys->remove(0, 1);
    }
    return m_view->findChild<qIPEdit*>();
}

void tst_qIPEditDelegate::editing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys");
    // A QVariant, so that the stored type can be checked along with the value.
    QTest::addColumn<QVariant>("stored");

    // Typing a whole address replaces the old one, as in a line-edit editor.
    for (const char* how : {"F2", "double click", "typing"}) {
        const QString name = QString::fromLatin1(how);
        // The way of opening goes into the row name, which keeps the names of the three passes
        // distinct.
        QTest::addRow("%s, text: typed with dots, Enter commits", how)
            << name << 0 << "10.20.30.40<Enter>" << QVariant(QStringLiteral("10.20.30.40"));
        // 10, 20, 30 and 40 are 0A, 14, 1E and 28 in hexadecimal, hence 0x0A141E28.
        QTest::addRow("%s, number: typed with dots, Enter commits a quint32", how)
            << name << 1 << "10.20.30.40<Enter>" << QVariant::fromValue(quint32(0x0A141E28));
        QTest::addRow("%s, text: Tab out of field 3 commits", how)
            << name << 0 << "172.16.0.9<Tab>" << QVariant(QStringLiteral("172.16.0.9"));
    }
    // The view hands the key on to the editor anew: still the main keyboard's comma, refused.
    QTest::newRow("text: a comma typed on the cell is refused")
        << "typing" << 0 << ",10.0.0.1<Enter>" << QVariant(QStringLiteral("10.0.0.1"));
    QTest::newRow("text: a one-digit first octet")
        << "typing" << 0 << "1.1.1.1<Enter>" << QVariant(QStringLiteral("1.1.1.1"));
    // 300 is more than an octet holds and is taken modulo 256: 300 - 256 = 44.
    QTest::newRow("text: the edited field is stored reduced")
        << "F2" << 0 << "10.0.0.300<Enter>" << QVariant(QStringLiteral("10.0.0.44"));
    // The expected value is the one init() put into the cell.
    QTest::newRow("text: Escape cancels")
        << "F2" << 0 << "10.0.0.1<Esc>" << QVariant(QStringLiteral("192.168.0.1"));
    QTest::newRow("number: Escape cancels")
        << "F2" << 1 << "1.2.3.4<Esc>" << QVariant::fromValue(quint32(0x0A000001));
    // The 5 replaces the selected 192 and the other octets stay. As there is no field before field
    // 0, Shift+Tab leaves the editor.
    QTest::newRow("text: Shift+Tab out of field 0 commits")
        << "F2" << 0 << "5<S-Tab>" << QVariant(QStringLiteral("5.168.0.1"));
}

void tst_qIPEditDelegate::editing()
{
    QFETCH(QString, how);
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(QVariant, stored);

    // A QPointer, because committing or cancelling closes the editor and the view deletes it; the
    // pointer then turns null instead of dangling.
    QPointer<qIPEdit> editor = openEditor(column, how, &keys);
    QVERIFY(editor);
    QTRY_VERIFY(editor->byteEdit(0)->hasFocus());
    typeKeys(keys);
    // A closed editor may be deleted already or only hidden so far; either counts.
    QTRY_VERIFY(!editor || !editor->isVisible());
    const QVariant data = m_model->data(m_model->index(0, column), Qt::EditRole);
    // Compared on its own because QVariant treats equal numbers of different types as equal, so
    // the next check would miss a quint32 turned into another number type.
    QCOMPARE(data.typeId(), stored.typeId());
    QCOMPARE(data, stored);
}

void tst_qIPEditDelegate::tabMovesBetweenFieldsThenLeaves()
{
    qIPEdit* editor = openEditor(0);
    QVERIFY(editor);
    QTRY_VERIFY(editor->byteEdit(0)->hasFocus());
    typeKeys("<Tab>");
    QVERIFY(editor->byteEdit(1)->hasFocus());
    // From field 1 the keys go to 2, to 3 and back to 2, and the table's current cell must not
    // change meanwhile.
    typeKeys("<Tab><Tab><S-Tab>");
    QVERIFY(editor->byteEdit(2)->hasFocus());
    QCOMPARE(m_view->currentIndex(), m_model->index(0, 0));
    QPointer<qIPEdit> first = editor;
    // The first Tab goes from field 2 to field 3, the second leaves the editor and moves to the
    // next cell.
    typeKeys("<Tab><Tab>");
    QCOMPARE(m_view->currentIndex(), m_model->index(0, 1));
    // The view moves on to edit the next cell, as after a line edit editor.
    QTRY_VERIFY(!first);
    // Looked up only after the first editor is gone, as findChild() could otherwise return the old
    // one.
    QPointer<qIPEdit> next = m_view->findChild<qIPEdit*>();
    QVERIFY(next);
    QCOMPARE(QApplication::focusWidget(), next->byteEdit(0));
    QCOMPARE(next->byteEdit(0)->selectedText(), QStringLiteral("10"));
    // Shift+Tab out of field 0 goes back to the previous cell.
    typeKeys("<S-Tab>");
    QTRY_VERIFY(!next);
    QCOMPARE(m_view->currentIndex(), m_model->index(0, 0));
    QVERIFY(m_view->findChild<qIPEdit*>());
}

void tst_qIPEditDelegate::focusLeavingCommits()
{
    qIPEdit* editor = openEditor(1);
    QVERIFY(editor);
    QTRY_VERIFY(editor->byteEdit(0)->hasFocus());
    typeKeys("8.8.4.4");
    // No Enter or Tab is sent: losing the focus to another widget has to be enough to commit.
    QTest::mouseClick(m_other, Qt::LeftButton);
    QCOMPARE(m_model->data(m_model->index(0, 1), Qt::EditRole).toUInt(), 0x08080404u);
}

void tst_qIPEditDelegate::editorFillsTheCell()
{
    qIPEdit* editor = openEditor(0);
    QVERIFY(editor);
    const QRect cell = m_view->visualRect(m_model->index(0, 0));
    // The editor is a child of the viewport, so both rectangles are in the same coordinates.
    QCOMPARE(editor->geometry(), cell);
    // Goes to the field that has the focus, not to the editor; the key must still close it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Waits until the old editor is deleted, so that the next openEditor() cannot find it again.
    QTRY_VERIFY(!m_view->findChild<qIPEdit*>());

    // A narrow cell: the editor grows to show three digits per field.
    m_view->setColumnWidth(0, 30);
    editor = openEditor(0);
    QVERIFY(editor);
    QVERIFY(editor->width() > 30);
    const QFontMetrics metrics(editor->font());
    // Each field needs exactly the width of three digits, with no margin added, even though the
    // column is far narrower than four of them.
    QCOMPARE(editor->byteEdit(0)->width(), metrics.horizontalAdvance(QStringLiteral("000")));
}

void tst_qIPEditDelegate::displayText()
{
    qIPEditDelegate delegate;
    const QLocale locale;
    // C0, A8, 00 and 01 are 192, 168, 0 and 1.
    QCOMPARE(delegate.displayText(QVariant::fromValue(quint32(0xC0A80001)), locale),
             QStringLiteral("192.168.0.1"));
    // Zero is a number like others and is shown as an address, not as an empty cell.
    QCOMPARE(delegate.displayText(QVariant::fromValue(quint32(0)), locale),
             QStringLiteral("0.0.0.0"));
    QCOMPARE(delegate.displayText(QStringLiteral("10.0.0.1"), locale), QStringLiteral("10.0.0.1"));
}

void tst_qIPEditDelegate::cellTypes_data()
{
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QVariant>("stored");
    // True when the typed address must be turned down, which the test reads off the inputRejected
    // signal.
    QTest::addColumn<bool>("refused");

    // Four empty fields joined by dots read "...". Enter on a blank editor must leave the invalid
    // QVariant and not write an empty string or a zero.
    QTest::newRow("an empty cell opens blank and stays empty") << QVariant() << "..."
                                                               << "<Enter>" << QVariant() << false;
    // An empty cell has no type to keep, so the address is stored as text.
    QTest::newRow("an empty cell takes a typed address as text")
        << QVariant() << "..."
        << "10.0.0.1<Enter>" << QVariant(QStringLiteral("10.0.0.1")) << false;
    QTest::newRow("a double is a number") << QVariant(167772161.0) << "10.0.0.1"
                                          << "<Enter>" << QVariant(167772161.0) << false;
    QTest::newRow("a double takes the typed address as a number")
        << QVariant(167772161.0) << "10.0.0.1"
        << "10.0.0.2<Enter>" << QVariant(167772162.0) << false;
    QTest::newRow("a short is a number") << QVariant::fromValue(short(5)) << "0.0.0.5"
                                         << "<Enter>" << QVariant::fromValue(short(5)) << false;
    QTest::newRow("a uchar is a number") << QVariant::fromValue(uchar(5)) << "0.0.0.5"
                                         << "<Enter>" << QVariant::fromValue(uchar(5)) << false;
    QTest::newRow("a short takes an address that fits")
        << QVariant::fromValue(short(5)) << "0.0.0.5"
        << "0.0.1.254<Enter>" << QVariant::fromValue(short(510)) << false;
    // Stored, the address would be cut to the type's width and read back as another one.
    QTest::newRow("a short keeps its number when the address does not fit")
        << QVariant::fromValue(short(5)) << "0.0.0.5"
        << "192.168.1.254<Enter>" << QVariant::fromValue(short(5)) << true;
    QTest::newRow("a uchar keeps its number when the address does not fit")
        << QVariant::fromValue(uchar(5)) << "0.0.0.5"
        << "192.168.1.254<Enter>" << QVariant::fromValue(uchar(5)) << true;
    QTest::newRow("an int keeps its number when the address is above its maximum")
        << QVariant::fromValue(5) << "0.0.0.5"
        << "192.168.1.254<Enter>" << QVariant::fromValue(5) << true;
}

void tst_qIPEditDelegate::cellTypes()
{
    QFETCH(QVariant, cell);
    QFETCH(QString, opens);
    QFETCH(QString, keys);
    QFETCH(QVariant, stored);
    QFETCH(bool, refused);

    const QModelIndex index = m_model->index(0, 0);
    // Overwrites the text from init(), so the cell's own type is what the delegate has to go by.
    m_model->setData(index, cell, Qt::EditRole);
    QPointer<qIPEdit> editor = openEditor(0);
    QVERIFY(editor);
    QCOMPARE(editor->text(), opens);
    QTRY_VERIFY(editor->byteEdit(0)->hasFocus());
    // Connected before the first key, while the editor is sure to exist. The spy keeps its count
    // after the editor is deleted.
    QSignalSpy rejections(editor.data(), &qIPEdit::inputRejected);
    typeKeys(keys);
    QTRY_VERIFY(!editor || !editor->isVisible());
    const QVariant data = m_model->data(index, Qt::EditRole);
    QCOMPARE(data.typeId(), stored.typeId());
    QCOMPARE(data, stored);
    // A refused address is signalled once, and the editor closes all the same.
    QCOMPARE(rejections.size(), refused ? 1 : 0);
}

namespace {

// Filled by recordWarning(), which as a message handler is a plain function and has no object to
// store into.
QStringList warnings;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug and info output is no concern here; warnings and anything graver are kept.
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

} // namespace

void tst_qIPEditDelegate::removingTheEditedRowIsSilent_data()
{
    QTest::addColumn<bool>("resetModel");

    QTest::newRow("the row removed") << false;
    QTest::newRow("the model reset") << true;
}

// The view releases the editor before it hides it; the hidden panel's focus-out must not
// commit into a view that no longer knows it (Qt warns about that).
void tst_qIPEditDelegate::removingTheEditedRowIsSilent()
{
    QFETCH(bool, resetModel);

    qIPEdit* editor = openEditor(0);
    QVERIFY(editor);
    // Leaves typed digits uncommitted, so there is something a late commit would try to write.
    typeKeys("10.0.0.9");
    warnings.clear();
    // The handler in use is kept so that it can be put back; while recordWarning() is installed,
    // messages are only collected.
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    if (resetModel)
        m_model->clear();
    else
        m_model->removeRow(0);
    QCoreApplication::processEvents();
    // Keys that would leave an editor still reach no released one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // Put back before the checks: a failing QCOMPARE returns at once and would leave the recording
    // handler in place for the next tests.
    qInstallMessageHandler(previous);
    QCOMPARE(warnings, QStringList());
    // The released editor may still exist for a while, so a hidden one is accepted as well as
    // none.
    QVERIFY(m_view->findChildren<qIPEdit*>().isEmpty() ||
            !m_view->findChild<qIPEdit*>()->isVisible());
}

// Provides main() with a QApplication, which the widgets need; the .moc include below belongs to
// the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(tst_qIPEditDelegate)
#include "tst_qipeditdelegate.moc"
