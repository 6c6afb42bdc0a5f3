#!/usr/bin/python3
"""One pupil's whole road through the built program, seen and driven only as a screen reader user would.

    walk.py PROGRAM --by actions    commands through the accessibility tree (press, toggle, text, value)
    walk.py PROGRAM --by keyboard   real key presses alone; what the program shows is read over AT-SPI
    walk.py PROGRAM --by actions --display wayland
                                    the program as a Wayland client of a headless weston

Title window, Start, a topic and a lesson in the chooser, a name, eight examples (one answer wrong, one with
the whole part left in the fraction, one not reduced, every verdict read back), the summary's report and
mark, the results row, the lesson once more up to the greeting, its close box, the continue dialog, and the
end of the program with exit status 0.

The headless compositor has no seat, so no key and no click reaches its clients: under Wayland the walk
goes by actions, and where the road would press the greeting's close box it takes the lesson once more,
without a fault, and ends the program from that summary.

Every window met is measured: its client size (the accessibility tree's extents), its place and size on the
screen frame and all (the window manager's frame extents under X, the compositor's own scene under Wayland),
and its controls by role and name. --record writes these figures; --compare holds them against figures
recorded under X: the same controls, the same client sizes, and the same outer sizes for the windows that
take their size from the screen frame and all. Exit status 77 when the display asked for cannot be had here.
"""

import argparse
import json
import os
import re
import signal
import sys
import time

# The helpers sit in the source tree, which a test run leaves as it found it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import arithmetic  # noqa: E402
import session  # noqa: E402
from arithmetic import NOT_REDUCED, VERDICTS, WHOLE_NOT_EXTRACTED, WRONG  # noqa: E402

PROMPT = 'Введи ответ и нажми кнопку "OK".'
CAPTION = "Зорбалит"
# The whole walk; the test's own timeout in CMake is longer, so that this one reports what it saw.
DEADLINE_SECONDS = 50

# What each walk picks in the chooser, and what the chooser must say of it.
LESSONS = {
    "actions": {
        "topic": "Вычитание", "button": "Урок 7", "number": 7, "name": "Маша",
        "title": "Урок 7. Вычитание обыкновенных дробей",
        "description": [
            "Вычитание дробей с одинаковыми знаменателями:",
            "- вычитание дробных чисел с заемом и без заема единицы в целой части;",
            "- вычитание дробного числа из целого;",
            "- вычитание дробных чисел с целым результатом;",
            "- вычитание целого числа из дробного;",
            "- вычитание дробей с сократимым результатом.",
        ],
    },
    "keyboard": {
        "topic": "Умножение", "button": "Урок 14", "number": 14, "name": "Petya",
        "title": "Урок 14. Умножение обыкновенных дробей",
        "description": [
            "Умножение дробных чисел (все случаи):",
            "- умножение дробей с сократимым и несократимым результатом;",
            "- умножение дроби на целое число с целым и дробным результатом;",
            "- умножение смешанного числа на целое с целым и дробным результатом;",
            "- умножение смешанного числа на дробь с целым или дробным результатом;",
            "- умножение смешанных чисел с целым и дробным результатом.",
        ],
    },
}
GENERAL_TEXT_START = "Каждый урок по каждой теме состоит из восьми примеров"
TOPICS = ["Сложение", "Вычитание", "Сложение и вычитание", "Умножение", "Деление", "Умножение и деление",
          "Все действия"]
CHOICES = ["повторить урок", "перейти к другому уроку", "вывести оценки", "закончить работу"]
MARK = re.compile(r"^пример (\d): ")
# What each progress mark says, by how its example went.
MARK_STATES = {"current": "текущий", "ahead": "впереди", WRONG: "решён с ошибкой",
               WHOLE_NOT_EXTRACTED: "решён с недочётом", NOT_REDUCED: "решён с недочётом",
               None: "решён без ошибок"}
RESULT_COLUMNS = ["№", "Имя", "Урок", "Ошибки", "Недочеты: цел.ч.", "Недочеты: сокр.", "Оценка"]
# The windows laid out from a share of the screen frame and all; the others from their contents, frame aside.
SIZED_WITH_FRAME = {"greeting", "lesson window"}
# An exit status that tells ctest the walk was skipped (SKIP_RETURN_CODE).
SKIPPED = 77
# A whole or mixed number or a fraction: the examples differ from walk to walk, the controls they fill do not.
NUMBER = re.compile(r"\d+ \d+/\d+|\d+/\d+|\d+")


