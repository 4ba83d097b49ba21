// Runs the tests in a process that sees no print server at all: CUPS is asked at a
// socket that does not exist, and no user option names a printer.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    setenv("CUPS_SERVER", "/nonexistent/vornicle-cups.sock", 1);
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
