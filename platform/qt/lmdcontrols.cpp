/*
 * Draws labels, buttons and frames by hand and sets up a coloured memo, leaving input handling to
 * the Qt base classes. The constructors fix fonts, sizes and mouse behaviour; the paint handlers
 * then draw light and dark layers one pixel apart to give relief. Colours held as TColor pass
 * through ToQColor, while bevels, edges and button text follow the widget's palette.
 */
#include "platform/qt/lmdcontrols.h"

#include "platform/colors.h"
#include "platform/qt/colorconv.h"
#include "platform/qt/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace platform {

namespace {

constexpr TColor LabelText = 0x00FFFFFF;
constexpr TColor LabelShadow = 0x00401000;
constexpr int ShadowOffset = 1;

// The lowest byte is red: red 0xCC, green 0xDB, blue 0xCE.
constexpr TColor ButtonFace = 0x00CEDBCC;
constexpr int ButtonPixelHeight = 13;

constexpr int MemoPixelHeight = 11;

} // namespace

TLMDLabel::TLMDLabel(const QString &Caption, int PixelHeight, QWidget *Parent)
    : QWidget(Parent), FCaption(Caption)
{
    QFont lettering = font();
    lettering.setBold(true);
    lettering.setPixelSize(PixelHeight);
    setFont(lettering);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QFontMetrics metrics(lettering);
    // Leaves room for the shadow: text 50 wide and 16 high gives a widget of 52 by 17.
    resize(metrics.horizontalAdvance(Caption) + ShadowOffset + 1, metrics.height() + ShadowOffset);
}

void TLMDLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Shrunk by the offset so that the shadow, moved by the same amount, still fits in the widget.
    const QRect area = rect().adjusted(0, 0, -ShadowOffset, -ShadowOffset);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // The shadow goes first; drawn later it would cover the white text.
    painter.setPen(ToQColor(LabelShadow));
    painter.drawText(area.translated(ShadowOffset, ShadowOffset), flags, FCaption);
    painter.setPen(ToQColor(LabelText));
    painter.drawText(area, flags, FCaption);
}

TLMDButton::TLMDButton(const QString &Caption, QWidget *Parent) : QPushButton(Caption, Parent)
{
    QFont lettering = SansSerifFont(QStringLiteral("Arial"), ButtonPixelHeight);
    lettering.setBold(true);
    setFont(lettering);
}

void TLMDButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QBrush face(ToQColor(ButtonFace));
    qDrawWinButton(&painter, rect(), palette(), isDown(), &face);

    // Sunken lettering: a light copy one pixel down and right, the dark text above it.
    QRect area = rect();
    // Both copies of the lettering move when pressed, since the light one is placed relative to
    // area.
    if (isDown())
        area.translate(1, 1);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(area.translated(1, 1), flags, text());
    painter.setPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::Mid));
    painter.drawText(area, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

TLMDDrawEdge::TLMDDrawEdge(QWidget *Parent) : QWidget(Parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLMDDrawEdge::paintEvent(QPaintEvent *)
{
    // Etched: a dark line with a light line one pixel inside it.
    QPainter painter(this);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's size. At width 100
    // the dark lines fall on columns 0 and 98 and the light ones on 1 and 99, so nothing is cut
    // off.
    const QRect outer = rect().adjusted(0, 0, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(outer);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outer.translated(1, 1));
}

TLMDMemo::TLMDMemo(const QString &Text, QWidget *Parent) : QPlainTextEdit(Text, Parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(2);
    QFont lettering = font();
    lettering.setPixelSize(MemoPixelHeight);
    setFont(lettering);
    QPalette colours = palette();
    // Set in all three groups so the colours stay the same when the window is inactive or the memo
    // disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, ToQColor(clNavy));
        colours.setColor(group, QPalette::Text, ToQColor(clLime));
    }
    setPalette(colours);
}

} // namespace platform
