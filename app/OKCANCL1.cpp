#include "OKCANCL1.h"

TTips::TTips(QWidget *parent) : QDialog(parent)
{
    setObjectName("Tips");
}
