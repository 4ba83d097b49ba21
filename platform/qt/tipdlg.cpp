/*
 * Shows a modal window that pages through a list of tips, starting at a chosen one and drawing the
 * others at random without repeats. The dialog object holds the settings and builds a fresh form
 * for each run. The form keeps a reference to that object, reads tips and callbacks from it and
 * writes the startup choice back. Which tip is current is decided by a history without any
 * widgets, and the form redraws text and buttons from it after every step.
 */
#include "platform/qt/tipdlg.h"

#include "platform/qt/application.h"
#include "platform/qt/position.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

// ---- TTipHistory ----

void TTipHistory::Start(int Count, int First)
{
    // A negative count becomes 0, so the cast to size_t in CanNext cannot turn it into a huge
    // number.
    FCount = std::max(Count, 0);
    FShown.clear();
    FPlace = 0;
    // A First outside the list falls back to tip 0: with Count 3, First 5 starts at 0. With no
    // tips the history stays empty, which the other methods test for.
    if (FCount > 0)
        FShown.push_back(First >= 0 && First < FCount ? First : 0);
}

// The index of the tip on view, or -1 when there are no tips.
int TTipHistory::Current() const
{
    return FShown.empty() ? -1 : FShown[FPlace];
}

// False only when there are no tips, or when the last tip drawn is on view and every tip has been
// drawn. After stepping back it is true again, even with nothing left to draw.
bool TTipHistory::CanNext() const
{
    if (FShown.empty())
        return false;
    const bool atLast = FPlace + 1 == FShown.size();
    return !(atLast && FShown.size() == static_cast<std::size_t>(FCount));
}

bool TTipHistory::CanPrevious() const
{
    return FPlace > 0;
}

void TTipHistory::Next(const TRandomPick &Pick)
{
    if (!CanNext())
        return;
    // After a step back, the tips already drawn are replayed in their old order; Pick is not
    // called.
    if (FPlace + 1 < FShown.size()) {
        ++FPlace;
        return;
    }
    // Never empty here: CanNext has passed, the place is the last one, and FShown holds distinct
    // tips but fewer than FCount.
    std::vector<int> unseen;
    for (int tip = 0; tip < FCount; ++tip)
        if (std::find(FShown.begin(), FShown.end(), tip) == FShown.end())
            unseen.push_back(tip);
    const int chosen = Pick(static_cast<int>(unseen.size()));
    // Pick gives a position among the unseen tips, not a tip number. With 4 tips and 2, 0 shown,
    // unseen is 1, 3, so a pick of 1 shows tip 3. A pick out of range is clamped to the nearest
    // end.
    FShown.push_back(unseen[std::clamp(chosen, 0, static_cast<int>(unseen.size()) - 1)]);
    FPlace = FShown.size() - 1;
}

// Moves the place only; the tips ahead stay in FShown for Next to replay.
void TTipHistory::Previous()
{
    if (CanPrevious())
        --FPlace;
}

// ---- TLMDTipForm ----

namespace {

constexpr int FormWidth = 460;
constexpr int FormHeight = 230;
constexpr int HeaderPixelHeight = 16;
constexpr int ButtonWidth = 110;

const QString ShowAtStartCaption = QStringLiteral("&Show tips at startup");

} // namespace

