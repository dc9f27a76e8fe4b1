// Where a random test's seed comes from.
#include "Seed.h"

#include <QByteArray>
#include <QRandomGenerator>

quint32 SeedFromEnvironment()
{
    const QByteArray Given = qgetenv("PUZ_SEED");
    return Given.isEmpty() ? QRandomGenerator::global()->generate() : Given.toUInt();
}
