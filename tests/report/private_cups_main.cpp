// Runs the tests against a print server of their own, whose socket CUPS_SERVER names
// before Qt's print support first asks for printers.
#include "tests/report/private_cups.h"

#include <QApplication>

#include <gtest/gtest.h>

TPrivateCups *PrivateCups = nullptr;

// Read by AddressSanitizer's run time only. Its leak check misreads the thread-local
// block of a library loaded at run time (libjpeg, through Qt's image plug-in) once the
// C library places that block inside a larger allocation, and crashes; unwatched, the
// blocks are found where the C library keeps them.
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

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
