// TAboutBox1: a second About window that start-up creates hidden and the program never shows.
#pragma once

#include <QDialog>

class TAboutBox1 : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox1(QWidget *parent = nullptr);
};

// The one instance, created hidden at start-up and owned by the application.
extern TAboutBox1 *AboutBox1;
