// The report of the worked example: 68 °F, Medium, Stable on 14 June 2003 after a Run,
// with short dates as M/d/yyyy; and reading a file back.
#pragma once

#include "app/report.h"

#include <QByteArray>
#include <QFile>
#include <QString>

inline TReportFields WorkedExampleFields()
{
    return {"68", "6/14/2003", "Medium", "Stable", "9", "1", "18", "15", "Good"};
}

// Its file: 289 bytes.
inline const QByteArray WorkedExampleFile =
    "Created with Vornicle 1.1.3\r\n"
    "**********************************\r\n"
    "Water Temperature:       68\r\n"
    "Date:                    6/14/2003\r\n"
    "Water Height:            Medium\r\n"
    "Weather Tendency:        Stable\r\n"
    "Morning Peak:            9:1\r\n"
    "Evening Peak 1:          18:15\r\n"
    "Overall fishing quality: Good\r\n";

// The whole file, or nothing when it cannot be read.
inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
