// TTips: a dialog that start-up creates hidden and the program never shows.
#pragma once

#include <QDialog>

class TTips : public QDialog {
    Q_OBJECT
public:
    explicit TTips(QWidget *parent = nullptr);
};

// The one instance, created hidden at start-up and owned by the application.
extern TTips *Tips;
