// Runs the tests against a print server of their own, whose socket CUPS_SERVER names
// before Qt's print support first asks for printers.
#include "tests/report/private_cups.h"

#include <QApplication>

#include <gtest/gtest.h>

TPrivateCups *PrivateCups = nullptr;

int main(int argc, char **argv)
{
    TPrivateCups cups;
    PrivateCups = &cups;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
