// Answering the next modal dialog from the event loop that runs it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace testsupport {

// Once a modal widget of type Dialog is active, runs Answer on it, once. Gives up after
// GiveUpMs and then rejects whatever modal dialog is active, so no test hangs.
template <typename Dialog>
void AnswerNextModal(std::function<void(Dialog *)> Answer, qint64 GiveUpMs = 5000)
{
    static constexpr int PollMs = 10;
    auto *timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, Answer, GiveUpMs] {
        QWidget *active = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<Dialog *>(active)) {
            timer->stop();
            timer->deleteLater();
            Answer(dialog);
        } else if (clock->elapsed() > GiveUpMs) {
            timer->stop();
            timer->deleteLater();
            if (auto *other = qobject_cast<QDialog *>(active))
                other->reject();
        }
    });
    timer->start(PollMs);
}

} // namespace testsupport
