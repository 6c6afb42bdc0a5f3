// The main of the window tests under Wayland: starts a private headless weston, runs the tests on Qt's
// Wayland platform as its client, and ends it by its process id. Exits with 77, which ctest counts as a skip,
// where weston or Qt's Wayland platform is not installed; fails where they are and weston does not start.

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Skipped = 77;

// The child ends with this process, also when a test crashes or ctest kills the program at its timeout.
pid_t SpawnTied(std::vector<std::string> Arguments) {
    std::vector<char*> Argv;
    for (std::string& Argument : Arguments) Argv.push_back(Argument.data());
    Argv.push_back(nullptr);
    const pid_t Parent = getpid();
    const pid_t Pid = fork();
    if (Pid != 0) return Pid;
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != Parent) _exit(127);
    execvp(Argv[0], Argv.data());
    _exit(127);
}

void End(pid_t Pid) {
    if (Pid <= 0) return;
    kill(Pid, SIGTERM);
    waitpid(Pid, nullptr, 0);
}

bool Accepts(const std::filesystem::path& Socket) {
    const int Probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Probe < 0) return false;
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    const std::string Path = Socket.string();
    if (Path.size() >= sizeof Address.sun_path) {
        close(Probe);
        return false;
    }
    Path.copy(Address.sun_path, Path.size());
    const bool Connected = connect(Probe, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0;
    close(Probe);
    return Connected;
}

bool Installed(const char* Program) {
    const char* Path = std::getenv("PATH");
    std::string Folders = Path != nullptr ? Path : "/usr/bin:/bin";
    for (std::size_t Start = 0; Start <= Folders.size();) {
        const std::size_t Colon = std::min(Folders.find(':', Start), Folders.size());
        const std::filesystem::path Candidate =
            std::filesystem::path(Folders.substr(Start, Colon - Start)) / Program;
        if (access(Candidate.c_str(), X_OK) == 0) return true;
        Start = Colon + 1;
    }
    return false;
}

// weston on its headless backend in a runtime folder of its own; its socket accepts clients once it listens.
pid_t StartWeston(const std::filesystem::path& Runtime, const std::string& Socket) {
    const pid_t Weston = SpawnTied({"weston", "--backend=headless-backend.so", "--socket=" + Socket,
                                    "--width=1280", "--height=1024", "--use-pixman", "--idle-time=0",
                                    "--no-config", "--log=" + (Runtime / "weston.log").string()});
    for (int Try = 0; Weston > 0 && Try < 400; ++Try) {
        if (Accepts(Runtime / Socket)) return Weston;
        if (waitpid(Weston, nullptr, WNOHANG) == Weston) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    End(Weston);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const QString Platform =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so");
    std::vector<std::string> Missing;
    if (!Installed("weston")) Missing.push_back("weston (Debian package weston)");
    if (!QFileInfo::exists(Platform))
        Missing.push_back("Qt's Wayland platform " + Platform.toStdString() +
                          " (Debian package qt6-wayland)");
    if (!Missing.empty()) {
        std::string Told;
        for (const std::string& Piece : Missing) Told += (Told.empty() ? "" : "; ") + Piece;
        std::printf("skipped: no Wayland compositor to test under, missing: %s\n", Told.c_str());
        return Skipped;
    }
    char Template[] = "/tmp/zorbalit-wayland-XXXXXX";
    if (mkdtemp(Template) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::filesystem::path Runtime = Template;
    // The socket and everything weston keeps lives in this 0700 folder, which no other session shares.
    setenv("XDG_RUNTIME_DIR", Template, 1);
    const std::string Socket = "wayland-tests";
    const pid_t Weston = StartWeston(Runtime, Socket);
    if (Weston <= 0) {
        std::fprintf(stderr, "weston did not start; its log is %s/weston.log\n", Template);
        return 2;
    }
    setenv("WAYLAND_DISPLAY", Socket.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    unsetenv("DISPLAY");
    int Status = 2;
    // Never destroyed: after keys sent to a window of a compositor without a seat, Qt 6.4's Wayland client
    // now and then waits for ever in its display's teardown, for its event thread, which waits for the
    // compositor (seen about once in a few dozen runs on a loaded machine; the program itself, ended
    // through its windows under the same weston, never did). The tests are over by then, so the process ends
    // without it, and weston, tied to this process, ends with it.
    auto* Application = new QApplication(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        Status = RUN_ALL_TESTS();
    else
        std::fprintf(stderr, "the tests asked for wayland and got %s\n",
                     qPrintable(QGuiApplication::platformName()));
    (void)Application;
    std::error_code Ignored;
    std::filesystem::remove_all(Runtime, Ignored);
    std::fflush(nullptr);
    _exit(Status);
}
