// Steps on the main window that the report tests share.
#pragma once

#include "app/Unit1eng.h"
#include "platform/qt/controls.h"
#include "platform/qt/datetimepicker.h"
#include "platform/qt/lmdcontrols.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

// 68 °F, Medium, Stable on 14 June 2003 (a full Moon), then Run: 9:1, 18:15, "Good".
inline void RunWorkedExample()
{
    Form1->DateTimePicker1->setDate(QDate(2003, 6, 14));
    Form1->Edit1->setText("68");
    Form1->ComboBox1->setEditText("Medium");
    Form1->ComboBox2->setEditText("Stable");
    Form1->LMDButton1->click();
}

// The status line's text.
inline QString Status()
{
    return Form1->LMDMemo1->Text();
}

// A path in Folder where no file can be made, not even by root: below a plain file. (A
// save dialog remembers the folder it last showed, and a kernel folder such as /proc
// would stall the next dialog that lists it.)
inline QString UnwritablePath(const QTemporaryDir &Folder)
{
    QFile plain(Folder.filePath("plain"));
    plain.open(QIODevice::WriteOnly);
    return plain.fileName() + "/report.txt";
}
