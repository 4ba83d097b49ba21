/*
 * Checks that the program's pictures decode as JPEG at fixed sizes, both from the source folder
 * and from the resources built into the test program. The background is then examined by its
 * pixels: mean lightness over bands of columns, and the colour at three points.
 */
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// Mean lightness of the columns [Left, Right) over the rows [Top, Bottom).
double meanLightness(const QImage &Image, int Left, int Right, int Top, int Bottom)
{
    // Lightness runs from 0 to 1, so the mean does too. The region must hold at least one pixel
    // and lie inside the image.
    double sum = 0;
    for (int y = Top; y < Bottom; ++y)
        for (int x = Left; x < Right; ++x)
            sum += QColor(Image.pixel(x, y)).lightnessF();
    return sum / ((Right - Left) * (Bottom - Top));
}

TEST(Pictures, CommittedPicturesDecodeAsJpegAtTheirSizes)
{
    const struct {
        const char *name;
        int width, height;
    } cases[] = {
        {"banner.jpg", 400, 93},
        {"background.jpg", 798, 742},
        {"product.jpg", 130, 156},
    };
    for (const auto &c : cases) {
        for (const QString &path : {QStringLiteral(VORNICLE_SOURCE_DIR "/app/pictures/") + QLatin1String(c.name),
                                    QStringLiteral(":/pictures/") + QLatin1String(c.name)}) {
            QImageReader reader(path);
            EXPECT_EQ(reader.format(), QByteArray("jpeg")) << path.toStdString();
            const QImage image = reader.read();
            // Stops here when decoding fails, as a null image has no size worth comparing.
            ASSERT_FALSE(image.isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
            EXPECT_EQ(image.size(), QSize(c.width, c.height)) << path.toStdString();
        }
    }
}

TEST(Pictures, BackgroundIsBlueDarkOnTheLeftAndLightOnTheRight)
{
    const QImage background(QStringLiteral(":/pictures/background.jpg"));
    ASSERT_FALSE(background.isNull());
    // The main window shows columns 232 to 630 and rows 0 to 408 of it.
    const double left = meanLightness(background, 232, 332, 0, 409);
    const double middle = meanLightness(background, 381, 481, 0, 409);
    const double right = meanLightness(background, 531, 631, 0, 409);
    // The three bands are each 100 columns wide, and each must be lighter than the one before by
    // more than 0.05.
    EXPECT_LT(left + 0.05, middle);
    EXPECT_LT(middle + 0.05, right);
    EXPECT_LT(meanLightness(background, 0, 100, 0, 742) + 0.3, meanLightness(background, 698, 798, 0, 742));

    // The points lie near the top left corner, the middle and the bottom right corner.
    for (const QPoint point : {QPoint(20, 20), QPoint(400, 370), QPoint(780, 720)}) {
        const QColor colour = background.pixelColor(point);
        EXPECT_GT(colour.blue(), colour.red()) << point.x() << "," << point.y();
        EXPECT_GT(colour.blue(), colour.green()) << point.x() << "," << point.y();
    }
}

} // namespace
