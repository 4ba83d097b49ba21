// The main window's About box and tips commands.
#include "Unit1eng.h"

void TForm1::Button1Click(QObject *) {}
void TForm1::Action2Execute(QObject *) {}
void TForm1::Action1Execute(QObject *) {}
void TForm1::ExecuteTips() {}
