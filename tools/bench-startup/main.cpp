// zorbalit-bench-startup: how fast the drill program starts and how little it costs while it waits, as
// multiples of two floors run in the same session: a Qt Widgets program with one label, and one that draws
// the title window's whole first frame with Qt alone (WholeFrameFloor.cpp). Every run is a process of its
// own; the floors and the program take turns, so that a slow spell of the machine hits all of them.
//
// What it sees of a run is only what an onlooker could see, without any help from the programs:
// - under X (an Xvfb of its own, with or without openbox), the title window's MapNotify and the first
//   DAMAGE report on it after that, as an X client that watches every top-level window of the display;
// - on the offscreen platform, where nothing is mapped anywhere, and under Wayland (weston on its headless
//   backend, started here), where no other client sees a window, Qt's own painting log (the category
//   qt.widgets.painting, switched on by QT_LOGGING_RULES as for any Qt program): the start of the first
//   paint of a window stands for its map, and its first flush for its first paint. Both programs log the
//   same way, the program more lines than the floor.
// After the paint it lets the process settle, reads threads, shared libraries and private memory from
// /proc, measures the CPU time the process spends over the idle period (the title animation running), reads
// the peak RSS and ends the process.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Options become one TSettings, and main passes it to RunPlatform for each chosen platform in
// turn. RunPlatform builds the environment, brings up a TXSession and a TXWatch where X is wanted,
// and calls RunOnce for the binaries in a turning order. RunOnce carries one process from Spawn to
// Stop and returns its figures as a TSample; Report then reduces the samples to medians and ratios
// against the first binary. Spawn, Stop, Fail and the signal handler share the table Running, so
// that leaving early still reaches the children. Times are milliseconds counted from Now's clock,
// and the logged times must share its origin.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// IsTitle compares this byte for byte with the window's UTF-8 name, so the floor and the program
// must both carry exactly this caption.
const char* const TitleCaption = "Зорбалит";

// Monotonic, so a correction of the wall clock during a run cannot bend a difference. 12 s and
// 345000000 ns give 12345.0.
double Now() {
    timespec Time{};
    clock_gettime(CLOCK_MONOTONIC, &Time);
    return static_cast<double>(Time.tv_sec) * 1000.0 + static_cast<double>(Time.tv_nsec) / 1e6;
}

// Goes through microseconds to keep fractions of a millisecond: 0.5 becomes 500 µs, where whole
// milliseconds would make it 0.
void SleepMs(double Ms) {
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(Ms * 1000.0)));
}

// The processes started and not yet stopped (a run, the X server, openbox), so that an interrupted or
// failed benchmark leaves none of them behind. Read by the signal handler, hence plain atomics.
std::atomic<pid_t> Running[8];

// One compare-and-swap does both jobs: a start looks for a slot holding 0 and puts Pid there, a
// stop looks for Pid and puts 0 back. At most three slots are in use at once: the X server,
// openbox and one run.
void Track(pid_t Pid, bool Started) {
    for (auto& Slot : Running) {
        // Set afresh for each slot, because a failed exchange overwrites it with what the slot
        // held.
        pid_t Expected = Started ? 0 : Pid;
        if (Slot.compare_exchange_strong(Expected, Started ? Pid : 0)) return;
    }
}

// Each slot is emptied before its process is signalled, so a second call, say from the handler
// while Fail is at work, does not signal the same pid again. It does not wait for the processes to
// end.
void StopEverything() {
    for (auto& Slot : Running)
        if (const pid_t Pid = Slot.exchange(0); Pid > 0) kill(Pid, SIGTERM);
}

extern "C" void Interrupted(int) {
    StopEverything();
    // _exit may be called in a signal handler; exit may not, as it runs destructors and flushes
    // streams that the interrupted code could be in the middle of using. 130 is the shell's 128 +
    // 2 for SIGINT, given for SIGTERM as well.
    _exit(130);
}

// std::exit does not unwind the stack, so no local object gets to clean up and the children have
// to be stopped here. The scratch folder stays too, which keeps the log that RunOnce names in its
// message readable.
[[noreturn]] void Fail(const std::string& Why) {
    std::fprintf(stderr, "zorbalit-bench-startup: %s\n", Why.c_str());
    StopEverything();
    std::exit(2);
}

