#include "platform/qt/printing.h"

#include "platform/exceptions.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QThread>

#include <cups/cups.h>

#include <cstring>
#include <iterator>
#include <memory>

namespace platform {

namespace {

std::unique_ptr<QPrinter> CurrentPrinter;
TPrintDialogHook PrintHook;
TPrintDialogHook SetupHook;

// A font given in screen pixels (96 per inch) keeps its size on paper. Letters are
// set one by one, without ligatures, so the printed text reads back as typed.
QFont PaperFont(QFont font)
{
    // A point is 1/72 inch, so an 11-pixel font becomes 11 * 0.75 = 8.25 points.
    static constexpr double PointsPerScreenPixel = 72.0 / 96.0;
    // pixelSize() is -1 for a font set in points; such a font already has a paper size and keeps
    // it.
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * PointsPerScreenPixel);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Keeps a widget hidden and disabled whatever its dialog does with it.
class TKeptAway : public QObject {
public:
    explicit TKeptAway(QWidget *widget) : QObject(widget)
    {
        widget->setEnabled(false);
        widget->hide();
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::ShowToParent)
            widget->hide();
        else if (event->type() == QEvent::EnabledChange && widget->isEnabled())
            widget->setEnabled(false);
        return false;
    }
};

// Offers the printer, its properties and the copies; no page range, selection or file.
// Without the range options Qt's own dialog still offers page ranges and odd or even
// pages for the print server to pick; their group stays away, set to all pages.
bool RunPrintDialog(QPrintDialog &dialog, const TPrintDialogHook &hook)
{
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (auto *all = dialog.findChild<QRadioButton *>(QStringLiteral("printAll")))
        all->setChecked(true);
    if (auto *range = dialog.findChild<QGroupBox *>(QStringLiteral("gbPrintRange")))
        new TKeptAway(range);
    const int result = hook ? hook(dialog) : dialog.exec();
    return result == QDialog::Accepted;
}

// Every exchange with the print server is bounded: the server may be gone or hung.
constexpr int ConnectMs = 3000;
constexpr double RequestSeconds = 3.0;
// How long a submitted job is followed, and how often it is asked after.
constexpr int FollowMs = 5000;
constexpr int PollMs = 100;

std::string Failed(const QPrinter &target, const std::string &why = {})
{
    const std::string failed = "Printing on " + target.printerName().toStdString() + " failed";
    return why.empty() ? failed : failed + ": " + why;
}

// A connection of its own to the print server, with bounded waits.
class TPrintServer {
public:
    TPrintServer()
        : Http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                            ConnectMs, nullptr))
    {
        if (Http)
            httpSetTimeout(Http, RequestSeconds, nullptr, nullptr);
    }
    ~TPrintServer()
    {
        if (Http)
            httpClose(Http);
    }
    TPrintServer(const TPrintServer &) = delete;
    TPrintServer &operator=(const TPrintServer &) = delete;

    http_t *Http;
};

// The options of a job as Qt's own print engine gives them: paper, copies, sides,
// orientation, and those chosen in the printer's properties.
class TJobOptions {
public:
    explicit TJobOptions(QPrinter &target)
    {
        Add("media", target.pageLayout().pageSize().key());
        if (target.copyCount() > 1)
            Add("copies", QString::number(target.copyCount()));
        if (target.copyCount() > 1 && target.collateCopies())
            Add("Collate", "True");
        const bool portrait = target.pageLayout().orientation() == QPageLayout::Portrait;
        switch (target.duplex()) {
        case QPrinter::DuplexNone: Add("sides", "one-sided"); break;
        case QPrinter::DuplexAuto: Add("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge"); break;
        case QPrinter::DuplexLongSide: Add("sides", "two-sided-long-edge"); break;
        case QPrinter::DuplexShortSide: Add("sides", "two-sided-short-edge"); break;
        }
        if (!portrait)
            Add("landscape", "");
        // Qt's key for the options of the printer's properties dialog, name and value in turn.
        static const auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
        const QStringList chosen = target.printEngine()->property(CupsOptions).toStringList();
        for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
            Add(chosen[i], chosen[i + 1]);
    }
    ~TJobOptions() { cupsFreeOptions(Count, Options); }
    TJobOptions(const TJobOptions &) = delete;
    TJobOptions &operator=(const TJobOptions &) = delete;

