// The main of the window tests on a real X server: starts a private Xvfb (and a window manager when
// ZORBALIT_TEST_WM is openbox), runs the tests on Qt's xcb platform there, and ends both.
// Fails loudly when the server or the window manager cannot be had, instead of testing another platform.

#include <QApplication>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

pid_t Spawn(std::vector<std::string> Arguments) {
    std::vector<char*> Argv;
    for (std::string& Argument : Arguments) Argv.push_back(Argument.data());
    Argv.push_back(nullptr);
    pid_t Pid = 0;
    return posix_spawnp(&Pid, Argv[0], nullptr, nullptr, Argv.data(), environ) == 0 ? Pid : -1;
}

void End(pid_t Pid) {
    if (Pid <= 0) return;
    kill(Pid, SIGTERM);
    waitpid(Pid, nullptr, 0);
}

// Xvfb on a free display; it writes the display's number to the pipe once it accepts clients.
pid_t StartServer(std::string& Display) {
    int Pipe[2];
    if (pipe(Pipe) != 0) return -1;
    const pid_t Server = Spawn({"Xvfb", "-displayfd", std::to_string(Pipe[1]), "-screen", "0", "1024x768x24",
                                "-nolisten", "tcp", "-noreset"});
    close(Pipe[1]);
    std::string Number;
    pollfd Wait{Pipe[0], POLLIN, 0};
    char Character = 0;
    while (Server > 0 && poll(&Wait, 1, 10000) == 1 && read(Pipe[0], &Character, 1) == 1 && Character != '\n')
        Number += Character;
    close(Pipe[0]);
    if (Number.empty()) {
        End(Server);
        return -1;
    }
    Display = ":" + Number;
    return Server;
}

// Whether the root window names the window manager's process: only then does it own the screen, and a
// window mapped before that may come out unmanaged.
bool ManagerOwnsTheScreen(pid_t Manager, const std::string& Property) {
    const std::string Command = "xprop -root " + Property + " 2>/dev/null";
    FILE* Out = popen(Command.c_str(), "r");
    if (Out == nullptr) return false;
    char Line[256] = {};
    const bool Read = std::fgets(Line, sizeof Line, Out) != nullptr;
    pclose(Out);
    const std::string Text = Read ? Line : "";
    const auto Equals = Text.find("= ");
    return Equals != std::string::npos && std::atoi(Text.c_str() + Equals + 2) == Manager;
}

// Only openbox is known to say when it is ready. It names itself on the root window before it has finished
// starting, and a window mapped then can stay unmapped for good; the command it runs once started marks
// the root window with its process (the shell's parent) as the sign that it handles windows now.
pid_t StartOpenbox() {
    const pid_t Manager =
        Spawn({"openbox", "--startup",
               "sh -c 'exec xprop -root -f _ZORBALIT_TEST_WM_READY 32c -set _ZORBALIT_TEST_WM_READY $PPID'"});
    for (int Try = 0; Manager > 0 && Try < 200; ++Try) {
        if (ManagerOwnsTheScreen(Manager, "_OPENBOX_PID") &&
            ManagerOwnsTheScreen(Manager, "_ZORBALIT_TEST_WM_READY"))
            return Manager;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    End(Manager);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    std::string DisplayName;
    const pid_t Server = StartServer(DisplayName);
    if (Server <= 0) {
        std::fputs("could not start Xvfb (scripts/install-deps installs it)\n", stderr);
        return 2;
    }
    setenv("DISPLAY", DisplayName.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    pid_t Manager = 0;
    if (const char* Name = std::getenv("ZORBALIT_TEST_WM"); Name != nullptr && *Name != '\0') {
        Manager = std::string(Name) == "openbox" ? StartOpenbox() : -1;
        if (Manager <= 0) {
            std::fprintf(stderr, "could not start the window manager %s on %s\n", Name, DisplayName.c_str());
            End(Server);
            return 2;
        }
    }
    int Status = 2;
    {
        QApplication Application(argc, argv);
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            Status = RUN_ALL_TESTS();
        else
            std::fprintf(stderr, "the tests asked for xcb and got %s\n",
                         qPrintable(QGuiApplication::platformName()));
    }
    End(Manager);
    End(Server);
    return Status;
}
