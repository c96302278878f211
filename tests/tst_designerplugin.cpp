// SPDX-License-Identifier: MIT
#include <IPEdit/IPEdit.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUiLoader>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerWidgetFactoryInterface>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace {

// The plugin's entry for a widget class, from the collection Designer loads.
QDesignerCustomWidgetInterface* widgetPlugin(QPluginLoader& library, const QString& name)
{
    // instance loads the library on first use and gives null if that fails. The cast passes null
    // on, so a library that cannot be loaded and one without a collection both end in the null
    // return, and callers print the loader's errorString.
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(library.instance());
    if (!collection)
        return nullptr;
    const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();
    for (QDesignerCustomWidgetInterface* widget : widgets) {
        if (widget->name() == name)
            return widget;
    }
    return nullptr;
}

} // namespace

// The Designer plugin, loaded the way Designer and QUiLoader load it.
class tst_DesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, and Qt Test skips them if it fails, so they can rely on
    // the plugin path set here.
    void initTestCase();
    void pluginDescribesTheWidget();
    void panelEnabledStaysForCode();
    void designersPropertySheetShowsEnabledOnce();
    void formWithTheWidgetLoads();
    void placedEditorStartsBlank();
    void ipv6PluginDescribesTheWidget();
    void formWithTheIPv6EditorLoads();
    void networkPluginDescribesTheWidget();
    void formWithTheNetworkEditorLoads();

private:
    // Shared by the slots that load forms. The slots that look at a plugin's description open the
    // library file themselves and do not need it.
    QUiLoader m_loader;
};

void tst_DesignerPlugin::initTestCase()
{
    // Without this the default paths would still be searched, and a copy of the plugin installed
    // with Qt could be tested in place of the one just built.
    m_loader.clearPluginPaths();
    m_loader.addPluginPath(QStringLiteral(IPEDIT_DESIGNER_PLUGIN_DIR));
    // On failure the message lists the widgets that were found, which tells an empty or wrong
    // directory from a plugin that lacks one class.
    QVERIFY2(m_loader.availableWidgets().contains(QStringLiteral("qIPEdit")),
             qPrintable(m_loader.availableWidgets().join(' ')));
    QVERIFY2(m_loader.availableWidgets().contains(QStringLiteral("qIPv6Edit")),
             qPrintable(m_loader.availableWidgets().join(' ')));
}

void tst_DesignerPlugin::pluginDescribesTheWidget()
{
    QPluginLoader library(QStringLiteral(IPEDIT_DESIGNER_PLUGIN_FILE));
    auto* plugin = widgetPlugin(library, QStringLiteral("qIPEdit"));
    QVERIFY2(plugin, qPrintable(library.errorString()));
    QCOMPARE(plugin->name(), QStringLiteral("qIPEdit"));
    QCOMPARE(plugin->includeFile(), QStringLiteral("<IPEdit/qIPEdit.h>"));
    QVERIFY(!plugin->toolTip().isEmpty());
    QVERIFY(!plugin->icon().isNull());
    QVERIFY(!plugin->isContainer());
    QVERIFY(plugin->domXml().contains(QStringLiteral("class=\"qIPEdit\"")));

    // The properties Designer lists and edits.
    QScopedPointer<QWidget> widget(plugin->createWidget(nullptr));
    const QMetaObject* meta = widget->metaObject();
    // indexOfProperty gives -1 for an unknown name, and property(-1) is an invalid QMetaProperty,
    // so a missing property fails on isValid and is named in the message.
    for (const char* name : {"Text", "Value", "readOnly", "placeholderText"}) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        QVERIFY2(property.isValid() && property.isWritable() && property.isDesignable(), name);
    }
}

void tst_DesignerPlugin::panelEnabledStaysForCode()
{
    // Out of Designer's property editor, the panel's Enabled (the writer that also enables the
    // fields) is still a property that code and stored forms write.
    const QMetaObject& meta = qIPEdit::staticMetaObject;
    // Property names are case-sensitive, so this finds the panel's own Enabled and not the enabled
    // that comes from QWidget.
    const QMetaProperty panelEnabled = meta.property(meta.indexOfProperty("Enabled"));
    QVERIFY(panelEnabled.isValid() && panelEnabled.isWritable() && panelEnabled.isStored());

    qIPEdit editor;
    // setProperty returns true only for a declared property that took the value; for an unknown
    // name it would make a dynamic property and return false. The last field is then checked to
    // show that the writer reaches the parts as well.
    QVERIFY(editor.setProperty("Enabled", false));
    QVERIFY(!editor.isEnabled());
    QVERIFY(!editor.byteEdit(3)->isEnabled());
}

