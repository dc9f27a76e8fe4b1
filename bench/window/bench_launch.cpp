// Starts a program on the X display and measures it from outside, the same way whatever the program:
// the time from exec to the first painted pixel of its window, its memory once painted and settled,
// and, if asked, its CPU time and wake-ups while it sits idle.
// Usage: bench_launch [--idle SECONDS] PROGRAM [ARGUMENTS...]
// Prints one line: startup_ms=... startup_cpu_ms=... rss_mib=... pss_mib=... [cpu_percent=...
// wakeups_per_s=...]; the CPU time to the first paint tells the program's own work from waiting.
// An unpainted window shows the root through, so the root is first made one plain colour, black.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// From the painted window to the memory figures: long enough for anything the program does right
// after its first paint (the game corrects its centring once the window is placed).
constexpr auto SettleTime = 1s;
// Polling the pixel costs the X server a tiny request; a millisecond is fine against start-ups of
// a hundred milliseconds and more.
constexpr auto PollInterval = 1ms;
constexpr auto StartLimit = 30s;

pid_t Child = 0;

[[noreturn]] void Fail(const std::string &Message)
{
    std::fprintf(stderr, "bench_launch: %s\n", Message.c_str());
    if (Child > 0) {
        kill(Child, SIGKILL);
        waitpid(Child, nullptr, 0);
    }
    std::exit(1);
}

template <typename T> using TReply = std::unique_ptr<T, decltype(&std::free)>;

std::optional<std::uint32_t> PixelAt(xcb_connection_t *Connection, xcb_drawable_t Drawable, int X, int Y)
{
    TReply<xcb_get_image_reply_t> Image(
        xcb_get_image_reply(Connection,
                            xcb_get_image(Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, Drawable, std::int16_t(X),
                                          std::int16_t(Y), 1, 1, ~0u),
                            nullptr),
        &std::free);
    // Fails while the window is unmapped or off the screen: not painted yet, as far as anyone sees.
    if (!Image || xcb_get_image_data_length(Image.get()) < 4)
        return std::nullopt;
    std::uint32_t Pixel;
    std::memcpy(&Pixel, xcb_get_image_data(Image.get()), sizeof Pixel);
    return Pixel & 0xffffffu;
}

void CheckChildRunning()
{
    int Status;
    if (waitpid(Child, &Status, WNOHANG) == Child) {
        Child = 0;
        Fail("the program ended before its window was painted");
    }
}

// The first top-level window that the program maps (the display is ours alone).
xcb_window_t WaitForMap(xcb_connection_t *Connection, TClock::time_point Deadline)
{
    pollfd Descriptor{xcb_get_file_descriptor(Connection), POLLIN, 0};
    while (TClock::now() < Deadline) {
        while (xcb_generic_event_t *Event = xcb_poll_for_event(Connection)) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> Owned(Event, &std::free);
            if ((Event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto *Map = reinterpret_cast<xcb_map_notify_event_t *>(Event);
            if (!Map->override_redirect)
                return Map->window;
        }
        if (xcb_connection_has_error(Connection))
            Fail("lost the X connection");
        CheckChildRunning();
        poll(&Descriptor, 1, 10);
    }
    Fail("no window was mapped in time");
}

std::string ReadFile(const std::filesystem::path &Path)
{
    std::ifstream File(Path);
    std::stringstream Text;
    Text << File.rdbuf();
    return Text.str();
}

// The number on a "Key:   123 kB" line of a /proc file.
long ProcField(const std::string &Path, const std::string &Key)
{
    std::istringstream Lines(ReadFile(Path));
    for (std::string Line; std::getline(Lines, Line);)
        if (Line.rfind(Key + ":", 0) == 0)
            return std::atol(Line.c_str() + Key.size() + 1);
    Fail("no " + Key + " in " + Path);
}

struct TActivity {
    double CpuSeconds = 0;
    long Switches = 0;
};

// Summed over every thread: Qt reads the X connection on a thread of its own, and its wake-ups
// count as much as the main thread's. The run time comes from schedstat, in nanoseconds; utime and
// stime hold the same run time, but in 10-ms ticks, too coarse for a fraction of a per cent.
TActivity Activity(pid_t Pid)
{
    TActivity Sum;
    const std::filesystem::path Tasks = "/proc/" + std::to_string(Pid) + "/task";
    for (const auto &Task : std::filesystem::directory_iterator(Tasks)) {
        Sum.CpuSeconds += std::atof(ReadFile(Task.path() / "schedstat").c_str()) / 1e9;
        const std::string Status = (Task.path() / "status").string();
        Sum.Switches += ProcField(Status, "voluntary_ctxt_switches") + ProcField(Status, "nonvoluntary_ctxt_switches");
    }
    return Sum;
}

} // namespace

