// Writes what the game, Rules and About windows show on screen as PNG files into the folder given,
// at whatever device pixel ratio the environment sets: the ratio is fixed once per process. Beside
// a grab whose clock shows, NAME.masked gives the clock's rectangle in device pixels: its text
// follows the locale's time format, so comparisons leave it out. Beside each grab NAME.fixed gives
// the parts drawn in colours of the window's own; "palette" holds the palette the windows were
// drawn in, and NAME-roles.png the same window drawn again, after a live change of the palette,
// in colours that tell its roles apart (SystemColours.h), so that any palette's grabs can be held
// to the references recoloured (window_colours_check).
//   window_grab_probe FOLDER [COMMAND]
// With COMMAND (run by the shell), the desktop's colours are also changed while the windows exist:
// once the first grabs are written, with the Rules and About windows hidden, COMMAND runs (it
// switches the desktop to dark, say), the probe waits for Qt's palette to change, and writes the
// same files, grabbed as the windows painted themselves, into FOLDER/after-change.
#include "Clock.h"
#include "MachineTime.h"
#include "Program.h"
#include "PuzAvtUnit1.h"
#include "PuzRulUnit1.h"
#include "PuzUnit1.h"
#include "SystemColours.h"
#include "WindowGrabs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTextStream>

#include <cstdio>

namespace {

// Rectangles of a grab NAME.png, in device pixels, as NAME.SUFFIX.
bool WriteParts(const QWidget &Window, const QRegion &Parts, const QDir &Folder, const QString &Name,
                const QString &Suffix)
{
    QFile File(Folder.filePath(Name + u'.' + Suffix));
    if (!File.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const qreal Ratio = Window.devicePixelRatioF();
    QTextStream Lines(&File);
    for (const QRect &Part : Parts)
        Lines << qRound(Part.left() * Ratio) << ' ' << qRound(Part.top() * Ratio) << ' ' << qRound(Part.width() * Ratio)
              << ' ' << qRound(Part.height() * Ratio) << '\n';
    Lines.flush();
    return File.error() == QFile::NoError;
}

bool ShowAndWrite(QWidget &Window, const QDir &Folder, const QString &Name, TRepaint Repaint)
{
    Window.show();
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window, MachineTime(5000))) {
        std::fprintf(stderr, "window_grab_probe: %s did not become active\n", qPrintable(Name));
        return false;
    }
    const QImage Shown = SettledPicture(Window, Repaint);
    if (Shown.isNull())
        std::fprintf(stderr, "window_grab_probe: %s's pixels did not settle\n", qPrintable(Name));
    return !Shown.isNull() && Shown.save(Folder.filePath(Name + QStringLiteral(".png")))
        && WriteParts(Window, FixedColourParts(Window), Folder, Name, QStringLiteral("fixed"));
}

// Every grab, each window's name followed by Suffix.
bool WriteGrabs(TGameForm &Game, TRuleForm &Rules, TAboutForm &About, const QDir &Folder, const QString &Suffix,
                TRepaint Repaint = TRepaint::First)
{
    const QRegion Clock = Game.TimeEdit->geometry();
    bool Written = ShowAndWrite(Game, Folder, ProbeGrab::Game + Suffix, Repaint)
        && WriteParts(Game, Clock, Folder, ProbeGrab::Game + Suffix, QStringLiteral("masked"));
    // A focused display box with part of its text selected: selection, caret and text together.
    QWidget *const Focused = Game.focusWidget();
    Game.TimeEdit->setFocus();
    Game.TimeEdit->setSelection(0, 4);
    Written = Written && ShowAndWrite(Game, Folder, ProbeGrab::GameSelection + Suffix, Repaint)
        && WriteParts(Game, Clock, Folder, ProbeGrab::GameSelection + Suffix, QStringLiteral("masked"));
    Game.TimeEdit->deselect();
    if (Focused)
        Focused->setFocus();
    Written = Written && ShowAndWrite(Rules, Folder, ProbeGrab::Rules + Suffix, Repaint);
    Rules.hide();
    return Written && ShowAndWrite(About, Folder, ProbeGrab::About + Suffix, Repaint);
}

// Runs Command, which changes the desktop's colours, and waits for the change to reach Qt's palette
// and every button. A desktop whose platform theme passes no palette on leaves it as it was: that
// is said, and the windows are grabbed all the same.
bool ChangeDesktop(const QString &Command)
{
    const QPalette Before = QApplication::palette();
    if (QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), Command}) != 0) {
        std::fprintf(stderr, "window_grab_probe: %s failed\n", qPrintable(Command));
        return false;
    }
    if (!QTest::qWaitFor([&] { return QApplication::palette() != Before; }, MachineTime(10000)))
        std::fprintf(stderr, "window_grab_probe: the palette did not change\n");
    if (WaitForApplicationPalette())
        return true;
    std::fprintf(stderr, "window_grab_probe: the new palette did not reach every button\n");
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    TakeDesktopScale();
    QApplication Application(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    const QDir Folder(QString::fromLocal8Bit(argv[1]));
    // The clock stands still and the caret does not blink, so both grabs show the same moment.
    SetClockForTesting([] { return 0.25; });
    QApplication::setCursorFlashTime(0);

    TRuleForm Rules;
    TAboutForm About;
    TGameForm Game(Rules, About);
    const auto WriteAll = [&](const QDir &Into, TRepaint Repaint) {
        return WriteGrabs(Game, Rules, About, Into, {}, Repaint)
            && WritePalette(QApplication::palette(), Into.filePath(QLatin1String(ProbeGrab::PaletteFile)));
    };
    if (!WriteAll(Folder, TRepaint::First))
        return 1;
    QList<QDir> Folders{Folder};
    if (argc == 3) {
        About.hide();
        Folders.append(QDir(Folder.filePath(QStringLiteral("after-change"))));
        if (!Folder.mkpath(Folders.back().path()) || !ChangeDesktop(QString::fromLocal8Bit(argv[2]))
            || !WriteAll(Folders.back(), TRepaint::AsPainted))
            return 1;
    }
    // The roles are drawn last: the palette set here would hide any later change of the desktop's.
    About.hide();
    if (!UsePalette(DistinctPalette())) {
        std::fprintf(stderr, "window_grab_probe: the buttons did not take the new palette\n");
        return 1;
    }
    for (const QDir &Into : Folders) {
        // Left open, the About window would stay above the game window.
        About.hide();
        if (!WriteGrabs(Game, Rules, About, Into, ProbeGrab::RolesSuffix))
            return 1;
    }
    return 0;
}
