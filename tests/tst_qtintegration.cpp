// SPDX-License-Identifier: MIT
#include "EditorWindow.h"

#include <IPEdit/IPEdit.h>

#include <QAccessible>
#include <QApplication>
#include <QDataWidgetMapper>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

// What Qt code expects of the editor beyond its handlers: signals, the USER property that
// item views and mappers bind to, and accessible names.
class tst_QtIntegration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void signalsFollowTheHandlers();
    void textIsTheUserProperty();
    void dataWidgetMapperBindsBothWays();
    void accessibleNames();
    void koreanTranslation();
    void frameLooksLikeALineEdit_data();
    void frameLooksLikeALineEdit();
    void accessibleTree();
    void accessibleNameSources();
    void buddyLabelEntersAtField0_data();
    void buddyLabelEntersAtField0();
    void queries_data();
    void queries();
    void clearEmptiesEveryField();
    void editingFinishedFollowsExit();

private:
    // The one pointer that gets deleted, in cleanup(). The three below are taken from the
    // EditorWindow and fetched again by each init().
    QWidget* m_window = nullptr;
    QLineEdit* m_before = nullptr;
    qIPEdit* m_panel = nullptr;
    QLineEdit* m_after = nullptr;
};

// Qt Test runs this before each test function and each data row, so a row starts with a fresh
// window. m_window is stored before the check that may return early, so cleanup() can delete the
// window either way.
void tst_QtIntegration::init()
{
    auto* window = new EditorWindow;
    m_window = window;
    m_before = window->before;
    m_panel = window->panel;
    m_after = window->after;
    QVERIFY(window->showActive());
}

void tst_QtIntegration::cleanup()
{
    IPEdit::installTranslator(QLocale::c()); // a failed row must not leave Korean behind
    delete m_window;
    m_window = nullptr;
}

// Handlers and signals write to the same list, so the comparison fixes their order as well: for
// each event the handler runs first, then the matching signal.
void tst_QtIntegration::signalsFollowTheHandlers()
{
    QStringList order;
    m_panel->OnChange = [&](QObject*) { order << "OnChange"; };
    m_panel->OnEnter = [&](QObject*) { order << "OnEnter"; };
    m_panel->OnExit = [&](QObject*) { order << "OnExit"; };
    connect(m_panel, &qIPEdit::textChanged, this,
            [&](const QString& text) { order << "textChanged " + text; });
    connect(m_panel, &qIPEdit::entered, this, [&] { order << "entered"; });
    connect(m_panel, &qIPEdit::exited, this, [&] { order << "exited"; });
    QSignalSpy clicked(m_panel, &qIPEdit::clicked);
    QSignalSpy doubleClicked(m_panel, &qIPEdit::doubleClicked);

    QTest::keyClick(m_before, Qt::Key_Tab);
    // With the old 0 selected, the 7 replaces it in one change, hence a single OnChange and the
    // text 7.0.0.0. Shift+Tab from field 0 then leaves the panel backwards.
    m_panel->byteEdit(0)->selectAll();
    QTest::keyClick(m_panel->byteEdit(0), '7');
    QTest::keyClick(m_panel->byteEdit(0), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(order, QStringList({"OnEnter", "entered", "OnChange", "textChanged 7.0.0.0", "OnExit",
                                 "exited"}));

    // Clicks on a field count as clicks on the panel, and the double-click must not add a second
    // clicked.
    QTest::mouseClick(m_panel->byteEdit(1), Qt::LeftButton);
    QTest::mouseDClick(m_panel->byteEdit(1), Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(doubleClicked.size(), 1);

    // Without handlers the signals still come.
    m_panel->OnChange = nullptr;
    QSignalSpy changed(m_panel, &qIPEdit::textChanged);
    m_panel->setValue(0x0A000001);
    QCOMPARE(changed.size(), 2); // fields 1 and 2 already hold 0
    QCOMPARE(changed.last().first().toString(), QStringLiteral("10.0.0.1"));
}

// QDataWidgetMapper finds the property through userProperty(), which
// dataWidgetMapperBindsBothWays() relies on. Its name is spelled with a capital T, and access by
// property name has to match that.
void tst_QtIntegration::textIsTheUserProperty()
{
    const QMetaProperty user = m_panel->metaObject()->userProperty();
    QCOMPARE(user.name(), "Text");
    QVERIFY(user.hasNotifySignal());
    QCOMPARE(user.notifySignal().name(), QByteArray("textChanged"));
}

void tst_QtIntegration::dataWidgetMapperBindsBothWays()
{
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), QStringLiteral("192.168.0.1"));
    model.setData(model.index(1, 0), QStringLiteral("10.1.2.3"));
    QDataWidgetMapper mapper;
    mapper.setModel(&model);
    // No property name is given, so the mapper reads and writes the USER property.
    mapper.addMapping(m_panel, 0);
    mapper.toFirst();
    QCOMPARE(m_panel->text(), QStringLiteral("192.168.0.1"));
    mapper.toNext();
    QCOMPARE(m_panel->text(), QStringLiteral("10.1.2.3"));

    // Editing and leaving the editor commits the address, as with any mapped editor.
    QTest::keyClick(m_before, Qt::Key_Tab);
    QTest::keyClick(m_panel->byteEdit(0), Qt::Key_End);
    QTest::keyClick(m_panel->byteEdit(3), Qt::Key_Backspace);
    QTest::keyClick(m_panel->byteEdit(3), '9');
    QTest::keyClick(m_panel->byteEdit(3), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_after);
    // Nothing here calls submit(): leaving the panel wrote the text to the mapper's current row 1,
    // and row 0 stays as it was.
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("10.1.2.9"));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("192.168.0.1"));
}

