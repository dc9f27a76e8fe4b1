// Test helper: the seed of a random test, given in PUZ_SEED to replay a failure, else a fresh one.
#pragma once

#include <QString>
#include <QtGlobal>

quint32 SeedFromEnvironment();

// Names the seed in the log once a random test has failed, whichever check failed, even one in a
// helper that knows nothing of seeds, with the step the test had reached, so that
// PUZ_SEED=<seed> replays the failure.
class TSeedReport {
public:
    explicit TSeedReport(quint32 Given) : Seed(Given) {}
    ~TSeedReport();
    TSeedReport(const TSeedReport &) = delete;
    TSeedReport &operator=(const TSeedReport &) = delete;

    const quint32 Seed;
    QString Step;
};