// Starts a process with extra environment variables and stdout/stderr sent to a file (or /dev/null).
pid_t Spawn(const std::vector<std::string>& Arguments, const std::map<std::string, std::string>& Extra,
            const std::string& OutputFile) {
    // Kept as a map so that a variable in Extra replaces the inherited one instead of standing
    // beside it as a second entry of the same name.
    std::map<std::string, std::string> Environment;
    for (char** Entry = environ; *Entry != nullptr; ++Entry) {
        const std::string Text = *Entry;
        // Split at the first equals sign, since a value may hold more of them: "A=b=c" gives A the
        // value "b=c".
        const auto Equals = Text.find('=');
        if (Equals != std::string::npos) Environment[Text.substr(0, Equals)] = Text.substr(Equals + 1);
    }
    for (const auto& [Name, Value] : Extra) Environment[Name] = Value;
    std::vector<std::string> EnvironmentTexts;
    for (const auto& [Name, Value] : Environment) EnvironmentTexts.push_back(Name + "=" + Value);
    // These hold pointers into the strings, so they are filled after the string vectors have
    // stopped growing: a later push_back could move the strings and leave the pointers dangling.
    // The vectors must also live until posix_spawn returns.
    std::vector<char*> Envp, Argv;
    for (auto& Text : EnvironmentTexts) Envp.push_back(Text.data());
    Envp.push_back(nullptr);
    // argv wants writable char pointers, which the const Arguments cannot give.
    std::vector<std::string> ArgumentCopies = Arguments;
    for (auto& Text : ArgumentCopies) Argv.push_back(Text.data());
    Argv.push_back(nullptr);

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    const std::string Output = OutputFile.empty() ? "/dev/null" : OutputFile;
    // O_TRUNC matters because RunPlatform gives a binary the same log name in every round; lines
    // of the previous run would otherwise be found first by LoggedAt.
    posix_spawn_file_actions_addopen(&Actions, 1, Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Duplicated from descriptor 1, not opened again, so both streams share one file offset and do
    // not write over each other. This action must follow the opening of 1.
    posix_spawn_file_actions_adddup2(&Actions, 1, 2);
    posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
    // Descriptors without close-on-exec are inherited: Xvfb's -displayfd pipe relies on it.
    pid_t Pid = 0;
    // posix_spawn does not search PATH, so Arguments[0] must be a path. It returns the error
    // number itself, which is why errno is not consulted.
    const int Error = posix_spawn(&Pid, Argv[0], &Actions, nullptr, Argv.data(), Envp.data());
    posix_spawn_file_actions_destroy(&Actions);
    if (Error != 0) Fail("cannot start " + Arguments[0] + ": " + std::strerror(Error));
    Track(Pid, true);
    return Pid;
}

// Asks with SIGTERM, allows 200 waits of 10 ms, about 2 s, and then forces the end with SIGKILL.
// Either way the child is reaped before the return, so it no longer runs beside the next one.
void Stop(pid_t Pid) {
    // 0 stands for a process that was not started, such as the window manager on plain Xvfb;
    // kill(0, ...) would signal the benchmark's own process group.
    if (Pid <= 0) return;
    // Taken off the table before it is reaped: after waitpid the system may give the number to
    // another process, which StopEverything would then hit.
    Track(Pid, false);
    kill(Pid, SIGTERM);
    for (int Waited = 0; Waited < 200; ++Waited) {
        if (waitpid(Pid, nullptr, WNOHANG) == Pid) return;
        SleepMs(10);
    }
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
}

// Reads to the end of the stream without asking for a size, as files under /proc report 0. A file
// that cannot be opened gives an empty text, which the parsers below turn into zeros or empty
// sets.
std::string ReadFile(const fs::path& File) {
    std::ifstream In(File);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// ---------------------------------------------------------------------------------------------- /proc

struct TProcessFacts {
    int Threads = 0;
    // Threads that share a name count once here, so this can be smaller than Threads.
    std::set<std::string> ThreadNames;
    std::set<std::string> Libraries;
    // Sum of the clean and dirty pages that no other process shares.
    long PrivateKb = 0;
};

// Reads the state of one moment, so the process must still be alive. Passing Error to the iterator
// makes a task folder that cannot be opened an empty loop instead of an exception.
TProcessFacts ReadFacts(pid_t Pid) {
    TProcessFacts Facts;
    const fs::path Proc = "/proc/" + std::to_string(Pid);
    std::error_code Error;
    for (const auto& Task : fs::directory_iterator(Proc / "task", Error)) {
        ++Facts.Threads;
        // The main thread bears the program's name, which differs between the two programs.
        std::string Name =
            Task.path().filename() == std::to_string(Pid) ? "(main)" : ReadFile(Task.path() / "comm");
        while (!Name.empty() && Name.back() == '\n') Name.pop_back();
        Facts.ThreadNames.insert(Name);
    }
    std::istringstream Maps(ReadFile(Proc / "maps"));
    for (std::string Line; std::getline(Maps, Line);) {
        // The path is the last column of a maps line and starts at its first slash; anonymous
        // memory, [heap] and [stack] have none. A library is mapped in several pieces, which the
        // set folds into one.
        const auto Slash = Line.find('/');
        if (Slash == std::string::npos) continue;
        const std::string Path = Line.substr(Slash);
        // Looked for anywhere in the path, not just at its end, so that versioned names such as
        // libX.so.6 count.
        if (Path.find(".so") != std::string::npos) Facts.Libraries.insert(Path);
    }
    std::istringstream Rollup(ReadFile(Proc / "smaps_rollup"));
    for (std::string Line; std::getline(Rollup, Line);) {
        // rfind with position 0 tests for a prefix. "Private_Dirty:   120 kB" adds 120: strtol
        // skips the blanks and stops at the unit.
        if (Line.rfind("Private_Clean:", 0) == 0 || Line.rfind("Private_Dirty:", 0) == 0)
            Facts.PrivateKb += std::strtol(Line.c_str() + Line.find(':') + 1, nullptr, 10);
    }
    return Facts;
}

// VmHWM is the kernel's high-water mark of resident memory, so one reading at the end covers the
// whole run. It has to be taken before Stop; 0 means the line was not found.
long PeakRssKb(pid_t Pid) {
    std::istringstream Status(ReadFile("/proc/" + std::to_string(Pid) + "/status"));
    for (std::string Line; std::getline(Status, Line);)
        if (Line.rfind("VmHWM:", 0) == 0) return std::strtol(Line.c_str() + 6, nullptr, 10);
    return 0;
}

// CPU time of the whole process (all its threads) in milliseconds, to the nanosecond.
double CpuMs(pid_t Pid) {
    clockid_t Clock{};
    // 0 also stands for a process whose clock cannot be read.
    if (clock_getcpuclockid(Pid, &Clock) != 0) return 0;
    timespec Time{};
    if (clock_gettime(Clock, &Time) != 0) return 0;
    return static_cast<double>(Time.tv_sec) * 1000.0 + static_cast<double>(Time.tv_nsec) / 1e6;
}

// ---------------------------------------------------------------------------------------------- X

// An X client that watches every window created on the display and reports when the title window of a
// given process is mapped and when something is first drawn into it.
class TXWatch {
  public:
    explicit TXWatch(const std::string& Display) {
        Connection = xcb_connect(Display.c_str(), nullptr);
        if (xcb_connection_has_error(Connection)) Fail("cannot connect to X display " + Display);
        Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        const xcb_query_extension_reply_t* Damage = xcb_get_extension_data(Connection, &xcb_damage_id);
        if (Damage == nullptr || !Damage->present) Fail("the X server has no DAMAGE extension");
        // The server assigns extension event numbers when it runs, so the code to compare with has
        // to be computed from its answer.
        DamageEvent = static_cast<uint8_t>(Damage->first_event + XCB_DAMAGE_NOTIFY);
        // DAMAGE requires a client to announce its version before it uses the extension; the
        // answer itself is not needed.
        xcb_discard_reply(Connection, xcb_damage_query_version(Connection, 1, 1).sequence);
        const uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // Makes the server report the creation and mapping of the root's direct children, which is
        // how new top-level windows become known.
        xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &Mask);
        NetWmName = Atom("_NET_WM_NAME");
        NetWmPid = Atom("_NET_WM_PID");
        Utf8String = Atom("UTF8_STRING");
        xcb_flush(Connection);
    }
    ~TXWatch() { xcb_disconnect(Connection); }
    // The destructor closes the connection, so a copy would close it twice.
    TXWatch(const TXWatch&) = delete;
    TXWatch& operator=(const TXWatch&) = delete;

    xcb_connection_t* Connection = nullptr;
    xcb_window_t Root = 0;

    // The 0 asks the server to create the name if it does not exist yet. TXSession::Start depends
    // on this: it asks for openbox's atom possibly before openbox has, and can then keep polling
    // with the same value.
    xcb_atom_t Atom(const char* Name) {
        auto* Reply = xcb_intern_atom_reply(
            Connection, xcb_intern_atom(Connection, 0, static_cast<uint16_t>(std::strlen(Name)), Name),
            nullptr);
        const xcb_atom_t Result = Reply != nullptr ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(Reply);
        return Result;
    }

    // Returns the raw bytes, at most 256 units of four bytes. The text is empty when the window is
    // gone, the property is not set or it has another type. Each call waits for the server's
    // answer.
    std::string Property(xcb_window_t Window, xcb_atom_t Name, xcb_atom_t Type) {
        auto* Reply = xcb_get_property_reply(
            Connection, xcb_get_property(Connection, 0, Window, Name, Type, 0, 256), nullptr);
        std::string Value;
        if (Reply != nullptr && Reply->type == Type)
            Value.assign(static_cast<const char*>(xcb_get_property_value(Reply)),
                         static_cast<size_t>(xcb_get_property_value_length(Reply)));
        std::free(Reply);
        return Value;
    }

    // Forgets the windows of earlier runs.
    void Reset() {
        // Objects of windows that have gone are gone as well, so some of these requests may fail.
        // Their errors arrive in the event queue with type 0, which WaitForTitle passes over.
        for (const auto& [Window, Damage] : Damages) xcb_damage_destroy(Connection, Damage);
        Damages.clear();
        xcb_flush(Connection);
        while (xcb_generic_event_t* Event = xcb_poll_for_event(Connection)) std::free(Event);
    }

    // Waits until the process's title window is mapped and painted; times are of this clock.
    bool WaitForTitle(pid_t Pid, double Deadline, double& Mapped, double& Painted) {
        xcb_window_t Title = 0;
        // -1 means not seen yet; the loop ends with success when both are set.
        Mapped = Painted = -1;
        while (Now() < Deadline) {
            pollfd Fd{xcb_get_file_descriptor(Connection), POLLIN, 0};
            // The result is not used: events may already lie in xcb's own queue, read from the
            // socket while Property waited for a reply, and poll does not see those. The 5 ms
            // limit makes sure the queue is looked at regularly.
            poll(&Fd, 1, 5);
            while (xcb_generic_event_t* Event = xcb_poll_for_event(Connection)) {
                // Taken before the event is handled, since IsTitle waits for up to two answers
                // from the server and would add that time to the figure.
                const double At = Now();
                // The top bit marks events sent by another client; without the mask such an event
                // would match no type.
                const uint8_t Type = Event->response_type & 0x7f;
                if (Type == XCB_CREATE_NOTIFY) {
                    // Done at creation, so that the damage object can be in place before the
                    // window is mapped and drawn.
                    Watch(reinterpret_cast<xcb_create_notify_event_t*>(Event)->window);
                } else if (Type == XCB_MAP_NOTIFY) {
                    const xcb_window_t Window = reinterpret_cast<xcb_map_notify_event_t*>(Event)->window;
                    // The first match counts. Without a window manager the same map is reported
                    // twice, through the root and through the window itself.
                    if (Title == 0 && IsTitle(Window, Pid)) {
                        Title = Window;
                        Mapped = At;
                    }
                } else if (Type == DamageEvent) {
                    const auto* Damage = reinterpret_cast<xcb_damage_notify_event_t*>(Event);
                    // Damage before the mapping was recognised does not count, so Painted cannot
                    // precede Mapped.
                    if (Title != 0 && Damage->drawable == Title && Painted < 0) Painted = At;
                }
                std::free(Event);
            }
            if (Mapped >= 0 && Painted >= 0) return true;
            if (xcb_connection_has_error(Connection)) return false;
        }
        return false;
    }

  private:
    void Watch(xcb_window_t Window) {
        if (Damages.count(Window) != 0) return;
        const uint32_t Mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        // A window manager moves the window into a frame, after which the root no longer hears of
        // its mapping; asking the window itself keeps the MapNotify coming.
        xcb_change_window_attributes(Connection, Window, XCB_CW_EVENT_MASK, &Mask);
        const xcb_damage_damage_t Damage = xcb_generate_id(Connection);
        // This level reports when the damaged area goes from empty to not empty. Nothing here
        // empties it again, so further painting does not flood the queue during the measurement.
        xcb_damage_create(Connection, Damage, Window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        Damages[Window] = Damage;
        // xcb holds requests back in a buffer; unsent, they would wait there while WaitForTitle
        // sleeps in poll.
        xcb_flush(Connection);
    }

    // Asks for the process id first and for the caption only if that matches, which spares a round
    // trip for other windows, such as the frames openbox makes. A client that does not set
    // _NET_WM_PID is not recognised.
    bool IsTitle(xcb_window_t Window, pid_t Pid) {
        const std::string PidValue = Property(Window, NetWmPid, XCB_ATOM_CARDINAL);
        // One 32-bit value is expected; an empty or odd-sized answer must not reach the memcpy.
        if (PidValue.size() != 4) return false;
        uint32_t Owner = 0;
        std::memcpy(&Owner, PidValue.data(), 4);
        return static_cast<pid_t>(Owner) == Pid && Property(Window, NetWmName, Utf8String) == TitleCaption;
    }

    uint8_t DamageEvent = 0;
    xcb_atom_t NetWmName = 0, NetWmPid = 0, Utf8String = 0;
    std::map<xcb_window_t, xcb_damage_damage_t> Damages;
};

// An X server of our own and, if asked, openbox on it; both stopped by their process ids.
struct TXSession {
    // 0 means not started; Stop ignores it, so StopAll also serves a session without a window
    // manager.
    pid_t Server = 0, WindowManager = 0;
    std::string Display;

    // Xvfb picks a free display number itself and writes it to the pipe once it is ready, so the
    // read below serves both to learn the number and to wait for the server.
    void Start(int Width, int Height, bool WithWindowManager) {
        int Pipe[2];
        if (pipe(Pipe) != 0) Fail("pipe");
        const std::string Screen = std::to_string(Width) + "x" + std::to_string(Height) + "x24";
        Server = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(Pipe[1]), "-screen", "0", Screen,
                        "-nolisten", "tcp"},
                       {}, "");
        // With the writing end still open here, the read below would not end if Xvfb died before
        // it wrote anything.
        close(Pipe[1]);
        std::string Number;
        char Character = 0;
        while (read(Pipe[0], &Character, 1) == 1 && Character != '\n') Number += Character;
        close(Pipe[0]);
        if (Number.empty()) Fail("Xvfb did not say its display");
        Display = ":" + Number;
        if (!WithWindowManager) return;
        WindowManager = Spawn({"/usr/bin/openbox"}, {{"DISPLAY", Display}}, "");
        // Openbox owns the screen once the root window names its process.
        TXWatch Probe(Display);
        const xcb_atom_t OpenboxPid = Probe.Atom("_OPENBOX_PID");
        // Looks every 20 ms for at most 10 s. Comparing with the pid just started ties the answer
        // to this openbox; a property not yet set leaves Owner at 0, which does not match.
        for (const double Deadline = Now() + 10000; Now() < Deadline; SleepMs(20)) {
            const std::string Value = Probe.Property(Probe.Root, OpenboxPid, XCB_ATOM_CARDINAL);
            uint32_t Owner = 0;
            if (Value.size() == 4) std::memcpy(&Owner, Value.data(), 4);
            if (static_cast<pid_t>(Owner) == WindowManager) return;
        }
        Fail("openbox did not take the screen");
    }

    void StopAll() {
        // The window manager goes first because it is a client of the server.
        Stop(WindowManager);
        Stop(Server);
        WindowManager = Server = 0;
    }
};