def check(condition, message, where=None):
    if not condition:
        raise tree.WalkFailure(message, where)


def step(text):
    elapsed = time.monotonic() - STARTED
    print(f"[{elapsed:6.2f} s] {text}", flush=True)


class Pupil:
    """How the pupil gives commands; the road below is the same for both ways."""

    def __init__(self, program, env, can_close=True):
        self.program, self.env = program, env
        # Whether a close box can be pressed: by the window manager's keys under X; a compositor without a
        # seat takes none.
        self.can_close = can_close

    def wait(self, predicate, what, where=None, timeout=5):
        return tree.wait_until(predicate, timeout, what, where)

    def wait_active(self, window):
        self.wait(window.is_active, f"the {window.what} to become the active window", window)

    def close(self, window):
        """The close box, by the window manager's Alt+F4: no accessible action closes a window. Openbox
        closes the window it holds active, which it may learn of later than the program does."""
        self.wait_active(window)
        caption = window.name()
        self.wait(lambda: tree.window_manager_caption(self.env) == caption,
                  f"openbox to hold the {window.what} ({caption!r}) active", window)
        # Now and then the first Alt+F4 on a fresh X server is not taken: openbox and the program are idle
        # and the window stays. Pressed again only while the window still shows, and said so in the log.
        for attempt in range(3):
            tree.press_keys(self.env, "alt+F4")
            try:
                tree.wait_until(lambda: not window.is_showing(), 1.5, f"the {window.what} to close")
                return
            except tree.WalkFailure:
                step(f"  Alt+F4 left the {window.what} open (attempt {attempt + 1}); pressed again")
        raise tree.WalkFailure(f"three presses of Alt+F4 did not close the {window.what}", window)


class ActionPupil(Pupil):
    """Presses, toggles and fills in through the accessibility interfaces."""

    def start(self, title):
        self.program.do_action(title.button("Старт"), "Press")

    def choose(self, window, radio):
        self.program.do_action(radio, "Toggle")
        self.wait(lambda: "checked" in tree.states(radio), f"{tree.describe(radio)} to be checked", window)

    def confirm(self, window, ok):
        self.program.do_action(ok, "Press")

    def type_name(self, window, field, name):
        field.set_text_contents(name)

    def enter_answer(self, lesson, answer):
        for field, number in zip(lesson.fields, answer):
            field.set_current_value(float(number))

    def check_answer(self, lesson):
        self.program.do_action(lesson.ok, "Press")

    def next_example(self, lesson, number):
        self.program.do_action(lesson.next, "Press")