void tst_DesignerPlugin::designersPropertySheetShowsEnabledOnce()
{
    // Designer's own form editor, with this build's plugin on its path, as Designer starts.
    // Beside QWidget's enabled, the panel's Enabled would show the one state twice.
    QCoreApplication::addLibraryPath(QFileInfo(QStringLiteral(IPEDIT_DESIGNER_PLUGIN_DIR)).path());
    // Designer looks for plugins in a designer folder under each library path, which is why the
    // parent of the plugin directory was added. That has to come before the plugins are
    // initialised.
    QDesignerComponents::initializeResources();
    QScopedPointer<QDesignerFormEditorInterface> core(
        QDesignerComponents::createFormEditor(nullptr));
    QDesignerComponents::initializePlugins(core.data());
    // Declared after core, so the form and the editor inside it are destroyed first, while the
    // form editor still exists.
    QWidget form;
    QWidget* editor = core->widgetFactory()->createWidget(QStringLiteral("qIPEdit"), &form);
    QVERIFY(qobject_cast<qIPEdit*>(editor));

    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(core->extensionManager(), editor);
    QVERIFY(sheet);
    QStringList shown;
    // Collects every visible property whose name is enabled in whatever case. If the panel's
    // Enabled were shown too, the list would hold two names and differ from the single lower-case
    // one expected.
    for (int index = 0; index < sheet->count(); ++index) {
        if (sheet->isVisible(index) &&
            sheet->propertyName(index).compare(QLatin1String("enabled"), Qt::CaseInsensitive) == 0)
            shown << sheet->propertyName(index);
    }
    QCOMPARE(shown, QStringList{QStringLiteral("enabled")});
    for (const char* name : {"Text", "Value", "readOnly", "placeholderText"}) {
        const int index = sheet->indexOf(QLatin1String(name));
        QVERIFY2(index >= 0 && sheet->isVisible(index), name);
    }
}

