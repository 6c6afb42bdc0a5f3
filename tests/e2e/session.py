"""A private desktop for one walk: a session bus, the accessibility bus and a display, which is either an X
server with a window manager or a Wayland compositor.

Everything here is started by this process and ended by it, by process id. The walker makes itself a child
subreaper first, so that what the buses start behind our back (the accessibility registry outlives its bus)
is handed to us when its parent ends, and is ended by its own id too.
"""

import ctypes
import glob
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# weston's headless backend, wherever this machine's libweston keeps its backends.
WESTON_HEADLESS = next(iter(sorted(glob.glob("/usr/lib/*/libweston-*/headless-backend.so")
                                   + glob.glob("/usr/lib/libweston-*/headless-backend.so"))),
                       "/usr/lib/<arch>/libweston-N/headless-backend.so")
# Qt's Wayland platform, under the folder of Qt's platform plugins.
QT_WAYLAND_PLUGIN = "libqwayland-generic.so"

# The programs a walk needs, and the Debian package that brings each; the buses' for every display, the
# rest by display.
REQUIRED = [
    ("dbus-daemon", "dbus"),
    ("dbus-send", "dbus"),
    (BUS_LAUNCHER, "at-spi2-core"),
]
REQUIRED_BY_DISPLAY = {
    "x": [
        ("Xvfb", "xvfb"),
        ("openbox", "openbox"),
        ("xprop", "x11-utils"),
        ("xdotool", "xdotool"),
    ],
    "wayland": [
        ("weston", "weston"),
        ("weston-debug", "weston"),
        (WESTON_HEADLESS, "weston"),
    ],
}


# The Cyrillic letters of the accelerators the walks press (lower and upper case keysyms): С of "&Старт",
# Д of "&Дальше".
CYRILLIC_KEYS = [(0x6D3, 0x6F3), (0x6C4, 0x6E4)]


# How weston's scene graph tells a window: its header line, then its place on the screen.
TOPLEVEL_VIEW = re.compile(r"role xdg_toplevel, PID (?P<pid>\d+), .*top-level window '(?P<title>.*)' of ")
VIEW_POSITION = re.compile(r"position: \((?P<x1>-?\d+), (?P<y1>-?\d+)\) -> \((?P<x2>-?\d+), (?P<y2>-?\d+)\)")


class SetupError(Exception):
    """The desktop could not be built; the message says what is missing."""


class Unavailable(SetupError):
    """This machine has no such display to offer, which is not a fault of the program or the walk."""


def missing_programs(required):
    missing = []
    for program, package in required:
        found = os.access(program, os.R_OK) if program.startswith("/") else shutil.which(program)
        if not found:
            missing.append(f"{program} (Debian package {package})")
    return missing


def check_display(display, qt_platforms=None):
    """Raises Unavailable when the display cannot be had here: under Wayland the compositor or Qt's platform
    for it is not installed. The X display is a hard requirement of the suite and is checked with the rest."""
    if display != "wayland":
        return
    missing = missing_programs(REQUIRED_BY_DISPLAY["wayland"])
    if qt_platforms is not None and not os.path.exists(os.path.join(qt_platforms, QT_WAYLAND_PLUGIN)):
        missing.append(f"Qt's Wayland platform {os.path.join(qt_platforms, QT_WAYLAND_PLUGIN)} "
                       "(Debian package qt6-wayland)")
    if missing:
        raise Unavailable("no Wayland compositor to walk under, missing: " + "; ".join(missing))


def check_prerequisites(display="x"):
    missing = missing_programs(REQUIRED + (REQUIRED_BY_DISPLAY["x"] if display == "x" else []))
    try:
        import gi

        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError) as error:
        missing.append(f"the Atspi bindings for {sys.executable} ({error}; Debian packages python3-gi "
                       "and gir1.2-atspi-2.0, for Debian's /usr/bin/python3)")
    if missing:
        raise SetupError("cannot walk the program from outside, missing: " + "; ".join(missing))


def become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise SetupError(f"prctl(PR_SET_CHILD_SUBREAPER) failed: errno {ctypes.get_errno()}")


def wait_for(predicate, timeout, what, interval=0.01):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise SetupError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def our_children():
    """Process ids whose parent is this process: our own children and the orphans handed to us."""
    me = os.getpid()
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                fields = stat.read().rsplit(b")", 1)[1].split()
        except OSError:
            continue
        # After the command: state, then the parent's id.
        if int(fields[1]) == me and fields[0] != b"Z":
            children.append(int(entry))
    return children


def reap_zombies():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


