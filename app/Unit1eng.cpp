/*
 * Builds the main window and turns its inputs into a forecast. The constructor places the
 * controls, fills in starting values and only then connects signals, through Bind or ActionItem,
 * to the application's dispatcher. A run reads the fields, passes their values to ComputeForecast
 * and writes the answer back as text and colour. State lives in the controls themselves: Edit14
 * holds the luminosity that a run reads, and Edit15 tells the change notices and the report
 * command whether peaks exist.
 */
#include "Unit1eng.h"

#include "app/forecast.h"
#include "app/pictures.h"
#include "ephemeris/moon.h"
#include "platform/colors.h"
#include "platform/qt/application.h"
#include "platform/qt/colorconv.h"
#include "platform/qt/controls.h"
#include "platform/qt/datetimepicker.h"
#include "platform/qt/dates.h"
#include "platform/qt/fonts.h"
#include "platform/qt/lmdcontrols.h"
#include "platform/qt/numbers.h"
#include "weburls.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

TForm1 *Form1 = nullptr;

using platform::Application;

namespace {

constexpr int ClientWidth = 399;
constexpr int ClientHeight = 529;
constexpr int WindowLeft = 243;
constexpr int WindowTop = 119;
constexpr int WindowFontPixels = 12;
constexpr int DockLabelPixels = 12;
constexpr int SimpleLabelPixels = 11;

// Has to match an entry in both combo boxes: the constructor selects it with findText, which gives
// -1 and so no selection when the text is absent.
const QString Unknown = QStringLiteral("Unknown");
const QString InitialMessage =
    QStringLiteral("Insert Date, Water Temperature (Height is optional) and press Run");

// Connects Signal of Source to Handler, run through the application's dispatcher.
template <typename Source, typename Signal>
void Bind(TForm1 *Form, Source *Sender, Signal Event, void (TForm1::*Handler)(QObject *))
{
    // The form is the connection's context, so the connection ends with the form. The lambda takes
    // no parameters, which lets signals with different arguments, such as a date, a text or a
    // checked flag, share one handler type. The pointers are captured by value because the
    // connection outlives this call.
    QObject::connect(Sender, Event, Form, [Form, Sender, Handler] {
        Application->Dispatch([&] { (Form->*Handler)(Sender); });
    });
}

template <typename Control>
Control *Place(Control *Widget, const char *Name, int Left, int Top, int Width, int Height)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    Widget->setGeometry(Left, Top, Width, Height);
    return Widget;
}

platform::TLMDLabel *Caption(QWidget *Parent, const char *Name, const QString &Text,
                             int PixelHeight, int Left, int Top)
{
    auto *label = new platform::TLMDLabel(Text, PixelHeight, Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->move(Left, Top);
    return label;
}

// A field that only the program writes: disabled, read-only, on cream.
platform::TEdit *ResultField(QWidget *Parent, const char *Name, const QString &Text, int Left,
                             int Top, int Width)
{
    auto *edit = Place(new platform::TEdit(Parent), Name, Left, Top, Width, 21);
    edit->setText(Text);
    edit->setReadOnly(true);
    // Keeps the field out of the Tab order and away from clicks; setText from code still works.
    edit->setEnabled(false);
    edit->SetColor(platform::clCream);
    return edit;
}

QAction *MenuItem(QMenu *Menu, const char *Name, const QString &Caption)
{
    QAction *item = Menu->addAction(Caption);
    item->setObjectName(QString::fromLatin1(Name));
    return item;
}

QAction *Separator(QMenu *Menu, const char *Name)
{
    QAction *item = Menu->addSeparator();
    item->setObjectName(QString::fromLatin1(Name));
    return item;
}

platform::TBrowseURL *WebPage(QObject *Owner, const char *Name, const QString &Caption,
                              const char *Address)
{
    auto *action = new platform::TBrowseURL(Caption, QString::fromUtf8(Address), Owner);
    action->setObjectName(QString::fromLatin1(Name));
    return action;
}

// A menu item that shows the caption of Action and runs it.
QAction *ActionItem(QMenu *Menu, const char *Name, platform::TBrowseURL *Action)
{
    QAction *item = MenuItem(Menu, Name, Action->text());
    // Caption and enabled state are copied once, here; a later change to Action would not show in
    // the item.
    item->setEnabled(Action->isEnabled());
    QObject::connect(item, &QAction::triggered, Action,
                     [Action] { Application->Dispatch([Action] { Action->Execute(); }); });
    return item;
}

} // namespace

