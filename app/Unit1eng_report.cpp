// The main window's results report commands.
#include "Unit1eng.h"

void TForm1::New1Click(QObject *) {}
void TForm1::SaveAs1Click(QObject *) {}
void TForm1::Save1Click(QObject *) {}
void TForm1::CloseResultsFile1Click(QObject *) {}
void TForm1::Button4Click(QObject *) {}
void TForm1::Print1Click(QObject *) {}
void TForm1::PrintSetup1Click(QObject *) {}
void TForm1::PrintDlg1Execute(QObject *) {}
