/*
 * Checks that an exception thrown inside a Qt event handler is caught by
 * TApplication::NotifyGuarded and shown once, as an information message, through the message
 * service that is installed at the time. Each case first sends an event that makes TThrower throw,
 * then a second event that shows the object still works. A further test checks that a message
 * service which fails is also caught.
 */
#include "platform/Application.h"

#include "platform/Messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>
#include <new>

#include <gtest/gtest.h>

namespace {

// Two separate types in the user range, so Qt's own events never set off the throw or the count.
const QEvent::Type ThrowEvent = static_cast<QEvent::Type>(QEvent::User + 17);
const QEvent::Type QuietEvent = static_cast<QEvent::Type>(QEvent::User + 18);

// An object whose event handler throws what it is told to.
class TThrower : public QObject
{
public:
    explicit TThrower(std::function<void()> Throw)
        : FThrow(std::move(Throw))
    {
    }
    int Handled = 0;

protected:
    bool event(QEvent* Event) override
    {
        // ThrowEvent only calls FThrow, which in these tests always throws, so control never
        // reaches the QuietEvent check for it.
        if (Event->type() == ThrowEvent)
            FThrow();
        if (Event->type() == QuietEvent) {
            ++Handled;
            // Returning true is what makes Deliver report the quiet event as handled.
            return true;
        }
        return QObject::event(Event);
    }

private:
    std::function<void()> FThrow;
};

bool Deliver(QObject* Receiver, QEvent* Event)
{
    // The qualified call goes to QApplication's own notify and skips any override, so
    // NotifyGuarded is the only exception handling around the delivery.
    return TApplication::NotifyGuarded(
        Receiver, Event, [](QObject* R, QEvent* E) { return qApp->QApplication::notify(R, E); });
}

class TThrowingService : public TMessageService
{
public:
    int Ask(const TMessageRequest&) override { throw std::runtime_error("no display"); }
};

} // namespace

TEST(Application, AnUnhandledExceptionIsShownAndTheProgramGoesOn)
{
    const struct
    {
        std::function<void()> Throw;
        QString Expected;
    } Cases[] = {
        { [] { throw EConvertError(QStringLiteral("»99999999999« er ikke et gyldigt tal")); },
            QStringLiteral("»99999999999« er ikke et gyldigt tal") },
        { [] { throw EInOutError(QStringLiteral("Kan ikke skrive filen")); },
            QStringLiteral("Kan ikke skrive filen") },
        { [] { throw std::runtime_error("disk full"); }, QStringLiteral("disk full") },
        { [] { throw std::bad_alloc(); }, QStringLiteral("Der er ikke hukommelse nok.") },
        { [] { throw 42; }, QStringLiteral("Der opstod en ukendt fejl.") },
    };
    // Fixes the message language so that the set texts for std::bad_alloc and for a thrown int
    // match the expected ones.
    SetMessageLanguage(false);
    for (const auto& Case : Cases) {
        auto Service = std::make_unique<TScriptedMessageService>();
        TScriptedMessageService* Recorder = Service.get();
        // Recorder is read before ownership moves into Scope, and it stays valid for as long as
        // Scope holds the service in this iteration.
        const TMessageServiceScope Scope(std::move(Service));
        TThrower Object(Case.Throw);

        QEvent Bad(ThrowEvent);
        EXPECT_FALSE(Deliver(&Object, &Bad));
        // ASSERT ends the case before Requests[0] is read if no message, or more than one, was
        // recorded.
        ASSERT_EQ(Recorder->Requests.size(), 1u) << Case.Expected.toStdString();
        EXPECT_EQ(Recorder->Requests[0].Text, Case.Expected);
        EXPECT_EQ(Recorder->Requests[0].Kind, mkInformation);
        EXPECT_EQ(Recorder->Requests[0].Buttons, mbOk);
        EXPECT_EQ(Recorder->Requests[0].Caption, QStringLiteral("Vimlo"));

        // The object keeps working after the failure.
        QEvent Good(QuietEvent);
        EXPECT_TRUE(Deliver(&Object, &Good));
        EXPECT_EQ(Object.Handled, 1);
    }
}

TEST(Application, AFailingMessageServiceDoesNotEscapeTheHandler)
{
    const TMessageServiceScope Scope(std::make_unique<TThrowingService>());
    TThrower Object([] { throw EInOutError(QStringLiteral("x")); });
    QEvent Bad(ThrowEvent);
    EXPECT_FALSE(Deliver(&Object, &Bad));
}

TEST(Application, ProgramErrorsCarryTheirMessage)
{
    const QString Text = QStringLiteral("Filen »Æbletræ.bmp« kan ikke gemmes");
    try {
        throw EInOutError(Text);
    } catch (const std::runtime_error& E) {
        // what() holds UTF-8, so decoding it must give back the non-ASCII letters of Text
        // unchanged.
        EXPECT_EQ(QString::fromUtf8(E.what()), Text);
        const auto* Own = dynamic_cast<const EVimloError*>(&E);
        ASSERT_NE(Own, nullptr);
        EXPECT_EQ(Own->Message(), Text);
    }
}
