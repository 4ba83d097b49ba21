#include "platform/qt/controls.h"

#include "platform/qt/browseurl.h"
#include "platform/qt/colorconv.h"

#include <QCompleter>
#include <QPalette>
#include <QPixmap>

namespace platform {

namespace {

constexpr TColor WindowWhite = 0x00FFFFFF;
constexpr TColor WindowText = 0x00000000; // also the lettering of a disabled edit

} // namespace

TEdit::TEdit(QWidget *Parent) : QLineEdit(Parent), FColor(WindowWhite)
{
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
    setEditable(true);
    addItems(Items);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    auto *completer = new QCompleter(model(), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setModelSorting(QCompleter::UnsortedModel);
    setCompleter(completer);
    // Qt would replace typed text by an item that differs only in case when the box loses
    // the focus ("low" becoming "Low"); the text must stay as typed.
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