int main(int argc, char *argv[])
{
    int First = 1;
    int IdleSeconds = 0;
    if (argc > 2 && std::strcmp(argv[1], "--idle") == 0) {
        IdleSeconds = std::atoi(argv[2]);
        First = 3;
    }
    if (First >= argc || IdleSeconds < 0) {
        std::fprintf(stderr, "usage: bench_launch [--idle SECONDS] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }

    xcb_connection_t *Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection))
        Fail("cannot open the display");
    const xcb_screen_t *Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    const xcb_window_t Root = Screen->root;
    xcb_change_window_attributes(Connection, Root, XCB_CW_BACK_PIXEL, &Screen->black_pixel);
    xcb_clear_area(Connection, 0, Root, 0, 0, 0, 0);
    const std::uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &Mask);
    // Also a round trip, so the event mask is in place before the program starts.
    const std::optional<std::uint32_t> Blank = PixelAt(Connection, Root, 0, 0);
    if (!Blank)
        Fail("cannot read the root window");

    const TClock::time_point Start = TClock::now();
    Child = fork();
    if (Child < 0)
        Fail("cannot fork");
    if (Child == 0) {
        execvp(argv[First], argv + First);
        std::fprintf(stderr, "bench_launch: cannot run %s\n", argv[First]);
        _exit(127);
    }

    const xcb_window_t Window = WaitForMap(Connection, Start + StartLimit);
    TReply<xcb_get_geometry_reply_t> Geometry(
        xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, Window), nullptr), &std::free);
    if (!Geometry)
        Fail("the window went away");
    const int CentreX = Geometry->width / 2;
    const int CentreY = Geometry->height / 2;
    TClock::time_point Painted;
    double CpuAtPaint;
    for (;;) {
        const std::optional<std::uint32_t> Pixel = PixelAt(Connection, Window, CentreX, CentreY);
        if (Pixel && *Pixel != *Blank) {
            Painted = TClock::now();
            CpuAtPaint = Activity(Child).CpuSeconds;
            break;
        }
        if (TClock::now() > Start + StartLimit)
            Fail("the window was not painted in time");
        CheckChildRunning();
        std::this_thread::sleep_for(PollInterval);
    }

    std::this_thread::sleep_for(SettleTime);
    const std::string Proc = "/proc/" + std::to_string(Child);
    std::printf("startup_ms=%.1f startup_cpu_ms=%.1f rss_mib=%.2f pss_mib=%.2f",
                std::chrono::duration<double, std::milli>(Painted - Start).count(), 1000 * CpuAtPaint,
                double(ProcField(Proc + "/status", "VmRSS")) / 1024,
                double(ProcField(Proc + "/smaps_rollup", "Pss")) / 1024);

    if (IdleSeconds > 0) {
        const TActivity Before = Activity(Child);
        const TClock::time_point From = TClock::now();
        std::this_thread::sleep_for(std::chrono::seconds(IdleSeconds));
        const TActivity After = Activity(Child);
        const double Wall = std::chrono::duration<double>(TClock::now() - From).count();
        std::printf(" cpu_percent=%.3f wakeups_per_s=%.1f", 100 * (After.CpuSeconds - Before.CpuSeconds) / Wall,
                    double(After.Switches - Before.Switches) / Wall);
    }
    std::printf("\n");

    kill(Child, SIGTERM);
    waitpid(Child, nullptr, 0);
    xcb_disconnect(Connection);
}
