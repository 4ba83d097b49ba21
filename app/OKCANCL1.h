// TTips: a dialog that start-up creates hidden and the program never shows.
#pragma once

#include <QDialog>

class TTips : public QDialog {
    Q_OBJECT
public:
    explicit TTips(QWidget *parent = nullptr);
};
