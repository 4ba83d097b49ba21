/*
 * Builds an empty dialog that sets only its object name.
 */
#include "OKCANCL1.h"

TTips *Tips = nullptr;

TTips::TTips(QWidget *parent) : QDialog(parent)
{
    setObjectName("Tips");
}
