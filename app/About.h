// The About box: product name, version, rights line and two pictures.
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
};

// The one instance, created hidden at start-up and owned by the application.
extern TAboutBox *AboutBox;
