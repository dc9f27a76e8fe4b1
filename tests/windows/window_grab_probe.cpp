// Writes what the game, Rules and About windows show on screen as PNG files into the folder given,
// at whatever device pixel ratio the environment sets: the ratio is fixed once per process. Beside
// a grab whose clock shows, NAME.masked gives the clock's rectangle in device pixels: its text
// follows the locale's time format, so comparisons leave it out. Beside each grab NAME.fixed gives
// the parts drawn in colours of the window's own; "palette" holds the palette the windows were
// drawn in, and NAME-roles.png the same window drawn again, after a live change of the palette,
// in colours that tell its roles apart (SystemColours.h), so that any palette's grabs can be held
// to the references recoloured (window_colours_check).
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
#include <QTest>
#include <QTextStream>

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

bool ShowAndWrite(QWidget &Window, const QDir &Folder, const QString &Name)
{
    Window.show();
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window, MachineTime(5000))) {
        qWarning("window_grab_probe: %s did not become active", qPrintable(Name));
        return false;
    }
    const QImage Shown = SettledPicture(Window, TRepaint::First);
    if (Shown.isNull()) {
        qWarning("window_grab_probe: %s did not settle on the screen", qPrintable(Name));
        return false;
    }
    return Shown.save(Folder.filePath(Name + QStringLiteral(".png")))
        && WriteParts(Window, FixedColourParts(Window), Folder, Name, QStringLiteral("fixed"));
}

// Every grab, each window's name followed by Suffix.
bool WriteGrabs(TGameForm &Game, TRuleForm &Rules, TAboutForm &About, const QDir &Folder, const QString &Suffix)
{
    const QRegion Clock = Game.TimeEdit->geometry();
    bool Written = ShowAndWrite(Game, Folder, ProbeGrab::Game + Suffix)
        && WriteParts(Game, Clock, Folder, ProbeGrab::Game + Suffix, QStringLiteral("masked"));
    // A focused display box with part of its text selected: selection, caret and text together.
    QWidget *const Focused = Game.focusWidget();
    Game.TimeEdit->setFocus();
    Game.TimeEdit->setSelection(0, 4);
    Written = Written && ShowAndWrite(Game, Folder, ProbeGrab::GameSelection + Suffix)
        && WriteParts(Game, Clock, Folder, ProbeGrab::GameSelection + Suffix, QStringLiteral("masked"));
    Game.TimeEdit->deselect();
    if (Focused)
        Focused->setFocus();
    Written = Written && ShowAndWrite(Rules, Folder, ProbeGrab::Rules + Suffix);
    Rules.hide();
    return Written && ShowAndWrite(About, Folder, ProbeGrab::About + Suffix);
}

} // namespace

int main(int argc, char *argv[])
{
    TakeDesktopScale();
    QApplication Application(argc, argv);
    if (argc != 2)
        return 2;
    const QDir Folder(QString::fromLocal8Bit(argv[1]));
    // The clock stands still and the caret does not blink, so both grabs show the same moment.
    SetClockForTesting([] { return 0.25; });
    QApplication::setCursorFlashTime(0);

    TRuleForm Rules;
    TAboutForm About;
    TGameForm Game(Rules, About);
    if (!WriteGrabs(Game, Rules, About, Folder, {})
        || !WritePalette(QApplication::palette(), Folder.filePath(QLatin1String(ProbeGrab::PaletteFile))))
        return 1;
    About.hide();
    if (!UsePalette(DistinctPalette())) {
        qWarning("window_grab_probe: the buttons did not take the new palette");
        return 1;
    }
    return WriteGrabs(Game, Rules, About, Folder, ProbeGrab::RolesSuffix) ? 0 : 1;
}