    int Count = 0;
    cups_option_t *Options = nullptr;

private:
    void Add(const QString &name, const QString &value)
    {
        Count = cupsAddOption(name.toUtf8().constData(), value.toUtf8().constData(), Count, &Options);
    }
};

// What the print server says of a job.
struct TJobState {
    bool Known = false; // false when the server did not answer
    int State = 0;      // ipp_jstate_t
    int Pages = 0;      // impressions or sheets done, whichever is more
    std::string Message;
};

TJobState AskJob(http_t *http, int job)
{
    static const char *const Wanted[] = {"job-state", "job-impressions-completed",
                                         "job-media-sheets-completed", "job-printer-state-message"};
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", job);
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(Wanted)), nullptr, Wanted);
    ipp_t *response = cupsDoRequest(http, request, "/");
    TJobState answer;
    if (response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING) {
        const auto number = [response](const char *name, ipp_tag_t tag) {
            return ippGetInteger(ippFindAttribute(response, name, tag), 0);
        };
        answer.Known = true;
        answer.State = number("job-state", IPP_TAG_ENUM);
        answer.Pages = qMax(number("job-impressions-completed", IPP_TAG_INTEGER),
                            number("job-media-sheets-completed", IPP_TAG_INTEGER));
        ipp_attribute_t *message = ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT);
        if (const char *text = ippGetString(message, 0, nullptr))
            answer.Message = text;
    }
    ippDelete(response);
    return answer;
}

// True when the queue passes jobs to its printer unchanged: the server counts no pages
// of its jobs then.
bool IsRawQueue(http_t *http, const char *printerUri)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-make-and-model");
    ipp_t *response = cupsDoRequest(http, request, "/");
    ipp_attribute_t *model = ippFindAttribute(response, "printer-make-and-model", IPP_TAG_TEXT);
    const char *name = ippGetString(model, 0, nullptr);
    const bool raw = name && std::strcmp(name, "Local Raw Printer") == 0;
    ippDelete(response);
    return raw;
}

// Follows the job until it has printed a page or has ended, or the time is up; throws
// when it was canceled, aborted or stopped, or completed without a page. A job still
// waiting then, or a server that no longer answers, is left to the queue.
void FollowJob(http_t *http, const QPrinter &target, const char *printerUri, int job)
{
    const QDeadlineTimer deadline(FollowMs);
    for (;;) {
        const TJobState now = AskJob(http, job);
        if (!now.Known)
            return;
        const std::string why = now.Message.empty() ? "" : " (" + now.Message + ")";
        switch (now.State) {
        case IPP_JSTATE_CANCELED:
            throw Exception(Failed(target, "the job was canceled" + why));
        case IPP_JSTATE_ABORTED:
            throw Exception(Failed(target, "the job was aborted" + why));
        case IPP_JSTATE_STOPPED:
            throw Exception(Failed(target, "the job was stopped" + why));
        case IPP_JSTATE_COMPLETED:
            if (now.Pages == 0 && !IsRawQueue(http, printerUri))
                throw Exception(Failed(target, "no page was printed" + why));
            return;
        case IPP_JSTATE_PROCESSING:
            if (now.Pages > 0)
                return;
            break;
        default:
            break;
        }
        if (deadline.hasExpired())
            return;
        QThread::msleep(PollMs);
    }
}

// Sends the PDF in File to the target's queue as one job titled Title, and follows it.
// The requests go by hand on the bounded connection: libcups's own job calls ask the
// server more on a connection of their own, whose waits are a minute each.
void Submit(QPrinter &target, const QString &title, const QString &file)
{
    TPrintServer server;
    if (!server.Http)
        throw Exception(Failed(target, "the print server cannot be reached"));
    // A printer's instance ("queue/instance") prints on its queue.
    const QByteArray resource = "/printers/" + target.printerName().section('/', 0, 0).toUtf8();
    char uri[HTTP_MAX_URI];
    httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                    resource.constData());
    const TJobOptions options(target);
    ipp_t *request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.toUtf8().constData());
    // With the document's format left to the server to find, as libcups does.
    cupsEncodeOptions2(request, options.Count, options.Options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, options.Count, options.Options, IPP_TAG_JOB);
    ipp_t *response = cupsDoFileRequest(server.Http, request, resource.constData(),
                                        QFile::encodeName(file).constData());
    ipp_attribute_t *id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
    const int job = cupsLastError() <= IPP_STATUS_OK_CONFLICTING ? ippGetInteger(id, 0) : 0;
    ippDelete(response);
    if (job <= 0) {
        // libcups gives its own faults (no answer in time, a broken connection) as an
        // internal error; any other status is the server's refusal, in its words when
        // it gave some.
        const ipp_status_t status = cupsLastError();
        const bool refused = status > IPP_STATUS_OK_CONFLICTING && status != IPP_STATUS_ERROR_INTERNAL;
        if (!refused)
            throw Exception(Failed(target, "the print server does not answer"));
        const char *words = cupsLastErrorString();
        throw Exception(Failed(target, words ? words : ippErrorString(status)));
    }
    FollowJob(server.Http, target, uri, job);
}

