// SPDX-License-Identifier: MIT
// One table of cases for the rules that qIPv6Edit and Address6Field both follow, run against
// each of them: a line edit before the editor, the editor, a line edit after it, typed into
// with key events as a user types.
#include "FrontEnds6.h"

// Lets a Focus value be stored in the test table and fetched back from it. The macro specialises a
// Qt template, so it has to stand at global scope.
Q_DECLARE_METATYPE(Focus)

class tst_FrontEnds6 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: cases_data() fills the table, then cases() runs once per
    // row. Rename one without the other and QFETCH finds no table.
    void cases_data();
    void cases();
    void inputMethodHints_data();
    void inputMethodHints();
    void drops_data();
    void drops();
};

// The values streamed into a row are matched to the columns by position and type, so a new column
// needs a value at the same place in each row.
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
        // Starts a row and fills its first column; the caller streams in the rest. The name goes
        // in as an argument and not as the format, so the "%" in one of the names below stays a
        // plain character.
        auto row = [frontEnd](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", frontEnd, name) << QString::fromLatin1(frontEnd);
        };
        row("upper case, canonical when left by Tab") << "" << false << false << ""
                                                      << "<Tab>2001:DB8:0:0:0:0:0:1<Tab>"
                                                      << "2001:db8::1" << Focus::After << 0 << 1;
        // g, the space and the slash are the three refusals. The 1 typed between them is taken,
        // since a refused key does not stop the ones after it.
        row("a letter after f, a space and a slash are refused")
            << "" << false << false << ""
            << "<Tab>2001:db8::g1 /<Tab>"
            << "2001:db8::1" << Focus::After << 3 << 1;
        // The 5 would be a fifth digit, and the last ":" of the second "::" would make another
        // gap. Both are dropped one by one, which leaves 1234::6:7.
        row("a fifth digit and a second :: are refused") << "" << false << false << ""
                                                         << "<Tab>12345::6::7<Tab>"
                                                         << "1234::6:7" << Focus::After << 2 << 1;
        // Only the eighth ":" is refused. The 9 then still fits into the last group, so 8 becomes
        // 89.
        row("a ninth group is refused") << "" << false << false << ""
                                        << "<Tab>1:2:3:4:5:6:7:8:9<Tab>"
                                        << "1:2:3:4:5:6:7:89" << Focus::After << 1 << 1;
        // 25 is taken, and the 6 that would make it 256 is refused, so the octet stays 25.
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
        // Four steps left put the cursor behind the ":", and Backspace joins the groups to eight
        // digits. Typing could not get there, yet the text is kept, and leaving it still counts as
        // finished.
        row("Backspace is never refused") << "" << false << false << ""
                                          << "<Tab>1234:5678<Left><Left><Left><Left><BS><Tab>"
                                          << "12345678" << Focus::After << 0 << 1;
        row("Ctrl+V drops the brackets and the port")
            << "" << false << false << " [2001:DB8::1]:443 "
            << "<Tab><C-v><Tab>"
            << "2001:db8::1" << Focus::After << 0 << 1;
        // The focus stays in the editor, so nothing is finished, and one undo has to take back the
        // whole paste.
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
        // Backspace, Delete, cut and undo count one refusal each; moving and selecting count none.
        // Shift+End selects the text first, so that the cut has something to take.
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
    // The keys of every row begin with <Tab>, which reaches the editor only if the focus starts in
    // the line edit before it.
    QVERIFY(editor->show());
    editor->setAllowZone(allowZone);
    editor->setText(start);
    editor->setReadOnly(readOnly);
    // The clipboard outlives a row, so old text may still be in it. That does no harm as long as
    // each row that pastes brings its own text.
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    // Without "{away}" the index is -1, and left(-1) returns the whole string, so the same call
    // types all the keys. With it, "<Tab>2001:0DB8::1{away}" gives 17, and the first 17 characters
    // are typed before the switch.
    const qsizetype away = keys.indexOf(QLatin1String("{away}"));
    editor->type(keys.left(away));
    if (away >= 0) {
        QVERIFY(editor->switchWindowAwayAndBack());
        // 6 is the length of "{away}". Nothing may follow it, and then this types an empty string.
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
    // The hints are compared as a whole, so one too many fails just like one missing.
    QCOMPARE(editor->inputMethodHints(),
             int(Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhLatinOnly |
                 Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase));
}

void tst_FrontEnds6::drops_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rejected");

    for (const char* frontEnd : {"widget", "quick"}) {
        auto row = [frontEnd](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", frontEnd, name) << QString::fromLatin1(frontEnd);
        };
        // A drop goes the way of a paste, at the point where it lands.
        row("an address with brackets and a port replaces the text")
            << "::1" << false << " [2001:DB8::1]:443 "
            << "2001:DB8::1" << 0;
        row("a group is inserted where it lands") << "2001:db8::" << false << "1"
                                                  << "2001:db8::1" << 0;
        // The drop is refused as a whole and counts once. Typed key by key, ":9" would lose only
        // its ":".
        row("a group that breaks a limit is refused") << "1:2:3:4:5:6:7:8" << false << ":9"
                                                      << "1:2:3:4:5:6:7:8" << 1;
        row("an IPv4 address alone is refused") << "" << false << "10.0.0.1"
                                                << "" << 1;
        row("read-only refuses it") << "::1" << true << "::2"
                                    << "::1" << 1;
    }
}

void tst_FrontEnds6::drops()
{
    QFETCH(QString, frontEnd);
    QFETCH(QString, start);
    QFETCH(bool, readOnly);
    QFETCH(QString, dropped);
    QFETCH(QString, text);
    QFETCH(int, rejected);

    const std::unique_ptr<FrontEnd> editor = makeFrontEnd(frontEnd);
    QVERIFY(editor->show());
    editor->setText(start);
    editor->setReadOnly(readOnly);
    // This has to be true in the rows with a refused drop as well. Whether the text was taken
    // shows only in the two comparisons below.
    QVERIFY(editor->drop(dropped));
    // No Tab or Enter follows the drop, so the text is not made canonical: 2001:DB8::1 keeps its
    // capitals, unlike in the paste case above.
    QCOMPARE(editor->text(), text);
    QCOMPARE(editor->rejected().size(), rejected);
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it.
QTEST_MAIN(tst_FrontEnds6)
#include "tst_frontends6.moc"
