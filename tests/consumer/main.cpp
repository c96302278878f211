// SPDX-License-Identifier: MIT
#include <IPEdit/HostAddress.h>
#include <IPEdit/IPEdit.h>

#include <QApplication>

// Built against an installed IPEdit, or one added with add_subdirectory(): the library, its
// headers and its CMake package, with Qt's strict defines.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    qIPEdit editor;
    quint32 reported = 0;
    QObject::connect(&editor, &qIPEdit::valueChanged, &editor,
                     [&reported](quint32 value) { reported = value; });
    editor.setText(QStringLiteral("192.168.0.1"));
    const bool widgetWorks = editor.value() == 0xC0A80001u && reported == 0xC0A80001u;
    const bool conversionsWork = IPEdit::NormalizeOctet("300") == "44";
    const bool hostAddressWorks =
        IPEdit::hostAddress(editor) == QHostAddress(QStringLiteral("192.168.0.1"));
    return widgetWorks && conversionsWork && hostAddressWorks ? 0 : 1;
}
