/*
 * Builds an empty dialog, named after its global instance rather than its class.
 */
#include "about2.h"

TAboutBox1::TAboutBox1(QWidget *parent) : QDialog(parent)
{
    setObjectName("AboutBox1");
}
