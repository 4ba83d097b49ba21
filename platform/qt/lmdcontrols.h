// Look-alikes of the component pack's controls: appearance only, behaviour as Qt's.
#pragma once

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace platform {

// A caption in bold lettering with a shadow, drawn over whatever lies behind it
// (no background of its own). Sized to its text at creation.
class TLMDLabel : public QWidget {
    Q_OBJECT
public:
    TLMDLabel(const QString &Caption, int PixelHeight, QWidget *Parent = nullptr);
    QString Caption() const { return FCaption; }

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QString FCaption;
};

// A push button with sunken lettering in bold Arial on the face colour $CEDBCC.
class TLMDButton : public QPushButton {
    Q_OBJECT
public:
    explicit TLMDButton(const QString &Caption, QWidget *Parent = nullptr);

protected:
    void paintEvent(QPaintEvent *Event) override;
};

// An etched rectangle that groups controls; transparent inside and to the mouse.
class TLMDDrawEdge : public QWidget {
    Q_OBJECT
public:
    explicit TLMDDrawEdge(QWidget *Parent = nullptr);

protected:
    void paintEvent(QPaintEvent *Event) override;
};

// The status line: lime text on navy, one line high, no scroll bars, editable.
// Tab leaves it instead of inserting a tab.
class TLMDMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TLMDMemo(const QString &Text, QWidget *Parent = nullptr);
    QString Text() const { return toPlainText(); }
    // Replaces the whole text.
    void SetText(const QString &Text) { setPlainText(Text); }
};

} // namespace platform
