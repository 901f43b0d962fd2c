/*
 * Keeps a Danish and an English hint for each control and passes the one of the current language
 * to the Show callback. Add stores the texts and installs this object as the control's event
 * filter, so each Enter shows the hint and each Leave passes an empty text. Show and HintOf use
 * the same language choice.
 */
#include "windows/toolprops/PageHints.h"

#include "util/Utf8.h"

#include <QEvent>

TPageHints::TPageHints(std::function<void(const QString& Hint)> Show, QObject* Parent)
    : QObject(Parent)
    , FShow(std::move(Show))
{
}

void TPageHints::Add(QObject* Control, const char* Danish, const char* English)
{
    FTexts.insert(Control, { Danish, English });
    Control->installEventFilter(this);
}

QString TPageHints::Text(const TTexts& Texts) const
{
    const char* S = FEngelsk ? Texts.English : Texts.Danish;
    // A null text in the chosen language gives an empty hint, which clears the line.
    return S ? U(S) : QString();
}

void TPageHints::Show(const char* Danish, const char* English)
{
    if (FShow)
        FShow(Text({ Danish, English }));
}

QString TPageHints::HintOf(const QObject* Control) const
{
    const auto It = FTexts.constFind(Control);
    return It == FTexts.constEnd() ? QString() : Text(*It);
}

bool TPageHints::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Enter || Event->type() == QEvent::Leave) {
        const auto It = FTexts.constFind(Watched);
        if (It != FTexts.constEnd() && FShow)
            FShow(Event->type() == QEvent::Enter ? Text(*It) : QString());
    }
    // Returns the base result, so the control still receives the event.
    return QObject::eventFilter(Watched, Event);
}
