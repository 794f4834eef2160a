#!/usr/bin/python3
"""Reads the built program's window over the accessibility bus, as a screen reader does.

  ReadAccessible.py names             the window's role and name, the names of its five fields,
                                      its button and its picture, with their roles
  ReadAccessible.py description TEXT  waits until the picture's description is TEXT
  ReadAccessible.py listen FILE       writes each event a screen reader reacts to (focus,
                                      description and name changes) into FILE, a line each:
                                      type<TAB>role<TAB>name<TAB>description (or detail);
                                      "listening" first,
                                      once registered; until terminated

Each polls until what it needs is there, at most WAIT_LIMIT seconds (60 unless set), and prints
what it read; it exits with 1 when the limit passes first.
"""
import os
import sys
import time

import pyatspi

PROGRAM = "geometric-root"
CAPTION = " Вычисление корня с помощью геометрических иттераций"
PICTURE = "Рисунок итераций"
# Name and role of each control a user meets, in the order of the form.
CONTROLS = [
    ("X", "text"),
    ("Quadrel ( X )", "text"),
    ("Количество иттераций", "text"),
    ("Math.Sqrt", "text"),
    ("AbsError", "text"),
    ("Выполнить", "push button"),
    (PICTURE, "image"),
]
LIMIT = float(os.environ.get("WAIT_LIMIT", "60"))


class NotYet(Exception):
    """What is read is not (yet) what is wanted."""


def poll(read):
    """Calls read() until it returns without NotYet or a bus error, within the limit."""
    deadline = time.monotonic() + LIMIT
    while True:
        try:
            return read()
        except (NotYet, RuntimeError, LookupError) as why:
            if time.monotonic() > deadline:
                sys.exit(f"accessibility: {why}")
        except Exception as why:  # the bus answers a vanishing object with GLib errors
            if time.monotonic() > deadline:
                sys.exit(f"accessibility: {type(why).__name__}: {why}")
        time.sleep(0.05)


def window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != PROGRAM:
            continue
        # What the bus knew a moment ago may be stale: the program changes while we read.
        app.clearCache()
        for child in app:
            if child is not None and child.name == CAPTION:
                return child
    raise NotYet(f"no window '{CAPTION}' of an application '{PROGRAM}' on the bus")


# The labels bear the fields' names too, so a control is known by its name and its role.
def control(frame, name, role):
    found = pyatspi.findDescendant(
        frame, lambda node: node is not None and node.name == name and node.getRoleName() == role)
    if found is None:
        raise NotYet(f"no {role} named '{name}' in the window")
    return found


def names():
    def read():
        frame = window()
        if frame.getRoleName() != "frame":
            sys.exit(f"accessibility: the window is a {frame.getRoleName()}, not a frame")
        return [f"frame: {frame.name}"] + [
            f"{role}: {control(frame, name, role).name}" for name, role in CONTROLS
        ]

    print("\n".join(poll(read)))


def description(text):
    def read():
        picture = control(window(), PICTURE, "image")
        if picture.description != text:
            raise NotYet(f"the picture's description is '{picture.description}', expected '{text}'")
        return picture.description

    print(f"{PICTURE}: {poll(read)}")


# The events a screen reader speaks from: the focus moving, and a description or name changing.
EVENTS = [
    "focus:",
    "object:state-changed:focused",
    "object:property-change:accessible-description",
    "object:property-change:accessible-name",
]


def listen(path):
    from gi.repository import GLib

    out = open(path, "w", encoding="utf-8", buffering=1)

    def heard(event):
        # A screen reader reads the changed text from the object, as here: the event names only
        # the object.
        try:
            source = event.source
            role = source.getRoleName() if source is not None else ""
            name = source.name if source is not None else ""
            value = source.description if "description" in event.type else str(event.detail1)
        except Exception:  # the object may be gone already
            role, name, value = "", "", ""
        out.write(f"{event.type}\t{role}\t{name}\t{value}\n")

    pyatspi.Registry.registerEventListener(heard, *EVENTS)

    def stop(*_):
        pyatspi.Registry.stop()
        return GLib.SOURCE_REMOVE

    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, 15, stop)  # SIGTERM
    GLib.timeout_add_seconds(int(LIMIT) * 10, stop)
    GLib.idle_add(lambda: out.write("listening\n") and False)
    pyatspi.Registry.start()


if __name__ == "__main__":
    if sys.argv[1:] == ["names"]:
        names()
    elif len(sys.argv) == 3 and sys.argv[1] == "description":
        description(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "listen":
        listen(sys.argv[2])
    else:
        sys.exit(__doc__)