class KeyboardPupil(Pupil):
    """Tab, Shift+Tab, the arrows, Space, Enter and the accelerators: real keys into the focused window."""

    def keys(self, *keys):
        tree.press_keys(self.env, *keys)

    def focus(self, window, node, forward=True, limit=25):
        """Moves the focus with Tab (or Shift+Tab) until it stands on `node`."""
        for _ in range(limit):
            if "focused" in tree.states(node):
                return
            self.keys("Tab" if forward else "shift+Tab")
            # The focus moves when the program has taken the key; give it that moment before looking.
            tree.wait_until(lambda: self.focused(window) is not None, 2, "the focus to stand somewhere",
                            window)
            time.sleep(0.02)
        raise tree.WalkFailure(f"Tab never brought the focus to {tree.describe(node)}; it stands on "
                               f"{tree.describe(self.focused(window)) if self.focused(window) else 'nothing'}",
                               window)

    def focused(self, window):
        for node in window.nodes:
            if "focused" in tree.states(node):
                return node
        return None

    def start(self, title):
        self.wait_active(title)
        self.keys("alt+Cyrillic_es")  # "&Старт"

    def choose(self, window, radio):
        """Into the radio group with Tab, along it with the arrow keys, and Space checks the choice."""
        group = [n for n in window.all(radio.get_role()) if n.get_parent().path == radio.get_parent().path]
        self.wait_active(window)
        if not any("focused" in tree.states(n) for n in group):
            self.focus_any(window, group)
        order = [n.path for n in group]
        for _ in range(len(group)):
            here = next((n for n in group if "focused" in tree.states(n)), None)
            if here is None or here.path == radio.path:
                break
            self.keys("Down" if order.index(here.path) < order.index(radio.path) else "Up")
            self.wait(lambda h=here: "focused" not in tree.states(h), "the arrow key to move the focus",
                      window)
        check("focused" in tree.states(radio), f"the arrow keys did not reach {tree.describe(radio)}",
              window)
        if "checked" not in tree.states(radio):
            self.keys("space")
        self.wait(lambda: "checked" in tree.states(radio), f"{tree.describe(radio)} to be checked", window)

    def focus_any(self, window, group, limit=25):
        for _ in range(limit):
            if any("focused" in tree.states(n) for n in group):
                return
            self.keys("Tab")
            time.sleep(0.03)
        raise tree.WalkFailure(f"Tab never reached the group of {tree.describe(group[0])}", window)

    def confirm(self, window, ok):
        # Enter presses the window's default button wherever the focus stands but on another button.
        self.keys("Return")

    def type_name(self, window, field, name):
        self.wait(lambda: "focused" in tree.states(field), "the name field to take the focus", window)
        tree.type_text(self.env, name)

    def enter_answer(self, lesson, answer):
        self.focus(lesson.window, lesson.fields[0], forward=False)
        for index, (field, number) in enumerate(zip(lesson.fields, answer)):
            if index > 0:
                self.keys("Tab")
                self.wait(lambda f=field: "focused" in tree.states(f), f"Tab to reach {tree.describe(field)}",
                          lesson.window)
            # What stands in the field is replaced, not added to.
            self.keys("ctrl+a", *str(number))
            self.wait(lambda f=field, n=number: f.get_current_value() == n,
                      f"{tree.describe(field)} to read {number}", lesson.window)

    def check_answer(self, lesson):
        # Enter in a field presses OK; so does its accelerator. Both are used, turn about.
        lesson.checks += 1
        self.keys("Return" if lesson.checks % 2 else "alt+o")

    def next_example(self, lesson, number):
        self.wait(lambda: "focused" in tree.states(lesson.next), "the focus to stand on \"Дальше\"",
                  lesson.window)
        self.keys("Return" if number % 2 else "alt+Cyrillic_de")  # "&Дальше"



class LessonWindow:
    """The handles of the lesson window, found once the first example stands."""

    def __init__(self, program, lesson):
        window = program.window("lesson window", lambda w: w.get_name() == lesson["title"])
        self.window = window
        # The painted example is read as text by its name; so is the message panel, the verdict's place.
        first = tree.wait_until(
            lambda: [n for n in window.nodes if n.get_name().endswith(" = ?")], 5,
            "the first example (a control named \"… = ?\")", window)
        check(len(first) == 1, f"{len(first)} controls are named like an example", window)
        self.example = first[0]
        panels = [n for n in window.nodes if n.get_name() == PROMPT]
        check(len(panels) == 1, f"{len(panels)} controls are named {PROMPT!r}, expected the message panel "
              "alone", window)
        self.message = panels[0]
        self.pictures = window.all(tree.Atspi.Role.IMAGE)
        check(len(self.pictures) == 2, f"{len(self.pictures)} pictures, expected the two operands", window)
        marks = {}
        for node in window.nodes:
            match = MARK.match(node.get_name())
            if match:
                marks[int(match[1])] = node
        check(sorted(marks) == list(range(1, 9)), f"progress marks found: {sorted(marks)}, expected 1 to 8",
              window)
        self.marks = [marks[n] for n in range(1, 9)]
        spin = tree.Atspi.Role.SPIN_BUTTON
        self.fields = [window.one(spin, "Целая часть:"), window.one(spin, "Числитель:"),
                       window.one(spin, "Знаменатель:")]
        self.ok = window.button("OK")
        self.next = window.button("Дальше")
        self.checks = 0
        self.outcomes = []  # the fault of each example finished, None for none


def check_marks(lesson, current):
    """The progress marks as the pupil hears them: the examples done by how they went, the current one, the
    rest ahead."""
    wanted = [MARK_STATES[f] for f in lesson.outcomes] + [MARK_STATES["current"]]
    wanted += [MARK_STATES["ahead"]] * (8 - len(wanted))
    wanted = [f"пример {n}: {state}" for n, state in enumerate(wanted, 1)]
    tree.wait_until(lambda: [m.get_name() for m in lesson.marks] == wanted, 2,
                    f"the progress marks to read {wanted} (they read "
                    f"{[m.get_name() for m in lesson.marks]})", lesson.window)


def enabled(node):
    return "enabled" in tree.states(node)


