// Standard controls of the window layouts: edit, combo box, picture, web-page action.
#pragma once

#include "platform/colors.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>

namespace platform {

// A one-line edit with a background colour. textChanged fires on every change of the
// text, also by program code, and not when the same text is written again. The text never
// holds a line break: each one that is typed, pasted, dropped or set by code becomes a
// blank (CR LF one blank).
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget *Parent = nullptr);

    // The background colour, also while the edit is disabled; clWindow-like white at first.
    // A disabled edit keeps black lettering, legible on every background colour it gets.
    TColor Color() const { return FColor; }
    void SetColor(TColor Color);

private:
    TColor FColor;
};

// An editable combo box (csDropDown): the user picks an item or types any text. Typing
// completes inline from the first item that begins with the typed text, ignoring case;
// the typed letters keep their case, whether Enter, Tab or a click elsewhere ends the entry.
// Typed text is never added to the items. Its text never holds a line break, as a TEdit's.
// editTextChanged fires on every change of the text, by typing, picking or program code.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(const QStringList &Items, QWidget *Parent = nullptr);
};

// A picture drawn at its natural size from the control's top-left corner, clipped.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(const QString &Picture, QWidget *Parent = nullptr);
};

// Opens URL in the default browser when executed; enabled while URL is not empty.
class TBrowseURL : public QAction {
    Q_OBJECT
public:
    TBrowseURL(const QString &Caption, const QString &URL, QObject *Parent = nullptr);

    // Hands URL unchanged to the opener; the result is not looked at.
    void Execute();

private:
    QString FURL;
};

} // namespace platform
