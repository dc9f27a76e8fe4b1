// The end-to-end tests' hands and eyes on the X display, from outside any program.
#include "Desktop.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Milliseconds before scaling: RunTool passes it through MachineTime, so it is not the wait
// itself.
constexpr int ToolTimeout = 10000;

QString Id(TWindowId Window) { return QString::number(Window); }

// An X server's reply, which the caller frees.
struct TFreeReply {
    // xcb allocates replies with malloc, so they must go back through free; the default deleter of
    // unique_ptr would use delete on them.
    void operator()(void *Reply) const { std::free(Reply); }
};
template <typename TAnswer>
using TReply = std::unique_ptr<TAnswer, TFreeReply>;

xcb_connection_t *XConnection()
{
    // This is Qt's own connection, so it must not be closed here. It exists only while a
    // QGuiApplication runs on the X11 platform.
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}


// A request of the window manager about the window, sent to the root window as a pager sends it
// (source indication 2).
void SendToWindowManager(TWindowId Window, const char *Request, std::array<quint32, 5> Data)
{
    // The atom is created if the server does not know it yet (only-if-exists is 0). Without a
    // reply the request is dropped silently.
    xcb_connection_t *Connection = XConnection();
    const TReply<xcb_intern_atom_reply_t> Atom(
        xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, 0, std::uint16_t(std::strlen(Request)), Request), nullptr));
    if (!Atom)
        return;
    xcb_client_message_event_t Event{};
    Event.response_type = XCB_CLIENT_MESSAGE;
    Event.format = 32;
    Event.window = xcb_window_t(Window);
    Event.type = Atom->atom;
    std::copy(Data.begin(), Data.end(), Event.data.data32);
    // The window manager listens on the root window with the substructure masks, so the event goes
    // there while Event.window names the window meant.
    const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    xcb_send_event(Connection, 0, Root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&Event));
    // xcb buffers requests, and no reply is awaited here that would push this one out. Returning
    // means it was sent, not that the window manager has acted, so callers have to wait for the
    // effect.
    xcb_flush(Connection);
}

// A command of sway's about the window (sway names an X window by its id).
void SwayCommand(TWindowId Window, const QString &Command)
{
    RunTool(QStringLiteral("swaymsg"), {QStringLiteral("[id=%1] %2").arg(Window).arg(Command)});
}

// The first whole number after Label in Text, or -1.
int NumberAfter(const QString &Text, const QString &Label)
{
    // The label is escaped so that it matches literally. With the label "Width:", the text "Width:
    // 640" gives 640; a minus sign is kept for windows partly off the screen.
    const QRegularExpression Pattern(QRegularExpression::escape(Label) + QStringLiteral("\\s*(-?\\d+)"));
    const QRegularExpressionMatch Match = Pattern.match(Text);
    return Match.hasMatch() ? Match.captured(1).toInt() : -1;
}

} // namespace

std::optional<QString> RunTool(const QString &Tool, const QStringList &Arguments, bool Quiet)
{
    QProcess Process;
    Process.start(Tool, Arguments);
    // The wait also fails when the tool could not be started, and errorString tells the two apart.
    // This warning appears even when Quiet is set.
    if (!Process.waitForFinished(MachineTime(ToolTimeout))) {
        qWarning("%s %s did not finish: %s", qPrintable(Tool), qPrintable(Arguments.join(u' ')),
                 qPrintable(Process.errorString()));
        Process.kill();
        // Waits for the killed process to end, so that Process is not destroyed while it still
        // runs.
        Process.waitForFinished();
        return std::nullopt;
    }
    const QString Errors = QString::fromLocal8Bit(Process.readAllStandardError()).trimmed();
    // Status 1 with a silent error output becomes an ordinary, possibly empty, answer.
    // VisibleWindows thereby returns an empty list for no match and nullopt for a failed search.
    const bool Answered = Process.exitStatus() == QProcess::NormalExit
                          && (Process.exitCode() == 0 || (Process.exitCode() == 1 && Errors.isEmpty()));
    if (!Answered) {
        if (!Quiet)
            qWarning("%s %s failed: %s", qPrintable(Tool), qPrintable(Arguments.join(u' ')), qPrintable(Errors));
        return std::nullopt;
    }
    return QString::fromUtf8(Process.readAllStandardOutput());
}