// ---------------------------------------------------------------------------------------------- runs

struct TSample {
    double Mapped = 0, Painted = 0; // ms after the start of the process
    long PeakRssKb = 0;
    TProcessFacts Facts;
    // Collect leaves negative values out, so runs without the measurement do not pull the median
    // down.
    double IdleCpuPercent = -1; // of one core; negative when not measured in this run
};

struct TSettings {
    int Runs = 15;
    int IdleRuns = 5;
    double IdleSeconds = 10;
    double SettleMs = 1000;
    int Width = 1280, Height = 1024;
    std::string Program, Floor, WholeFrameFloor;
    // Other builds of the program run in the same turns, e.g. the commit before a mend: "before" and
    // "after" are then measured under the same load.
    std::vector<std::string> Others;
    std::vector<std::string> Platforms{"offscreen", "xvfb", "xvfb+openbox", "wayland"};
};

// Parses the time (seconds since boot, to the millisecond) of the first log line that contains Marker.
std::optional<double> LoggedAt(const std::string& Log, const std::string& Marker) {
    const auto Found = Log.find(Marker);
    if (Found == std::string::npos) return std::nullopt;
    // Goes back from the marker to the start of its line, where the message pattern set in
    // RunPlatform puts the time. Line may run on past its own end, but strtod stops after the
    // number: "123.456 Painting" gives 123456.0.
    const auto LineStart = Log.rfind('\n', Found);
    const std::string Line = Log.substr(LineStart == std::string::npos ? 0 : LineStart + 1);
    return std::strtod(Line.c_str(), nullptr) * 1000.0;
}

