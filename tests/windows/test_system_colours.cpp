// The game, Rules and About windows take every system colour from the palette, in the group of the
// window's present state, and follow a palette changed while they exist, the hidden windows too;
// the pictures, the board and the clock and move displays keep their own colours.
//
// The windows are compared with the pictures in tests/references recoloured by role. Those were
// drawn in Qt's own palette (ReferencePalette), where several roles share one value: window text,
// text and the board's outlines are all black, the highlight, the base and the white squares all
// white. Which role a reference pixel was drawn in is read from the same window drawn in
// DistinctPalette, where every role of every group has a colour of its own that no picture has.
// That grab is held to the reference before it is trusted (RoleFaults): each of its pixels in a
// system colour must be of the window's group and of a role whose value in Qt's palette is the
// reference's colour there, and every other pixel must be the reference's own and lie where the
// window draws colours of its own (pictures, squares, glyphs, the displays' insides). So a control
// that paints a system colour with a fixed value fails there even where the value is the
// reference's, and one that keeps a drawing from an earlier palette or state fails there or in the
// comparison. The expected picture under any palette then takes, pixel by pixel, that palette's
// colour for the role the grab showed, and keeps every other pixel of the reference.
//
// A window that is not active shows no focus, as in any desktop; its inactive grabs leave out the
// marks of the focus, and every grab leaves out the clock, whose text follows the locale.
//
// Pinned: every palette is the test's own, set before the windows are drawn; the style and platform
// theme are the grab environment's, Qt's own, offscreen and on x-session's desktop alike.
#include "Clock.h"
#include "MachineTime.h"
#include "PuzAvtUnit1.h"
#include "PuzRulUnit1.h"
#include "PuzUnit1.h"
#include "SystemColours.h"
#include "WindowGrabs.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QDir References(QStringLiteral(PUZ_REFERENCES));

// Palette with each role of each group set, as a platform theme gives it: a role left unset would
// come from the palette before.
QPalette EveryRoleSet(QPalette Palette)
{
    for (QPalette::ColorGroup Group : SystemColourGroups)
        for (QPalette::ColorRole Role : SystemColourRoles)
            Palette.setColor(Group, Role, Palette.color(Group, Role));
    return Palette;
}

// A dark scheme, the same in both groups, as a desktop's dark mode gives.
QPalette DarkPalette()
{
    QPalette Dark(QColor(0x31, 0x36, 0x3b));
    Dark.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    Dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return EveryRoleSet(Dark);
}

// A light scheme whose inactive group differs from the active one in every role, each colour
// drawn towards a blue-grey, and its window text grey as Qt 6.8's GTK theme gives it.
QPalette SplitPalette()
{
    QPalette Split(QColor(0xfa, 0xf9, 0xf8));
    for (QPalette::ColorRole Role : SystemColourRoles) {
        const QColor Active = Split.color(QPalette::Active, Role);
        Split.setColor(QPalette::Inactive, Role,
                       QColor(Active.red() * 3 / 4 + 40, Active.green() * 3 / 4 + 48, Active.blue() * 3 / 4 + 63));
    }
    Split.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x92, 0x95, 0x95));
    return EveryRoleSet(Split);
}

struct TWindowState {
    QString Window; // its reference picture's name
    QPalette::ColorGroup Group;
};
size_t qHash(const TWindowState &State, size_t Seed = 0) { return ::qHash(State.Window, Seed) ^ State.Group; }
bool operator==(const TWindowState &Left, const TWindowState &Right)
{
    return Left.Window == Right.Window && Left.Group == Right.Group;
}
struct TGrab {
    TWindowState State;
    QImage Picture;
};

QString NameOf(const TWindowState &State)
{
    return State.Window + (State.Group == QPalette::Active ? u" active"_s : u" inactive"_s);
}

} // namespace

