// SPDX-License-Identifier: MIT
#ifndef IPEDIT_TESTS_SOAKENVIRONMENT_H
#define IPEDIT_TESTS_SOAKENVIRONMENT_H

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// What a soak replays: IPEDIT_SOAK_SEEDS=7,8 (1, 2 and 3 unless given) and
// IPEDIT_SOAK_ACTIONS=N actions a seed (byDefault unless given).
inline QList<quint32> soakSeeds()
{
    const QByteArray text = qgetenv("IPEDIT_SOAK_SEEDS");
    if (text.isEmpty())
        return {1, 2, 3};
    QList<quint32> seeds;
    for (const QByteArray& seed : text.split(','))
        seeds << seed.toUInt();
    return seeds;
}

inline int soakActions(int byDefault)
{
    const int actions = qEnvironmentVariableIntValue("IPEDIT_SOAK_ACTIONS");
    return actions > 0 ? actions : byDefault;
}

#endif