class Figures:
    """What every window met measures, by the step that met it, and how that holds against the figures of
    another display."""

    def __init__(self, desktop, program, compare_with=None):
        self.desktop, self.program = desktop, program
        self.seen = {}
        self.reference = compare_with

    def measure(self, label, window):
        extents = window.node.get_extents(tree.Atspi.CoordType.SCREEN)
        client = (extents.x, extents.y, extents.width, extents.height)
        outer = tree.wait_until(lambda: self.desktop.outer_rect(self.program.pid, window.name(), client), 5,
                                f"the {self.desktop.name()} display to show the {window.what} on the screen",
                                window)
        figures = {
            "client": list(client[2:]),
            "outer": list(outer),
            "controls": [[n.get_role_name(), NUMBER.sub("N", n.get_name())] for n in window.nodes],
            "windows": [[w.get_role_name(), NUMBER.sub("N", w.get_name())] for w in self.program.windows()
                        if w is not None],
        }
        self.seen[label] = figures
        x, y, width, height = outer
        step(f"  {label}: client {client[2]}x{client[3]}, outer {width}x{height} at ({x}, {y})")
        screen = (self.desktop.width, self.desktop.height)
        # Every window measured here has a frame (only the about window, never measured, has none): a caption
        # bar with the close box, drawn by the window manager under X and by Qt itself under Wayland, where
        # Qt draws it only with its buffer integration loaded.
        check(height > client[3] and width >= client[2],
              f"the {window.what} has no frame: outer {width}x{height}, client {client[2]}x{client[3]}", window)
        check(x >= 0 and y >= 0 and x + width <= screen[0] and y + height <= screen[1],
              f"the {window.what} stands at ({x}, {y}) as {width}x{height}, beyond the "
              f"{screen[0]}x{screen[1]} screen", window)
        if self.reference is not None:
            self.compare(label, window, figures)

    def compare(self, label, window, figures):
        theirs = self.reference.get(label)
        if theirs is None:
            step(f"  {label}: not met under X, nothing to hold it against")
            return
        for key in ("windows", "controls"):
            ours, reference = figures[key], theirs[key]
            if ours != reference:
                at = next((i for i, (a, b) in enumerate(zip(ours, reference)) if a != b),
                          min(len(ours), len(reference)))
                check(False, f"the {window.what}'s {key} differ from X's at {at}: "
                      f"{ours[at] if at < len(ours) else 'nothing'} here, "
                      f"{reference[at] if at < len(reference) else 'nothing'} under X", window)
        kind = "outer" if window.what in SIZED_WITH_FRAME else "client"
        ours, reference = figures[kind][-2:], theirs[kind][-2:]
        check(ours == reference, f"the {window.what}'s {kind} size is {ours[0]}x{ours[1]}, under X it is "
              f"{reference[0]}x{reference[1]}", window)


