/*
 * Checks that BrowseURL passes addresses on intact, by registering a recorder as Qt's handler for
 * http and https and comparing what arrives, in order, with what was sent. Escapes, query and
 * fragment must survive.
 */
#include "platform/qt/browseurl.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the place of the browser for the schemes it is registered for.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> Opened;

public slots:
    void open(const QUrl &Url) { Opened.push_back(Url); }
};

TEST(BrowseURL, HandsTheAddressUnchangedToTheOpener)
{
    UrlRecorder recorder;
    // Qt finds the handler by the slot's name, so renaming open means changing this string too.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");

    const char *addresses[] = {
        "https://vornicle.example.org/vornicle/vornicle_eng.htm",
        "https://forum.vornicle.example.net/vornicle/default.asp",
        "http://vornicle.example.org/vornicle/chat.htm",
        "https://vornicle.example.org/vornicle/page%20two.htm?lang=eng#top",
    };
    for (const char *address : addresses)
        platform::BrowseURL(QString::fromLatin1(address));

    // Unregistered before the ASSERT, which may leave early, and before the recorder goes out of
    // scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    ASSERT_EQ(recorder.Opened.size(), std::size(addresses));
    for (std::size_t i = 0; i < std::size(addresses); ++i)
        EXPECT_EQ(recorder.Opened[i], QUrl(QString::fromLatin1(addresses[i])));
}

} // namespace

#include "browseurl_test.moc"
