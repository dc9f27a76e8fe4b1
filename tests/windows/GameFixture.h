// A fresh game window with its Rules and About windows, shown and active, for window tests, and
// the buttons that play a press.
#pragma once

#include "Clock.h"
#include "Games.h"
#include "MachineTime.h"
#include "PuzAvtUnit1.h"
#include "PuzRulUnit1.h"
#include "PuzUnit1.h"
#include "ScreenLog.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

struct TGameFixture {
    double Now = 0.25; // six in the morning
    TRuleForm Rules;
    TAboutForm About;
    std::unique_ptr<TGameForm> Form;

    TGameFixture()
    {
        SetClockForTesting([this] { return Now; });
        Form = std::make_unique<TGameForm>(Rules, About);
        Form->show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get(), MachineTime(5000)));
    }
    ~TGameFixture()
    {
        SetScreenObserver({});
        SetClockForTesting({});
    }
    TGameForm &operator*() { return *Form; }
    TGameForm *operator->() { return Form.get(); }
};

// The arrow button that presses Direction.
inline TBitBtn *ArrowButton(const TGameForm &Form, TDirection Direction)
{
    TBitBtn *Button = Form.findChild<TBitBtn *>(QString::fromStdString(ArrowButtonName(Direction)));
    if (!Button)
        qFatal("the game window has no arrow button %s", ArrowButtonName(Direction).c_str());
    return Button;
}

// Records every change the toolkit puts on screen while it lives.
struct TScreenRecording {
    std::vector<TScreenEvent> Events;
    TScreenRecording() { SetScreenObserver([this](const TScreenEvent &Event) { Events.push_back(Event); }); }
    ~TScreenRecording() { SetScreenObserver({}); }
};