std::optional<QList<TWindowId>> VisibleWindows(qint64 Pid, const QString &Title)
{
    // The --all option demands that process and name both match, where either would otherwise do.
    // The anchors keep "Game" from matching "Game 2".
    const QStringList Arguments{QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--pid"),  QString::number(Pid),   QStringLiteral("--name"),
                                u'^' + Title + u'$'};
    // A window that goes away while xdotool walks the window tree makes it fail with an X error;
    // the next walk no longer meets it.
    std::optional<QString> Found;
    // The first answer ends the loop, even an empty one. Tries 1 and 2 are quiet, so a failure
    // status is warned about only on the third.
    for (int Try = 1; Try <= 3 && !Found; ++Try)
        Found = RunTool(QStringLiteral("xdotool"), Arguments, Try < 3);
    if (!Found)
        return std::nullopt;
    QList<TWindowId> Windows;
    for (const QString &Line : Found->split(u'\n', Qt::SkipEmptyParts))
        Windows << Line.toULongLong();
    return Windows;
}

QRect ClientArea(TWindowId Window)
{
    const QString Info = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Id(Window)}).value_or(QString());
    if (Info.isEmpty())
        return {};
    return {NumberAfter(Info, QStringLiteral("Absolute upper-left X:")),
            NumberAfter(Info, QStringLiteral("Absolute upper-left Y:")), NumberAfter(Info, QStringLiteral("Width:")),
            NumberAfter(Info, QStringLiteral("Height:"))};
}

std::optional<QMargins> FrameExtents(TWindowId Window)
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QString Text = WindowProperty(Window, QStringLiteral("_NET_FRAME_EXTENTS"));
    // The property lists left, right, top, bottom, but QMargins takes left, top, right, bottom,
    // hence captures 1, 3, 2, 4: "= 1, 2, 30, 4" becomes QMargins(1, 30, 2, 4).
    const QRegularExpressionMatch Match =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(Text);
    if (Match.hasMatch())
        return QMargins(Match.captured(1).toInt(), Match.captured(3).toInt(), Match.captured(2).toInt(),
                        Match.captured(4).toInt());
    // Nothing means "not framed yet", which SettledOuter keeps polling on; under sway that would
    // never end, so an empty frame is given instead.
    return WindowManagerIsSway() ? std::optional(QMargins()) : std::nullopt;
}

QRect SettledOuter(TWindowId Window)
{
    const int Still = MachineTime(300), Timeout = MachineTime(5000);
    QElapsedTimer Clock, Unchanged;
    Clock.start();
    Unchanged.start();
    QRect Before;
    while (Clock.elapsed() < Timeout) {
        const std::optional<QMargins> Frame = FrameExtents(Window);
        // A client area at 100,130 of 640x480 with margins 1 left, 30 top, 1 right and 1 bottom
        // gives 99,100 of 642x511.
        const QRect Now = Frame ? ClientArea(Window).marginsAdded(*Frame) : QRect();
        // Any change, or a frame not known yet, starts the quiet period again; only a rectangle
        // unchanged for all of Still is returned.
        if (Now.isNull() || Now != Before)
            Unchanged.restart();
        else if (Unchanged.elapsed() >= Still)
            return Now;
        Before = Now;
        QTest::qWait(10);
    }
    qWarning("window %llu did not settle; last at %d,%d", Window, Before.x(), Before.y());
    return {};
}

QString WindowProperty(TWindowId Window, const QString &Property)
{
    // A failed xprop gives an empty string, so callers look for the text they expect in the
    // result.
    return RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), Id(Window), Property}).value_or(QString());
}

TWindowId FocusedWindow()
{
    // An empty or non-numeric answer converts to 0.
    return RunTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).value_or(QString()).trimmed().toULongLong();
}

