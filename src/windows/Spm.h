// The second question box: a question beside a picture, answered with OK ("Ja") or
// Cancel ("Nej"). An ordinary window, opened centred on the main window; its texts are
// Danish in both languages.
#pragma once

#include "windows/BuiltControl.h"
#include "windows/ToolWindow.h"

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TspmFormen : public TToolWindow
{
public:
    explicit TspmFormen(TWindowContext& Context);

    // Shows the box modally; true on OK. While AnswerHook is set it answers in the user's
    // place and nothing is shown.
    bool Ask();
    static std::function<bool(TspmFormen& Box)> AnswerHook;

    // The controls, made when the box is first shown or reached.
    QPlainTextEdit* info() const { return BuiltControl(*this, Finfo); }
    QLabel* Image1() const { return BuiltControl(*this, FImage1); }
    QPushButton* okButton() const { return BuiltControl(*this, FokButton); }
    QPushButton* cancelButton() const { return BuiltControl(*this, FcancelButton); }

protected:
    void BuildControls() override;

private:
    QPlainTextEdit* Finfo = nullptr;
    QLabel* FImage1 = nullptr;
    QPushButton* FokButton = nullptr;
    QPushButton* FcancelButton = nullptr;
};