class Desktop:
    """The buses and the display: the X server and openbox, or weston; `env` is what a program on this
    desktop and its client need."""

    def __init__(self, width=1280, height=1024, display="x"):
        self.width, self.height = width, height
        self.display = display
        self.processes = []  # (name, Popen), in the order started
        self.root = tempfile.mkdtemp(prefix="zorbalit-e2e-")
        self.env = {}

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def spawn(self, name, argv, **kwargs):
        process = subprocess.Popen(argv, env=kwargs.pop("env", self.base_env()), **kwargs)
        self.processes.append((name, process))
        return process

    def base_env(self):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "DISPLAY", "WAYLAND"))}
        env.update(self.env)
        return env

    def start(self):
        os.chmod(self.root, 0o700)
        runtime = os.path.join(self.root, "run")
        os.mkdir(runtime, 0o700)
        # The accessibility bus puts its socket into XDG_RUNTIME_DIR; shared with another session on the
        # same display number, the two would meet on one bus.
        self.env.update({
            "XDG_RUNTIME_DIR": runtime,
            "HOME": self.root,
            "XDG_CONFIG_HOME": os.path.join(self.root, "config"),
            "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
            "XDG_DATA_HOME": os.path.join(self.root, "data"),
            "LANG": "C.UTF-8",
        })
        if self.display == "wayland":
            self.start_weston(runtime)
        else:
            self.start_xvfb()
        self.start_buses(runtime)
        if self.display == "x":
            self.start_openbox()

    def start_xvfb(self):
        read_end, write_end = os.pipe()
        self.spawn("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                            f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        display = self.read_line(read_end, 10, "Xvfb to name its display")
        os.close(read_end)
        self.env["DISPLAY"] = ":" + display
        map_spare_keys(self.env["DISPLAY"], CYRILLIC_KEYS)

    def start_weston(self, runtime):
        """weston on its headless backend, which places and stacks windows as the desktop shell does but
        shows them nowhere and has no seat: no keyboard or pointer reaches its clients. Its debug protocol
        lets the walk read where the compositor put each window."""
        socket_name = f"zorbalit-e2e-{os.getpid()}"
        self.weston_log = os.path.join(self.root, "weston.log")
        # No panel, as on the X desktop: the shell keeps windows off its panel, and Qt under Wayland is
        # told no free area of the screen, so a window as tall as the screen would reach below its bottom.
        config = os.path.join(self.root, "weston.ini")
        with open(config, "w", encoding="utf-8") as ini:
            ini.write("[shell]\npanel-position=none\n")
        self.spawn("weston", ["weston", "--backend=headless-backend.so", f"--socket={socket_name}",
                              f"--width={self.width}", f"--height={self.height}", "--use-pixman",
                              "--idle-time=0", f"--config={config}", "--debug", f"--log={self.weston_log}"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket_path = os.path.join(runtime, socket_name)
        # The socket listens before the shell is loaded; a client's first requests wait until weston runs.
        wait_for(lambda: accepts(socket_path), 10, f"weston to listen on {socket_path}", interval=0.02)
        self.env["WAYLAND_DISPLAY"] = socket_name
        self.env["QT_QPA_PLATFORM"] = "wayland"

    def start_buses(self, runtime):
        bus_socket = os.path.join(runtime, "bus")
        bus = self.spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         f"--address=unix:path={bus_socket}", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = self.read_line(bus.stdout.fileno(), 10, "the session bus to give its address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

        self.spawn("at-spi-bus-launcher", [BUS_LAUNCHER, "--launch-immediately"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.a11y_address = wait_for(self.query_a11y_address, 10, "the accessibility bus (org.a11y.Bus)",
                                     interval=0.02)

    def start_openbox(self):
        openbox = self.spawn("openbox", ["openbox", "--sm-disable"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A window mapped while openbox is still starting can come out unmapped or undecorated and
        # inactive; only its pid on the root window says that it manages the screen.
        wait_for(lambda: self.openbox_pid() == openbox.pid, 10, "openbox to own the screen (_OPENBOX_PID)",
                 interval=0.02)

    def name(self):
        return (f"Wayland {self.env['WAYLAND_DISPLAY']}" if self.display == "wayland"
                else f"X {self.env['DISPLAY']}")

    def outer_rect(self, pid, caption, client):
        """Where the one window of process `pid` that shows stands on the screen, frame and all, as
        (x, y, width, height); None while it is not there yet, or while another of its windows shows too.
        `client` is its client area as the program tells it (x, y, width, height)."""
        if self.display == "wayland":
            return self.compositor_rect(pid, caption)
        return self.window_manager_rect(pid, caption, client)

    def compositor_rect(self, pid, caption):
        # Qt draws the frame on the window's own surface: the compositor's view of it is the whole window.
        result = subprocess.run(["weston-debug", "scene-graph"], env=self.base_env(), capture_output=True,
                                text=True, timeout=5)
        shown = []
        view = None
        for line in result.stdout.splitlines():
            header = TOPLEVEL_VIEW.search(line)
            if header:
                view = (int(header["pid"]), header["title"])
                continue
            place = VIEW_POSITION.search(line)
            if place and view is not None and view[0] == pid:
                x1, y1, x2, y2 = (int(place[k]) for k in ("x1", "y1", "x2", "y2"))
                shown.append((view[1], (x1, y1, x2 - x1, y2 - y1)))
            view = None if place else view
        return shown[0][1] if len(shown) == 1 and shown[0][0] == caption else None

    def window_manager_rect(self, pid, caption, client):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=self.base_env(),
                               capture_output=True, text=True, timeout=5).stdout.split()
        if len(found) != 1:
            return None
        def prop(name):
            result = subprocess.run(["xprop", "-id", found[0], name], env=self.base_env(),
                                    capture_output=True, text=True, timeout=5)
            return result.stdout.split("= ", 1)[1].strip() if "= " in result.stdout else None
        name, extents = prop("_NET_WM_NAME"), prop("_NET_FRAME_EXTENTS")
        if name is None or name.strip('"') != caption or extents is None:
            return None
        left, right, top, bottom = (int(side) for side in extents.split(","))
        x, y, width, height = client
        return (x - left, y - top, width + left + right, height + top + bottom)

    def read_line(self, fd, timeout, what):
        data = b""
        deadline = time.monotonic() + timeout
        while not data.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise SetupError(f"timed out waiting for {what}")
            chunk = os.read(fd, 256)
            if not chunk:
                raise SetupError(f"{what}: the process ended first")
            data += chunk
        return data.decode().strip()

    def query_a11y_address(self):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.base_env(), capture_output=True, text=True, timeout=5)
        return result.stdout.strip() if result.returncode == 0 else None

    def openbox_pid(self):
        result = subprocess.run(["xprop", "-root", "_OPENBOX_PID"], env=self.base_env(),
                                capture_output=True, text=True, timeout=5)
        words = result.stdout.split("=")
        try:
            return int(words[1]) if len(words) == 2 else None
        except ValueError:
            return None

    def close(self):
        # The last started first: the program, then openbox, the buses, the X server.
        for name, process in reversed(self.processes):
            end_process(process.pid, lambda p=process: p.poll() is not None)
        for process in (p for _, p in self.processes):
            if process.stdout:
                process.stdout.close()
        # What the buses started: the accessibility bus's own daemon, the registry.
        for _ in range(3):
            orphans = our_children()
            if not orphans:
                break
            for pid in orphans:
                end_process(pid, lambda p=pid: not os.path.exists(f"/proc/{p}") or reaped(p))
        reap_zombies()
        shutil.rmtree(self.root, ignore_errors=True)


def accepts(socket_path):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
        try:
            probe.connect(socket_path)
            return True
        except OSError:
            return False


def reaped(pid):
    try:
        done, _ = os.waitpid(pid, os.WNOHANG)
        return done == pid
    except ChildProcessError:
        return True


def end_process(pid, ended, grace=2.0):
    if ended():
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline:
            if ended():
                return
            time.sleep(0.01)


def map_spare_keys(display, keysyms):
    """Puts the given letters on unused key codes for good, before any client starts. xdotool would map
    a missing letter itself just for the press and take it away again, and a program that reads the
    new key map after the key loses the press."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                        ctypes.POINTER(ctypes.c_int)]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    for name in ("XFree", "XSync", "XCloseDisplay"):
        getattr(x11, name).argtypes = [ctypes.c_void_p] + ([ctypes.c_int] if name == "XSync" else [])
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise SetupError(f"cannot open the display {display} to set up the keys")
    try:
        low, high = ctypes.c_int(), ctypes.c_int()
        x11.XDisplayKeycodes(connection, ctypes.byref(low), ctypes.byref(high))
        per = ctypes.c_int()
        count = high.value - low.value + 1
        table = x11.XGetKeyboardMapping(connection, low.value, count, ctypes.byref(per))
        spare = [low.value + k for k in range(count)
                 if all(table[k * per.value + i] == 0 for i in range(per.value))]
        x11.XFree(table)
        if len(spare) < len(keysyms):
            raise SetupError("the X server has no spare key codes for the Cyrillic accelerators")
        for keycode, (lower, upper) in zip(reversed(spare), keysyms):
            row = (ctypes.c_ulong * 2)(lower, upper)
            x11.XChangeKeyboardMapping(connection, keycode, 2, row, 1)
        x11.XSync(connection, 0)
    finally:
        x11.XCloseDisplay(connection)
