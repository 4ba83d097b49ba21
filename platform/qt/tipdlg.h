// TLMDTipDlg: the tips component. It is no window of its own: each Execute builds a modal
// dialog, centred on the screen, that shows one tip at a time with "&Next Tip" and
// "&Previous Tip", and frees the dialog again when it closes.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform {

// A random whole number from 0 to Bound - 1 (Bound >= 1).
using TRandomPick = std::function<int(int Bound)>;

// The tips shown during one opening of the dialog, in the order shown, and the entry on show.
class TTipHistory {
public:
    // Starts over with Count tips: the history holds tip First (0-based) alone, on show.
    // A First outside 0 .. Count - 1 starts at tip 0; with no tips the history stays empty.
    void Start(int Count, int First);

    // The tip on show (0-based), -1 with no tips.
    int Current() const;

    // True unless the last entry is on show and every tip is in the history.
    bool CanNext() const;
    // True unless the first entry is on show.
    bool CanPrevious() const;

    // Steps forward: to the next entry when stepped back, else to a tip not yet shown, the
    // Pick(n)-th of the n unseen tips in ascending order, which joins the history.
    // Does nothing while CanNext is false.
    void Next(const TRandomPick &Pick);
    // Steps back one entry; does nothing while CanPrevious is false.
    void Previous();

    // The tips in the order of the history.
    const std::vector<int> &Shown() const { return FShown; }

private:
    int FCount = 0;
    std::vector<int> FShown;
    std::size_t FPlace = 0;
};

class TLMDTipDlg;

// The dialog that one Execute builds; tests find it as the active modal widget.
class TLMDTipForm : public QDialog {
    Q_OBJECT
public:
    explicit TLMDTipForm(TLMDTipDlg &Owner);

    QLabel *Header;
    QLabel *TipText;
    QPushButton *OKButton;      // default and cancel button: Enter (whatever has the focus) and Esc press it
    QPushButton *NextButton;
    QPushButton *PreviousButton;
    QPushButton *CustomButton;  // hidden while the component's CustomButton is empty
    QCheckBox *ShowAtStartCheck; // hidden while HideShowAtStart is set

    const TTipHistory &History() const { return FHistory; }

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void ShowCurrent();

    TLMDTipDlg &FOwner;
    TTipHistory FHistory;
};

class TLMDTipDlg : public QObject {
    Q_OBJECT
public:
    // A component owned by Owner, the window over which the dialog is modal.
    explicit TLMDTipDlg(QWidget *Owner);

    QStringList Tips;           // the tip texts, in order
    int FirstHintNumber = 0;    // the tip (0-based) that every opening shows first
    bool ShowAtStart = false;   // the state of the dialog's show-at-start check box
    bool HideShowAtStart = false; // hides that check box
    QString CustomButton;       // caption of an extra button; no button while empty
    std::function<void(QObject *Sender)> OnCustomClick; // run by the extra button, Sender = this
    QString CaptionTitle;       // dialog title; empty: "Tips&Tricks " + application title + "..."
    QString CaptionHeader;      // header above the tip; empty: "Tip..."
    TRandomPick RandomPick;     // picks among the unseen tips; uniform from the system's generator

    // The dialog's title and header as the captions above decide them.
    QString Title() const;
    QString Header() const;

    // Builds the dialog, runs it modally until OK, Esc or the close box, then frees it.
    // The next call starts again at FirstHintNumber with an empty history.
    void Execute();
};

} // namespace platform
