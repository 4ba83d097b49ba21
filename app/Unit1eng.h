// TForm1: the main window. Inputs of a forecast, its results, the status line, the hidden
// report view, the main menu and the web-page actions. Every handler takes the sender,
// which none of them looks at, and runs through the application's handler dispatcher.
#pragma once

#include "platform/qt/filedialogs.h"
#include "platform/qt/printing.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;
class QEvent;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class TBrowseURL;
class TComboBox;
class TDateTimePicker;
class TEdit;
class TImage;
class TLMDButton;
class TLMDDrawEdge;
class TLMDLabel;
class TLMDMemo;
class TLMDTipDlg;
} // namespace platform

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Pictures: the banner and the background, at natural size, clipped.
    platform::TImage *Image1;
    platform::TImage *Image2;

    // Etched frames around the inputs and the results.
    platform::TLMDDrawEdge *LMDDrawEdge1;
    platform::TLMDDrawEdge *LMDDrawEdge2;

    // Shadowed captions.
    platform::TLMDLabel *LMDDockLabel1;
    platform::TLMDLabel *LMDDockLabel2;
    platform::TLMDLabel *LMDDockLabel3;
    platform::TLMDLabel *LMDDockLabel4;
    platform::TLMDLabel *LMDDockLabel5;
    platform::TLMDLabel *LMDDockLabel6;
    platform::TLMDLabel *LMDDockLabel7;
    platform::TLMDLabel *LMDSimpleLabel1;
    platform::TLMDLabel *LMDSimpleLabel2;
    platform::TLMDLabel *LMDSimpleLabel7;

    // Inputs.
    platform::TDateTimePicker *DateTimePicker1;
    platform::TEdit *Edit1;          // water temperature, °F
    platform::TComboBox *ComboBox1;  // water height
    platform::TComboBox *ComboBox2;  // weather tendency
    platform::TLMDButton *LMDButton1; // "Run"
    platform::TLMDButton *LMDButton3; // "Clear"

    // Results.
    platform::TEdit *Edit14; // Moon luminosity, percent
    platform::TEdit *Edit2;  // morning peak, hour
    platform::TEdit *Edit4;  // morning peak, minute
    platform::TEdit *Edit3;  // evening peak, hour
    platform::TEdit *Edit5;  // evening peak, minute
    platform::TEdit *Edit6;  // overall quality
    platform::TEdit *Edit15; // hidden: PeaksComputed, "0" or "1"

    platform::TLMDMemo *LMDMemo1; // the status line

    // The report view and its close button, hidden until a report is built.
    QPlainTextEdit *Editor;
    QPushButton *Button4;

    // Main menu, in display order.
    QMenuBar *MainMenu1;
    QMenu *File2;
    QAction *New1;
    QAction *SaveAs1;
    QAction *CloseResultsFile1;
    QAction *N2;
    QAction *Print1;
    QAction *PrintSetup1;
    QAction *N1;
    QAction *Exit3;
    QMenu *Edit16;
    QAction *CalculatePeaks1;
    QAction *ClearFields1;
    QMenu *Help1;
    QAction *VornicleHelp2;
    QAction *VornicleHelp1;
    QAction *CheckforUpdate1;
    QMenu *OnlineHelp1;
    QAction *Chat1;
    QAction *Forum1;
    QAction *Help2;
    QAction *About1;
    QAction *Exit2;

    // ActionList1: the web pages and the standard print action (Ctrl+P).
    platform::TBrowseURL *BrowseURL1; // home page
    platform::TBrowseURL *BrowseURL5; // check for update: the home page
    platform::TBrowseURL *BrowseURL2; // forum
    platform::TBrowseURL *BrowseURL3; // chat
    QAction *PrintDlg1;

    // Activation: the Moon luminosity, then the tips while "tips.txt" is a file.
    void Button2Click(QObject *Sender);
    // Date change: hides the report, the date notice, the luminosity of the new day.
    void Button3Click(QObject *Sender);
    // Clear: back to the entry state.
    void LMDButton3Click(QObject *Sender);
    // Change notices of the three inputs, written while PeaksComputed is set.
    void Edit1Change(QObject *Sender);
    void ComboBox1Change(QObject *Sender);
    void ComboBox2Change(QObject *Sender);
    // "&Vornicle Help": the help file "Vornicle2003.hlp" at the topic "Content".
    void VornicleHelp1Click(QObject *Sender);
    // Run: the forecast from the inputs into the result fields.
    void CalcolaClick(QObject *Sender);
    // Exit: removes the help index "vornicleeng.gid" of the working directory, closes.
    void Exit1Click(QObject *Sender);

    // Results report: Unit1eng_report.cpp
    void New1Click(QObject *Sender);
    void SaveAs1Click(QObject *Sender);
    void Save1Click(QObject *Sender);
    void CloseResultsFile1Click(QObject *Sender);
    void Button4Click(QObject *Sender);
    void Print1Click(QObject *Sender);
    void PrintSetup1Click(QObject *Sender);
    void PrintDlg1Execute(QObject *Sender);
    // The report's dialogs: the save dialog asks for a .txt file.
    platform::TSaveDialog SaveDialog1{this, ".txt", "Plain text files (*.txt)|*.txt"};
    platform::TPrintDialog PrintDialog1{this};
    platform::TPrinterSetupDialog PrinterSetupDialog1{this};
private:
    // The full path that the save dialog last returned; the print jobs' title.
    QString ResultsFileName;
    // The lines of the last build, as built: the view shows them, Save writes them.
    QStringList ReportLines;
    // Hides the report view and its close button together; the view keeps its lines.
    void HideResultsView();
public:
    // End of the results report section.

    // About box and tips: Unit1eng_tips.cpp
    void Button1Click(QObject *Sender);
    void Action2Execute(QObject *Sender);
    void Action1Execute(QObject *Sender);
    // The tips dialog component with the seven tips; "No Startup Tips" runs Action1Execute.
    platform::TLMDTipDlg *LMDTipDlg1 = NewLMDTipDlg1();
private:
    void ExecuteTips();
    // True while the start-up marker "tips.txt" is a file in the working directory.
    static bool StartupTipsWanted();
    platform::TLMDTipDlg *NewLMDTipDlg1();
public:
    // End of the about box and tips section.

protected:
    bool event(QEvent *Event) override;

private:
    // The Moon luminosity of the picker's value into Edit14.
    void ShowMoonLuminosity();
    // A change notice: Notice on the status line while PeaksComputed is set.
    void NoticeChange(const QString &Notice);

    bool Activated = false;
};

// The main window, created first at start-up; owned by the application.
extern TForm1 *Form1;