void tst_QtIntegration::accessibleNames()
{
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(m_panel);
    QVERIFY(panel);
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("IP address"));
    QVERIFY(!panel->text(QAccessible::Description).isEmpty());
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(m_panel->byteEdit(i));
        QVERIFY(field);
        // byteEdit() counts from 0 but the spoken names from 1, so byteEdit(0) is "Octet 1 of 4".
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Octet %1 of 4").arg(i + 1));
        QVERIFY(field->text(QAccessible::Description).contains(QString::number(i + 1)));
        QCOMPARE(field->role(), QAccessible::EditableText);
        // The panel itself is the accessible parent of an octet, with no other element in between.
        QCOMPARE(field->parent()->object(), m_panel);
    }
}

namespace {

// QWidget::setStyle() affects that one widget and doesn't take ownership. The style is therefore
// set on every descendant too, and it must outlive its use. Passing nullptr returns the widgets to
// the application's style. Children created later need a call of their own.
void applyStyle(QWidget* widget, QStyle* style)
{
    widget->setStyle(style);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->setStyle(style);
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::Highlight, QColor(38, 79, 120));
    return dark;
}

// The pixels of the outer ring of the given width that differ between the two pictures.
int ringDifferences(const QImage& a, const QImage& b, int ring)
{
    // Both pictures must have the same size, because b is read at the coordinates of a.
    int differences = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // For a picture of 200 by 28 and a ring of 2 these are columns 0, 1, 198 and 199 and
            // rows 0, 1, 26 and 27.
            const bool inRing =
                x < ring || y < ring || x >= a.width() - ring || y >= a.height() - ring;
            if (inRing && a.pixel(x, y) != b.pixel(x, y))
                ++differences;
        }
    }
    return differences;
}

} // namespace

// Two styles, two palettes and two focus states make eight rows, with names such as "Fusion, dark,
// focused".
void tst_QtIntegration::frameLooksLikeALineEdit_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("focused");
    for (const char* name : {"Fusion", "Windows"}) {
        for (const bool dark : {false, true}) {
            for (const bool focused : {false, true}) {
                QTest::addRow("%s%s%s", name, dark ? ", dark" : "", focused ? ", focused" : "")
                    << QString::fromLatin1(name) << dark << focused;
            }
        }
    }
}

