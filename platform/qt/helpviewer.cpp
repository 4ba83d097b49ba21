#include "helpviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

namespace {

QTextBrowser *helpWindow()
{
    // The QPointer turns null when the window is deleted, so a later call creates a new one
    // instead of using a dangling pointer.
    static QPointer<QTextBrowser> window;
    if (!window) {
        window = new QTextBrowser;
        window->setObjectName(QStringLiteral("HelpViewer"));
        window->setOpenExternalLinks(true);
        window->resize(560, 620);
        // Help left open must not keep the program running once the main window closes.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete window.data(); });
    }
    return window;
}

QString notFoundPage(const QString &HelpFile, const QString &Reason)
{
    // The inserted texts are escaped, since a name such as "a<b.html" would otherwise be read as
    // markup.
    return QStringLiteral("<h2>Help is not available</h2><p>%1</p><p>Looked for <b>%2</b> in %3 and in %4.</p>")
        .arg(Reason.toHtmlEscaped(), HelpFile.toHtmlEscaped(),
             QDir::toNativeSeparators(QDir::currentPath()).toHtmlEscaped(),
             QDir::toNativeSeparators(HelpDataFolder()).toHtmlEscaped());
}

// A help page is HTML text of a size the window lays out in a moment (about 0.2 s a
// megabyte); anything else would stall the window for as long as it takes to parse.
constexpr qint64 LargestHelpPage = 1024 * 1024;

// Why the file at Path cannot be shown as a help page, or empty when it can.
QString helpPageProblem(const QString &Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The help file cannot be read.");
    const QByteArray contents = file.read(LargestHelpPage + 1);
    if (contents.size() > LargestHelpPage)
        return QStringLiteral("The help file is not a help page: it is larger than 1 MiB.");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(contents);
    if (utf8.hasError() || !text.contains(QLatin1String("<html"), Qt::CaseInsensitive))
        return QStringLiteral("The help file is not a help page: it is not HTML text in UTF-8.");
    return QString();
}

// The notice for a help file that was found but cannot be shown.
QString notAPage(const QString &Path, const QString &Reason)
{
    return QStringLiteral("<h2>Help is not available</h2><p>%1</p><p>The file is <b>%2</b>.</p>")
        .arg(Reason.toHtmlEscaped(), QDir::toNativeSeparators(Path).toHtmlEscaped());
}

} // namespace

QString HelpDataFolder()
{
    // An executable in /opt/app/bin gives /opt/app/share/vornicle.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vornicle"));
}

QString FindHelpFile(const QString &HelpFile)
{
    if (HelpFile.isEmpty())
        return QString();
    const QFileInfo given(HelpFile);
    // An absolute path is final: the data folder is not tried when no file is there.
    if (given.isAbsolute())
        return given.isFile() ? given.absoluteFilePath() : QString();
    if (given.isFile())
        return given.absoluteFilePath();
    const QFileInfo installed(QDir(HelpDataFolder()).filePath(HelpFile));
    return installed.isFile() ? installed.absoluteFilePath() : QString();
}

void ShowHelp(const QString &HelpFile, const QString &Topic)
{
    QTextBrowser *window = helpWindow();
    const QString path = FindHelpFile(HelpFile);
    QString notice;
    if (path.isEmpty())
        notice = notFoundPage(HelpFile, QStringLiteral("The help file cannot be found."));
    else if (const QString problem = helpPageProblem(path); !problem.isEmpty())
        notice = notAPage(path, problem);
    if (!notice.isEmpty()) {
        window->clear();
        window->setHtml(notice);
        window->setWindowTitle(QStringLiteral("Help"));
    } else {
        QUrl source = QUrl::fromLocalFile(path);
        // The same file again is read afresh; it may have changed or a notice may be showing.
        if (window->source().adjusted(QUrl::RemoveFragment) == source)
            window->reload();
        if (!Topic.isEmpty())
            source.setFragment(Topic);
        window->setSource(source, QTextDocument::HtmlResource);
        const QString title = window->documentTitle();
        window->setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
    }
    window->show();
    window->raise();
    window->activateWindow();
    if (notice.isEmpty() && !Topic.isEmpty())
        window->scrollToAnchor(Topic);
}

} // namespace platform
