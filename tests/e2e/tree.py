"""The program as a screen reader sees it: its windows, their controls, and commands sent over AT-SPI.

Import this module only after the desktop's DISPLAY, DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR are in
os.environ: libatspi binds itself to the first bus it reaches, for the life of the process.
"""

import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

Atspi.init()

# The states a failure report shows; the rest are noise for a reader of the log.
REPORTED_STATES = ("active", "showing", "enabled", "focused", "checked", "editable")


class WalkFailure(Exception):
    """A step did not find what it expected. `where` is the window whose tree the report prints."""

    def __init__(self, message, where=None):
        super().__init__(message)
        self.where = where


def states(node):
    state_set = node.get_state_set()
    return {state.value_nick for state in state_set.get_states()}


def describe(node):
    try:
        shown = [s for s in REPORTED_STATES if s in states(node)]
        text = ""
        if node.get_role() in (Atspi.Role.TEXT, Atspi.Role.SPIN_BUTTON, Atspi.Role.PARAGRAPH):
            text = f" text={read_text(node)!r}"
        return f"{node.get_role_name()} {node.get_name()!r} [{','.join(shown)}]{text}"
    except GLib.Error as error:
        return f"(gone: {error.message})"


def dump(node, depth=0, lines=None, limit=400):
    """The subtree as indented lines of role, name and states, for a failure report."""
    lines = [] if lines is None else lines
    if len(lines) >= limit:
        return lines
    lines.append("  " * depth + describe(node))
    try:
        count = node.get_child_count()
    except GLib.Error:
        return lines
    for index in range(count):
        child = node.get_child_at_index(index)
        if child is not None:
            dump(child, depth + 1, lines, limit)
    return lines


def read_text(node):
    if "Text" not in node.get_interfaces():
        return None
    return node.get_text(0, node.get_character_count())


def walk(node):
    """Every node below `node`, in the tree's order (the order the controls were made in)."""
    stack = [node]
    while stack:
        current = stack.pop()
        yield current
        children = [current.get_child_at_index(i) for i in range(current.get_child_count())]
        stack.extend(reversed([c for c in children if c is not None]))


