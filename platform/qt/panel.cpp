#include "platform/qt/panel.h"

#include "platform/qt/colorconv.h"

#include <QPainter>
#include <QPalette>

namespace platform {

namespace {

// A one-pixel frame along the inside of Box: light above and left for a raised bevel,
// shadow there for a lowered one.
void DrawBevel(QPainter &Painter, const QRect &Box, TBevel Bevel, const QPalette &Palette)
{
    const QColor light = Palette.color(QPalette::Light);
    const QColor shadow = Palette.color(QPalette::Dark);
    const QColor &topLeft = Bevel == TBevel::bvRaised ? light : shadow;
    const QColor &bottomRight = Bevel == TBevel::bvRaised ? shadow : light;
    Painter.setPen(topLeft);
    Painter.drawLine(Box.topLeft(), Box.topRight());
    Painter.drawLine(Box.topLeft(), Box.bottomLeft());
    Painter.setPen(bottomRight);
    Painter.drawLine(Box.bottomLeft(), Box.bottomRight());
    Painter.drawLine(Box.topRight(), Box.bottomRight());
}

} // namespace

TPanel::TPanel(TBevel Outer, TBevel Inner, TColor Color, QWidget *Parent)
    : QWidget(Parent), FOuter(Outer), FInner(Inner), FColor(Color)
{
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(FColor));
    DrawBevel(painter, rect(), FOuter, palette());
    DrawBevel(painter, rect().adjusted(1, 1, -1, -1), FInner, palette());
}

} // namespace platform
