// Where a random test's seed comes from, and how a failure names it.
#include "Seed.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QTest>

quint32 SeedFromEnvironment()
{
    const QByteArray Given = qgetenv("PUZ_SEED");
    return Given.isEmpty() ? QRandomGenerator::global()->generate() : Given.toUInt();
}

TSeedReport::~TSeedReport()
{
    if (QTest::currentTestFailed())
        qWarning("seed %u (rerun with PUZ_SEED=%u)%s%s", Seed, Seed, Step.isEmpty() ? "" : ", at ", qPrintable(Step));
}