// Members with initialisers in the class, such as the tips dialog and the print dialogs, already
// exist when this body starts. The order below matters: later siblings are stacked above earlier
// ones, and signals are connected after the starting values are set.
TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    RegisterPictures();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vornicle 2003"));
    // The title bar is asked for a minimise button only, so the Exit commands are the visible way
    // to close the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    setFont(platform::SansSerifFont(QStringLiteral("MS Sans Serif"), WindowFontPixels));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(ClientWidth, ClientHeight);
    client->setAutoFillBackground(true);
    QPalette face = client->palette();
    face.setColor(QPalette::Window, platform::ToQColor(platform::clBtnFace));
    client->setPalette(face);
    setCentralWidget(client);

    // Pictures, behind everything else.
    Image2 = Place(new platform::TImage(QStringLiteral(":/pictures/background.jpg"), client),
                   "Image2", -232, 96, 801, 409);
    Image1 = Place(new platform::TImage(QStringLiteral(":/pictures/banner.jpg"), client),
                   "Image1", 0, 0, 401, 97);

    LMDDrawEdge2 = Place(new platform::TLMDDrawEdge(client), "LMDDrawEdge2", 16, 104, 369, 209);
    LMDDrawEdge1 = Place(new platform::TLMDDrawEdge(client), "LMDDrawEdge1", 16, 328, 369, 169);

    LMDDockLabel7 = Caption(client, "LMDDockLabel7", "Date", DockLabelPixels, 32, 112);
    LMDSimpleLabel7 = Caption(client, "LMDSimpleLabel7", "Water Temperature ", DockLabelPixels, 32, 160);
    LMDDockLabel4 = Caption(client, "LMDDockLabel4", "Water Height", DockLabelPixels, 32, 208);
    LMDDockLabel3 = Caption(client, "LMDDockLabel3", "Weather Tendency", DockLabelPixels, 32, 264);
    LMDDockLabel6 = Caption(client, "LMDDockLabel6", "The Moon Luminosity will be",
                            DockLabelPixels, 40, 338);
    LMDDockLabel1 = Caption(client, "LMDDockLabel1", "You will have a Morning Activity Peak at",
                            DockLabelPixels, 40, 376);
    LMDSimpleLabel1 = Caption(client, "LMDSimpleLabel1", ":", SimpleLabelPixels, 320, 376);
    LMDDockLabel5 = Caption(client, "LMDDockLabel5", "You will have a Evening Activity Peak at",
                            DockLabelPixels, 40, 416);
    LMDSimpleLabel2 = Caption(client, "LMDSimpleLabel2", ":", SimpleLabelPixels, 320, 416);
    LMDDockLabel2 = Caption(client, "LMDDockLabel2", "The overall activity of the Fish will be",
                            DockLabelPixels, 40, 450);

    // Inputs.
    DateTimePicker1 = Place(new platform::TDateTimePicker(client), "DateTimePicker1", 32, 128, 89, 21);
    Edit1 = Place(new platform::TEdit(client), "Edit1", 32, 176, 32, 21);
    Edit1->setToolTip(QStringLiteral("Insert Water Temperature"));
    ComboBox1 = Place(new platform::TComboBox({"Very High", "High", "Medium", "Low", "Very Low", Unknown},
                                              client),
                      "ComboBox1", 32, 224, 145, 21);
    ComboBox1->setCurrentIndex(ComboBox1->findText(Unknown));
    ComboBox2 = Place(new platform::TComboBox({"Stable", "Worsening", "Improving", Unknown}, client),
                      "ComboBox2", 32, 280, 145, 21);
    ComboBox2->setCurrentIndex(ComboBox2->findText(Unknown));
    LMDButton1 = Place(new platform::TLMDButton(QStringLiteral("Run"), client), "LMDButton1", 216, 192, 89, 25);
    LMDButton3 = Place(new platform::TLMDButton(QStringLiteral("Clear"), client), "LMDButton3", 312, 192, 49, 25);

    // Results.
    Edit14 = ResultField(client, "Edit14", QString(), 208, 336, 28);
    Edit14->setToolTip(QStringLiteral("Insert the Moon Phase"));
    // The fields are paired by row, not by number: Edit2 and Edit4 are the two halves of the
    // morning time, Edit3 and Edit5 those of the evening time.
    Edit2 = ResultField(client, "Edit2", QStringLiteral("0"), 296, 372, 21);
    Edit4 = ResultField(client, "Edit4", QStringLiteral("0"), 328, 372, 21);
    Edit3 = ResultField(client, "Edit3", QStringLiteral("0"), 296, 412, 21);
    Edit5 = ResultField(client, "Edit5", QStringLiteral("0"), 328, 412, 21);
    // Not made by ResultField, so this one stays enabled and has a place in the Tab order.
    Edit6 = Place(new platform::TEdit(client), "Edit6", 280, 448, 81, 21);
    Edit6->SetColor(platform::clCream);
    // A flag kept as text. Its top is 529 + 8 = 537, below the client area, and it is hidden as
    // well. New1Click refuses to build a report while it reads below 1.
    Edit15 = ResultField(client, "Edit15", QStringLiteral("0"), 0, ClientHeight + 8, 21);
    Edit15->hide();

    LMDMemo1 = Place(new platform::TLMDMemo(InitialMessage, client), "LMDMemo1", 0, 507, 401, 22);

    // The report view over the input frame, and its close button.
    Editor = Place(new QPlainTextEdit(client), "Editor", 16, 104, 369, 209);
    Editor->setFrameShape(QFrame::NoFrame);
    Editor->setReadOnly(true);
    // Must follow setReadOnly, which replaces the interaction flags with its own set; in the other
    // order this choice would be overwritten.
    Editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setTabChangesFocus(true);
    Editor->hide();
    // Created after the editor so that it lies on top of it; at 264, 288 it falls inside the
    // editor's rectangle, which reaches down to 104 + 209 = 313.
    Button4 = Place(new QPushButton(QStringLiteral("Close Results File"), client), "Button4", 264, 288, 97, 17);
    Button4->hide();

    // Each call places its second widget after its first, so the calls form a chain and must stay
    // in sequence. Hidden widgets are skipped by Tab: while no report is shown, focus goes from
    // the date picker to Edit6.
    setTabOrder(Edit1, LMDButton1);
    setTabOrder(LMDButton1, LMDMemo1);
    setTabOrder(LMDMemo1, LMDButton3);
    setTabOrder(LMDButton3, DateTimePicker1);
    setTabOrder(DateTimePicker1, Editor);
    setTabOrder(Editor, Button4);
    setTabOrder(Button4, Edit6);
    setTabOrder(Edit6, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);

    // ActionList1.
    BrowseURL1 = WebPage(this, "BrowseURL1", QStringLiteral("&Home Page"), weburls::HomePage);
    BrowseURL5 = WebPage(this, "BrowseURL5", QStringLiteral("&Check for Update"), weburls::UpdatePage);
    BrowseURL2 = WebPage(this, "BrowseURL2", QStringLiteral("&Forum"), weburls::ForumPage);
    BrowseURL3 = WebPage(this, "BrowseURL3", QStringLiteral("&Chat"), weburls::ChatPage);
    PrintDlg1 = new QAction(QStringLiteral("&Print..."), this);
    PrintDlg1->setObjectName(QStringLiteral("PrintDlg1"));
    PrintDlg1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The action is in no menu, so it must be added to the window for its shortcut to work.
    addAction(PrintDlg1);

    // MainMenu1.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    File2 = MainMenu1->addMenu(QStringLiteral("&File"));
    File2->setObjectName(QStringLiteral("File2"));
    New1 = MenuItem(File2, "New1", QStringLiteral("&Build Results File"));
    SaveAs1 = MenuItem(File2, "SaveAs1", QStringLiteral("&Save Results File"));
    CloseResultsFile1 = MenuItem(File2, "CloseResultsFile1", QStringLiteral("&Close Results File"));
    N2 = Separator(File2, "N2");
    Print1 = MenuItem(File2, "Print1", QStringLiteral("&Print..."));
    PrintSetup1 = MenuItem(File2, "PrintSetup1", QStringLiteral("P&rint Setup..."));
    N1 = Separator(File2, "N1");
    Exit3 = MenuItem(File2, "Exit3", QStringLiteral("E&xit"));
    Edit16 = MainMenu1->addMenu(QStringLiteral("&Edit"));
    Edit16->setObjectName(QStringLiteral("Edit16"));
    CalculatePeaks1 = MenuItem(Edit16, "CalculatePeaks1", QStringLiteral("&Calculate Peaks"));
    ClearFields1 = MenuItem(Edit16, "ClearFields1", QStringLiteral("Clear &Fields"));
    Help1 = MainMenu1->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    VornicleHelp2 = MenuItem(Help1, "VornicleHelp2", QStringLiteral("&Vornicle Help"));
    VornicleHelp1 = ActionItem(Help1, "VornicleHelp1", BrowseURL1);
    CheckforUpdate1 = ActionItem(Help1, "CheckforUpdate1", BrowseURL5);
    OnlineHelp1 = Help1->addMenu(QStringLiteral("&Online Help"));
    OnlineHelp1->setObjectName(QStringLiteral("OnlineHelp1"));
    Chat1 = ActionItem(OnlineHelp1, "Chat1", BrowseURL2);
    Forum1 = ActionItem(OnlineHelp1, "Forum1", BrowseURL3);
    Help2 = MenuItem(Help1, "Help2", QStringLiteral("&Tips"));
    About1 = MenuItem(Help1, "About1", QStringLiteral("&About"));
    Exit2 = MainMenu1->addAction(QStringLiteral("Exit"));
    Exit2->setObjectName(QStringLiteral("Exit2"));

    // Event bindings.
    Bind(this, DateTimePicker1, &QDateEdit::dateChanged, &TForm1::Button3Click);
    // Connected only after the inputs have their starting values, so that filling in the form does
    // not run the change handlers.
    Bind(this, Edit1, &QLineEdit::textChanged, &TForm1::Edit1Change);
    Bind(this, ComboBox1, &QComboBox::editTextChanged, &TForm1::ComboBox1Change);
    Bind(this, ComboBox2, &QComboBox::editTextChanged, &TForm1::ComboBox2Change);
    Bind(this, LMDButton1, &QPushButton::clicked, &TForm1::CalcolaClick);
    Bind(this, LMDButton3, &QPushButton::clicked, &TForm1::LMDButton3Click);
    Bind(this, Button4, &QPushButton::clicked, &TForm1::Button4Click);
    Bind(this, New1, &QAction::triggered, &TForm1::New1Click);
    Bind(this, SaveAs1, &QAction::triggered, &TForm1::SaveAs1Click);
    Bind(this, CloseResultsFile1, &QAction::triggered, &TForm1::CloseResultsFile1Click);
    Bind(this, Print1, &QAction::triggered, &TForm1::Print1Click);
    Bind(this, PrintSetup1, &QAction::triggered, &TForm1::PrintSetup1Click);
    Bind(this, PrintDlg1, &QAction::triggered, &TForm1::PrintDlg1Execute);
    Bind(this, Exit3, &QAction::triggered, &TForm1::Exit1Click);
    Bind(this, Exit2, &QAction::triggered, &TForm1::Exit1Click);
    Bind(this, CalculatePeaks1, &QAction::triggered, &TForm1::CalcolaClick);
    Bind(this, ClearFields1, &QAction::triggered, &TForm1::LMDButton3Click);
    Bind(this, VornicleHelp2, &QAction::triggered, &TForm1::VornicleHelp1Click);
    Bind(this, Help2, &QAction::triggered, &TForm1::Action2Execute);
    Bind(this, About1, &QAction::triggered, &TForm1::Button1Click);

    // Holds the window at its size hint, the fixed client area plus the menu bar, so the user
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(WindowLeft, WindowTop);
    Edit1->setFocus();
}

