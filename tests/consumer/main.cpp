#include <IPEdit/IPEdit.h>

#include <QApplication>

// Built against an installed IPEdit: the library, its headers and its CMake package.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    qIPEdit editor;
    editor.setText(QStringLiteral("192.168.0.1"));
    const bool widgetWorks = editor.value() == 0xC0A80001u;
    const bool conversionsWork = IPEdit::NormalizeOctet("300") == "44";
    return widgetWorks && conversionsWork ? 0 : 1;
}