// Without Watch the times come from the log, with it from X events. Returns after the process has
// been stopped and reaped; a run that shows no window ends the whole benchmark, so every sample
// returned is complete.
TSample RunOnce(const TSettings& Settings, const std::string& Binary, const std::string& Platform,
                TXWatch* Watch, const std::map<std::string, std::string>& Environment, const fs::path& Log,
                bool MeasureIdle) {
    // Before the start of the process, as clearing the queue later could throw away its first
    // events.
    if (Watch != nullptr) Watch->Reset();
    TSample Sample;
    // Taken before Spawn, so the cost of creating the process is part of the figure.
    const double Start = Now();
    const pid_t Pid = Spawn({Binary}, Environment, Log.string());
    const double Deadline = Start + 20000;
    bool Seen = false;
    if (Watch != nullptr) {
        double Mapped = 0, Painted = 0;
        Seen = Watch->WaitForTitle(Pid, Deadline, Mapped, Painted);
        Sample.Mapped = Mapped - Start;
        Sample.Painted = Painted - Start;
    } else {
        // How often the log is looked at does not affect the figures, since the times are those
        // written in the lines.
        while (!Seen && Now() < Deadline) {
            SleepMs(0.5);
            const std::string Text = ReadFile(Log);
            const auto Mapped = LoggedAt(Text, "Painting and flushing dirty top level");
            const auto Painted = LoggedAt(Text, "Flushing QRegion");
            if (Mapped && Painted) {
                // Can be subtracted because the log's time and Now both count from the same
                // monotonic origin.
                Sample.Mapped = *Mapped - Start;
                Sample.Painted = *Painted - Start;
                Seen = true;
            }
        }
    }
    if (!Seen) {
        Stop(Pid);
        Fail(Binary + " on " + Platform + ": no title window painted within 20 s (log in " + Log.string() +
             ")");
    }
    SleepMs(Settings.SettleMs);
    Sample.Facts = ReadFacts(Pid);
    if (MeasureIdle) {
        const double CpuBefore = CpuMs(Pid), Before = Now();
        SleepMs(Settings.IdleSeconds * 1000.0);
        // Divided by the time that really passed, not by the time asked for: 25 ms of CPU in 10000
        // ms is 0.25. Several busy threads can exceed 100.
        Sample.IdleCpuPercent = (CpuMs(Pid) - CpuBefore) / (Now() - Before) * 100.0;
    }
    // Read after the idle period so that a peak reached there counts, and before Stop, while /proc
    // still has the process.
    Sample.PeakRssKb = PeakRssKb(Pid);
    Stop(Pid);
    return Sample;
}

