// The hints of the tool properties window: a control with a hint shows it in the information
// line while the mouse is over it, in the window's language, and clears it when the mouse
// leaves.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class TPageHints : public QObject
{
public:
    // Show receives the hint to show, or an empty text to clear the line.
    TPageHints(std::function<void(const QString& Hint)> Show, QObject* Parent);

    void Add(QObject* Control, const char* Danish, const char* English);
    void SetEngelsk(bool Engelsk) { FEngelsk = Engelsk; }
    // Shows a hint now (both texts null: clears the line).
    void Show(const char* Danish, const char* English);
    // The hint of Control in the current language; empty when it has none.
    QString HintOf(const QObject* Control) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TTexts
    {
        const char* Danish;
        const char* English;
    };
    QString Text(const TTexts& Texts) const;

    std::function<void(const QString&)> FShow;
    QHash<const QObject*, TTexts> FTexts;
    bool FEngelsk = false;
};
