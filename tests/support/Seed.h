// Test helper: the seed of a random test, given in PUZ_SEED to replay a failure, else a fresh one.
#pragma once

#include <QtGlobal>

quint32 SeedFromEnvironment();