struct TStats {
    double Median = 0, Min = 0, Max = 0;
};

// Takes a copy because it sorts. With an even count the two middle values are averaged: 3, 1, 2,
// 10 give a median of 2.5. No values give zeros.
TStats StatsOf(std::vector<double> Values) {
    TStats Stats;
    if (Values.empty()) return Stats;
    std::sort(Values.begin(), Values.end());
    const size_t N = Values.size();
    Stats.Median = N % 2 == 1 ? Values[N / 2] : (Values[N / 2 - 1] + Values[N / 2]) / 2;
    Stats.Min = Values.front();
    Stats.Max = Values.back();
    return Stats;
}

template <typename TGet> std::vector<double> Collect(const std::vector<TSample>& Samples, TGet Get) {
    std::vector<double> Values;
    for (const TSample& Sample : Samples) {
        const double Value = Get(Sample);
        if (Value >= 0) Values.push_back(Value);
    }
    return Values;
}

std::string Figure(const TStats& Stats, int Decimals) {
    char Text[96];
    std::snprintf(Text, sizeof Text, "%.*f / %.*f / %.*f", Decimals, Stats.Median, Decimals, Stats.Min,
                  Decimals, Stats.Max);
    return Text;
}

// Floors[0] is the one-label floor, Floors[1] the whole-frame floor; every program is given against both.
void Report(const std::string& Platform, const std::vector<std::vector<TSample>>& Floors,
            const std::vector<std::vector<TSample>>& Programs, const std::vector<std::string>& Names) {
    std::printf("\n### %s: %zu runs of each, interleaved\n\n", Platform.c_str(), Floors[0].size());
    std::printf("| measure | one-label floor | whole-frame floor |");
    for (const std::string& Name : Names) std::printf(" %s | × one-label | × whole-frame |", Name.c_str());
    std::printf("\n|---|---|---|");
    for (size_t Index = 0; Index < Names.size(); ++Index) std::printf("---|---|---|");
    std::printf("\n");
    struct TRow {
        const char* Name;
        int Decimals;
        double (*Get)(const TSample&);
    };
    const TRow Rows[] = {
        {"start → title window mapped, ms", 1, [](const TSample& S) { return S.Mapped; }},
        {"start → title window painted, ms", 1, [](const TSample& S) { return S.Painted; }},
        {"peak RSS, MB", 1, [](const TSample& S) { return static_cast<double>(S.PeakRssKb) / 1024.0; }},
        {"private memory, MB", 1,
         [](const TSample& S) { return static_cast<double>(S.Facts.PrivateKb) / 1024.0; }},
        {"threads", 0, [](const TSample& S) { return static_cast<double>(S.Facts.Threads); }},
        {"shared libraries", 0,
         [](const TSample& S) { return static_cast<double>(S.Facts.Libraries.size()); }},
        {"idle CPU, % of a core", 3, [](const TSample& S) { return S.IdleCpuPercent; }},
    };
    for (const TRow& Row : Rows) {
        std::printf("| %s |", Row.Name);
        std::vector<TStats> Of;
        for (const std::vector<TSample>& Floor : Floors) {
            Of.push_back(StatsOf(Collect(Floor, Row.Get)));
            std::printf(" %s |", Figure(Of.back(), Row.Decimals).c_str());
        }
        for (const std::vector<TSample>& Program : Programs) {
            const TStats Mine = StatsOf(Collect(Program, Row.Get));
            std::printf(" %s |", Figure(Mine, Row.Decimals).c_str());
            for (const TStats& Floor : Of) {
                char Ratio[32] = "–";
                if (Floor.Median > 0) std::snprintf(Ratio, sizeof Ratio, "%.2f×", Mine.Median / Floor.Median);
                std::printf(" %s |", Ratio);
            }
        }
        std::printf("\n");
    }
    // What a program has that the whole-frame floor never had, in any run.
    std::set<std::string> FloorThreads, FloorLibraries;
    for (const TSample& Sample : Floors[1]) {
        FloorThreads.insert(Sample.Facts.ThreadNames.begin(), Sample.Facts.ThreadNames.end());
        FloorLibraries.insert(Sample.Facts.Libraries.begin(), Sample.Facts.Libraries.end());
    }
    for (size_t Index = 0; Index < Programs.size(); ++Index) {
        std::set<std::string> ExtraThreads, ExtraLibraries;
        for (const TSample& Sample : Programs[Index]) {
            for (const auto& Name : Sample.Facts.ThreadNames)
                if (FloorThreads.count(Name) == 0) ExtraThreads.insert(Name);
            for (const auto& Name : Sample.Facts.Libraries)
                if (FloorLibraries.count(Name) == 0) ExtraLibraries.insert(Name);
        }
        std::printf("\n%s: threads the whole-frame floor lacks:", Names[Index].c_str());
        for (const auto& Name : ExtraThreads) std::printf(" %s", Name.c_str());
        std::printf("%s\n%s: shared libraries the whole-frame floor lacks:",
                    ExtraThreads.empty() ? " none" : "", Names[Index].c_str());
        for (const auto& Name : ExtraLibraries) std::printf(" %s", Name.c_str());
        std::printf("%s\n", ExtraLibraries.empty() ? " none" : "");
    }
    std::fflush(stdout);
}