// Lets the printer's engine write its PDF to a file of ours in place of the queue. The
// file's name must not end in ".pdf": Qt would make the printer a plain PDF writer then.
class TPrintToFile {
public:
    TPrintToFile(QPrinter &target, const QString &file) : Target(target)
    {
        Target.setOutputFileName(file);
    }
    ~TPrintToFile() { Target.setOutputFileName(QString()); }
    TPrintToFile(const TPrintToFile &) = delete;
    TPrintToFile &operator=(const TPrintToFile &) = delete;

private:
    QPrinter &Target;
};

} // namespace

QPrinter &Printer()
{
    // When the lookup below throws, CurrentPrinter stays empty, so the next call looks for a
    // default printer again.
    if (!CurrentPrinter) {
        const QPrinterInfo system = QPrinterInfo::defaultPrinter();
        if (system.isNull())
            throw Exception("There is no default printer currently selected");
        CurrentPrinter = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
        // The print device must go before the application's plug-ins do.
        qAddPostRoutine([] { CurrentPrinter.reset(); });
    }
    return *CurrentPrinter;
}

void PrintText(QPrinter &Target, const QString &Title, const QString &Text, const QFont &Font)
{
    if (Target.outputFormat() != QPrinter::NativeFormat || !Target.isValid())
        throw Exception("Printer selected is not valid");
    Target.setDocName(Title);
    Target.setFullPage(false);
    Target.setPageMargins(Target.pageLayout().minimumMargins(), Target.pageLayout().units());

    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(PaperFont(Font));
    QTextOption wrap = document.defaultTextOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrap);
    document.setPlainText(Text);

    // The job is sent by hand, so that its number, and with it its fate, is known.
    QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/vornicle-print-XXXXXX"));
    if (!pdf.open())
        throw Exception(Failed(Target, "no temporary file for the job"));
    pdf.close();
    {
        const TPrintToFile toFile(Target, pdf.fileName());
        QPainter painter;
        if (!painter.begin(&Target))
            throw Exception("Printer selected is not valid");
        document.documentLayout()->setPaintDevice(&Target);
        const QRect area = painter.viewport();
        document.setPageSize(area.size());

        // The layout moves a line that would cross a page's foot onto the next page.
        const int pages = document.pageCount();
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                Target.newPage();
            const QRectF shown(0, page * area.height(), area.width(), area.height());
            painter.save();
            painter.translate(0, -shown.top());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = shown;
            document.documentLayout()->draw(&painter, context);
            painter.restore();
        }
        if (!painter.end() || Target.printerState() == QPrinter::Error)
            throw Exception(Failed(Target));
    }
    Submit(Target, Title, pdf.fileName());
}

bool TPrintDialog::Execute()
{
    QPrintDialog dialog(&Printer(), Owner);
    return RunPrintDialog(dialog, PrintHook);
}

void TPrintDialog::SetExecuteHook(TPrintDialogHook Hook)
{
    PrintHook = std::move(Hook);
}

bool TPrinterSetupDialog::Execute()
{
    static const QString Title = QStringLiteral("Print Setup");
    QPrintDialog dialog(&Printer(), Owner);
    dialog.setWindowTitle(Title);
    for (QDialogButtonBox *buttons : dialog.findChildren<QDialogButtonBox *>()) {
        // button() returns null for a box without a standard OK button, and that box is left
        // alone.
        if (QPushButton *confirm = buttons->button(QDialogButtonBox::Ok))
            confirm->setText(QStringLiteral("OK"));
    }
    return RunPrintDialog(dialog, SetupHook);
}

void TPrinterSetupDialog::SetExecuteHook(TPrintDialogHook Hook)
{
    SetupHook = std::move(Hook);
}

} // namespace platform
