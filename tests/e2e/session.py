"""A private desktop for one walk: an X server, a session bus, the accessibility bus and a window manager.

Everything here is started by this process and ended by it, by process id. The walker makes itself a child
subreaper first, so that what the buses start behind our back (the accessibility registry outlives its bus)
is handed to us when its parent ends, and is ended by its own id too.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# The program a walk needs, and the Debian package that brings it.
REQUIRED = [
    ("Xvfb", "xvfb"),
    ("openbox", "openbox"),
    ("xprop", "x11-utils"),
    ("xdotool", "xdotool"),
    ("dbus-daemon", "dbus"),
    ("dbus-send", "dbus"),
    (BUS_LAUNCHER, "at-spi2-core"),
]


# The Cyrillic letters of the accelerators the walks press (lower and upper case keysyms): С of "&Старт",
# Д of "&Дальше".
CYRILLIC_KEYS = [(0x6D3, 0x6F3), (0x6C4, 0x6E4)]


class SetupError(Exception):
    """The desktop could not be built; the message says what is missing."""


def check_prerequisites():
    missing = []
    for program, package in REQUIRED:
        found = os.access(program, os.X_OK) if program.startswith("/") else shutil.which(program)
        if not found:
            missing.append(f"{program} (Debian package {package})")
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
    """The X server, the buses and openbox; `env` is what a program on this desktop and its client need."""

    def __init__(self, width=1280, height=1024):
        self.width, self.height = width, height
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

        read_end, write_end = os.pipe()
        self.spawn("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                            f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        display = self.read_line(read_end, 10, "Xvfb to name its display")
        os.close(read_end)
        self.env["DISPLAY"] = ":" + display
        map_spare_keys(self.env["DISPLAY"], CYRILLIC_KEYS)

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

        openbox = self.spawn("openbox", ["openbox", "--sm-disable"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A window mapped while openbox is still starting can come out unmapped or undecorated and
        # inactive; only its pid on the root window says that it manages the screen.
        wait_for(lambda: self.openbox_pid() == openbox.pid, 10, "openbox to own the screen (_OPENBOX_PID)",
                 interval=0.02)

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