const char* const WestonSocket = "zorbalit-bench-wayland";

// Weston on its headless backend, with its socket in Scratch (the runs' XDG_RUNTIME_DIR); returns once the
// socket is there.
pid_t StartWeston(const fs::path& Scratch, int Width, int Height) {
    const pid_t Weston =
        Spawn({"/usr/bin/weston", "--backend=headless-backend.so", "--socket=" + std::string(WestonSocket),
               "--width=" + std::to_string(Width), "--height=" + std::to_string(Height), "--idle-time=0"},
              {{"XDG_RUNTIME_DIR", Scratch.string()}}, (Scratch / "weston.log").string());
    for (const double Deadline = Now() + 10000; Now() < Deadline; SleepMs(20))
        if (fs::exists(Scratch / WestonSocket)) return Weston;
    Stop(Weston);
    Fail("weston did not open its socket (log in " + (Scratch / "weston.log").string() + ")");
}

void RunPlatform(const TSettings& Settings, const std::string& Platform, const fs::path& Scratch) {
    std::map<std::string, std::string> Environment{{"XDG_RUNTIME_DIR", Scratch.string()}};
    TXSession Session;
    pid_t Compositor = 0;
    std::optional<TXWatch> Watch;
    if (Platform == "offscreen") {
        const fs::path Screen = Scratch / "screen.json";
        std::ofstream(Screen)
            << R"({"screens":[{"name":"s","x":0,"y":0,"width":)" << Settings.Width << R"(,"height":)"
            << Settings.Height
            << R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}],"windowFrameMargins":false})";
        Environment["QT_QPA_PLATFORM"] = "offscreen:configfile=" + Screen.string();
        Environment["QT_LOGGING_RULES"] = "qt.widgets.painting.info=true";
        Environment["QT_MESSAGE_PATTERN"] = "%{time boot} %{message}";
    } else if (Platform == "xvfb" || Platform == "xvfb+openbox") {
        if (access("/usr/bin/Xvfb", X_OK) != 0) {
            std::printf("\n### %s: skipped, Xvfb is not installed\n", Platform.c_str());
            return;
        }
        const bool WithWindowManager = Platform == "xvfb+openbox";
        if (WithWindowManager && access("/usr/bin/openbox", X_OK) != 0) {
            std::printf("\n### %s: skipped, openbox is not installed\n", Platform.c_str());
            return;
        }
        Session.Start(Settings.Width, Settings.Height, WithWindowManager);
        Watch.emplace(Session.Display);
        Environment["DISPLAY"] = Session.Display;
        Environment["QT_QPA_PLATFORM"] = "xcb";
    } else if (Platform == "wayland") {
        if (access("/usr/bin/weston", X_OK) != 0) {
            std::printf("\n### %s: skipped, weston is not installed\n", Platform.c_str());
            return;
        }
        // Nothing outside the compositor sees a Wayland client's windows, so the runs are timed from Qt's
        // painting log, as on the offscreen platform.
        Compositor = StartWeston(Scratch, Settings.Width, Settings.Height);
        Environment["WAYLAND_DISPLAY"] = WestonSocket;
        Environment["QT_QPA_PLATFORM"] = "wayland";
        Environment["QT_LOGGING_RULES"] = "qt.widgets.painting.info=true";
        Environment["QT_MESSAGE_PATTERN"] = "%{time boot} %{message}";
    } else {
        Fail("unknown platform " + Platform);
    }

    // Binaries[0] and [1] are the floors, then the program, then the others.
    std::vector<std::string> Binaries{Settings.Floor, Settings.WholeFrameFloor, Settings.Program};
    Binaries.insert(Binaries.end(), Settings.Others.begin(), Settings.Others.end());
    std::vector<std::vector<TSample>> Samples(Binaries.size());
    for (int Run = 0; Run < Settings.Runs; ++Run) {
        const bool Idle = Run < Settings.IdleRuns;
        // The order within a round turns too, so that no program always runs right after another.
        for (size_t Turn = 0; Turn < Binaries.size(); ++Turn) {
            const size_t Which = (Turn + static_cast<size_t>(Run)) % Binaries.size();
            const fs::path Log = Scratch / ("run-" + std::to_string(Which) + ".log");
            Samples[Which].push_back(RunOnce(Settings, Binaries[Which], Platform, Watch ? &*Watch : nullptr,
                                             Environment, Log, Idle));
        }
        std::fprintf(stderr, "%s: run %d of %d\r", Platform.c_str(), Run + 1, Settings.Runs);
    }
    std::fprintf(stderr, "\n");
    Watch.reset();
    Session.StopAll();
    Stop(Compositor);
    std::vector<std::string> Names{"zorbalit"};
    for (const std::string& Other : Settings.Others) Names.push_back(fs::path(Other).filename().string());
    Report(Platform, {Samples[0], Samples[1]}, {Samples.begin() + 2, Samples.end()}, Names);
}

