// The main window's commands. Each command is an action with a Danish and an English caption
// and hint, its shortcuts, an execute step and an update step that sets its enabled (and
// checked) state. The main window runs every update step once whenever the event loop is
// about to wait, so the enable rules follow the program's state without being called by hand.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

struct TActionTexts
{
    QString Caption;
    QString Hint;
};

class TMainAction : public QAction
{
public:
    TMainAction(QObject* Parent, const QString& Name, const TActionTexts& Danish, const TActionTexts& English,
        const QList<QKeySequence>& Shortcuts = {});

    // Runs when the action is triggered (menu, button or shortcut); skipped when unassigned.
    std::function<void(TMainAction* Sender)> OnExecute;
    // Sets the enabled (and checked) state; an unassigned update leaves the action enabled.
    std::function<void(TMainAction* Sender)> OnUpdate;

    // Runs OnUpdate.
    void Update();
    // Puts the caption and hint of the language on the action.
    void SetSprog(bool Engelsk);

    QString Name() const { return objectName(); }
    QString Hint() const { return FEngelsk ? FEnglish.Hint : FDanish.Hint; }
    const TActionTexts& Danish() const { return FDanish; }
    const TActionTexts& English() const { return FEnglish; }

private:
    TActionTexts FDanish;
    TActionTexts FEnglish;
    bool FEngelsk = false;
};
