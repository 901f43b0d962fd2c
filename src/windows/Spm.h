// The second question box: a question beside a picture, answered with OK ("Ja") or
// Cancel ("Nej"). An ordinary window, opened centred on the main window; its texts are
// Danish in both languages.
#pragma once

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

    QPlainTextEdit* info = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