void tst_QtIntegration::frameLooksLikeALineEdit()
{
    QFETCH(QString, styleName);
    QFETCH(bool, dark);
    QFETCH(bool, focused);

    std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
    QVERIFY(style);
    applyStyle(m_window, style.get());
    // Set on the window alone: the panel inherits the palette, and so does the reference line edit
    // created next.
    if (dark)
        m_window->setPalette(darkPalette());
    // The plain line edit whose frame the panel has to match. It joins the window after the style
    // was applied and the window shown, so it needs its own applyStyle() and show().
    auto* reference = new QLineEdit(m_window);
    applyStyle(reference, style.get());
    reference->setGeometry(10, 150, 200, 28);
    reference->show();
    m_window->resize(260, 200);
    m_panel->setGeometry(10, 45, 200, 28);
    // ringDifferences() needs equal sizes, and frames of different sizes would not be comparable
    // anyway.
    QCOMPARE(m_panel->size(), reference->size());

    // Two widgets can't have the focus at once, so the pictures are taken in turn: the reference
    // is grabbed while it has the focus, and then the focus moves to the panel.
    if (focused)
        reference->setFocus();
    const QImage expected = reference->grab().toImage();
    // The focus sits in an inner field, yet the frame around the whole panel must look focused.
    if (focused)
        m_panel->byteEdit(1)->setFocus();
    else
        m_after->setFocus();
    const QImage shown = m_panel->grab().toImage();
    // The comparison stops at the frame, since the inside differs: the panel shows four fields
    // with dots between them.
    QCOMPARE(ringDifferences(shown, expected, m_panel->frameWidth()), 0);
    // The window lives on until cleanup(), but style is deleted when this function ends, so the
    // widgets have to let go of it first.
    applyStyle(m_window, nullptr);
}

void tst_QtIntegration::koreanTranslation()
{
    QVERIFY(IPEdit::installTranslator(QLocale(QLocale::Korean, QLocale::SouthKorea)));
    // Created after the installation, this editor has Korean names from the start, while m_panel
    // has to follow the language change. Being on the stack, it is destroyed before cleanup()
    // deletes its parent.
    qIPEdit korean(m_window);
    QCOMPARE(QAccessible::queryAccessibleInterface(&korean)->text(QAccessible::Name),
             QStringLiteral("IP 주소"));
    // The fields' names as a screen reader reads them, at once.
    const auto fieldName = [](qIPEdit* editor, int field) {
        return QAccessible::queryAccessibleInterface(editor->byteEdit(field))
            ->text(QAccessible::Name);
    };
    QCOMPARE(fieldName(&korean, 1), QStringLiteral("옥텟 2/4"));
    // An editor that already exists follows the language change that Qt posts.
    QTRY_COMPARE(fieldName(m_panel, 0), QStringLiteral("옥텟 1/4"));

    // English needs no translation: nothing is installed, and the texts come back.
    QVERIFY(!IPEdit::installTranslator(QLocale(QLocale::English)));
    QTRY_COMPARE(fieldName(m_panel, 0), QStringLiteral("Octet 1 of 4"));
}