TLMDTipForm::TLMDTipForm(TLMDTipDlg &Owner)
    : QDialog(qobject_cast<QWidget *>(Owner.parent())), FOwner(Owner)
{
    setObjectName(QStringLiteral("LMDTipForm"));
    setWindowTitle(Owner.Title());
    // CustomizeWindowHint drops the default title bar hints, so only those named here are asked
    // for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(FormWidth, FormHeight);

    // The tip on a white sheet, its header above it.
    auto *sheet = new QFrame(this);
    sheet->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sheet->setAutoFillBackground(true);
    QPalette paper = sheet->palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    sheet->setPalette(paper);

    Header = new QLabel(Owner.Header(), sheet);
    Header->setObjectName(QStringLiteral("Header"));
    QFont headerFont = Header->font();
    headerFont.setBold(true);
    headerFont.setPixelSize(HeaderPixelHeight);
    Header->setFont(headerFont);

    TipText = new QLabel(sheet);
    TipText->setObjectName(QStringLiteral("TipText"));
    TipText->setWordWrap(true);
    // Markup characters in a tip appear as typed; the label's default would guess whether the text
    // is rich.
    TipText->setTextFormat(Qt::PlainText);
    TipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->addWidget(Header);
    sheetLayout->addWidget(TipText, 1);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    NextButton = new QPushButton(QStringLiteral("&Next Tip"), this);
    NextButton->setObjectName(QStringLiteral("NextButton"));
    PreviousButton = new QPushButton(QStringLiteral("&Previous Tip"), this);
    PreviousButton->setObjectName(QStringLiteral("PreviousButton"));
    CustomButton = new QPushButton(Owner.CustomButton, this);
    CustomButton->setObjectName(QStringLiteral("CustomButton"));
    CustomButton->setVisible(!Owner.CustomButton.isEmpty());

    // Enter presses OK wherever the focus is: no other button becomes the default when it
    // takes the focus, also not the one that the focus moves to from a disabled button.
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {OKButton, NextButton, PreviousButton, CustomButton}) {
        button->setAutoDefault(false);
        button->setFixedWidth(ButtonWidth);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    ShowAtStartCheck = new QCheckBox(ShowAtStartCaption, this);
    ShowAtStartCheck->setObjectName(QStringLiteral("ShowAtStartCheck"));
    ShowAtStartCheck->setChecked(Owner.ShowAtStart);
    ShowAtStartCheck->setVisible(!Owner.HideShowAtStart);

    auto *left = new QVBoxLayout;
    left->addWidget(sheet, 1);
    left->addWidget(ShowAtStartCheck);
    auto *whole = new QHBoxLayout(this);
    whole->addLayout(left, 1);
    whole->addLayout(buttons);

    // OK is also the cancel button: Esc and the close box reject, which closes as OK does.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(NextButton, &QPushButton::clicked, this, [this] {
        FHistory.Next(FOwner.RandomPick);
        ShowCurrent();
    });
    connect(PreviousButton, &QPushButton::clicked, this, [this] {
        FHistory.Previous();
        ShowCurrent();
    });
    connect(CustomButton, &QPushButton::clicked, this, [this] {
        if (FOwner.OnCustomClick)
            FOwner.OnCustomClick(&FOwner);
    });
    // Connected after setChecked above, so filling in the box writes nothing back. Each later
    // toggle reaches the owner at once, however the form is then closed.
    connect(ShowAtStartCheck, &QCheckBox::toggled, this,
            [this](bool Checked) { FOwner.ShowAtStart = Checked; });

    // The count is taken once, so Tips must not get shorter while the form is open. ShowCurrent
    // needs the label and both buttons to exist already.
    FHistory.Start(static_cast<int>(Owner.Tips.size()), Owner.FirstHintNumber);
    ShowCurrent();
    OKButton->setFocus();
}

void TLMDTipForm::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // After the base class, which may itself place a dialog that has not been moved yet.
    CentreOnScreen(this);
}

void TLMDTipForm::ShowCurrent()
{
    const int tip = FHistory.Current();
    // With no tips the text is empty and both paging buttons end up disabled.
    TipText->setText(tip < 0 ? QString() : FOwner.Tips.at(tip));
    NextButton->setEnabled(FHistory.CanNext());
    PreviousButton->setEnabled(FHistory.CanPrevious());
}

// ---- TLMDTipDlg ----

TLMDTipDlg::TLMDTipDlg(QWidget *Owner)
    : QObject(Owner),
      RandomPick([](int Bound) { return static_cast<int>(QRandomGenerator::global()->bounded(Bound)); })
{
}

QString TLMDTipDlg::Title() const
{
    if (!CaptionTitle.isEmpty())
        return CaptionTitle;
    const QString application = Application ? Application->Title() : QString();
    // With an application titled Editor this gives "Tips&Tricks Editor...".
    return QStringLiteral("Tips&Tricks ") + application + QStringLiteral("...");
}

QString TLMDTipDlg::Header() const
{
    return CaptionHeader.isEmpty() ? QStringLiteral("Tip...") : CaptionHeader;
}

// Returns once the form is closed, ignoring how. The history goes with the form, so the next run
// starts again from FirstHintNumber.
void TLMDTipDlg::Execute()
{
    TLMDTipForm form(*this);
    form.exec();
}

} // namespace platform
