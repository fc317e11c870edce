# A screen reader's view of the X11 program over AT-SPI, for its tests: the tree, presses, events.
"""usage: accessibility-probe.py [--pid PID] COMMAND ARGUMENTS

Finds the program's application on the accessibility bus by its process id (by its name,
rachmistrzyk, when none is given), waiting for it up to 30 s, then:
  apps                   prints the applications on the bus now, NAME<TAB>PID, without waiting
  tree                   one line per part, fields parted by tabs: PATH ROLE NAME "X Y W H"
                         (screen pixels) ACTIONS STATES ATTRIBUTES TEXT, lists comma-separated
  display [TEXT]         prints the display's text; with TEXT, waits until it is TEXT
  press [--until C] NAME...  presses the press-able parts so named by their first action, in
                         order, and prints the program's events heard meanwhile, one a line:
                         TYPE<TAB>ROLE<TAB>DATA; with --until, goes on until the condition C
                         holds: announcement:TEXT (one heard), frame:CAPTION (a frame so named is
                         there), gone:CAPTION (none is), display:TEXT
  listen SECONDS         prints the program's events as they come, for SECONDS
  answer MILLISECONDS    reads the whole tree and fails if the program took longer to answer
Errors go to standard error with status 1; usage errors with status 2.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

DEADLINE_SECONDS = 30
PROGRAM_NAME = "rachmistrzyk"
MAIN_CAPTION = "Rachmistrzyk"
EVENTS = [
    "object:property-change:accessible-name",
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:announcement",
    "object:state-changed:showing",
    "window:create",
    "window:destroy",
]


class ProbeError(Exception):
    pass


def pump(until, seconds=DEADLINE_SECONDS):
    """Turns the main loop, where the bus's events arrive, until `until()` holds or time is up."""
    context = GLib.MainContext.default()
    wake = GLib.timeout_add(100, lambda: True)
    deadline = time.monotonic() + seconds
    try:
        while not until():
            if time.monotonic() >= deadline:
                return False
            context.iteration(True)
        return True
    finally:
        GLib.source_remove(wake)


def drain():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def applications():
    desktop = pyatspi.Registry.getDesktop(0)
    found = []
    for index in range(desktop.childCount):
        try:
            application = desktop.getChildAtIndex(index)
            if application is not None:
                found.append((application, application.name, application.get_process_id()))
        except GLib.Error:
            continue  # an application that went away while being listed
    return found


def find_application(pid):
    def matches(entry):
        return entry[2] == pid if pid is not None else entry[1] == PROGRAM_NAME

    found = []

    def present():
        found[:] = [entry[0] for entry in applications() if matches(entry)]
        return bool(found)

    if not pump(present):
        who = f"process {pid}" if pid is not None else f"named {PROGRAM_NAME}"
        raise ProbeError(f"no application {who} on the accessibility bus within {DEADLINE_SECONDS} s")
    return found[0]


def children(part):
    return [part.getChildAtIndex(index) for index in range(part.childCount)]


def walk(part, path):
    yield path, part
    for index, child in enumerate(children(part)):
        yield from walk(child, f"{path}.{index}" if path else str(index))


def extents(part):
    try:
        box = part.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return "-"
    return f"{box.x} {box.y} {box.width} {box.height}"


def actions(part):
    try:
        action = part.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(index) for index in range(action.nActions)]


def text(part):
    """The part's text, None where it has none."""
    try:
        content = part.queryText()
    except NotImplementedError:
        return None
    return content.getText(0, -1)


def line(path, part):
    states = sorted(pyatspi.stateToString(state) for state in part.getState().getStates())
    attributes = sorted(part.getAttributes())
    fields = [path or "-", part.getRoleName(), part.name, extents(part), ",".join(actions(part)) or "-",
              ",".join(states) or "-", ",".join(attributes) or "-", text(part) or "-"]
    return "\t".join(fields)


def frames(application):
    """The program's windows: the main frame and, while it shows, the error box."""
    # The library keeps the children it has read: a window opened since must be asked for.
    application.clearCache()
    return children(application)


def main_frame(application):
    for frame in frames(application):
        if frame.name == MAIN_CAPTION:
            return frame
    raise ProbeError(f"the application has no frame named {MAIN_CAPTION}")


def display_part(application):
    for _, part in walk(main_frame(application), ""):
        if part.getRoleName() in ("static", "label") and text(part) is not None:
            return part
    raise ProbeError("the main frame has no static text")


