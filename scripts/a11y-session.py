#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A game played from the keyboard alone, recording what the screen reader is told.

Run by scripts/a11y-session inside scripts/with-atspi (a display, D-Bus and the AT-SPI bus of
its own). It starts the desktop program, listens to the AT-SPI events a screen reader speaks
from (focus, names, descriptions, text and caret, windows), presses keys as a player would and
writes one line per step and per event heard. Each step names what it waits to hear; the
session fails when a step is not heard in time.

    a11y-session.py PROGRAM LOG
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

KEYSYMS = {
    "space": 0x20, "Return": 0xFF0D, "Escape": 0xFF1B, "Tab": 0xFF09, "Left": 0xFF51,
    "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "Home": 0xFF50, "End": 0xFF57, "F2": 0xFFBF,
    "F3": 0xFFC0, "Menu": 0xFF67,
}
# The modifiers are held by their key codes, as the X server's standard key map has them.
MODIFIER_KEYCODES = {"Shift": 50, "Control": 37, "Alt": 64}
EVENTS = [
    "focus:", "object:state-changed:focused", "object:property-change:accessible-name",
    "object:property-change:accessible-description", "object:text-changed:insert",
    "object:text-caret-moved", "window:activate", "object:state-changed:showing",
]


class Session:
    def __init__(self, program, log_path):
        self.start = time.monotonic()
        self.log_file = open(log_path, "w", encoding="utf-8")
        self.heard = []  # (time, kind, role, name, description, detail)
        self.failures = []
        self.unspoken = 0
        self.focus_object = None
        for kind in EVENTS:
            pyatspi.Registry.registerEventListener(self.on_event, kind)
        env = dict(os.environ, LANG="C.UTF-8", LANGUAGE="")
        self.program = subprocess.Popen([program], env=env)

    # ---- What is heard ----

    def log(self, text):
        line = "%7.2f  %s" % (time.monotonic() - self.start, text)
        print(line, flush=True)
        self.log_file.write(line + "\n")
        self.log_file.flush()

    def on_event(self, event):
        try:
            source = event.source
            role = source.getRoleName()
            name = source.name or ""
            description = source.description or ""
        except Exception:  # the object went away
            return
        kind = event.type
        if kind.startswith("object:state-changed") and not event.detail1:
            return  # a state going off is not spoken
        detail = ""
        if kind.startswith("object:text-changed"):
            detail = str(event.any_data)
        elif kind == "object:text-caret-moved":
            detail = self.line_at(source, event.detail1)
        if kind == "object:state-changed:showing" and role not in ("alert", "dialog", "menu",
                                                                     "popup menu", "tool tip"):
            return
        if kind in ("focus:", "object:state-changed:focused"):
            self.focus_object = source
        # A screen reader speaks changes of the object with the focus, and windows; what other
        # objects report (the boxes of missing digits, the cells a command writes) it passes by.
        spoken = (kind in ("focus:", "window:activate") or kind.startswith("object:state") or
                  role in ("alert", "dialog") or source == self.focus_object or
                  (role == "label" and name.startswith("Level")))
        if not spoken:
            self.unspoken += 1
            return
        if kind == "window:activate" and role in ("alert", "dialog"):
            # What a screen reader reads of a message box: the texts in it.
            texts = [n.name for n in find_all(source, lambda n: n.getRoleName() == "label")]
            detail = " / ".join(t.replace("\n", " ") for t in texts if t)
        entry = (time.monotonic(), kind, role, name, description, detail)
        self.heard.append(entry)
        text = "heard %-44s %s \"%s\"" % (kind, role, name)
        if description:
            text += " description \"%s\"" % description
        if kind == "window:activate" and detail:
            text += " says \"%s\"" % detail
        elif detail and detail != name:
            text += " -> \"%s\"" % detail
        self.log(text.replace("\n", " "))

    @staticmethod
    def line_at(source, offset):
        try:
            text = source.queryText()
            line = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
            return line[0].rstrip("\n")
        except Exception:
            return ""

    def pump(self, seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not context.iteration(False):
                time.sleep(0.01)

    # ---- What the player does ----

    def key(self, name, modifiers=()):
        for modifier in modifiers:
            pyatspi.Registry.generateKeyboardEvent(MODIFIER_KEYCODES[modifier], None,
                                                   pyatspi.KEY_PRESS)
        keysym = KEYSYMS.get(name, ord(name) if len(name) == 1 else None)
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        for modifier in reversed(modifiers):
            pyatspi.Registry.generateKeyboardEvent(MODIFIER_KEYCODES[modifier], None,
                                                   pyatspi.KEY_RELEASE)
        self.pump(0.05)

    def press(self, name, modifiers=(), expect=None, within=2.0, what=None):
        """Presses a key; `expect` (heard entry -> bool) must be heard within `within` s."""
        shown = "+".join(list(modifiers) + [name])
        self.log("press %s%s" % (shown, "  (%s)" % what if what else ""))
        mark = len(self.heard)
        pressed = time.monotonic()
        self.key(self.keycode_name(name), modifiers)
        if expect is None:
            self.pump(0.4)
            return None
        end = pressed + within
        while time.monotonic() < end:
            for entry in self.heard[mark:]:
                if expect(entry):
                    self.pump(0.3)  # what follows at once is heard too
                    self.log("  answered in %.2f s" % (entry[0] - pressed))
                    return entry
            self.pump(0.02)
        self.failures.append("%s: not heard within %.1f s" % (what or shown, within))
        self.log("  NOT HEARD within %.1f s" % within)
        return None

    @staticmethod
    def keycode_name(name):
        return name

    def focus_moves(self, since, until=None):
        """Cells the focus came to between two entries of what was heard."""
        return sum(1 for e in self.heard[since:until] if e[1] == "focus:" and is_cell(e))

    def focused(self):
        for entry in reversed(self.heard):
            if entry[1] in ("focus:", "object:state-changed:focused"):
                return entry
        return None

    def close(self):
        self.log("%d events of objects without the focus (the boxes of missing digits, cells a "
                 "command wrote) are not listed: a screen reader passes them by" % self.unspoken)
        self.program.terminate()
        try:
            self.program.wait(5)
        except subprocess.TimeoutExpired:
            self.program.kill()
        self.log_file.close()


def focus_on(test):
    return lambda e: e[1] in ("focus:", "object:state-changed:focused") and test(e)


def is_cell(entry):
    return entry[2] == "text" and ", row " in entry[3]


def cell_name(ref):
    return lambda e: e[3].startswith(ref + ", row ")


def wait_for_window(session, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        session.pump(0.2)
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == "Zentha Sudoku 2.0":
                    return app, window
    return None, None


def find_all(node, test, found=None):
    found = [] if found is None else found
    try:
        if test(node):
            found.append(node)
        for child in node:
            if child is not None:
                find_all(child, test, found)
    except Exception:
        pass
    return found


def read_grid(window):
    """The grid as the cells' names tell it: {ref: (digit or '0', name)}."""
    cells = {}
    for cell in find_all(window, lambda n: n.getRoleName() == "text" and ", row " in n.name):
        ref = cell.name.split(",")[0]
        words = [w.strip() for w in cell.name.split(",")]
        digit = words[3] if len(words) > 3 and words[3] != "empty" else "0"
        cells[ref] = (digit, cell.name)
    return cells


def ref_of(row, column):
    return "%s%d" % ("ABCDEFGHI"[row], column + 1)


def unit_digits(cells, row, column):
    seen = set()
    for i in range(9):
        seen.add(cells[ref_of(row, i)][0])
        seen.add(cells[ref_of(i, column)][0])
    top, left = row // 3 * 3, column // 3 * 3
    for r in range(top, top + 3):
        for c in range(left, left + 3):
            seen.add(cells[ref_of(r, c)][0])
    seen.discard("0")
    return seen


def solve(cells):
    """The solution of the grid the cells' names tell, by trying digits in order."""
    grid = {ref: digit for ref, (digit, _) in cells.items()}
    refs = [ref_of(r, c) for r in range(9) for c in range(9)]

    def allowed(ref, digit):
        r, c = "ABCDEFGHI".index(ref[0]), int(ref[1:]) - 1
        for i in range(9):
            if grid[ref_of(r, i)] == digit or grid[ref_of(i, c)] == digit:
                return False
        for rr in range(r // 3 * 3, r // 3 * 3 + 3):
            for cc in range(c // 3 * 3, c // 3 * 3 + 3):
                if grid[ref_of(rr, cc)] == digit:
                    return False
        return True

    def fill(i):
        while i < 81 and grid[refs[i]] != "0":
            i += 1
        if i == 81:
            return True
        for digit in "123456789":
            if allowed(refs[i], digit):
                grid[refs[i]] = digit
                if fill(i + 1):
                    return True
        grid[refs[i]] = "0"
        return False

    fill(0)
    return grid


def to_first_cell(session):
    here = session.focused()
    if here and is_cell(here) and cell_name("A1")(here):
        return
    session.press("Home", modifiers=("Control",), what="Ctrl+Home: the first cell",
                  expect=focus_on(cell_name("A1")), within=1.0)


def play(session):
    app, window = wait_for_window(session)
    if window is None:
        session.failures.append("the main window did not appear on the AT-SPI bus")
        return
    session.log("window \"%s\" of %s is on the bus" % (window.name, app.name))
    session.pump(1.0)
    here = session.focused()
    if not here or here[3] != "Create":
        session.press("Tab", what="to the Create button",
                      expect=focus_on(lambda e: e[3] == "Create"), within=1.0)

    # Create > Easy: the level menu, then the first cell of the new puzzle and its level.
    session.press("space", what="Create: the level menu",
                  expect=lambda e: e[2] in ("menu item", "check menu item") or
                  (e[2] in ("menu", "popup menu") and "showing" in e[1]))
    session.press("Down", what="the first level",
                  expect=focus_on(lambda e: e[2].endswith("menu item")), within=1.0)
    mark = len(session.heard)
    session.press("Return", what="Create > Easy answered with the first cell",
                  expect=focus_on(lambda e: is_cell(e) and cell_name("A1")(e)))
    session.pump(0.5)
    session.log("Create moved the focus to a cell %d time(s)" % session.focus_moves(mark))
    cells = read_grid(window)
    if len(cells) != 81:
        session.failures.append("the grid has %d named cells" % len(cells))
        return
    levels = find_all(window, lambda n: n.getRoleName() == "label" and n.name.startswith("Level"))
    session.log("level label reads \"%s\"" % (levels[0].name if levels else "?"))

    # Move along the first row, and place the digit the solution has in its first empty cell:
    # heard with its digit, then the next cell.
    solution = solve(cells)
    column = next(c for c in range(1, 9) if cells[ref_of(0, c)][0] == "0")
    session.press("End", what="End: the last cell of the row",
                  expect=focus_on(cell_name("A9")), within=1.0)
    session.press("Home", what="Home: the first cell of the row",
                  expect=focus_on(cell_name("A1")), within=1.0)
    for c in range(column):
        session.press("Right", what="move right",
                      expect=focus_on(cell_name(ref_of(0, c + 1))), within=1.0)
    target = ref_of(0, column)
    digit = solution[target]
    session.press(digit, what="type %s into %s" % (digit, target),
                  expect=lambda e: e[3].startswith("%s, row" % target) and
                  (", %s, entered" % digit) in e[3] and not e[1].startswith("focus"),
                  within=1.0)
    session.pump(0.5)

    # A refused digit: the message, with where the digit already stands.
    cells = read_grid(window)
    here = session.focused()
    ref = here[3].split(",")[0] if here else ref_of(row, column + 1)
    r, c = "ABCDEFGHI".index(ref[0]), int(ref[1:]) - 1
    # Past every given that follows (the puzzle is a new one each run), row A has empty cells.
    while cells[ref][0] != "0":
        session.press("Right", what="move on to an empty cell",
                      expect=focus_on(cell_name(ref_of(r, (c + 1) % 9))), within=1.0)
        c = (c + 1) % 9
        ref = ref_of(r, c)
    taken = sorted(unit_digits(cells, r, c))
    refused = taken[0]
    session.press(refused, what="type the refused %s into %s" % (refused, ref),
                  expect=lambda e: e[1] == "window:activate" and "not possible" in e[5] and
                  "already in this" in e[4])
    session.press("Return", what="OK closes the message; back in the grid",
                  expect=focus_on(is_cell))

    # A note in the next empty cell that can take two digits or more, then every note with
    # Ctrl+M, which adds the others.
    cells = read_grid(window)

    def takes_several(ref):
        r, c = "ABCDEFGHI".index(ref[0]), int(ref[1:]) - 1
        return cells[ref][0] == "0" and len(set("123456789") - unit_digits(cells, r, c)) > 1

    for _ in range(12):
        here = session.focused()
        if takes_several(here[3].split(",")[0]):
            break
        session.press("Right", what="on to an empty cell", expect=focus_on(is_cell), within=1.0)
    here = session.focused()
    ref = here[3].split(",")[0]
    cells = read_grid(window)
    if cells[ref][0] != "0":
        ref = None
    note = sorted(set("123456789") - unit_digits(cells, "ABCDEFGHI".index(here[3][0]),
                                                 int(here[3].split(",")[0][1:]) - 1))[:1] or ["1"]
    session.press(note[0], modifiers=("Control",), what="Ctrl+%s: a note" % note[0],
                  expect=lambda e: e[1].endswith("accessible-name") and "notes" in e[3])
    session.press("m", modifiers=("Control",), what="Ctrl+M: every note",
                  expect=lambda e: e[1].endswith("accessible-name") and "notes" in e[3])

    # The missing digits of the cell's row and column.
    session.press("F3", what="F3: the missing digits of the row and column",
                  expect=lambda e: e[1].endswith("accessible-description") and "misses" in e[4])

    # The Menu key is the keyboard's right click: with the list of possible digits switched
    # off (as at start-up) it says so, as a right click does.
    session.press("Menu", what="the Menu key: the list of possible digits",
                  expect=lambda e: e[1] == "window:activate" and "Right click" in e[5])
    session.press("Return", what="OK closes the message", expect=focus_on(is_cell))

    # Hint, answered Yes: the question, then the cell it fills.
    session.press("F2", what="Hint: the question",
                  expect=lambda e: e[1] == "window:activate" and "Put number in place" in e[5])
    session.pump(0.5)
    session.press("Return", what="Yes: the hint's digit in its cell",
                  expect=lambda e: is_cell(e) and ", entered" in e[3] + e[5] and
                  not e[1].startswith("window"))
    session.pump(0.5)

    # To the Solve button: Ctrl+Home to A1, then back through the buttons.
    to_first_cell(session)
    for _ in range(12):
        entry = session.press("Tab", modifiers=("Shift",), what="back through the buttons",
                              expect=focus_on(lambda e: True), within=1.0)
        if entry and entry[2] == "push button" and entry[3] == "Solve":
            break
    mark = len(session.heard)
    answer = session.press("space", what="Solve answered",
                  expect=lambda e: e[1] == "window:activate" and "succesfully" in e[5])
    until = session.heard.index(answer) if answer in session.heard else len(session.heard)
    session.pump(0.5)
    session.press("Return", what="OK closes the message", expect=focus_on(lambda e: True))
    session.pump(0.3)
    # The window gives the focus back where it was when the message box closes.
    session.log("Solve moved the focus to a cell %d time(s) before its message, %d after it"
                % (session.focus_moves(mark, until), session.focus_moves(until)))

    # The procedure: its window, then three lines read with the caret.
    to_first_cell(session)
    for _ in range(12):
        entry = session.press("Tab", modifiers=("Shift",), what="back to the Procedure button",
                              expect=focus_on(lambda e: True), within=1.0)
        if entry and entry[2] == "push button" and entry[3] == "Procedure":
            break
    session.press("space", what="the procedure window",
                  expect=lambda e: e[3].startswith("Solving procedure") or
                  (e[1].startswith("focus") and e[2] in ("text", "paragraph")))
    session.pump(0.5)
    for _ in range(3):
        session.press("Down", what="the next line of the procedure",
                      expect=lambda e: e[1] == "object:text-caret-moved" and e[5] != "",
                      within=1.0)
    session.press("Escape", what="Escape closes the procedure window",
                  expect=focus_on(lambda e: True))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    session = Session(sys.argv[1], sys.argv[2])
    try:
        play(session)
    finally:
        session.pump(0.5)
        session.close()
    for failure in session.failures:
        print("a11y-session: " + failure, file=sys.stderr)
    return 1 if session.failures else 0


if __name__ == "__main__":
    sys.exit(main())