bool WindowManagerIsSway()
{
    // Asked once and kept for the life of the process, so the window manager must be running
    // before the first call.
    static const bool Sway = [] {
        // "_NET_SUPPORTING_WM_CHECK(WINDOW): window id # 0x200004"
        const QString Check = RunTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                                  .value_or(QString());
        // Takes what follows the '#', here "0x200004"; without a '#' it is empty and the answer is
        // false.
        const QString Window = Check.section(u'#', 1).trimmed();
        return !Window.isEmpty()
               && RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), Window, QStringLiteral("_NET_WM_NAME")})
                      .value_or(QString())
                      .contains(QStringLiteral("\"wlroots wm\""));
    }();
    return Sway;
}

void CloseFromWindowManager(TWindowId Window)
{
    if (WindowManagerIsSway())
        SwayCommand(Window, QStringLiteral("kill"));
    else
        SendToWindowManager(Window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2, 0, 0, 0});
}

void MoveFromWindowManager(TWindowId Window, QPoint OuterTopLeft)
{
    // Gravity north-west: the point is the outer frame's top left corner; x and y given.
    constexpr quint32 NorthWest = 1, XGiven = 1 << 8, YGiven = 1 << 9, FromPager = 2 << 12;
    // The flags add up to 1 + 256 + 512 + 8192 = 8961. The width and height bits stay unset, so
    // the two trailing zeros do not resize the window. A negative coordinate keeps its bit pattern
    // in the cast to quint32.
    if (WindowManagerIsSway())
        SwayCommand(Window, QStringLiteral("move position %1 %2").arg(OuterTopLeft.x()).arg(OuterTopLeft.y()));
    else
        SendToWindowManager(Window, "_NET_MOVERESIZE_WINDOW",
                            {NorthWest | XGiven | YGiven | FromPager, quint32(OuterTopLeft.x()),
                             quint32(OuterTopLeft.y()), 0, 0});
}

void ClickAt(QPoint ScreenPoint)
{
    // One invocation: the server takes the motion before the press, so the press lands there.
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(ScreenPoint.x()),
                                        QString::number(ScreenPoint.y()), QStringLiteral("click"),
                                        QStringLiteral("1")});
}

void TypeKeys(const QStringList &Keys)
{
    // All keys go in one invocation, in list order, to whichever window has the focus, so the
    // focus must be right beforehand.
    RunTool(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + Keys);
}

QRect ScreenArea()
{
    // Qt gives this in device-independent pixels, which equal the X tools' coordinates only at a
    // scale factor of 1.
    return QGuiApplication::primaryScreen()->geometry();
}

QImage GrabScreen(QRect Area)
{
    // Window 0 stands for the whole screen. The fixed format lets grabs be compared pixel by pixel
    // whatever the screen's own format.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, Area.x(), Area.y(), Area.width(), Area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage GrabWindow(TWindowId Window)
{
    xcb_connection_t *Connection = XConnection();
    // The size is fetched first because the image request must name its rectangle. If either
    // request fails, for instance because the window has gone, the result is a null image.
    const TReply<xcb_get_geometry_reply_t> Geometry(
        xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, xcb_window_t(Window)), nullptr));
    if (!Geometry)
        return {};
    const TReply<xcb_get_image_reply_t> Image(
        xcb_get_image_reply(Connection,
                            xcb_get_image(Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(Window), 0, 0,
                                          Geometry->width, Geometry->height, ~0U),
                            nullptr));
    // A true-colour window of depth 24 or 32 comes as 32-bit pixels, blue first.
    if (!Image || (Geometry->depth != 24 && Geometry->depth != 32))
        return {};
    // This QImage only borrows the reply's memory, which Image frees on return; copy() gives the
    // result pixels of its own. At four bytes a pixel the rows need no padding.
    return QImage(xcb_get_image_data(Image.get()), Geometry->width, Geometry->height, QImage::Format_RGB32)
        .copy();
}