def walk(program, pupil, lesson, figures):
    given = {WRONG: 0, WHOLE_NOT_EXTRACTED: 0, NOT_REDUCED: 0}

    step("title window")
    title = program.window("title window", lambda w: w.get_name() == CAPTION)
    figures.measure("title window", title)
    strips = [n.get_name() for n in title.all(tree.Atspi.Role.IMAGE)]
    check(strips and all(strips), f"the title window's pictures are named {strips}", title)
    pupil.start(title)

    step("chooser")
    tree.wait_until(lambda: not title.is_showing(), 5, "the title window to hide", title)
    chooser = program.window("chooser", lambda w: w.get_name() == CAPTION)
    figures.measure("chooser", chooser)
    memo = chooser.one(tree.Atspi.Role.TEXT)
    check(tree.read_text(memo).startswith(GENERAL_TEXT_START),
          "the description box does not begin with the general text", chooser)
    topics = [chooser.radio(t) for t in TOPICS]
    ok = chooser.button("OK")
    check(not enabled(ok), "OK is enabled before a lesson is picked", chooser)
    pupil.choose(chooser, topics[TOPICS.index(lesson["topic"])])
    lesson_button = tree.wait_until(
        lambda: [n for n in chooser.all(tree.Atspi.Role.RADIO_BUTTON, lesson["button"]) if enabled(n)],
        5, f"the lesson button {lesson['button']!r} to be offered and enabled", chooser)[0]
    pupil.choose(chooser, lesson_button)
    pupil.wait(lambda: tree.read_text(memo) == "\n".join(lesson["description"]),
               f"the description of lesson {lesson['number']}", chooser)
    check(enabled(ok), "OK stays disabled with a lesson picked", chooser)
    step(f"  description read back: {tree.read_text(memo).splitlines()[0]!r} …")
    pupil.confirm(chooser, ok)

    greet(program, pupil, lesson, chooser, figures, "greeting")
    summary = take_lesson(program, pupil, lesson, figures, given, "")
    grade = arithmetic.mark(given[WRONG], given[WHOLE_NOT_EXTRACTED], given[NOT_REDUCED])
    choose_and_confirm(pupil, summary, "вывести оценки")

    step("results window")
    results = program.window("results window", lambda w: w.get_name() == CAPTION)
    figures.measure("results window", results)
    row = []
    for column in RESULT_COLUMNS:
        text = tree.read_text(results.one(tree.Atspi.Role.TEXT, column))
        check(text is not None and text.strip(), f"the column {column!r} is empty", results)
        row.append(text.strip().splitlines()[-1])
    wanted = ["1", lesson["name"], str(lesson["number"]), str(given[WRONG]), str(given[WHOLE_NOT_EXTRACTED]),
              str(given[NOT_REDUCED]), str(grade)]
    check(row == wanted, f"the results row reads {row}, expected {wanted}", results)
    step(f"  row: {' | '.join(row)}")
    # Read row by row, the table says every cell with its column's name.
    table = [n for n in results.nodes if n.get_name() == "Выставленные оценки" and n.get_description()]
    check(len(table) == 1, "no control named \"Выставленные оценки\" describes the rows", results)
    spoken = ", ".join(f"{column} {cell}" for column, cell in zip(RESULT_COLUMNS, wanted))
    check(table[0].get_description().splitlines()[-1] == spoken,
          f"the table's last row is described as {table[0].get_description().splitlines()[-1]!r}, "
          f"expected {spoken!r}", results)
    choose_and_confirm(pupil, results, "повторить урок")

    if not pupil.can_close:
        greet(program, pupil, lesson, results, figures, "greeting again")
        summary = take_lesson(program, pupil, lesson, figures, {fault: 1 for fault in given}, " again")
        choose_and_confirm(pupil, summary, "закончить работу")
        return

    step("greeting again, closed")
    again = program.window("greeting", lambda w: w.get_name() == lesson["title"])
    figures.measure("greeting again", again)
    field = again.one(tree.Atspi.Role.TEXT, "Введи, пожалуйста, свое имя:")
    pupil.wait(lambda: tree.read_text(field) == "", "the name field to be empty again", again)
    pupil.close(again)

    step("continue dialog")
    tree.wait_until(lambda: not again.is_showing(), 5, "the greeting to hide", again)
    dialog = program.window("continue dialog", lambda w: w.get_name() == CAPTION)
    figures.measure("continue dialog", dialog)
    for choice in CHOICES:
        check(enabled(dialog.radio(choice)), f"the choice {choice!r} is disabled", dialog)
        check("checked" not in tree.states(dialog.radio(choice)), f"the choice {choice!r} is checked", dialog)
    check(not enabled(dialog.button("OK")), "OK is enabled before a choice", dialog)
    choose_and_confirm(pupil, dialog, "закончить работу")


def greet(program, pupil, lesson, previous, figures, label):
    step(label)
    tree.wait_until(lambda: not previous.is_showing(), 5, f"the {previous.what} to hide", previous)
    greeting = program.window("greeting", lambda w: w.get_name() == lesson["title"])
    figures.measure(label, greeting)
    for text in ("Привет!", "Как тебя зовут?"):
        greeting.one(tree.Atspi.Role.LABEL, text)
    field = greeting.one(tree.Atspi.Role.TEXT, "Введи, пожалуйста, свое имя:")
    pupil.wait(lambda: tree.read_text(field) == "", "the name field to be empty", greeting)
    ok = greeting.button("OK")
    check(not enabled(ok), "OK is enabled with the name field empty", greeting)
    pupil.type_name(greeting, field, lesson["name"])
    pupil.wait(lambda: tree.read_text(field) == lesson["name"] and enabled(ok),
               f"the name field to read {lesson['name']!r} and OK to be enabled", greeting)
    pupil.confirm(greeting, ok)
    tree.wait_until(lambda: not greeting.is_showing(), 5, "the greeting to hide", greeting)


