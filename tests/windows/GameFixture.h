// A fresh game window with its Rules and About windows, shown and active, for window tests.
#pragma once

#include "PuzAvtUnit1.h"
#include "PuzRulUnit1.h"
#include "PuzUnit1.h"
#include "ScreenLog.h"
#include "Services.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

struct GameFixture {
    double Now = 0.25; // six in the morning
    TRuleForm Rules;
    TAboutForm About;
    std::unique_ptr<TGameForm> Form;

    GameFixture()
    {
        SetClockForTesting([this] { return Now; });
        RuleForm = &Rules;
        AboutForm = &About;
        Form = std::make_unique<TGameForm>();
        Form->show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }
    ~GameFixture()
    {
        SetScreenObserver({});
        SetClockForTesting({});
    }
    TGameForm &operator*() { return *Form; }
    TGameForm *operator->() { return Form.get(); }
};

// Runs Action on the next modal window or box once its own loop is running.
inline void WhenModalOpens(std::function<void(QWidget *)> Action)
{
    QTimer::singleShot(0, [Action] {
        QWidget *Modal = QApplication::activeModalWidget();
        QVERIFY2(Modal, "no modal window opened");
        Action(Modal);
    });
}

// Records every change the toolkit puts on screen while it lives.
struct ScreenRecording {
    std::vector<TScreenEvent> Events;
    ScreenRecording() { SetScreenObserver([this](const TScreenEvent &Event) { Events.push_back(Event); }); }
    ~ScreenRecording() { SetScreenObserver({}); }
};
