#include "windows/WindowContext.h"

#include <QObject>

#include <algorithm>

void TWindowContext::Subscribe(TContextEvent Event, QObject* Owner, std::function<void()> Handler)
{
    if (Owner && Handler)
        FSubscribers.push_back({ Event, Owner, std::move(Handler) });
}

void TWindowContext::Notify(TContextEvent Event)
{
    // A handler may subscribe or close a window: walk a copy, skip owners that are gone.
    std::erase_if(FSubscribers, [](const TSubscriber& S) { return S.Owner.isNull(); });
    const std::vector<TSubscriber> Current = FSubscribers;
    for (const TSubscriber& S : Current)
        if (S.Event == Event && !S.Owner.isNull())
            S.Handler();
}
