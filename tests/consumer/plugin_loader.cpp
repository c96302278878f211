// SPDX-License-Identifier: MIT
// Loads the plugin at the given path and creates its instance; prints why if that fails.
#include <QApplication>
#include <QPluginLoader>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PLUGIN\n", argv[0]);
        return 2;
    }
    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    if (!loader.instance()) {
        std::fprintf(stderr, "%s\n", qPrintable(loader.errorString()));
        return 1;
    }
    std::printf("loaded %s\n", argv[1]);
    return 0;
}