TForm1::~TForm1() = default;

bool TForm1::event(QEvent *Event)
{
    const bool handled = QMainWindow::event(Event);
    if (Event->type() == QEvent::WindowActivate && !Activated) {
        // Set before the dispatch, since a dialog opened there can give activation back to this
        // window on closing; with the flag still false, the start-up work would run again.
        Activated = true;
        Application->Dispatch([this] { Button2Click(this); });
    }
    return handled;
}

void TForm1::ShowMoonLuminosity()
{
    // The fraction runs from 0 to 1, so 0.5 becomes 50 percent.
    const long double luminosity =
        moon::MoonIlluminatedFraction(DateTimePicker1->Date()) * 100.0L;
    Edit14->setText(platform::FloatToStr(luminosity));
    Edit14->home(false); // the field is narrow: show the leading digits
}

void TForm1::Button2Click(QObject *)
{
    ShowMoonLuminosity();
    if (StartupTipsWanted())
        ExecuteTips();
}

// Writes its notice whether or not peaks were computed, unlike the other inputs, and refreshes
// Edit14, which the next run reads instead of working out the luminosity again.
void TForm1::Button3Click(QObject *)
{
    HideResultsView();
    LMDMemo1->SetText(QStringLiteral("You changed the date. Press Run to calculate "));
    ShowMoonLuminosity();
}