def press_able(application, name):
    found = [part for frame in frames(application) for _, part in walk(frame, "")
             if part.name == name and actions(part)]
    if len(found) != 1:
        raise ProbeError(f"{len(found)} press-able parts are named '{name}', not one")
    return found[0]


def event_line(event):
    role = event.source.getRoleName() if event.source else "-"
    if event.type.startswith("object:state-changed") or event.type.startswith("window:"):
        data = f"{event.detail1} {event.source.name}" if event.source else str(event.detail1)
    else:
        data = event.any_data if isinstance(event.any_data, str) else str(event.any_data)
    return "\t".join([event.type.rstrip(":"), role, data])


class Hearing:
    """The program's events, as lines, from the moment it is made."""

    def __init__(self, pid, echo=False):
        self.pid, self.echo, self.lines = pid, echo, []
        pyatspi.Registry.registerEventListener(self.heard, *EVENTS)

    def heard(self, event):
        try:
            if self.pid is not None and event.source.get_process_id() != self.pid:
                return
            self.lines.append(event_line(event))
        except GLib.Error:
            return  # a part that went away before it could be read
        if self.echo:
            print(self.lines[-1], flush=True)


def condition(application, hearing, wanted):
    kind, _, value = wanted.partition(":")
    if kind == "announcement":
        return lambda: any(heard.startswith("object:announcement\t") and heard.endswith(f"\t{value}")
                           for heard in hearing.lines)
    if kind == "frame":
        return lambda: any(frame.name == value for frame in frames(application))
    if kind == "gone":
        return lambda: all(frame.name != value for frame in frames(application))
    if kind == "display":
        return lambda: text(display_part(application)) == value
    raise ProbeError(f"unknown condition '{wanted}'")


def press(application, pid, arguments):
    wanted = None
    if arguments[:1] == ["--until"]:
        if len(arguments) < 2:
            usage()
        wanted, arguments = arguments[1], arguments[2:]
    parts = [press_able(application, name) for name in arguments]
    hearing = Hearing(pid)
    for part in parts:
        part.queryAction().doAction(0)
    if wanted and not pump(condition(application, hearing, wanted)):
        print("\n".join(hearing.lines))
        raise ProbeError(f"'{wanted}' did not come within {DEADLINE_SECONDS} s of the presses")
    # A call answered by the program after its last event: every event it sent before is here.
    extents(application.getChildAtIndex(0))
    drain()
    print("\n".join(hearing.lines))


def answer(application, limit):
    start = time.monotonic()
    for frame in frames(application):
        for path, part in walk(frame, ""):
            line(path, part)
    took = (time.monotonic() - start) * 1000
    print(f"{took:.0f} ms")
    if took > limit:
        raise ProbeError(f"the program took {took:.0f} ms to answer, more than {limit} ms")


def usage():
    print(__doc__, file=sys.stderr, end="")
    sys.exit(2)


def run(arguments):
    # The library gives up on a call after 0.8 s, less than a loaded machine may take to open a
    # window: the calls wait as long as the probe's other deadlines, and `answer` measures them.
    Atspi.set_timeout(DEADLINE_SECONDS * 1000, DEADLINE_SECONDS * 1000)
    pid = None
    if arguments[:1] == ["--pid"]:
        if len(arguments) < 2 or not arguments[1].isdigit():
            usage()
        pid, arguments = int(arguments[1]), arguments[2:]
    if not arguments:
        usage()
    command, arguments = arguments[0], arguments[1:]
    if command == "apps":
        for _, name, process in applications():
            print(f"{name}\t{process}")
        return
    application = find_application(pid)
    if command == "tree" and not arguments:
        print(line("", application))
        for index, frame in enumerate(children(application)):
            for path, part in walk(frame, str(index)):
                print(line(path, part))
    elif command == "display" and len(arguments) <= 1:
        if arguments and not pump(lambda: text(display_part(application)) == arguments[0]):
            raise ProbeError(f"the display shows '{text(display_part(application))}', not '{arguments[0]}'")
        print(text(display_part(application)))
    elif command == "press" and arguments:
        press(application, pid, arguments)
    elif command == "listen" and len(arguments) == 1 and arguments[0].isdigit():
        Hearing(pid, echo=True)
        pump(lambda: False, int(arguments[0]))
    elif command == "answer" and len(arguments) == 1 and arguments[0].isdigit():
        answer(application, int(arguments[0]))
    else:
        usage()


if __name__ == "__main__":
    try:
        run(sys.argv[1:])
    except (ProbeError, GLib.Error) as error:
        print(f"accessibility-probe: {error}", file=sys.stderr)
        sys.exit(1)
