// Paints the program's three pictures and writes them as JPEG files.
//
//   artwork <folder>
//
// banner.jpg      400 x 93   an angler on the bank holding up a fish, and the title
// background.jpg  798 x 742  blue water, dark on the left, light on the right
// product.jpg     130 x 156  a fish leaping under the moon
//
// Everything is drawn from fixed numbers and a fixed seed, so a rerun gives the same pictures.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>

#include <cmath>

namespace {

constexpr int JpegQuality = 92;

// A fish seen from the side, nose at the origin pointing to +x, length 'length'.
QPainterPath fishPath(qreal length)
{
    const qreal h = length * 0.32;
    QPainterPath body;
    body.moveTo(0, 0);
    body.cubicTo(length * 0.25, -h * 0.75, length * 0.62, -h * 0.62, length * 0.78, -h * 0.08);
    body.lineTo(length, -h * 0.55);
    body.lineTo(length * 0.94, 0);
    body.lineTo(length, h * 0.55);
    body.lineTo(length * 0.78, h * 0.08);
    body.cubicTo(length * 0.62, h * 0.62, length * 0.25, h * 0.75, 0, 0);
    return body;
}

// Fills a fish with a silver-blue gradient, an eye and a gill line; painter at the fish's nose.
void paintFish(QPainter &p, qreal length, const QColor &back, const QColor &belly)
{
    const qreal h = length * 0.32;
    QLinearGradient shade(0, -h * 0.6, 0, h * 0.6);
    shade.setColorAt(0.0, back);
    shade.setColorAt(0.55, belly);
    shade.setColorAt(1.0, belly.darker(115));
    p.setPen(QPen(back.darker(160), qMax<qreal>(1.0, length / 60.0)));
    p.setBrush(shade);
    p.drawPath(fishPath(length));
    // dorsal fin
    QPainterPath fin;
    fin.moveTo(length * 0.33, -h * 0.48);
    fin.quadTo(length * 0.45, -h * 0.95, length * 0.58, -h * 0.45);
    p.setBrush(back.darker(120));
    p.drawPath(fin);
    // gill and eye
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(length * 0.10, -h * 0.35, length * 0.16, h * 0.7), 60 * 16, -120 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(length * 0.09, -h * 0.10), length * 0.025, length * 0.025);
    p.setBrush(QColor(240, 240, 255));
    p.drawEllipse(QPointF(length * 0.083, -h * 0.13), length * 0.008, length * 0.008);
}

