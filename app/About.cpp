/*
 * Lays out a fixed-size dialog by absolute coordinates and repositions it at every show. The
 * constructor does all the building: window settings first, then the button, the backdrop, the
 * panel and the panel's own children, and last the stacking. Qt parent ownership frees the
 * controls, so there is no clean-up code. After construction only showEvent has work to do.
 */
#include "About.h"

#include "app/pictures.h"

#include "platform/colors.h"
#include "platform/qt/colorconv.h"
#include "platform/qt/controls.h"
#include "platform/qt/fonts.h"
#include "platform/qt/panel.h"
#include "platform/qt/position.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

// Must point to a built dialog before the main window's About command runs, as that command calls
// exec on it directly.
TAboutBox *AboutBox = nullptr;

namespace {

constexpr int ClientWidth = 298;
constexpr int ClientHeight = 213;
constexpr int WindowFontPixels = 11;
constexpr int ProductNamePixels = 19;
constexpr int VersionPixels = 13;

const QString Background = QStringLiteral(":/pictures/background.jpg");
const QString Product = QStringLiteral(":/pictures/product.jpg");
const QString RightsNotice = QStringLiteral("All rights reserved.");

// The label is left at its default size; the caller sets the font and then calls adjustSize.
QLabel *Caption(QWidget *Parent, const char *Name, const QString &Text, int Left, int Top)
{
    auto *label = new QLabel(Text, Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->move(Left, Top);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    // Comes before the two picture paths are opened below.
    RegisterPictures();
    setObjectName("AboutBox");
    setWindowTitle("About");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(platform::SansSerifFont(QStringLiteral("MS Sans Serif"), WindowFontPixels));
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, platform::ToQColor(platform::clBtnFace));
    setPalette(face);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Image2 = new platform::TImage(Background, this);
    Image2->setObjectName("Image2");
    // Shifted so that the picture's lower right corner fills the client area exactly: 801 - 503 =
    // 298 wide and 409 - 196 = 213 high.
    Image2->setGeometry(-503, -196, 801, 409);

    Panel1 = new platform::TPanel(platform::TBevel::bvLowered, platform::TBevel::bvRaised,
                                  platform::clBtnFace, this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 8, 281, 161);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setPixmap(QPixmap(Product));
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setGeometry(8, 8, 121, 145);

    ProductName = Caption(Panel1, "ProductName", QStringLiteral("Vornicle"), 144, 16);
    QFont heavy = platform::SansSerifFont(QStringLiteral("Arial Black"), ProductNamePixels);
    heavy.setWeight(QFont::Black);
    ProductName->setFont(heavy);
    Version = Caption(Panel1, "Version", QStringLiteral("Version 2003"), 144, 64);
    Version->setFont(platform::SansSerifFont(QStringLiteral("Arial"), VersionPixels));
    Copyright = Caption(Panel1, "Copyright", RightsNotice, 144, 104);
    // No layout manages these labels, so each is sized by hand once its font is set; sizing
    // earlier would measure the wrong font.
    for (QLabel *label : {ProductName, Version, Copyright})
        label->adjustSize();

    // The picture lies behind the panel and the button.
    Image2->lower();
}

void TAboutBox::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    platform::CentreOnScreen(this);
}