def take_lesson(program, pupil, lesson, figures, given, again):
    """The eight examples up to the summary, each fault that `given` has not had yet given once; returns the
    summary, its report read back."""
    step("lesson window" + again)
    lesson_window = LessonWindow(program, lesson)
    window = lesson_window.window
    figures.measure("lesson window" + again, window)
    greeting_line = window.all(tree.Atspi.Role.LABEL, lesson["name"] + "!")
    check(len(greeting_line) == 1, f"the lesson window does not greet {lesson['name']!r}", window)
    before = dict(given)
    for number in range(1, 9):
        solve_example(pupil, lesson_window, number, given)

    step("summary" + again)
    summary = program.window("summary", lambda w: w.get_name() == lesson["title"] and w.path != window.node.path)
    figures.measure("summary" + again, summary)
    lines = [n.get_name() for n in summary.all(tree.Atspi.Role.LABEL) if "showing" in tree.states(n)]
    counts = [given[f] - before[f] for f in (WRONG, WHOLE_NOT_EXTRACTED, NOT_REDUCED)]
    expected = arithmetic.report_lines(lesson["name"], *counts)
    check(lines in expected, f"the report reads {lines}, expected {' or '.join(map(str, expected))}",
          summary)
    for line in lines:
        step(f"  {line}")
    return summary


def choose_and_confirm(pupil, window, choice):
    radio = window.radio(choice)
    ok = window.button("OK")
    pupil.choose(window, radio)
    pupil.wait(lambda: enabled(ok), f"OK to be enabled after {choice!r}", window)
    pupil.confirm(window, ok)


def solve_example(pupil, lesson, number, given):
    window = lesson.window
    text = lesson.example.get_name()
    a, sign, b, answer = arithmetic.parse_example(text)
    check(answer == "?", f"example {number} stands as {text!r}, expected a question mark", window)
    solution = arithmetic.solve(a, sign, b)
    pictures = [p.get_name() for p in lesson.pictures]
    check(pictures == [arithmetic.mixed_text(a), arithmetic.mixed_text(b)],
          f"the operand pictures are named {pictures} beside {text!r}", window)
    check_marks(lesson, number)
    line = f"example {number}: {text}  ->  {arithmetic.mixed_text(solution)}"

    fault = pick_fault(solution, number, given)
    if fault is not None:
        faulty = arithmetic.faulty_answer(solution, fault)
        give_answer(pupil, lesson, faulty, VERDICTS[fault])
        given[fault] += 1
        # A shortcoming shows the answer as given; an error leaves the question mark.
        shown = "?" if fault == WRONG else arithmetic.mixed_text(faulty)
        check(lesson.example.get_name().endswith(" = " + shown),
              f"after {fault!r} the example reads {lesson.example.get_name()!r}, expected \"= {shown}\"",
              window)
        check(enabled(lesson.ok) and not enabled(lesson.next), "after a fault OK or Next is not as it "
              "should be (OK enabled, Next disabled)", window)
        line += f"  (first {' '.join(map(str, faulty))}: {VERDICTS[fault]})"

    give_answer(pupil, lesson, solution, VERDICTS[None])
    check(lesson.example.get_name() == text[:-1] + arithmetic.mixed_text(solution),
          f"the solved example reads {lesson.example.get_name()!r}", window)
    check(not enabled(lesson.ok) and enabled(lesson.next), "after a right answer OK is still enabled or Next "
          "disabled", window)
    step("  " + line)

    lesson.outcomes.append(fault)
    pupil.next_example(lesson, number)
    if number < 8:
        pupil.wait(lambda: lesson.example.get_name().endswith(" = ?") and lesson.message.get_name() == PROMPT,
                   f"example {number + 1} and the prompt", window)
    else:
        pupil.wait(lambda: not lesson.window.is_showing(), "the lesson window to hide after the eighth "
                   "example", window)


def pick_fault(solution, number, given):
    """Each fault once, as early as the example allows; the eighth example takes what is left over."""
    left = [f for f in (WHOLE_NOT_EXTRACTED, NOT_REDUCED, WRONG) if given[f] == 0]
    possible = [f for f in left if arithmetic.faulty_answer(solution, f) is not None]
    if not possible:
        return None
    if number == 8 and len(left) > 1:
        raise tree.WalkFailure(f"the lesson gave no room for the faults {left}; pick another lesson")
    return possible[0]


