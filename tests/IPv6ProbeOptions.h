// SPDX-License-Identifier: MIT
#ifndef IPEDIT_TESTS_IPV6PROBEOPTIONS_H
#define IPEDIT_TESTS_IPV6PROBEOPTIONS_H

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

// The options of the IPv6 typing probes, widget and Qt Quick alike:
//   [--clipboard=TEXT] [--selection=TEXT] [--text=TEXT] [--zone] [--report-activation]
// With --report-activation a probe prints "deactivated" and "activated" as its window loses
// and regains the activation once it is ready.
struct IPv6ProbeOptions
{
    QString clipboard;
    QString selection;
    QString text;
    bool zone = false;
    bool reportActivation = false;

    static IPv6ProbeOptions fromArguments()
    {
        IPv6ProbeOptions options;
        for (const QString& argument : QCoreApplication::arguments().mid(1)) {
            if (argument == QLatin1String("--zone"))
                options.zone = true;
            else if (argument == QLatin1String("--report-activation"))
                options.reportActivation = true;
            else if (argument.startsWith(QLatin1String("--text=")))
                options.text = argument.section(u'=', 1);
            else if (argument.startsWith(QLatin1String("--clipboard=")))
                options.clipboard = argument.section(u'=', 1);
            else if (argument.startsWith(QLatin1String("--selection=")))
                options.selection = argument.section(u'=', 1);
        }
        return options;
    }

    // Owns the clipboard and the X11 selection, once the window is active.
    void takeClipboard() const
    {
        if (!clipboard.isEmpty())
            QGuiApplication::clipboard()->setText(clipboard);
        if (!selection.isEmpty())
            QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
    }
};

#endif
