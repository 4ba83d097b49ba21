// Lets GoogleTest print Qt's strings and string lists in failure messages.
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &Text, std::ostream *Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

inline void PrintTo(const QStringList &Texts, std::ostream *Out)
{
    *Out << '{';
    for (qsizetype i = 0; i < Texts.size(); ++i)
        *Out << (i ? ", \"" : "\"") << Texts[i].toStdString() << '"';
    *Out << '}';
}
QT_END_NAMESPACE
