// The game, Rules and About windows grabbed by the grab probe, and pictures compared pixel by pixel.
#include "WindowGrabs.h"

#include "MachineTime.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

using namespace Qt::StringLiterals;

bool GrabWindowsAt(const QString &Probe, double Factor, const QString &Folder)
{
    QProcess Process;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    const QStringList GrabEnvironment = QStringLiteral(PUZ_GRAB_ENVIRONMENT).split(u' ');
    if (Environment.value(u"QT_QPA_PLATFORM"_s) == u"xcb"_s) {
        // A desktop of Factor × 96 dpi: Qt derives the ratio from the display's density, as on a
        // player's screen, and the grabs are the X server's pixels. The grab environment's fixed
        // scale would override the density.
        for (const QString &Item : GrabEnvironment)
            Environment.remove(Item.section(u'=', 0, 0));
        Environment.insert(u"QT_FONT_DPI"_s, QString::number(qRound(96 * Factor)));
    } else {
        // The grab environment with the factor for its scale of 1: the factor alone sets the
        // ratio, and the machine's display and its settings play no part.
        Environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        for (const QString &Item : GrabEnvironment)
            Environment.insert(Item.section(u'=', 0, 0), Item.section(u'=', 1));
        Environment.insert(u"QT_SCALE_FACTOR"_s, QString::number(Factor));
    }
    Process.setProcessEnvironment(Environment);
    Process.setProcessChannelMode(QProcess::ForwardedChannels);
    Process.start(Probe, {Folder});
    return Process.waitForFinished(MachineTime(60'000)) && Process.exitStatus() == QProcess::NormalExit
        && Process.exitCode() == 0;
}

QImage SettledPicture(QWidget &Window, TRepaint Repaint)
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        return Window.grab().toImage();
    const auto Grab = [&] {
        if (Repaint == TRepaint::First)
            Window.repaint();
        return Window.screen()->grabWindow(Window.winId(), 0, 0, Window.width(), Window.height()).toImage();
    };
    QImage Shown = Grab();
    for (const QDeadlineTimer Limit(MachineTime(5000)); !Limit.hasExpired();) {
        QTest::qWait(100);
        const QImage Again = Grab();
        if (Again == Shown)
            return Shown;
        Shown = Again;
    }
    return {};
}

QImage GrabOf(const QString &File)
{
    return QImage(File).convertToFormat(QImage::Format_RGB32);
}

namespace {

QRegion PartsBeside(const QString &GrabFile, const QString &Suffix)
{
    const QFileInfo Grab(GrabFile);
    QFile File(Grab.dir().filePath(Grab.completeBaseName() + Suffix));
    QRegion Parts;
    if (!File.open(QIODevice::ReadOnly | QIODevice::Text))
        return Parts;
    QTextStream Lines(&File);
    int Left, Top, Width, Height;
    while ((Lines >> Left >> Top >> Width >> Height).status() == QTextStream::Ok)
        Parts += QRect(Left, Top, Width, Height);
    return Parts;
}

} // namespace

QRegion MaskedPartOf(const QString &GrabFile) { return PartsBeside(GrabFile, u".masked"_s); }

QRegion FixedPartsOf(const QString &GrabFile) { return PartsBeside(GrabFile, u".fixed"_s); }

int DifferingPixels(const QImage &Left, const QImage &Right, const QRegion &Masked)
{
    int Count = 0;
    for (int Y = 0; Y < Left.height(); ++Y)
        for (int X = 0; X < Left.width(); ++X)
            Count += Left.pixel(X, Y) != Right.pixel(X, Y) && !Masked.contains(QPoint(X, Y));
    return Count;
}
