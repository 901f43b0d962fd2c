/*
 * Tests the message layer, where ShowMessage and MessageDlg pass each box to the installed message
 * service and return its answer. TMessageServiceScope and SetMessageService swap that service and
 * put the earlier one back. TRecorder installs a TScriptedMessageService for the life of a test
 * and keeps a raw pointer to it, so a test can queue answers and then read the recorded requests.
 * The last test drives a real QMessageBox through TDialogMessageService, using a zero-time timer
 * that acts on the box once its modal loop is running.
 */
#include "platform/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Installs a scripted service and keeps a pointer to it for the checks.
struct TRecorder
{
    // The lambda is called at once to build the service, keep its raw pointer, and hand ownership
    // to Scope through the returned unique_ptr.
    TRecorder()
        : Scope([this] {
            auto Service = std::make_unique<TScriptedMessageService>();
            Service_ = Service.get();
            return Service;
        }())
    {
    }
    // Must stay declared before Scope. Members are initialized in declaration order, so if it came
    // after Scope, its nullptr initializer would run after the lambda and wipe out the pointer.
    TScriptedMessageService* Service_ = nullptr;
    // Destroying it puts back the service that was active before, as
    // ScopesRestoreThePreviousService checks.
    TMessageServiceScope Scope;
};

} // namespace

TEST(Messages, ShowMessageAndMessageDlgReachTheService)
{
    TRecorder Recorder;
    Recorder.Service_->Answers = { mrOk, mrCancel }; // one answer per box, in order
    // Answers are taken in call order: ShowMessage uses mrOk, the first MessageDlg gets mrCancel,
    // and the second finds the queue empty.
    ShowMessage(QStringLiteral("Billedet er gemt"));
    EXPECT_EQ(
        MessageDlg(QStringLiteral("Gem ændringer?"), mkQuestion, mbYesNoCancel, QStringLiteral("Hus.bmp")),
        mrCancel);
    // With the queue empty the first button answers.
    EXPECT_EQ(MessageDlg(QStringLiteral("Slet?"), mkWarning, mbYesNo), mrYes);

    const std::vector<TMessageRequest>& Requests = Recorder.Service_->Requests;
    // Every call is recorded, ShowMessage included, so three boxes give three requests.
    ASSERT_EQ(Requests.size(), 3u);
    EXPECT_EQ(Requests[0].Kind, mkInformation);
    // With no caption argument, both ShowMessage and MessageDlg use the program's own name as the
    // caption.
    EXPECT_EQ(Requests[0].Caption, QStringLiteral("Vimlo"));
    EXPECT_EQ(Requests[0].Text, QStringLiteral("Billedet er gemt"));
    EXPECT_EQ(Requests[0].Buttons, mbOk);
    EXPECT_EQ(Requests[1].Kind, mkQuestion);
    EXPECT_EQ(Requests[1].Caption, QStringLiteral("Hus.bmp"));
    EXPECT_EQ(Requests[1].Text, QStringLiteral("Gem ændringer?"));
    EXPECT_EQ(Requests[1].Buttons, mbYesNoCancel);
    EXPECT_EQ(Requests[2].Kind, mkWarning);
    EXPECT_EQ(Requests[2].Caption, QStringLiteral("Vimlo"));
    EXPECT_EQ(Requests[2].Buttons, mbYesNo);
}

TEST(Messages, ScopesRestoreThePreviousService)
{
    TRecorder Outer;
    {
        // Inner is installed while Outer is active, so "inner" reaches only Inner, and leaving the
        // block hands calls back to Outer.
        TRecorder Inner;
        ShowMessage(QStringLiteral("inner"));
        EXPECT_EQ(Inner.Service_->Requests.size(), 1u);
    }
    ShowMessage(QStringLiteral("outer"));
    ASSERT_EQ(Outer.Service_->Requests.size(), 1u);
    EXPECT_EQ(Outer.Service_->Requests[0].Text, QStringLiteral("outer"));
}