// Gentle horizontal ripples: short light and dark strokes scattered over a rectangle.
void paintRipples(QPainter &p, const QRectF &area, int count, qreal lengthScale, QRandomGenerator &random,
                  int alpha)
{
    for (int i = 0; i < count; ++i) {
        const qreal x = area.left() + random.bounded(area.width());
        const qreal y = area.top() + random.bounded(area.height());
        const qreal depth = (y - area.top()) / area.height();  // 0 far, 1 near
        const qreal len = lengthScale * (0.4 + depth) * (0.5 + random.bounded(1.0));
        const bool light = random.bounded(3) != 0;
        QColor c = light ? QColor(200, 225, 255) : QColor(0, 20, 60);
        c.setAlpha(int(alpha * (0.4 + 0.6 * random.bounded(1.0))));
        p.setPen(QPen(c, 0.6 + depth * 1.2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath wave;
        wave.moveTo(x, y);
        wave.cubicTo(x + len * 0.3, y - len * 0.05, x + len * 0.7, y + len * 0.05, x + len, y);
        p.drawPath(wave);
    }
}

// Fills Area with a vertical gradient from Top to Bottom.
void fillVertical(QPainter &p, const QRectF &Area, const QColor &Top, const QColor &Bottom)
{
    QLinearGradient gradient(0, Area.top(), 0, Area.bottom());
    gradient.setColorAt(0.0, Top);
    gradient.setColorAt(1.0, Bottom);
    p.fillRect(Area, gradient);
}

// A soft glow of radius Glow around Centre, fading to nothing.
void paintHalo(QPainter &p, const QPointF &Centre, qreal Glow, int Alpha)
{
    QRadialGradient halo(Centre, Glow);
    halo.setColorAt(0.0, QColor(255, 250, 220, Alpha));
    halo.setColorAt(1.0, QColor(255, 250, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(Centre, Glow, Glow);
}

void paintBanner(QPainter &p, const QSize &size)
{
    const qreal horizon = 58;
    fillVertical(p, QRectF(0, 0, size.width(), horizon), QColor(10, 30, 90), QColor(90, 140, 210));

    // far hills
    QPainterPath hills;
    hills.moveTo(0, horizon);
    hills.cubicTo(60, horizon - 14, 120, horizon - 4, 180, horizon - 10);
    hills.cubicTo(240, horizon - 18, 320, horizon - 2, 400, horizon - 12);
    hills.lineTo(400, horizon);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 120));
    p.drawPath(hills);

    fillVertical(p, QRectF(0, horizon, size.width(), size.height() - horizon), QColor(60, 110, 190),
                 QColor(8, 28, 80));
    QRandomGenerator random(2003);
    paintRipples(p, QRectF(0, horizon + 2, size.width(), size.height() - horizon - 2), 160, 14, random, 120);

    // a small moon over the bank, and its light on the water
    const QPointF moon(24, 17);
    paintHalo(p, moon, 16, 110);
    p.setBrush(QColor(250, 246, 222));
    p.drawEllipse(moon, 6.5, 6.5);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(255, 245, 200, 150 - i * 20), 1.0, Qt::SolidLine, Qt::RoundCap));
        const qreal y = horizon + 3 + i * 2.2;
        p.drawLine(QPointF(moon.x() - 3 - i, y), QPointF(moon.x() + 3 + i, y));
    }
    p.setPen(Qt::NoPen);
    for (const QPointF &star : {QPointF(52, 8), QPointF(88, 20), QPointF(118, 6), QPointF(140, 30), QPointF(8, 40)}) {
        p.setBrush(QColor(255, 255, 230, 200));
        p.drawEllipse(star, 0.7, 0.7);
    }

    // the bank the angler stands on
    QPainterPath bank;
    bank.moveTo(0, 72);
    bank.cubicTo(40, 67, 90, 70, 128, 80);
    bank.lineTo(146, 93);
    bank.lineTo(0, 93);
    bank.closeSubpath();
    p.setBrush(QColor(10, 22, 50));
    p.drawPath(bank);
    // reeds at the water's edge
    p.setPen(QPen(QColor(12, 26, 56), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
        const qreal x = 108 + i * 3.2;
        const qreal h = 8 + (i * 7) % 9;
        p.drawLine(QPointF(x, 80 + i * 0.6), QPointF(x + (i % 3 - 1) * 1.5, 80 + i * 0.6 - h));
    }

    // the angler: a dark figure facing right, rod in the left hand, the catch held up in the right
    const QColor figure(6, 14, 36);
    const QPointF feet(66, 74);
    p.setPen(Qt::NoPen);
    p.setBrush(figure);
    QPainterPath legs;  // waders
    legs.moveTo(feet + QPointF(-9, 0));
    legs.lineTo(feet + QPointF(-6, -27));
    legs.lineTo(feet + QPointF(6, -27));
    legs.lineTo(feet + QPointF(10, 0));
    legs.lineTo(feet + QPointF(4, 0));
    legs.lineTo(feet + QPointF(0, -17));
    legs.lineTo(feet + QPointF(-3, 0));
    legs.closeSubpath();
    p.drawPath(legs);
    QPainterPath coat;  // a fishing vest
    coat.moveTo(feet + QPointF(-8, -24));
    coat.lineTo(feet + QPointF(-9, -43));
    coat.quadTo(feet + QPointF(0, -49), feet + QPointF(9, -43));
    coat.lineTo(feet + QPointF(8, -24));
    coat.closeSubpath();
    p.drawPath(coat);
    p.drawEllipse(feet + QPointF(1, -52), 4.8, 5.2);  // head
    QPainterPath hat;  // a bucket hat with a wide soft brim
    hat.moveTo(feet + QPointF(-9, -55));
    hat.quadTo(feet + QPointF(1, -59), feet + QPointF(11, -55));
    hat.lineTo(feet + QPointF(6, -57.5));
    hat.quadTo(feet + QPointF(1, -64), feet + QPointF(-4, -57.5));
    hat.closeSubpath();
    p.drawPath(hat);

    // right arm bent forward, the fish held across in front of the chest
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(figure, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({feet + QPointF(6, -42), feet + QPointF(14, -31), feet + QPointF(24, -36)}));
    // left arm reaching back and up to the rod's butt
    p.drawPolyline(QPolygonF({feet + QPointF(-6, -42), feet + QPointF(-12, -35), feet + QPointF(-7, -30)}));

    // the rod, tapering and bending toward its tip over the water
    const QPointF rodButt = feet + QPointF(-9, -27);
    const QPointF rodTip(150, 9);
    QPainterPath rod;
    rod.moveTo(rodButt);
    rod.quadTo(QPointF(100, 6), rodTip);
    p.setPen(QPen(QColor(14, 14, 24), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rod);
    QPolygonF butt;  // the thicker lower half
    for (int i = 0; i <= 20; ++i)
        butt << rod.pointAtPercent(i / 40.0);
    p.setPen(QPen(QColor(14, 14, 24), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(butt);
    // the line down to a float on the water
    p.setPen(QPen(QColor(220, 230, 255, 170), 0.6));
    QPainterPath line;
    line.moveTo(rodTip);
    line.quadTo(QPointF(160, 40), QPointF(168, 67));
    p.drawPath(line);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 40));
    p.drawEllipse(QPointF(168, 66), 1.6, 2.0);
    p.setPen(QPen(QColor(220, 235, 255, 160), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(168, 68), 5, 1.4);
    p.drawEllipse(QPointF(168, 68), 9, 2.4);

    // the catch, nose forward, held across in front of the angler
    p.save();
    p.translate(feet + QPointF(46, -37));
    p.scale(-1, 1);
    paintFish(p, 34, QColor(70, 125, 112), QColor(218, 228, 214));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(figure);
    p.drawEllipse(feet + QPointF(24, -36.5), 2.4, 2.4);  // the hand over the fish

    // title
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(46);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    const QRectF titleBox(170, 2, 226, 62);
    p.setPen(QColor(0, 10, 30, 200));
    p.drawText(titleBox.translated(2.5, 2.5), Qt::AlignCenter, QStringLiteral("Vornicle"));
    QLinearGradient gold(0, titleBox.top() + 10, 0, titleBox.bottom() - 10);
    gold.setColorAt(0.0, QColor(255, 245, 200));
    gold.setColorAt(1.0, QColor(235, 180, 60));
    QPainterPath text;
    const QFontMetricsF metrics(title);
    const qreal width = metrics.horizontalAdvance(QStringLiteral("Vornicle"));
    text.addText(titleBox.center().x() - width / 2, titleBox.center().y() + metrics.ascent() / 2 - 6, title,
                 QStringLiteral("Vornicle"));
    p.setPen(QPen(QColor(90, 50, 0), 1));
    p.setBrush(gold);
    p.drawPath(text);

    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(11);
    subtitle.setBold(true);
    p.setFont(subtitle);
    p.setPen(QColor(225, 235, 255));
    p.drawText(QRectF(170, 60, 226, 16), Qt::AlignCenter, QStringLiteral("fishing by the Sun and the Moon"));
}

void paintBackground(QPainter &p, const QSize &size)
{
    QLinearGradient across(0, 0, size.width(), 0);
    across.setColorAt(0.0, QColor(4, 16, 64));
    across.setColorAt(0.35, QColor(20, 60, 140));
    across.setColorAt(0.7, QColor(70, 130, 205));
    across.setColorAt(1.0, QColor(170, 210, 245));
    p.fillRect(QRect(QPoint(0, 0), size), across);

    // slow swells: broad soft bands, then fine ripples on top
    QRandomGenerator random(1899);
    for (int band = 0; band < 70; ++band) {
        const qreal y = random.bounded(size.height());
        const qreal amplitude = 3 + random.bounded(6.0);
        const qreal period = 120 + random.bounded(160.0);
        const qreal phase = random.bounded(6.28);
        QPainterPath swell;
        for (int x = -10; x <= size.width() + 10; x += 6) {
            const QPointF point(x, y + amplitude * std::sin(x / period * 6.283 + phase));
            if (x == -10)
                swell.moveTo(point);
            else
                swell.lineTo(point);
        }
        QColor c = (band % 2) ? QColor(190, 220, 255, 28) : QColor(0, 10, 40, 34);
        p.setPen(QPen(c, 4 + random.bounded(8.0), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swell);
    }
    paintRipples(p, QRectF(-20, 0, size.width() + 20, size.height()), 2600, 26, random, 70);

    // glints, more of them where the water is lit
    for (int i = 0; i < 500; ++i) {
        const qreal x = size.width() * std::sqrt(random.bounded(1.0));
        const qreal y = random.bounded(size.height());
        QColor c(235, 245, 255, 40 + random.bounded(80));
        p.setPen(QPen(c, 1.0, Qt::SolidLine, Qt::RoundCap));
        const qreal len = 2 + random.bounded(6.0);
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
}

void paintProduct(QPainter &p, const QSize &size)
{
    const qreal surface = 104;
    fillVertical(p, QRectF(0, 0, size.width(), surface), QColor(5, 10, 40), QColor(40, 70, 140));

    QRandomGenerator random(37622);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 255, 230, 90 + random.bounded(160)));
        p.drawEllipse(QPointF(random.bounded(size.width()), random.bounded(surface - 20)), 0.6, 0.6);
    }

    // moon with a soft halo
    const QPointF moon(92, 32);
    paintHalo(p, moon, 34, 120);
    QRadialGradient disc(moon - QPointF(4, 4), 18);
    disc.setColorAt(0.0, QColor(255, 252, 235));
    disc.setColorAt(1.0, QColor(230, 220, 170));
    p.setBrush(disc);
    p.drawEllipse(moon, 15, 15);
    p.setBrush(QColor(200, 190, 150, 120));
    p.drawEllipse(moon + QPointF(-5, 3), 3.5, 3);
    p.drawEllipse(moon + QPointF(5, -5), 2.5, 2.2);
    p.drawEllipse(moon + QPointF(3, 7), 2, 1.8);

    fillVertical(p, QRectF(0, surface, size.width(), size.height() - surface), QColor(40, 80, 150),
                 QColor(5, 18, 60));
    // moonlight path on the water
    for (int i = 0; i < 26; ++i) {
        const qreal y = surface + 3 + i * 2.0;
        const qreal half = 4 + i * 0.9 + random.bounded(4.0);
        const qreal x = moon.x() + random.bounded(6.0) - 3;
        p.setPen(QPen(QColor(255, 245, 200, 170 - i * 5), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - half, y), QPointF(x + half, y));
    }
    paintRipples(p, QRectF(0, surface + 2, size.width(), size.height() - surface - 2), 60, 12, random, 110);

    // splash rings where the fish left the water
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 235, 255, 200), 1.0));
    p.drawEllipse(QPointF(28, surface + 6), 14, 3.5);
    p.drawEllipse(QPointF(28, surface + 6), 22, 5.5);

    // the fish in mid-leap
    p.save();
    p.translate(44, 62);
    p.rotate(-35);
    paintFish(p, 58, QColor(60, 110, 100), QColor(225, 232, 220));
    p.restore();
    // drops falling from it
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 235, 255, 220));
    for (const QPointF &drop : {QPointF(70, 88), QPointF(78, 80), QPointF(64, 96), QPointF(84, 92)})
        p.drawEllipse(drop, 1.3, 1.6);
}

// A picture of Size painted by Paint, antialiased.
QImage painted(const QSize &Size, void (*Paint)(QPainter &, const QSize &))
{
    QImage image(Size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Paint(p, Size);
    return image;
}

bool write(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(JpegQuality);
    writer.setOptimizedWrite(true);
    if (writer.write(image))
        return true;
    QTextStream(stderr) << path << ": " << writer.errorString() << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: artwork <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        QTextStream(stderr) << folder.path() << ": cannot create the folder\n";
        return 1;
    }
    const bool ok = write(painted(QSize(400, 93), paintBanner), folder.filePath(QStringLiteral("banner.jpg")))
        && write(painted(QSize(798, 742), paintBackground), folder.filePath(QStringLiteral("background.jpg")))
        && write(painted(QSize(130, 156), paintProduct), folder.filePath(QStringLiteral("product.jpg")));
    return ok ? 0 : 1;
}