void tst_QtIntegration::accessibleTree()
{
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(m_panel);
    QVERIFY(panel);
    // Text holding its editable octets: Orca speaks a text ancestor's line on entry. It is
    // read-only only while the editor is, or Orca says "read only" of an editable editor.
    QCOMPARE(panel->role(), QAccessible::EditableText);
    QVERIFY(!panel->state().readOnly);
    QVERIFY(panel->state().editable);
    QVERIFY(!panel->state().focused);
    QVERIFY(panel->textInterface());
    // The address can be read as one text but not edited as one: editing goes through the octets.
    QVERIFY(!panel->editableTextInterface());
    // Four octets and no "." between them.
    QCOMPARE(panel->childCount(), 4);
    // child() and indexOfChild() must be the inverse of each other, in the order of byteEdit().
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* child = panel->child(i);
        QVERIFY(child);
        QCOMPARE(child->object(), m_panel->byteEdit(i));
        QCOMPARE(panel->indexOfChild(child), i);
    }
    // The dot labels are child widgets of the panel, but the accessible tree leaves them out,
    // which -1 confirms.
    QCOMPARE(panel->indexOfChild(QAccessible::queryAccessibleInterface(
                 m_panel->findChild<QLabel*>(QStringLiteral("DotLabel0")))),
             -1);

    m_panel->setValue(0);
    m_panel->byteEdit(0)->setFocus();
    // The focus widget is looked up again for each key, because the focus moves from field to
    // field as the address is typed.
    for (const char key : QByteArray("192.168.0.1"))
        QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(panel->text(QAccessible::Value), QStringLiteral("192.168.0.1"));
    QCOMPARE(panel->child(1)->text(QAccessible::Value), QStringLiteral("168"));
    // The address as text, the caret where the focused field's is.
    QAccessibleTextInterface* text = panel->textInterface();
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("192.168.0.1"));
    // The caret stands behind the 1 in field 3: the 10 characters of "192.168.0." come before that
    // field, plus 1 within it.
    QCOMPARE(text->cursorPosition(), 11);
    // The end offset is exclusive, so this reads characters 4, 5 and 6.
    QCOMPARE(text->text(4, 7), QStringLiteral("168"));
    int start = -1;
    int end = -1;
    // Offset 5 lies inside 168, but for the panel the line is the whole address. Asked of the
    // octet, as below, the line is that octet's text alone, even at offset 3, behind its last
    // digit.
    QCOMPARE(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("192.168.0.1"));
    QCOMPARE(
        panel->child(1)->textInterface()->textAtOffset(3, QAccessible::LineBoundary, &start, &end),
        QStringLiteral("168"));
}

// Three sources in rising priority: the built-in name, the text of a buddy label, and a name set
// explicitly, which wins although the label is still there. The same interface gives each new
// answer, so the name must not be cached. From the label, the mnemonic "&" is dropped, "&&"
// becomes "&" and the colon stays.
void tst_QtIntegration::accessibleNameSources()
{
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(m_panel);
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("IP address"));
    auto* label = new QLabel(QStringLiteral("&Gateway && router:"), m_window);
    label->setBuddy(m_panel);
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Gateway & router:"));
    m_panel->setAccessibleName(QStringLiteral("Router"));
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Router"));
}

void tst_QtIntegration::buddyLabelEntersAtField0_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a label beside the panel, set after showing") << "beside";
    QTest::newRow("a label outside the group box that holds the panel") << "outside";
}

// Alt+G must put the focus into field 0 directly. In the "outside" row the label and the panel
// have different parents, so finding the label among the panel's siblings would not be enough.
void tst_QtIntegration::buddyLabelEntersAtField0()
{
    QFETCH(QString, where);

    if (where == "outside") {
        auto* box = new QGroupBox(m_window);
        box->setGeometry(120, 40, 200, 60);
        m_panel->setParent(box);
        m_panel->move(5, 20);
        // Changing the parent hid the panel. Showing the box after the move makes the panel
        // visible again with it, and a hidden field could not take the focus.
        box->show();
    }
    auto* label = new QLabel(QStringLiteral("&Gateway:"), m_window);
    label->setBuddy(m_panel);
    label->show();
    QStringList entries;
    // Records where the focus is at the moment OnEnter runs, so a detour through another field
    // would show up as "elsewhere" or as a second entry.
    m_panel->OnEnter = [&entries, this](QObject*) {
        entries << (m_panel->byteEdit(0)->hasFocus() ? "field 0" : "elsewhere");
    };
    m_before->setFocus();
    QTest::keyClick(m_before, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), m_panel->byteEdit(0));
    QCOMPARE(entries, QStringList({"field 0"}));
    // The label is no part of the panel: its clicks are not the panel's.
    int clicks = 0;
    m_panel->OnClick = [&clicks](QObject*) { ++clicks; };
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(clicks, 0);
}

