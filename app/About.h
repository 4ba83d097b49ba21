// TAboutBox: the About box. Product name, version, rights line and two pictures; all of
// its behaviour comes from its layout. Fixed size, modal, centred each time it is shown;
// "OK" (the default button, so also Enter), Esc or the close box closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {
class TImage;
class TPanel;
} // namespace platform

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QPushButton *OKButton;
    platform::TImage *Image2;    // the water texture behind the panel and the button
    platform::TPanel *Panel1;
    QLabel *ProgramIcon;         // the product picture, stretched to its frame
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Copyright;           // the rights line

protected:
    void showEvent(QShowEvent *Event) override;
};

// The one instance, created hidden at start-up and owned by the application.
extern TAboutBox *AboutBox;
