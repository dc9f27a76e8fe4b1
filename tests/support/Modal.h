// Test helper: answers the modal window or box that a step opens, from inside the modal's own loop.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs Answer on the modal window or box open while it lives, once that modal's own loop runs.
// A failed check inside Answer returns before the answer, so the modal would never end: it is then
// closed at once. An answer that leaves it open fails the test, and a close request ends it thirty
// seconds after the answer, long before Qt Test's own watchdog. A second modal while it lives fails the test
// and is closed at once: a step opens one at the most. No modal at all fails the test as the guard
// ends, unless the step may open none.
class TModalAnswer {
public:
    enum TOpening { MustOpen, MayOpen };
    explicit TModalAnswer(std::function<void(QWidget *)> Answer, TOpening Opening = MustOpen);
    ~TModalAnswer();
    TModalAnswer(const TModalAnswer &) = delete;
    TModalAnswer &operator=(const TModalAnswer &) = delete;

private:
    QTimer Look, Watchdog;
    QPointer<QWidget> Answered;
    bool Seen = false;
    const bool Required;
};

// Runs Open, which shows a modal window or box, with Answer given that modal, and returns what Open
// returns. Let Answer only record what it sees and answer; check afterwards, so that a failure
// reports at once.
template <typename TOpen>
auto AnswerModal(TOpen &&Open, std::function<void(QWidget *)> Answer)
{
    const TModalAnswer Guard(std::move(Answer));
    return Open();
}

// Types Key on the control with the focus once the modal window open has become active, as a
// player's key reaches it.
void TypeOnModal(Qt::Key Key);
