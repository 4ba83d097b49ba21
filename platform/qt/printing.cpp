/*
 * Keeps one printer for the whole process, lets two modal dialogs change its settings, and prints
 * plain text page by page. Both dialogs open on the same printer object, so what is confirmed in
 * one is what the other and later callers of Printer() get. The two hooks are shared state too:
 * once set, a hook answers every dialog of its kind until it is replaced.
 */
#include "platform/qt/printing.h"

#include "platform/exceptions.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextDocument>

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

// Offers the printer, its properties and the copies; no page range, selection or file.
bool RunPrintDialog(QPrintDialog &dialog, const TPrintDialogHook &hook)
{
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const int result = hook ? hook(dialog) : dialog.exec();
    return result == QDialog::Accepted;
}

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
    Target.setDocName(Title);
    Target.setFullPage(false);
    // The smallest margins the printer allows, in the layout's own units, give the largest
    // printable area.
    Target.setPageMargins(Target.pageLayout().minimumMargins(), Target.pageLayout().units());

    QTextDocument document;
    // A text document has a margin of its own by default, which would push the text off the corner
    // of the printable area.
    document.setDocumentMargin(0);
    document.setDefaultFont(PaperFont(Font));
    QTextOption wrap = document.defaultTextOption();
    // A word wider than the page is broken instead of running off the right edge.
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrap);
    document.setPlainText(Text);

    QPainter painter;
    if (!painter.begin(&Target))
        throw Exception("Printer selected is not valid");
    // The layout must measure the font at the printer's resolution, because the page size below is
    // in printer pixels. With screen metrics the line breaks and the page count would be wrong.
    document.documentLayout()->setPaintDevice(&Target);
    const QRect area = painter.viewport();
    document.setPageSize(area.size());

    // The layout moves a line that would cross a page's foot onto the next page.
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            Target.newPage();
        // The document is one tall strip. With an area 1000 high, page index 2 shows rows 2000 to
        // 3000, moved up by 2000; the clip leaves out the other pages' lines.
        const QRectF shown(0, page * area.height(), area.width(), area.height());
        painter.save();
        painter.translate(0, -shown.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    // end() comes first because it closes the job; the state is then read with the job complete.
    if (!painter.end() || Target.printerState() == QPrinter::Error)
        throw Exception("Printing on " + Target.printerName().toStdString() + " failed");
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
