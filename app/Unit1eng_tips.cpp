// The main window's About box and tips commands, and the tips dialog's configuration.
#include "Unit1eng.h"

#include "About.h"
#include "platform/qt/application.h"
#include "platform/qt/tipdlg.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

using platform::Application;

namespace {

// The tips, in the order the dialog knows them; the first is shown first.
const QStringList TipTexts = {
    QStringLiteral("Vornicle work for most types of fresh Water and is best suited for fishing "
                   "Bass and Pike"),
    QStringLiteral("Pick the Date when you are going to fish and insert the approximate water "
                   "Temperature then press \"Run\". Vornicle will calculate the morning and "
                   "evening activity peaks for that day along with the overall goodness of that "
                   "particular fishing day. "),
    QStringLiteral("You can insert otionally the Water Height. This will give Vornicle the "
                   "ability to calculate more accurare results."),
    QStringLiteral("If the peaks don't show this means that Vornicle is not able to calculate "
                   "peaks for that Temperature or that the peaks fall in the middle of the "
                   "night !"),
    QStringLiteral("For more Help please read Documentation and Tutorial. Online Help is "
                   "provided by an online support Forum and live online Chat. You will find "
                   "shortcuts in the Help Menu."),
    QStringLiteral("If you want to print or save the results choose from the \"File\" Menu the "
                   "Option \"Build Results File\" and then \"Print Results File\" or \"Save "
                   "Results File\""),
    QStringLiteral("Vornicle's motto is F.S.N.H.: Fish Smarter, Not Harder. Let the Moon, the "
                   "water and the weather tell you when the fish will bite, and spend your time "
                   "on the water when it pays."),
};

// While a file of this name is in the working directory, the tips open at start-up.
const QString StartupMarker = QStringLiteral("tips.txt");

} // namespace

platform::TLMDTipDlg *TForm1::NewLMDTipDlg1()
{
    auto *dialog = new platform::TLMDTipDlg(this);
    dialog->setObjectName(QStringLiteral("LMDTipDlg1"));
    dialog->Tips = TipTexts;
    dialog->FirstHintNumber = 0;
    dialog->ShowAtStart = true;
    dialog->HideShowAtStart = true;
    dialog->CustomButton = QStringLiteral("No Startup Tips");
    dialog->OnCustomClick = [this](QObject *Sender) {
        Application->Dispatch([&] { Action1Execute(Sender); });
    };
    return dialog;
}

void TForm1::Button1Click(QObject *)
{
    AboutBox->exec();
}

void TForm1::Action2Execute(QObject *)
{
    ExecuteTips();
}

void TForm1::Action1Execute(QObject *)
{
    // Removes files only; a missing or undeletable marker is passed over in silence.
    QFile::remove(StartupMarker);
}

bool TForm1::StartupTipsWanted()
{
    return QFileInfo(StartupMarker).isFile();
}

void TForm1::ExecuteTips()
{
    LMDTipDlg1->Execute();
}
