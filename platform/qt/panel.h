// TPanel: a rectangle in a colour of its own with an outer and an inner bevel, holding
// child controls placed in its own coordinates.
#pragma once

#include "platform/colors.h"

#include <QWidget>

namespace platform {

enum class TBevel { bvLowered, bvRaised };

class TPanel : public QWidget {
    Q_OBJECT
public:
    // A panel in Color, with bevels one pixel wide: Outer at the edge, Inner just inside it.
    TPanel(TBevel Outer, TBevel Inner, TColor Color, QWidget *Parent = nullptr);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    TBevel FOuter;
    TBevel FInner;
    TColor FColor;
};

} // namespace platform