class TSystemColoursTest : public QObject {
    Q_OBJECT
private slots:
    // Qt's palette with no platform theme is the one the references were drawn in; should a Qt
    // release change it, the roles told below would be wrong.
    void TheReferencesWereDrawnInQtsOwnPalette()
    {
        const QPalette Own = QApplication::palette();
        for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive})
            for (QPalette::ColorRole Role : SystemColourRoles)
                QCOMPARE(Own.color(Group, Role).rgba(), ReferencePalette().color(Group, Role).rgba());
        for (const char *Window : ProbeGrab::All) {
            const QImage Reference = ReferenceOf(QString::fromLatin1(Window));
            for (int Y = 0; Y < Reference.height(); ++Y)
                for (int X = 0; X < Reference.width(); ++X)
                    QVERIFY(!DistinctRoleOf(Reference.pixel(X, Y)));
        }
    }

    // Drawn first in a dark palette; then told apart by role; then two live changes of palette.
    void EverySystemColourComesFromThePaletteOfTheWindowsState()
    {
        QApplication::setPalette(DarkPalette());
        MakeWindows();
        const QList<TGrab> FirstDark = GrabEverything();

        QVERIFY(UsePalette(DistinctPalette()));
        const QList<TGrab> Distinct = GrabEverything();
        for (const TGrab &Grab : Distinct)
            Roles.insert(Grab.State, Grab.Picture);
        for (const TGrab &Grab : Distinct) {
            const QList<QPoint> Faults = RoleFaults(ReferenceOf(Grab.State.Window), Grab.Picture, Grab.State.Group,
                                                    FixedColourParts(*WindowOf(Grab.State.Window)), LeftOut(Grab.State));
            QVERIFY2(Faults.isEmpty(), qPrintable(u"%1: %2 pixels not drawn in the system colour of their role and group, the first at (%3, %4)"_s
                                                      .arg(NameOf(Grab.State)).arg(Faults.size())
                                                      .arg(Faults.value(0).x()).arg(Faults.value(0).y())));
        }
        // The classic controls' roles, and no other: texts and captions in the window text (not
        // the button text, which shares its value in Qt's palette), the face, the four of the
        // bevels and edges. The clock's selection, left out, is the only highlight.
        QSet<QPalette::ColorRole> Used;
        for (const TGrab &Grab : Distinct) {
            const QRegion Left = LeftOut(Grab.State);
            for (int Y = 0; Y < Grab.Picture.height(); ++Y)
                for (int X = 0; X < Grab.Picture.width(); ++X)
                    if (const auto Drawn = DistinctRoleOf(Grab.Picture.pixel(X, Y)); Drawn && !Left.contains(QPoint(X, Y)))
                        Used.insert(Drawn->Role);
        }
        QCOMPARE(Used, (QSet<QPalette::ColorRole>{QPalette::WindowText, QPalette::Button, QPalette::Light,
                                                  QPalette::Midlight, QPalette::Dark, QPalette::Shadow}));

        VerifyDrawnIn(FirstDark, DarkPalette(), u"dark, drawn in it from the start"_s);
        QVERIFY(UsePalette(SplitPalette()));
        VerifyDrawnIn(GrabEverything(), SplitPalette(), u"split groups, after a change"_s);
        QVERIFY(UsePalette(DarkPalette()));
        VerifyDrawnIn(GrabEverything(), DarkPalette(), u"dark, after a change back"_s);
    }

    void cleanupTestCase()
    {
        Game.reset();
        QApplication::setPalette(ReferencePalette());
    }