void TForm1::LMDButton3Click(QObject *)
{
    // Must come first. The assignments below fire the change handlers, and with the flag still at
    // 1 NoticeChange would replace the message just set: clearing Edit1 from 60, for example,
    // would leave the water temperature notice on the status line.
    Edit15->setText(QStringLiteral("0"));
    LMDMemo1->SetText(InitialMessage);
    Edit1->setText(QString());
    for (platform::TEdit *peak : {Edit2, Edit3, Edit4, Edit5})
        peak->setText(QStringLiteral("0"));
    for (platform::TEdit *peak : {Edit2, Edit3, Edit4, Edit5})
        peak->SetColor(platform::clCream);
    // Sets the text itself, because that is what CalcolaClick reads through currentText.
    ComboBox1->setEditText(Unknown);
    ComboBox2->setEditText(Unknown);
    Edit6->setText(QString());
    Edit6->SetColor(platform::clCream);
    HideResultsView();
}

// Before the first run the status line keeps its instructions while the user fills in the form.
// Afterwards an edit brings up the notice, but the shown results are not recalculated.
void TForm1::NoticeChange(const QString &Notice)
{
    if (platform::StrToFloatDef(Edit15->text(), 0) > 0)
        LMDMemo1->SetText(Notice);
}

void TForm1::Edit1Change(QObject *)
{
    NoticeChange(QStringLiteral("You changed the Water Temperature. Press Run to calculate "));
}

