// A locale set for the whole process as a desktop session sets it: the C library's
// (setlocale LC_ALL) and Qt's default, both put back at the end of the scope.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace testsupport {

class TProcessLocale {
public:
    // Name as LANG spells it, "de_DE.UTF-8". The C library finds it in the folder that
    // scripts/test-locales.sh fills (VORNICLE_LOCALE_DIR), before the system's.
    explicit TProcessLocale(const char *Name)
        : FPreviousQt(QLocale()), FPreviousC(std::setlocale(LC_ALL, nullptr)),
          FHadLocPath(qEnvironmentVariableIsSet("LOCPATH")), FPreviousLocPath(qgetenv("LOCPATH"))
    {
#ifdef VORNICLE_LOCALE_DIR
        QByteArray path = VORNICLE_LOCALE_DIR;
        if (!FPreviousLocPath.isEmpty())
            path += ':' + FPreviousLocPath;
        qputenv("LOCPATH", path);
#endif
        FSet = std::setlocale(LC_ALL, Name) != nullptr;
        QLocale::setDefault(QLocale(QString::fromLatin1(Name)));
    }
    ~TProcessLocale()
    {
        if (FHadLocPath)
            qputenv("LOCPATH", FPreviousLocPath);
        else
            qunsetenv("LOCPATH");
        std::setlocale(LC_ALL, FPreviousC.c_str());
        QLocale::setDefault(FPreviousQt);
    }
    TProcessLocale(const TProcessLocale &) = delete;
    TProcessLocale &operator=(const TProcessLocale &) = delete;

    // Whether the C library took the locale.
    bool IsSet() const { return FSet; }

private:
    QLocale FPreviousQt;
    std::string FPreviousC;
    bool FHadLocPath;
    QByteArray FPreviousLocPath;
    bool FSet = false;
};

// Under CI a missing locale fails the test; elsewhere the test is skipped, saying so.
#define REQUIRE_PROCESS_LOCALE(Scope, Name)                                                           \
    if (!(Scope).IsSet()) {                                                                          \
        if (qgetenv("CI") == "true")                                                                 \
            FAIL() << "the C library has no locale " << (Name) << ": run scripts/test-locales.sh";    \
        GTEST_SKIP() << "SKIPPED: the C library has no locale " << (Name)                            \
                     << " (scripts/test-locales.sh makes it)";                                       \
    }

} // namespace testsupport
