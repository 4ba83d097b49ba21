// The main window's results report commands.
#include "Unit1eng.h"

#include "app/report.h"
#include "platform/qt/controls.h"
#include "platform/qt/dates.h"
#include "platform/qt/datetimepicker.h"
#include "platform/qt/lmdcontrols.h"
#include "platform/qt/numbers.h"
#include "platform/qt/textfile.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

void TForm1::New1Click(QObject *)
{
    if (platform::StrToFloatDef(Edit15->text(), 0) < 1) {
        LMDMemo1->SetText("First insert the Water Temperature and build the Peaks!");
        return;
    }
    Editor->show();
    Button4->show();
    // The view holds plain text only; the new report replaces the last one.
    Editor->clear();
    ReportLines = ResultsReport({
        Edit1->text(),
        platform::DateToStr(DateTimePicker1->Date()),
        ComboBox1->currentText(),
        ComboBox2->currentText(),
        Edit2->text(),
        Edit4->text(),
        Edit3->text(),
        Edit5->text(),
        Edit6->text(),
    });
    Editor->setPlainText(ReportLines.join(QLatin1Char('\n')));
    LMDMemo1->SetText("The results was built, now you can Save it or Print it");
}

void TForm1::SaveAs1Click(QObject *Sender)
{
    static const QString ProgramCaption = QStringLiteral("Vornicle 1.1");
    if (!Editor->isVisibleTo(this)) {
        LMDMemo1->SetText("First build the Results File!");
        return;
    }
    SaveDialog1.FileName = ResultsFileName;
    if (SaveDialog1.Execute()) {
        ResultsFileName = SaveDialog1.FileName;
        // The file's name stays in the caption when the write fails.
        setWindowTitle(QFileInfo(ResultsFileName).fileName());
        Save1Click(Sender);
    }
    setWindowTitle(ProgramCaption);
    LMDMemo1->SetText("Now you can Print or Close the Results File");
}

void TForm1::Save1Click(QObject *)
{
    platform::SaveLinesToFile(ReportLines, ResultsFileName);
}

void TForm1::CloseResultsFile1Click(QObject *)
{
    HideResultsView();
}

void TForm1::HideResultsView()
{
    Editor->hide();
    Button4->hide();
}

void TForm1::Button4Click(QObject *Sender)
{
    CloseResultsFile1Click(Sender);
    LMDMemo1->SetText("Press clear to calculate new peaks or choose a new date");
}

void TForm1::Print1Click(QObject *)
{
    // Prints whatever the view holds, shown or not, built or not.
    if (PrintDialog1.Execute())
        platform::PrintText(platform::Printer(), ResultsFileName, Editor->toPlainText(), Editor->font());
    LMDMemo1->SetText("Now you can Save or Close the Results file");
}

void TForm1::PrintSetup1Click(QObject *)
{
    PrinterSetupDialog1.Execute();
}

void TForm1::PrintDlg1Execute(QObject *)
{
    // A print dialog of its own: it only chooses the printer and its settings.
    platform::TPrintDialog(this).Execute();
}
