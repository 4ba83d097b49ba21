#include "platform/qt/controls.h"

#include "platform/qt/browseurl.h"
#include "platform/qt/colorconv.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QValidator>

namespace platform {

namespace {

constexpr TColor WindowWhite = 0x00FFFFFF;
constexpr TColor WindowText = 0x00000000; // also the lettering of a disabled edit

bool IsLineBreak(QChar Character)
{
    switch (Character.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

// Keeps a one-line edit on one line: every line break that reaches its text (typed,
// pasted, dropped or set by code) becomes one blank, CR LF counting as one break.
// Every text is acceptable.
class TOneLine : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &Text, int &Cursor) const override
    {
        for (int at = 0; at < Text.size(); ++at) {
            if (!IsLineBreak(Text[at]))
                continue;
            if (Text[at] == u'\r' && at + 1 < Text.size() && Text[at + 1] == u'\n') {
                Text.remove(at + 1, 1);
                if (Cursor > at + 1)
                    --Cursor;
            }
            Text[at] = u' ';
        }
        return Acceptable;
    }
};

// The edit of a combo box. Enter ends the entry with the text as shown: an inline
// completion on show is kept as it stands, the typed letters in their case, where Qt
// would put the item's own text in its place.
class TComboEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *Event) override
    {
        const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
        if (enter && hasSelectedText()) {
            deselect();
            end(false);
        }
        QLineEdit::keyPressEvent(Event);
    }
};

} // namespace

TEdit::TEdit(QWidget *Parent) : QLineEdit(Parent), FColor(WindowWhite)
{
    setValidator(new TOneLine(this));
    SetColor(WindowWhite);
}

void TEdit::SetColor(TColor Color)
{
    FColor = Color;
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::Base, ToQColor(Color));
    colours.setColor(QPalette::Disabled, QPalette::Text, ToQColor(WindowText));
    setPalette(colours);
}

TComboBox::TComboBox(const QStringList &Items, QWidget *Parent) : QComboBox(Parent)
{
    setLineEdit(new TComboEdit(this));
    setValidator(new TOneLine(this));
    addItems(Items);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    auto *completer = new QCompleter(model(), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setModelSorting(QCompleter::UnsortedModel);
    setCompleter(completer);
    // Qt would replace typed text by an item that differs only in case when Enter ends the
    // entry or the box loses the focus ("low" becoming "Low"); the text must stay as typed.
    QObject::disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    QObject::disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

TImage::TImage(const QString &Picture, QWidget *Parent) : QLabel(Parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setPixmap(QPixmap(Picture));
}

TBrowseURL::TBrowseURL(const QString &Caption, const QString &URL, QObject *Parent)
    : QAction(Caption, Parent), FURL(URL)
{
    setEnabled(!FURL.isEmpty());
}

void TBrowseURL::Execute()
{
    BrowseURL(FURL);
}

} // namespace platform
