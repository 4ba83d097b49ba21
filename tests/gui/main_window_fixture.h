// The program's windows, created as at start-up, in a scratch working directory, with
// the main window shown and activated; error boxes are collected instead of shown.
#pragma once

#include "app/Unit1eng.h"
#include "platform/colors.h"
#include "platform/qt/application.h"
#include "platform/qt/controls.h"
#include "platform/qt/datetimepicker.h"
#include "platform/qt/lmdcontrols.h"
#include "platform/qt/numbers.h"
#include "tests/support/program_windows.h"
#include "tests/support/qt_print.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

class MainWindowTest : public ::testing::Test {
protected:
    using TErrorBox = std::pair<QString, QString>; // caption, message

    void SetUp() override
    {
        platform::TApplication::SetErrorBoxHook(
            [this](const QString &Caption, const QString &Message) {
                ErrorBoxes.emplace_back(Caption, Message);
            });
        Windows.emplace();
        ASSERT_TRUE(Windows->ShowMainWindow());
    }

    void TearDown() override
    {
        Windows.reset();
        platform::TApplication::SetErrorBoxHook({});
    }

    // Replaces Edit1's text as a user does: select all, type.
    static void TypeTemperature(const QString &Text)
    {
        Form1->Edit1->setFocus();
        Form1->Edit1->selectAll();
        if (Text.isEmpty())
            QTest::keyClick(Form1->Edit1, Qt::Key_Delete);
        else
            QTest::keyClicks(Form1->Edit1, Text);
    }

    // Replaces the text of a combo box as a user does: select all, type.
    static void TypeInCombo(QComboBox *Box, const QString &Text)
    {
        Box->setFocus();
        Box->lineEdit()->selectAll();
        QTest::keyClicks(Box->lineEdit(), Text);
    }

    static void ClickRun() { QTest::mouseClick(Form1->LMDButton1, Qt::LeftButton); }
    static void ClickClear() { QTest::mouseClick(Form1->LMDButton3, Qt::LeftButton); }
    static QString Status() { return Form1->LMDMemo1->Text(); }

    // The fields as start-up and Clear leave them: the entry message, PeaksComputed off,
    // no temperature, the peaks "0" and the quality empty on cream, both boxes "Unknown",
    // the report view hidden.
    static void ExpectEntryFields()
    {
        EXPECT_EQ(Status(), "Insert Date, Water Temperature (Height is optional) and press Run");
        EXPECT_EQ(Form1->Edit15->text(), "0");
        EXPECT_EQ(Form1->Edit1->text(), "");
        for (platform::TEdit *peak : {Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5}) {
            EXPECT_EQ(peak->text(), "0") << peak->objectName().toStdString();
            EXPECT_EQ(peak->Color(), platform::clCream) << peak->objectName().toStdString();
        }
        EXPECT_EQ(Form1->ComboBox1->currentText(), "Unknown");
        EXPECT_EQ(Form1->ComboBox2->currentText(), "Unknown");
        EXPECT_EQ(Form1->Edit6->text(), "");
        EXPECT_EQ(Form1->Edit6->Color(), platform::clCream);
        EXPECT_FALSE(Form1->Editor->isVisible());
        EXPECT_FALSE(Form1->Button4->isVisible());
    }

    // A successful Run at 68 °F.
    static void RunAt68()
    {
        TypeTemperature(QStringLiteral("68"));
        ClickRun();
    }

    testsupport::TScratchWorkingDirectory Folder;
    std::optional<testsupport::TProgramWindows> Windows;
    std::vector<TErrorBox> ErrorBoxes;
};