void Usage() {
    std::printf(
        "usage: zorbalit-bench-startup [--runs N] [--idle-runs N] [--idle-seconds S] [--settle-ms MS]\n"
        "         [--screen WxH] [--platform offscreen|xvfb|xvfb+openbox|wayland]... [--program PATH]\n"
        "         [--floor PATH] [--whole-frame-floor PATH] [--also PATH]...\n"
        "  --also PATH  another build of the program, run in the same turns and reported beside it\n");
}

} // namespace

int main(int argc, char** argv) {
    TSettings Settings;
    const fs::path Here = fs::canonical("/proc/self/exe").parent_path();
    Settings.Floor = (Here / "zorbalit-startup-floor").string();
    Settings.WholeFrameFloor = (Here / "zorbalit-whole-frame-floor").string();
    Settings.Program = (Here / "../../app/zorbalit").lexically_normal().string();
    bool PlatformsGiven = false;
    for (int Index = 1; Index < argc; ++Index) {
        const std::string Option = argv[Index];
        if (Option == "--help") {
            Usage();
            return 0;
        }
        if (Index + 1 >= argc) {
            Usage();
            return 2;
        }
        const std::string Value = argv[++Index];
        if (Option == "--runs")
            Settings.Runs = std::max(1, std::atoi(Value.c_str()));
        else if (Option == "--idle-runs")
            Settings.IdleRuns = std::max(0, std::atoi(Value.c_str()));
        else if (Option == "--idle-seconds")
            Settings.IdleSeconds = std::atof(Value.c_str());
        else if (Option == "--settle-ms")
            Settings.SettleMs = std::atof(Value.c_str());
        else if (Option == "--program")
            Settings.Program = Value;
        else if (Option == "--floor")
            Settings.Floor = Value;
        else if (Option == "--whole-frame-floor")
            Settings.WholeFrameFloor = Value;
        else if (Option == "--also")
            Settings.Others.push_back(Value);
        else if (Option == "--screen") {
            if (std::sscanf(Value.c_str(), "%dx%d", &Settings.Width, &Settings.Height) != 2)
                Fail("bad --screen");
        } else if (Option == "--platform") {
            if (!PlatformsGiven) Settings.Platforms.clear();
            PlatformsGiven = true;
            Settings.Platforms.push_back(Value);
        } else {
            Usage();
            return 2;
        }
    }
    signal(SIGPIPE, SIG_IGN);
    signal(SIGINT, Interrupted);
    signal(SIGTERM, Interrupted);
    char Template[] = "/tmp/zorbalit-bench-startup-XXXXXX";
    if (mkdtemp(Template) == nullptr) Fail("cannot make a scratch folder");
    const fs::path Scratch = Template;
    std::printf(
        "zorbalit-bench-startup: %s against %s and %s, screen %dx%d, %d runs each, idle CPU over %.0f s in "
        "the first %d\n",
        Settings.Program.c_str(), Settings.Floor.c_str(), Settings.WholeFrameFloor.c_str(), Settings.Width,
        Settings.Height, Settings.Runs, Settings.IdleSeconds, std::min(Settings.IdleRuns, Settings.Runs));
    for (const std::string& Platform : Settings.Platforms) RunPlatform(Settings, Platform, Scratch);
    std::error_code Error;
    fs::remove_all(Scratch, Error);
    return 0;
}