TEST(Messages, SettingNoServiceBringsBackTheMessageBox)
{
    // SetMessageService returns the service it replaces, which is put back at the end so later
    // tests see the same setup.
    auto Previous = SetMessageService(std::make_unique<TScriptedMessageService>());
    // Passing nullptr installs the real dialog service rather than leaving no service; the
    // dynamic_cast checks this.
    SetMessageService(nullptr);
    EXPECT_NE(dynamic_cast<TDialogMessageService*>(&MessageService()), nullptr);
    SetMessageService(std::move(Previous));
}

namespace {

// What a user does with the real box: press the button with a given text, or close the box.
struct TBoxCase
{
    // Passed to SetMessageLanguage before the box is shown; it picks which set of button texts is
    // expected.
    bool English;
    TMessageButtons Buttons;
    // Kept sorted, because the test sorts the texts it reads and so does not depend on Qt's button
    // layout order.
    QStringList ExpectedTexts;
    QString Press; // empty: close the box without a button
    int Expected;
};

} // namespace

TEST(Messages, TheMessageBoxShowsTheButtonsInTheLanguageAndReturnsTheChoice)
{
    const TBoxCase Cases[] = {
        { false, mbOk, { "OK" }, "OK", mrOk },
        { false, mbYesNo, { "Ja", "Nej" }, "Nej", mrNo },
        { false, mbYesNoCancel, { "Annuller", "Ja", "Nej" }, "Ja", mrYes },
        { false, mbYesNoCancel, { "Annuller", "Ja", "Nej" }, "Annuller", mrCancel },
        { false, mbOkCancel, { "Annuller", "OK" }, "OK", mrOk },
        { true, mbYesNoCancel, { "Cancel", "No", "Yes" }, "No", mrNo },
        { true, mbOkCancel, { "Cancel", "OK" }, "Cancel", mrCancel },
        { true, mbYesNo, { "No", "Yes" }, "Yes", mrYes },
        // Closing the box: Cancel when there is one, else No, else OK.
        { false, mbYesNoCancel, { "Annuller", "Ja", "Nej" }, "", mrCancel },
        { false, mbYesNo, { "Ja", "Nej" }, "", mrNo },
        { true, mbOk, { "OK" }, "", mrOk },
    };
    // Uses the real dialog even if a scripted service was active before; the scope restores that
    // service after the loop.
    const TMessageServiceScope Real(std::make_unique<TDialogMessageService>());
    for (const TBoxCase& Case : Cases) {
        SetMessageLanguage(Case.English);
        QStringList Texts;
        QString Caption;
        QString Text;
        // A zero-time single shot fires only once MessageDlg's modal loop runs, so the active
        // modal widget is the box. The lambda records the caption, text and button texts, then
        // clicks the button whose text matches Press, or rejects the box as closing it would.
        QTimer::singleShot(0, [&] {
            auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failing ASSERT here returns only from the lambda, not from the test.
            ASSERT_NE(Box, nullptr);
            Caption = Box->windowTitle();
            Text = Box->text();
            QAbstractButton* Target = nullptr;
            for (QAbstractButton* Button : Box->buttons()) {
                Texts.append(Button->text());
                if (Button->text() == Case.Press)
                    Target = Button;
            }
            if (Target)
                Target->click();
            else
                Box->reject();
        });
        const int Result
            = MessageDlg(QStringLiteral("Spørgsmål"), mkQuestion, Case.Buttons, QStringLiteral("Titel"));
        Texts.sort();
        EXPECT_EQ(Texts, Case.ExpectedTexts) << Case.Press.toStdString();
        EXPECT_EQ(Result, Case.Expected) << Case.Press.toStdString();
        EXPECT_EQ(Caption, QStringLiteral("Titel"));
        EXPECT_EQ(Text, QStringLiteral("Spørgsmål"));
    }
    // Leaves the language set to false, whatever the last case chose.
    SetMessageLanguage(false);
}