private:
    static QImage ReferenceOf(const QString &Window) { return GrabOf(References.filePath(Window + u".png"_s)); }

    void MakeWindows()
    {
        // The clock stands still and the caret does not blink, as in the references.
        SetClockForTesting([] { return 0.25; });
        QApplication::setCursorFlashTime(0);
        Game = std::make_unique<TGameForm>(Rules, About);
        Other.resize(50, 50);
    }

    TForm *WindowOf(const QString &Window)
    {
        if (Window == QLatin1String(ProbeGrab::Rules))
            return &Rules;
        if (Window == QLatin1String(ProbeGrab::About))
            return &About;
        return Game.get();
    }

    // Each window active, inactive and active again, in the order a player meets them: the game
    // window as it opens, then with the clock focused and part of its text selected; the Rules and
    // About windows shown over it and hidden again. Each window's first grab is in the state it was
    // last drawn in, active, so a drawing kept from the palette before shows there.
    QList<TGrab> GrabEverything()
    {
        QList<TGrab> Grabs;
        Game->show();
        for (const char *Window : ProbeGrab::All) {
            const QString Name = QString::fromLatin1(Window);
            TForm *Shown = WindowOf(Name);
            if (Name == QLatin1String(ProbeGrab::GameSelection)) {
                Game->TimeEdit->setFocus();
                Game->TimeEdit->setSelection(0, 4);
            }
            Shown->show();
            for (QWidget *Active : {static_cast<QWidget *>(Shown), &Other, static_cast<QWidget *>(Shown)}) {
                Activate(*Active);
                Grabs.append({{Name, Active == Shown ? QPalette::Active : QPalette::Inactive},
                                 SettledPicture(*Shown, TRepaint::AsPainted).convertToFormat(QImage::Format_RGB32)});
            }
            Other.hide();
            if (Shown != Game.get())
                Shown->hide();
            if (Name == QLatin1String(ProbeGrab::GameSelection)) {
                Game->TimeEdit->deselect();
                Game->ABitBtn->setFocus();
            }
        }
        Activate(*Game);
        return Grabs;
    }

    static void Activate(QWidget &Window)
    {
        Window.show();
        Window.activateWindow();
        if (!QTest::qWaitForWindowActive(&Window, MachineTime(5000)))
            qFatal("%s did not become active", qPrintable(Window.windowTitle()));
    }

    // The clock; in an inactive window also the marks of the focus, which a window shows only while
    // it is active: where the window's active and inactive grabs in distinct colours show
    // different roles.
    QRegion LeftOut(const TWindowState &State) const
    {
        QRegion Left;
        if (State.Window == QLatin1String(ProbeGrab::Game) || State.Window == QLatin1String(ProbeGrab::GameSelection))
            Left += Game->TimeEdit->geometry();
        if (State.Group == QPalette::Inactive) {
            const QImage Active = Roles.value({State.Window, QPalette::Active});
            const QImage Inactive = Roles.value(State);
            for (int Y = 0; Y < Active.height(); ++Y)
                for (int X = 0; X < Active.width(); ++X) {
                    const auto ActiveRole = DistinctRoleOf(Active.pixel(X, Y));
                    const auto InactiveRole = DistinctRoleOf(Inactive.pixel(X, Y));
                    if (ActiveRole.has_value() != InactiveRole.has_value()
                        || (ActiveRole && ActiveRole->Role != InactiveRole->Role))
                        Left += QRect(X, Y, 1, 1);
                }
        }
        return Left;
    }

    void VerifyDrawnIn(const QList<TGrab> &Grabs, const QPalette &Palette, const QString &Case)
    {
        for (const TGrab &Grab : Grabs) {
            const QImage Expected = Recoloured(ReferenceOf(Grab.State.Window), Roles.value(Grab.State), Palette);
            const int Differing = DifferingPixels(Grab.Picture, Expected, LeftOut(Grab.State));
            QVERIFY2(Differing == 0, qPrintable(u"%1, %2: %3 pixels differ from the reference recoloured"_s
                                                    .arg(Case, NameOf(Grab.State)).arg(Differing)));
        }
    }

    TRuleForm Rules;
    TAboutForm About;
    std::unique_ptr<TGameForm> Game;
    QWidget Other; // active while the others are grabbed inactive
    QHash<TWindowState, QImage> Roles; // each window in each state drawn in DistinctPalette
};

QTEST_MAIN(TSystemColoursTest)
#include "test_system_colours.moc"