void tst_DesignerPlugin::formWithTheWidgetLoads()
{
    QFile file(QStringLiteral(IPEDIT_TEST_DATA_DIR "/address-form.ui"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The form is loaded without a parent, so the scoped pointer owns it and its editors. A failed
    // load gives null, with the reason in errorString.
    QScopedPointer<QWidget> form(m_loader.load(&file));
    QVERIFY2(form, qPrintable(m_loader.errorString()));

    auto* byText = qobject_cast<qIPEdit*>(form->findChild<QWidget*>("byText"));
    QVERIFY(byText);
    QCOMPARE(byText->text(), QStringLiteral("10.0.0.138"));
    // The stored Value comes after the stored Text and decides the fields.
    auto* byValue = qobject_cast<qIPEdit*>(form->findChild<QWidget*>("byValue"));
    QVERIFY(byValue);
    QCOMPARE(byValue->value(), 0xC0A80101u);
    QCOMPARE(byValue->text(), QStringLiteral("192.168.1.1"));
}

void tst_DesignerPlugin::placedEditorStartsBlank()
{
    QPluginLoader library(QStringLiteral(IPEDIT_DESIGNER_PLUGIN_FILE));
    auto* plugin = widgetPlugin(library, QStringLiteral("qIPEdit"));
    QVERIFY2(plugin, qPrintable(library.errorString()));
    // A form as Designer saves it with one editor dropped onto it.
    QString widget = plugin->domXml();
    // domXml is a whole ui document. Keeping the part from the first <widget up to the closing
    // </ui> leaves the widget element, which can then be nested in another form.
    widget = widget.mid(widget.indexOf(QLatin1String("<widget")));
    widget.truncate(widget.lastIndexOf(QLatin1String("</ui>")));
    const QString form = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>Form</class>
<widget class="QWidget" name="Form">%1</widget>
<customwidgets><customwidget><class>qIPEdit</class><extends>QFrame</extends>
<header location="global">IPEdit/qIPEdit.h</header></customwidget></customwidgets>
</ui>
)")
                             .arg(widget);

    QBuffer buffer;
    buffer.setData(form.toUtf8());
    QScopedPointer<QWidget> loaded(m_loader.load(&buffer));
    QVERIFY2(loaded, qPrintable(m_loader.errorString()));
    // The object name comes from the plugin's domXml, so changing it there breaks this lookup and
    // the searches in uic's output below.
    auto* editor = loaded->findChild<qIPEdit*>(QStringLiteral("ipEdit"));
    QVERIFY(editor);
    // The form stores a Value of 0, yet the editor must stay blank and not show 0.0.0.0.
    QVERIFY(editor->isBlank());

    // uic writes the stored Value as the last property of the editor.
    QTemporaryDir directory;
    // uic reads its form from disk, so the text goes into a temporary directory, which is deleted
    // with everything in it at the end of the slot.
    QFile file(directory.filePath(QStringLiteral("form.ui")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(form.toUtf8());
    // Closing flushes the text, so uic, a separate process, finds the complete file.
    file.close();
    QProcess uic;
    uic.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/uic"),
              {file.fileName()});
    // waitForFinished also returns false if uic could not be started, so a missing tool stops the
    // slot here.
    QVERIFY(uic.waitForFinished());
    const QString code = QString::fromUtf8(uic.readAllStandardOutput());
    QVERIFY2(uic.exitCode() == 0, qPrintable(uic.readAllStandardError()));
    const qsizetype geometry = code.indexOf(QLatin1String("ipEdit->setGeometry"));
    const qsizetype value = code.indexOf(QLatin1String("ipEdit->setValue(0u);"));
    // indexOf gives -1 for a missing call. Since geometry is at least 0 and value lies beyond it,
    // this one condition proves that both calls are there and in order.
    QVERIFY2(geometry >= 0 && value > geometry, qPrintable(code));
}

void tst_DesignerPlugin::ipv6PluginDescribesTheWidget()
{
    QPluginLoader library(QStringLiteral(IPEDIT_DESIGNER_PLUGIN_FILE));
    QDesignerCustomWidgetInterface* plugin = widgetPlugin(library, QStringLiteral("qIPv6Edit"));
    QVERIFY2(plugin, qPrintable(library.errorString()));
    QCOMPARE(plugin->includeFile(), QStringLiteral("<IPEdit/qIPv6Edit.h>"));
    // The heading under which Designer's widget box lists the editor.
    QCOMPARE(plugin->group(), QStringLiteral("Input Widgets"));
    QVERIFY(!plugin->toolTip().isEmpty());
    QVERIFY(!plugin->icon().isNull());
    QVERIFY(!plugin->isContainer());
    QVERIFY(plugin->domXml().contains(QStringLiteral("class=\"qIPv6Edit\"")));

    QScopedPointer<QWidget> widget(plugin->createWidget(nullptr));
    // Only the real class passes the cast; a plugin entry that created some other widget would
    // fail here even with the right name and header.
    QVERIFY(qobject_cast<qIPv6Edit*>(widget.data()));
    const QMetaObject* meta = widget->metaObject();
    for (const char* name : {"Text", "readOnly", "placeholderText", "allowZone"}) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        QVERIFY2(property.isValid() && property.isWritable() && property.isDesignable(), name);
    }
}

// Follows the stored form along both routes to a program: loaded at run time by QUiLoader, and
// turned into C++ by uic. The property order has to hold on each.
void tst_DesignerPlugin::formWithTheIPv6EditorLoads()
{
    QFile file(QStringLiteral(IPEDIT_TEST_DATA_DIR "/ipv6-form.ui"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QScopedPointer<QWidget> form(m_loader.load(&file));
    QVERIFY2(form, qPrintable(m_loader.errorString()));
    auto* gateway = form->findChild<qIPv6Edit*>(QStringLiteral("gateway"));
    QVERIFY(gateway);
    // allowZone is stored before Text, so the zoned address is written canonical.
    QVERIFY(gateway->allowsZone());
    // With zones still refused when the text arrived, the stored address would not have been
    // valid, so this result depends on allowZone having been set first.
    QCOMPARE(gateway->text(), QStringLiteral("fe80::1%eth0"));
    QCOMPARE(gateway->placeholderText(), QStringLiteral("2001:db8::1"));

    // uic writes the properties in the form's order, allowZone before Text, and names the
    // header as installed.
    QProcess uic;
    // The form already lies on disk as test data, so uic gets its path directly and no temporary
    // copy is needed.
    uic.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/uic"),
              {QStringLiteral(IPEDIT_TEST_DATA_DIR "/ipv6-form.ui")});
    QVERIFY(uic.waitForFinished());
    const QString code = QString::fromUtf8(uic.readAllStandardOutput());
    QVERIFY2(uic.exitCode() == 0, qPrintable(uic.readAllStandardError()));
    QVERIFY2(code.contains(QLatin1String("#include <IPEdit/qIPv6Edit.h>")), qPrintable(code));
    const qsizetype zone = code.indexOf(QLatin1String("gateway->setAllowZone(true);"));
    const qsizetype text = code.indexOf(QLatin1String("gateway->setText("));
    // As a missing call gives -1, the two comparisons prove both presence and order.
    QVERIFY2(zone >= 0 && text > zone, qPrintable(code));
}

void tst_DesignerPlugin::networkPluginDescribesTheWidget()
{
    QPluginLoader library(QStringLiteral(IPEDIT_DESIGNER_PLUGIN_FILE));
    QDesignerCustomWidgetInterface* plugin =
        widgetPlugin(library, QStringLiteral("qIPNetworkEdit"));
    QVERIFY2(plugin, qPrintable(library.errorString()));
    QCOMPARE(plugin->includeFile(), QStringLiteral("<IPEdit/qIPNetworkEdit.h>"));
    QCOMPARE(plugin->group(), QStringLiteral("Input Widgets"));
    QVERIFY(!plugin->toolTip().isEmpty());
    QVERIFY(!plugin->icon().isNull());
    QVERIFY(plugin->domXml().contains(QStringLiteral("class=\"qIPNetworkEdit\"")));
    QScopedPointer<QWidget> widget(plugin->createWidget(nullptr));
    // Checks the class actually created, beside the name and header that the entry merely states.
    QVERIFY(qobject_cast<qIPNetworkEdit*>(widget.data()));
    const QMetaObject* meta = widget->metaObject();
    for (const char* name : {"family", "Text", "readOnly"}) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        QVERIFY2(property.isValid() && property.isWritable() && property.isDesignable(), name);
    }
    // The family comes before Text, so a stored Text finds the address editor of its family.
    QVERIFY(meta->indexOfProperty("family") < meta->indexOfProperty("Text"));
}

void tst_DesignerPlugin::formWithTheNetworkEditorLoads()
{
    QFile file(QStringLiteral(IPEDIT_TEST_DATA_DIR "/network-form.ui"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QScopedPointer<QWidget> form(m_loader.load(&file));
    QVERIFY2(form, qPrintable(m_loader.errorString()));
    auto* network = form->findChild<qIPNetworkEdit*>(QStringLiteral("network"));
    QVERIFY(network);
    // An IPv6 family here, together with the text below, shows that the family was applied before
    // the address and its prefix length.
    QCOMPARE(network->family(), qIPNetworkEdit::IPv6);
    QCOMPARE(network->text(), QStringLiteral("2001:db8::1/64"));

    QProcess uic;
    uic.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/uic"),
              {QStringLiteral(IPEDIT_TEST_DATA_DIR "/network-form.ui")});
    QVERIFY(uic.waitForFinished());
    const QString code = QString::fromUtf8(uic.readAllStandardOutput());
    QVERIFY2(uic.exitCode() == 0, qPrintable(uic.readAllStandardError()));
    QVERIFY2(code.contains(QLatin1String("#include <IPEdit/qIPNetworkEdit.h>")), qPrintable(code));
    // uic must write the enumerator with its class name; otherwise the generated code would not
    // compile where it is included.
    const qsizetype family =
        code.indexOf(QLatin1String("network->setFamily(qIPNetworkEdit::IPv6);"));
    const qsizetype text = code.indexOf(QLatin1String("network->setText("));
    // In generated code the order of the calls decides the result: setText before setFamily would
    // hand an IPv6 text to an editor not yet switched to that family.
    QVERIFY2(family >= 0 && text > family, qPrintable(code));
}

// Widgets, icons and Designer's form editor need a full QApplication, which this macro creates
// before the slots run.
QTEST_MAIN(tst_DesignerPlugin)
#include "tst_designerplugin.moc"