// The texts are what the fields hold before any exit has reduced them. "blank" means that all four
// are empty, "acceptable" that they would give an address.
void tst_QtIntegration::queries_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("blank") << QStringList{"", "", "", ""} << true << false;
    QTest::newRow("0.0.0.0 is not blank") << QStringList{"0", "0", "0", "0"} << false << true;
    QTest::newRow("complete") << QStringList{"192", "168", "0", "1"} << false << true;
    QTest::newRow("one field empty") << QStringList{"192", "168", "", "1"} << false << false;
    // A space is neither empty nor a number, so the panel is not blank and not acceptable.
    QTest::newRow("a blank field") << QStringList{"192", " ", "0", "1"} << false << false;
    // The exit reduction would make 300 into 44 and $1F into 31.
    QTest::newRow("numbers that reduce into range")
        << QStringList{"300", "$1F", "007", "1"} << false << true;
    // In C++ the remainder keeps the sign: -5 % 256 is still -5, which is no octet, while -256 %
    // 256 in the next row is 0.
    QTest::newRow("a negative number") << QStringList{"-5", "1", "2", "3"} << false << false;
    QTest::newRow("a number that reduces to 0")
        << QStringList{"-256", "1", "2", "3"} << false << true;
    QTest::newRow("a pasted letter") << QStringList{"1a", "1", "2", "3"} << false << false;
}

void tst_QtIntegration::queries()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, blank);
    QFETCH(bool, acceptable);

    // QLineEdit::setText() bypasses the key handling, so even "1a" gets in, as it could by
    // pasting. No focus change follows, so the queries see the raw texts.
    for (int i = 0; i < 4; ++i)
        m_panel->byteEdit(i)->setText(fields[i]);
    QCOMPARE(m_panel->isBlank(), blank);
    QCOMPARE(m_panel->hasAcceptableInput(), acceptable);
    if (blank)
        QCOMPARE(m_panel->value(), 0u); // the value cannot tell blank from 0.0.0.0
}

// Field 1 starts out empty, so clearing it changes nothing and three changes remain, for fields 0,
// 2 and 3 in that order. OnChange runs after each one and sees a partly cleared address. The dots
// stay, so a blank panel reads "...".
void tst_QtIntegration::clearEmptiesEveryField()
{
    m_panel->setText(QStringLiteral("1..3.4"));
    QStringList changes;
    m_panel->OnChange = [&changes, this](QObject*) { changes << m_panel->text(); };
    m_panel->clear();
    QCOMPARE(changes, QStringList({"..3.4", "...4", "..."}));
    QVERIFY(m_panel->isBlank());
}

// Fixes the order on leaving: OnExit, exited, editingFinished. By the last one field 2 has already
// been reduced from 300 to 44, which is 300 - 256, so a slot reads the final address.
void tst_QtIntegration::editingFinishedFollowsExit()
{
    QStringList order;
    m_panel->OnExit = [&order](QObject*) { order << "OnExit"; };
    connect(m_panel, &qIPEdit::exited, this, [&order] { order << "exited"; });
    connect(m_panel, &qIPEdit::editingFinished, this,
            [&order, this] { order << "editingFinished " + m_panel->byteEdit(2)->text(); });
    m_panel->byteEdit(0)->setFocus();
    m_panel->byteEdit(2)->setFocus();
    m_panel->byteEdit(2)->setText(QStringLiteral("300"));
    QTest::keyClick(m_panel->byteEdit(2), Qt::Key_Tab); // moves inside: nothing yet
    QCOMPARE(order, QStringList());
    m_after->setFocus();
    QCOMPARE(order, QStringList({"OnExit", "exited", "editingFinished 44"}));
}

QTEST_MAIN(tst_QtIntegration)
#include "tst_qtintegration.moc"
