/*
 * Builds one main window command from its Danish and English texts and shortcuts, and runs the
 * update step again before each execute so the command acts only while still enabled.
 */
#include "app/MainActions.h"

TMainAction::TMainAction(QObject* Parent, const QString& Name, const TActionTexts& Danish,
    const TActionTexts& English, const QList<QKeySequence>& Shortcuts)
    : QAction(Parent)
    , FDanish(Danish)
    , FEnglish(English)
{
    setObjectName(Name);
    setShortcuts(Shortcuts);
    // The shortcut works while any window of the application is active.
    setShortcutContext(Qt::ApplicationShortcut);
    SetSprog(false);
    connect(this, &QAction::triggered, this, [this] {
        Update();
        if (isEnabled() && OnExecute)
            OnExecute(this);
    });
}

void TMainAction::Update()
{
    if (OnUpdate)
        OnUpdate(this);
}

void TMainAction::SetSprog(bool Engelsk)
{
    FEngelsk = Engelsk;
    const TActionTexts& Texts = Engelsk ? FEnglish : FDanish;
    setText(Texts.Caption);
    setStatusTip(Texts.Hint);
    // An empty hint makes the tooltip show the caption.
    setToolTip(Texts.Hint.isEmpty() ? Texts.Caption : Texts.Hint);
}
