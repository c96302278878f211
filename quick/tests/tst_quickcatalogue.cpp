// SPDX-License-Identifier: MIT
// The QML module in a pure QML application, which links nothing of the library: the plugin
// brings the library's catalogue in the application's locale, over no translation the
// application installed itself.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

const QLocale korean(QLocale::Korean, QLocale::SouthKorea);

// An application's own translation of the library's texts.
class ApplicationTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "AddressEditRules") == 0 && qstrcmp(sourceText, "IP address") == 0)
            return QStringLiteral("the application's own");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

char name[] = "tst_quickcatalogue";
char* arguments[] = {name, nullptr};
int argumentCount = 1;

} // namespace

class tst_QuickCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(korean); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    // Each of the first two loads the plugin with the application there already, so each runs
    // in a process of its own (CTest names it); the third runs after either.
    void loadedWithTheApplicationGetsTheCatalogue();
    void loadedWithTheApplicationKeepsItsTranslation();
    void theApplicationMadeLaterGetsTheCatalogue();
};

namespace {

std::unique_ptr<QObject> createAddressField(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
    QQmlComponent component(&engine);
    component.setData("import IPEdit\nAddressField {}", QUrl());
    std::unique_ptr<QObject> field(component.create());
    if (!field)
        qWarning("%s", qPrintable(component.errorString()));
    return field;
}

} // namespace

void tst_QuickCatalogue::loadedWithTheApplicationGetsTheCatalogue()
{
    QGuiApplication application(argumentCount, arguments);
    QQmlEngine engine;
    const std::unique_ptr<QObject> field = createAddressField(engine);
    QVERIFY(field);
    QCOMPARE(QCoreApplication::translate("AddressEditRules", "Octet %1 of 4"),
             QStringLiteral("옥텟 %1/4"));
    // The first editor's texts are already translated, with no engine translating them again.
    QString name;
    for (QObject* child : field->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            name = child->property("name").toString();
    }
    QCOMPARE(name, QStringLiteral("IP 주소"));
}

void tst_QuickCatalogue::loadedWithTheApplicationKeepsItsTranslation()
{
    QGuiApplication application(argumentCount, arguments);
    ApplicationTranslator own;
    QCoreApplication::installTranslator(&own);
    QQmlEngine engine;
    QVERIFY(createAddressField(engine));
    QCoreApplication::processEvents();
    QCOMPARE(QCoreApplication::translate("AddressEditRules", "IP address"),
             QStringLiteral("the application's own"));
    // Only that text is the application's: the rest is not translated over it either.
    QCOMPARE(QCoreApplication::translate("AddressEditRules", "Octet %1 of 4"),
             QStringLiteral("Octet %1 of 4"));
}

void tst_QuickCatalogue::theApplicationMadeLaterGetsTheCatalogue()
{
    // The plugin stays loaded from the case before; a new application in Korean gets Korean.
    QCoreApplication application(argumentCount, arguments);
    QCOMPARE(QCoreApplication::translate("AddressEditRules", "Octet %1 of 4"),
             QStringLiteral("옥텟 %1/4"));
}

QTEST_APPLESS_MAIN(tst_QuickCatalogue)
#include "tst_quickcatalogue.moc"