void TForm1::ComboBox1Change(QObject *)
{
    NoticeChange(QStringLiteral("You changed the Water Height. Press Run to calculate "));
}

void TForm1::ComboBox2Change(QObject *)
{
    NoticeChange(QStringLiteral("You changed the Weather Tendency. Press Run to calculate "));
}

void TForm1::VornicleHelp1Click(QObject *)
{
    Application->HelpFile = QStringLiteral("Vornicle2003.hlp");
    Application->HelpJump(QStringLiteral("Content"));
}

void TForm1::Exit1Click(QObject *)
{
    // The return value is ignored, so a missing index file does not keep the window from closing.
    QFile::remove(QStringLiteral("vornicleeng.gid"));
    close();
}

// A refused temperature ends the run before the result fields or the flag are touched, so earlier
// results stay on display.
void TForm1::CalcolaClick(QObject *)
{
    static constexpr double Freezing = 32;
    static constexpr double FullMoon = 100;

    // Empty or unreadable text counts as 0 and is then refused by the check below.
    const double waterTemperature =
        platform::ExtendedToDouble(platform::StrToFloatDef(Edit1->text(), 0));
    // Comes before the check, so the report closes even when the run is refused.
    HideResultsView();
    // Written as a negation so that a NaN is refused too. Exactly 32 fails; 32.5 passes.
    if (!(waterTemperature > Freezing)) {
        LMDMemo1->SetText(QStringLiteral("Water Temperature must be above 32°F"));
        return;
    }
    // Taken from the field rather than worked out from the date, so it relies on Button2Click or
    // Button3Click having filled it.
    const double luminosity =
        platform::ExtendedToDouble(platform::StrToFloatDef(Edit14->text(), 0));
    if (luminosity > FullMoon)
        Edit14->setText(QStringLiteral("100"));

    forecast::TForecastInput input;
    input.WaterTemperatureF = waterTemperature;
    // Passed as words, not as list indexes, so renaming a combo box entry changes what
    // ComputeForecast receives.
    input.WaterHeight = ComboBox1->currentText().toStdString();
    input.WeatherTendency = ComboBox2->currentText().toStdString();
    input.MoonLuminosity = luminosity;
    input.Month = platform::MonthOf(DateTimePicker1->Date());
    const forecast::TForecastResult result = forecast::ComputeForecast(input);

    Edit6->setText(QString::fromStdString(forecast::QualityText(result.Quality)));
    Edit6->SetColor(forecast::QualityColor(result.Quality));
    Edit15->setText(QStringLiteral("1"));
    LMDMemo1->SetText(QStringLiteral("Process completed"));

    // Each peak has one verdict, which colours both its hour and its minute field: lime when
    // favourable, red when not.
    const platform::TColor morning = result.MorningPeak.Favourable ? platform::clLime : platform::clRed;
    const platform::TColor evening = result.EveningPeak.Favourable ? platform::clLime : platform::clRed;
    Edit2->SetColor(morning);
    Edit4->SetColor(morning);
    Edit3->SetColor(evening);
    Edit5->SetColor(evening);
    Edit2->setText(platform::FloatToStr(result.MorningPeak.Hour));
    Edit3->setText(platform::FloatToStr(result.EveningPeak.Hour));
    Edit4->setText(platform::FloatToStr(result.MorningPeak.Minute));
    Edit5->setText(platform::FloatToStr(result.EveningPeak.Minute));
}
