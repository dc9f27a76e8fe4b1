// Test helper: the main function of a window test whose cases write times in the C locale.
#pragma once

#include <QApplication>
#include <QTest>

// The elapsed time is written in the user's locale, which is read as the application starts.
#define PUZ_TEST_MAIN_IN_C_LOCALE(TestClass)                                                                           \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        qputenv("LC_ALL", "C.UTF-8");                                                                                  \
        QApplication Application(argc, argv);                                                                          \
        TestClass Test;                                                                                                \
        return QTest::qExec(&Test, argc, argv);                                                                        \
    }