def pump():
    """Delivers the events that have come in; libatspi hands them over only from the main loop."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Announcements:
    """What a screen reader is told without asking: changed names and announcements, with their texts."""

    TYPES = ("object:property-change:accessible-name", "object:announcement")

    def __init__(self):
        self.heard = []
        self.listener = Atspi.EventListener.new(self._heard)
        for event_type in self.TYPES:
            self.listener.register(event_type)

    def _heard(self, event):
        # No questions back to the program from here: only what the event carries. A changed name comes
        # with its source; an announcement with its text.
        data = event.any_data
        source = event.source.path if event.source is not None else None
        self.heard.append((source, data if isinstance(data, str) else None))

    def mark(self):
        pump()
        return len(self.heard)

    def told(self, mark, node, text):
        """Whether, since `mark`, the name of `node` changed while it reads `text`, or `text` was announced."""
        pump()
        heard = self.heard[mark:]
        return (any(data == text for _, data in heard)
                or (any(source == node.path for source, _ in heard) and node.get_name() == text))


def wait_until(predicate, timeout, what, where=None, interval=0.005):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise WalkFailure(f"timed out after {timeout} s waiting for {what}", where)
        time.sleep(interval)


class Program:
    """The running program's accessible application and the commands sent to it."""

    def __init__(self, pid, a11y_address, timeout=10):
        self.pid = pid
        desktop = Atspi.get_desktop(0)
        # Names and states change under our feet and we run no event loop that would keep a cache current.
        desktop.set_cache_mask(Atspi.Cache.NONE)
        self.app = wait_until(lambda: self._find_app(desktop), timeout,
                              f"the program (pid {pid}) on the accessibility bus")
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.bus_name = self.app.app.bus_name
        # A connection of our own for commands that must not wait for their answer.
        self.bus = Gio.DBusConnection.new_for_address_sync(
            a11y_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

    def _find_app(self, desktop):
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except GLib.Error:
                continue
        return None

    def windows(self):
        return [self.app.get_child_at_index(i) for i in range(self.app.get_child_count())]

    def showing_windows(self):
        return [w for w in self.windows() if w is not None and "showing" in states(w)]

    def window(self, what, test, timeout=5):
        """The one showing window that passes `test`, once it shows."""
        def find():
            found = [w for w in self.showing_windows() if test(w)]
            return found[0] if len(found) == 1 else None
        return Window(wait_until(find, timeout, f"the {what} to show"), what)

    def report(self):
        lines = ["windows of the program:"]
        for window in self.windows():
            if window is None:
                continue
            if "showing" in states(window):
                lines.extend("  " + line for line in dump(window))
            else:
                lines.append("  " + describe(window) + " (hidden)")
        return "\n".join(lines)

    def do_action(self, node, action):
        """Sends the named action and does not wait for its answer: Qt answers an action only after its
        slot returns, and a slot that opens a window may take long. One round trip on the same connection
        afterwards makes sure that the program has taken it."""
        names = ([node.get_action_name(i) for i in range(node.get_n_actions())]
                 if "Action" in node.get_interfaces() else [])
        if action not in names:
            raise WalkFailure(f"{describe(node)} offers no action {action!r} (it offers {names})")
        message = Gio.DBusMessage.new_method_call(self.bus_name, node.path, "org.a11y.atspi.Action",
                                                  "DoAction")
        message.set_body(GLib.Variant("(i)", (names.index(action),)))
        message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        self.bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
        self.round_trip()

    def round_trip(self):
        self.bus.call_sync(self.bus_name, self.app.path, "org.freedesktop.DBus.Properties", "Get",
                           GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), None,
                           Gio.DBusCallFlags.NONE, 5000, None)


class Window:
    """One window's controls, found once: Qt keeps a widget's accessible for the widget's life."""

    def __init__(self, node, what):
        self.node, self.what = node, what
        self.nodes = list(walk(node))

    def name(self):
        return self.node.get_name()

    def all(self, role, name=None):
        return [n for n in self.nodes if n.get_role() == role and (name is None or n.get_name() == name)]

    def one(self, role, name=None, test=None):
        found = [n for n in self.all(role, name) if test is None or test(n)]
        if len(found) != 1:
            wanted = Atspi.Role(role).value_nick.replace("-", " ") + (f" {name!r}" if name else "")
            raise WalkFailure(f"the {self.what} has {len(found)} of {wanted}, expected one", self)
        return found[0]

    def button(self, name):
        return self.one(Atspi.Role.PUSH_BUTTON, name)

    def radio(self, name):
        return self.one(Atspi.Role.RADIO_BUTTON, name)

    def is_active(self):
        return "active" in states(self.node)

    def is_showing(self):
        return "showing" in states(self.node)


def window_manager_caption(env):
    """The caption of the window that openbox holds active, which is where its own keys (Alt+F4) go."""
    def prop(*args):
        result = subprocess.run(["xprop", *args], env=env, capture_output=True, text=True, timeout=5)
        return result.stdout.strip() if result.returncode == 0 else ""
    active = prop("-root", "_NET_ACTIVE_WINDOW").split()
    if not active or not active[-1].startswith("0x") or int(active[-1], 16) == 0:
        return None
    name = prop("-id", active[-1], "_NET_WM_NAME")
    if "= " not in name:
        return None
    value = name.split("= ", 1)[1]
    return value[1:-1] if value.startswith('"') else value


def press_keys(env, *keys):
    """Real key presses through the X server, into whatever window has the keyboard focus."""
    subprocess.run(["xdotool", "key", "--delay", "20", *keys], env=env, check=True, timeout=10)


def type_text(env, text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], env=env, check=True, timeout=10)