def give_answer(pupil, lesson, answer, verdict):
    before = lesson.message.get_name()
    pupil.enter_answer(lesson, answer)
    values = [int(f.get_current_value()) for f in lesson.fields]
    check(values == list(answer), f"the answer fields read {values}, expected {list(answer)}", lesson.window)
    heard = ANNOUNCEMENTS.mark()
    pupil.check_answer(lesson)
    # The same verdict twice in a row would not show as a change; each answer here draws a new one.
    pupil.wait(lambda: lesson.message.get_name() != before, f"a verdict after {list(answer)}",
               lesson.window)
    got = lesson.message.get_name()
    check(got == verdict, f"the answer {list(answer)} drew {got!r}, expected {verdict!r}", lesson.window)
    # The pupil who cannot see the panel must be told of the verdict without looking for it.
    pupil.wait(lambda: ANNOUNCEMENTS.told(heard, lesson.message, verdict),
               f"an accessible event telling {verdict!r}", lesson.window, timeout=2)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--by", choices=sorted(LESSONS), required=True)
    parser.add_argument("--display", choices=["x", "wayland"], default="x")
    parser.add_argument("--qt-platforms", metavar="DIR", help="Qt's platform plugins, to tell whether Qt "
                        "has the Wayland platform here")
    parser.add_argument("--record", metavar="FILE", help="writes the figures of every window met")
    parser.add_argument("--compare", metavar="FILE", help="holds every window met against the figures "
                        "recorded under X")
    options = parser.parse_args()
    if options.display == "wayland" and options.by == "keyboard":
        parser.error("no key reaches a client of the headless compositor, which has no seat: "
                     "walk --by actions")

    global STARTED, tree
    STARTED = time.monotonic()
    try:
        session.check_display(options.display, options.qt_platforms)
    except session.Unavailable as reason:
        print(f"SKIPPED: {reason}", flush=True)
        return SKIPPED
    try:
        session.check_prerequisites(options.display)
    except session.SetupError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    if options.record and os.path.exists(options.record):
        # Figures of an earlier walk must not stand for this one's.
        os.remove(options.record)
    reference = None
    if options.compare:
        try:
            with open(options.compare, encoding="utf-8") as recorded:
                reference = json.load(recorded)
        except (OSError, ValueError) as error:
            print(f"FAILED: no figures recorded under X to compare with ({error}); the walk by actions "
                  "under X records them with --record", file=sys.stderr)
            return 1
    session.become_subreaper()

    def out_of_time(*_):
        raise tree.WalkFailure(f"the walk took longer than {DEADLINE_SECONDS} s")

    def ended_from_outside(signum, _):
        raise SystemExit(f"ended by signal {signum}")

    signal.signal(signal.SIGTERM, ended_from_outside)
    signal.signal(signal.SIGINT, ended_from_outside)

    program = None
    with session.Desktop(display=options.display) as desktop:
        os.environ.update(desktop.env)
        import tree as tree_module  # binds libatspi to this desktop's bus
        tree = tree_module
        global ANNOUNCEMENTS
        ANNOUNCEMENTS = tree.Announcements()
        signal.signal(signal.SIGALRM, out_of_time)
        signal.alarm(DEADLINE_SECONDS)
        step(f"desktop {desktop.name()} ready")
        env = desktop.base_env()
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        process = desktop.spawn("zorbalit", [options.program], env=env)
        try:
            program = tree.Program(process.pid, desktop.a11y_address)
            pupil = (ActionPupil if options.by == "actions" else KeyboardPupil)(
                program, env, can_close=options.display == "x")
            figures = Figures(desktop, program, reference)
            walk(program, pupil, LESSONS[options.by], figures)
            if options.record:
                with open(options.record, "w", encoding="utf-8") as record:
                    json.dump(figures.seen, record, ensure_ascii=False, indent=1)
            step("waiting for the program to end")
            try:
                status = process.wait(timeout=5)
            except Exception:
                raise tree.WalkFailure("the program did not end after \"закончить работу\"")
            check(status == 0, f"the program ended with status {status}, expected 0")
        except tree.WalkFailure as failure:
            signal.alarm(0)
            print(f"FAILED: {failure}", file=sys.stderr)
            if process.poll() is not None:
                print(f"the program has ended, status {process.returncode}", file=sys.stderr)
            else:
                try:
                    print(program.report() if program else "", file=sys.stderr)
                except Exception as error:  # the report is a help, not the verdict
                    print(f"(no tree to show: {error})", file=sys.stderr)
            return 1
        signal.alarm(0)
    step(f"walk by {options.by} on {options.display} passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
