// The question box: a question of up to three lines with the buttons Yes, No and Cancel.
// It stays on top of the other windows and opens centred on the main window; Escape
// answers Cancel.
#pragma once

#include "windows/BuiltControl.h"
#include "windows/ToolWindow.h"

#include <functional>

class QPlainTextEdit;
class QPushButton;

class TSpmform : public TToolWindow
{
public:
    explicit TSpmform(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;
    // Line 1 empties the text first; S is then appended as a new line. Callers give their
    // lines in the order 1, 2, 3.
    void Tekst(int LinieNr, const QString& S);
    // The question as it stands, lines separated by "\n".
    QString Text() const;

    // Shows the box modally and returns mrYes, mrNo or mrCancel (platform/Messages.h).
    // While AnswerHook is set it answers in the user's place and nothing is shown.
    int Ask();
    static std::function<int(TSpmform& Box)> AnswerHook;

    // The controls, made when the box is first shown or reached.
    QPlainTextEdit* Memo() const { return BuiltControl(*this, FMemo); }
    QPushButton* jaKnap() const { return BuiltControl(*this, FjaKnap); }
    QPushButton* nejKnap() const { return BuiltControl(*this, FnejKnap); }
    QPushButton* cancelKnap() const { return BuiltControl(*this, FcancelKnap); }

    void reject() override; // Escape and the close button answer Cancel

protected:
    void BuildControls() override;

private:
    QPlainTextEdit* FMemo = nullptr;
    QPushButton* FjaKnap = nullptr;
    QPushButton* FnejKnap = nullptr;
    QPushButton* FcancelKnap = nullptr;
};
