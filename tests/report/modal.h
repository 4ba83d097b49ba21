// Answering modal dialogs from the event loop that runs them.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Once a modal dialog of type Dialog is active, runs Answer on it. Gives up after
// five seconds and then rejects whatever modal dialog is active, so no test hangs.
template <typename Dialog>
void WhenModal(std::function<void(Dialog *)> Answer)
{
    static constexpr int PollMs = 10;
    static constexpr qint64 GiveUpMs = 5000;
    auto timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, Answer] {
        QWidget *active = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<Dialog *>(active)) {
            timer->deleteLater();
            timer->stop();
            Answer(dialog);
        } else if (clock->elapsed() > GiveUpMs) {
            timer->deleteLater();
            timer->stop();
            if (auto *other = qobject_cast<QDialog *>(active))
                other->reject();
        }
    });
    timer->start(PollMs);
}
