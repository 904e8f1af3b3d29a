#!/usr/bin/python3
"""What a screen reader meets in Vantrel, through the desktop's real accessibility bus (AT-SPI, what Orca reads).

Starts the accessibility bus, then the program in each language with Qt's bridge to the bus switched on, drives it
with keys as a voter would (xdotool) and reads names, roles, states and events with pyatspi: the find field keeps the
focus while a code is typed and tells the match count, the list of places and the field's clear button have names,
a row is the focus once moved to, an opened unit's row reads "<name>, polling unit <code>", the strip under the tree
is read by its text, the card's buttons have their names, and the ballot's seats are named links that Tab reaches,
the new ballot told in short. Expected words come from the catalogues in translations/, so each language is held to
its own.

Usage (inside dbus-run-session, on an X display with a window manager: see tests/CMakeLists.txt):
    walk.py <vantrel executable> <resource folder> <translations folder>
"""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

CODE = "24/17/01/001"
NAME_QUERY = "st joseph"
LANGUAGES = [("en", "en_NG.UTF-8"), ("yo", "yo_NG.UTF-8")]
# Generous: a loaded CI machine starts the program and answers the bus slowly. Every wait polls its condition.
START_SECONDS = 90
WAIT_SECONDS = 30

failures = []
passes = 0


def say(line):
    print(line, flush=True)


def check(ok, what, detail=""):
    global passes
    if ok:
        passes += 1
        say(f"PASS: {what}")
    else:
        failures.append(what)
        say(f"FAIL: {what}" + (f": {detail}" if detail else ""))
    return ok


class Catalogue:
    """The program's texts in one language, read from its Qt Linguist catalogue; English is the source itself."""

    def __init__(self, folder, language):
        self.entries = {}
        if language == "en":
            return
        root = ElementTree.parse(os.path.join(folder, f"vantrel_{language}.ts")).getroot()
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.text and translation.get("type") != "unfinished":
                    self.entries[(name, message.findtext("source"))] = translation.text

    def tr(self, context, source):
        return self.entries.get((context, source), source)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "120", text], check=True)


class Bus:
    """The accessibility bus as pyatspi sees it, with the events of interest recorded as they come."""

    def __init__(self):
        import pyatspi  # only now: it looks for the bus when imported
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        self.program = None  # the program being walked: a wait ends early when it has gone
        for kind in (
            "object:state-changed:focused",
            "object:property-change:accessible-name",
            "object:property-change:accessible-description",
        ):
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        # Read at once: a list's rows may be gone by the time the test looks.
        try:
            source = event.source
            self.events.append(
                {
                    "type": event.type,
                    "detail1": event.detail1,
                    "role": source.getRoleName(),
                    "name": source.name or "",
                    "description": source.description or "",
                }
            )
        except Exception as error:  # an object that went away while its event was on the way
            self.events.append({"type": event.type, "detail1": event.detail1, "role": "?", "name": str(error),
                                "description": ""})

    def pump(self, seconds=0.0):
        end = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def wait_for(self, condition, seconds=WAIT_SECONDS):
        """Pumps events until `condition()` gives something true; returns it, or None after `seconds`."""
        end = time.monotonic() + seconds
        while True:
            self.pump()
            try:
                found = condition()
            except Exception:  # an object being made or taken down answers nothing yet
                found = None
            if found or time.monotonic() >= end:
                return found
            if self.program is not None and self.program.poll() is not None:
                say(f"FAIL: the program ended with status {self.program.returncode}")
                return None
            time.sleep(0.1)

    def focus_events(self):
        return [e for e in self.events if e["type"] == "object:state-changed:focused" and e["detail1"] == 1]

    def application(self, pid):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    def has_state(self, obj, state):
        return obj.getState().contains(state)


# Roles whose children are a model's rows: a walk does not go through thousands of them over the bus.
ROW_HOLDERS = {"tree", "tree table", "table"}


def find_all(root, predicate, found=None, depth=0):
    found = [] if found is None else found
    if root is None or depth > 60:
        return found
    if predicate(root):
        found.append(root)
    if root.getRoleName() in ROW_HOLDERS:
        return found
    for i in range(root.childCount):
        find_all(root.getChildAtIndex(i), predicate, found, depth + 1)
    return found


def find_one(root, role, name):
    matches = find_all(root, lambda o: o.getRoleName() == role and o.name == name)
    return matches[0] if len(matches) == 1 else None


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def seen(events):
    return "; ".join(f"{e['role']} '{e['name']}'" for e in events) or "none"


def run_once(vantrel, resources, translations, language, locale_name):
    catalogue = Catalogue(translations, language)
    tr = catalogue.tr
    lang = f"[{language}]"
    home = tempfile.mkdtemp(prefix="vantrel-reader-")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    env = {k: v for k, v in os.environ.items() if k not in ("AT_SPI_BUS_ADDRESS", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    env.update(
        HOME=home,
        XDG_CONFIG_HOME=os.path.join(home, "config"),
        XDG_DATA_HOME=os.path.join(home, "data"),
        XDG_CACHE_HOME=os.path.join(home, "cache"),
        XDG_RUNTIME_DIR=runtime,
        LANG=locale_name,
        QT_QPA_PLATFORM="xcb",
        QT_ACCESSIBILITY="1",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
    )
    program = subprocess.Popen([vantrel], cwd=resources, env=env)
    bus.program = program
    try:
        bus.events.clear()
        app = bus.wait_for(lambda: bus.application(program.pid), START_SECONDS)
        if not check(app is not None, f"{lang} the program shows on the accessibility bus",
                     f"no application with process {program.pid} within {START_SECONDS} s"):
            return
        frame = bus.wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                           if app.getChildAtIndex(i).getRoleName() == "frame"), None))
        if not check(frame is not None, f"{lang} the main window is a frame"):
            return
        window = subprocess.run(["timeout", str(START_SECONDS), "xdotool", "search", "--sync", "--onlyvisible",
                                 "--pid", str(program.pid), "--name", "^Vantrel$"],
                                capture_output=True, text=True).stdout.split()
        if not check(bool(window), f"{lang} the main window is on the X display"):
            return
        subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], check=False)

        # The find field, named, and the tree's description naming the key that captures a result sheet.
        field_name = tr("FindBar", "Find a polling unit")
        field = bus.wait_for(lambda: find_one(frame, "text", field_name))
        if not check(field is not None, f"{lang} the find field is an editable text named '{field_name}'"):
            return
        tree_name = tr("VantrelApp", "Lagos polling-unit registry")
        trees = bus.wait_for(lambda: find_all(frame, lambda o: o.getRoleName() in ROW_HOLDERS and o.name == tree_name))
        tree_description = tr(
            "VantrelApp",
            "LGAs, their wards and polling units. Right or Left opens or closes a row; Menu key, Shift+F10 or Ctrl+E "
            "adds a note to the selected row; Ctrl+Enter on a polling unit captures its result sheet.")
        check(bool(trees) and trees[0].description == tree_description,
              f"{lang} the tree is named '{tree_name}' and its description names Ctrl+Enter",
              trees[0].description if trees else "no tree")

        keys("ctrl+f")
        focused = bus.wait_for(lambda: bus.has_state(field, bus.pyatspi.STATE_FOCUSED))
        if not check(bool(focused), f"{lang} Ctrl+F puts the focus in the find field"):
            return

        # Typing a code: the focus stays in the field, and the field's description tells the count.
        one_match = tr("FindBar", "1 match")
        bus.events.clear()
        type_text(CODE)
        answered = bus.wait_for(lambda: text_of(field) == CODE and field.description == one_match)
        bus.pump(0.5)  # the last keystroke's events
        check(bool(answered), f"{lang} after typing {CODE} the field's description is '{one_match}'",
              f"text '{text_of(field)}', description '{field.description}'")
        elsewhere = [e for e in bus.focus_events() if not (e["role"] == "text" and e["name"] == field_name)]
        check(not elsewhere, f"{lang} typing sends no focus event away from the find field", seen(elsewhere))
        told = [e for e in bus.events if e["type"].endswith("accessible-description") and e["role"] == "text"
                and e["name"] == field_name and e["description"] == one_match]
        check(bool(told), f"{lang} the field's new description is sent as an event for a reader to say")

        list_name = tr("FindBar", "Places found")
        places = find_one(frame, "list", list_name)
        if check(places is not None, f"{lang} the result list is a list named '{list_name}'"):
            rows = [places.getChildAtIndex(i).name for i in range(places.childCount)]
            check(len(rows) == 1 and rows[0].endswith(CODE), f"{lang} the list holds the one unit of {CODE}",
                  repr(rows))
        clear_name = tr("FindBar", "Clear the find field")
        check(find_one(field, "push button", clear_name) is not None or find_one(frame, "push button", clear_name)
              is not None, f"{lang} the field's clear button is named '{clear_name}'")

        # Moving through the rows makes each the reader's focus; typing again gives it back to the field.
        keys("ctrl+a")
        type_text(NAME_QUERY)
        many = bus.wait_for(lambda: text_of(field) == NAME_QUERY and places.childCount > 2)
        if check(bool(many), f"{lang} '{NAME_QUERY}' lists several places"):
            second = places.getChildAtIndex(1).name
            bus.events.clear()
            keys("Down")
            row_focus = bus.wait_for(lambda: [e for e in bus.focus_events()
                                              if e["role"] == "list item" and e["name"] == second])
            check(bool(row_focus), f"{lang} Down makes the second row the focus", seen(bus.focus_events()))
            bus.events.clear()
            type_text(" ")
            back = bus.wait_for(lambda: [e for e in bus.focus_events()
                                         if e["role"] == "text" and e["name"] == field_name])
            check(bool(back), f"{lang} typing after Down gives the focus back to the field", seen(bus.focus_events()))

        # Opening the unit: its row is the focus and reads by name and code; the strip reads what it says.
        keys("ctrl+a")
        type_text(CODE)
        bus.wait_for(lambda: field.description == one_match)
        line = places.getChildAtIndex(0).name if places is not None and places.childCount else ""
        unit_name = line.split(" \u2014 ")[0]
        bus.events.clear()
        keys("Return")
        row_name = tr("RegistryTreeModel", "%1, polling unit %2").replace("%1", unit_name).replace("%2", CODE)
        cell = bus.wait_for(lambda: [e for e in bus.focus_events() if e["name"] == row_name])
        check(bool(cell), f"{lang} Enter opens the unit and its row is the focus, read as '{row_name}'",
              seen(bus.focus_events()))
        check(all("\U0001F5F3" not in e["name"] for e in bus.focus_events()), f"{lang} no row is read with its icon",
              seen(bus.focus_events()))
        if places is not None:
            closed = bus.wait_for(lambda: not bus.has_state(places, bus.pyatspi.STATE_SHOWING))
            check(bool(closed), f"{lang} the result list closes when the unit is opened")

        strip_description = tr("UnitStrip", "Selected row")
        strips = find_all(frame, lambda o: o.getRoleName() == "label" and o.description == strip_description)
        if check(len(strips) == 1, f"{lang} the strip under the tree is a label described as '{strip_description}'",
                 f"{len(strips)} found"):
            named = bus.wait_for(lambda: CODE in strips[0].name)
            check(bool(named), f"{lang} the strip's name is its text, with the unit's code",
                  f"name '{strips[0].name}'")
            check(any(e["type"].endswith("accessible-name") and e["role"] == "label" and CODE in e["name"]
                      and e["description"] == strip_description for e in bus.events),
                  f"{lang} the strip's new text is sent as a name change")

        # The card's buttons, named and usable once a unit is open.
        for source in ("Print...", "Save as PDF...", "Copy as text", "Copy short", "Add to calendar..."):
            name = tr("RepresentativesPanel", source)
            button = find_one(frame, "push button", name)
            check(button is not None and bus.has_state(button, bus.pyatspi.STATE_ENABLED)
                  and bus.has_state(button, bus.pyatspi.STATE_SHOWING),
                  f"{lang} the card's button '{name}' is there and usable")

        # --- The ballot's seat links ---------------------------------------------------------------------------
        # Each a link of its own, named by its seat; Tab from the unit's row reaches the first with a focus event.
        senate = tr("UnitCard", "Senate") + ": Lagos West Senatorial District"
        wanted = [senate, tr("UnitCard", "House of Representatives") + ": Ojo",
                  tr("Ballot", "Governor") + ": " + tr("Ballot", "%1, with the Deputy Governor (one joint ticket)")
                  .replace("%1", "Governor of Lagos State")]
        links = [o.name for o in find_all(frame, lambda o: o.getRoleName() == "link")]
        for name in wanted:
            check(name in links, f"{lang} the ballot has a link named '{name}'", repr(links))
        # A new ballot is told in short, through its description: the days and their seats.
        ballot_name = tr("Ballot", "%1 ballot").replace("%1", "2027")
        check(any(e["type"].endswith("accessible-description") and e["name"] == ballot_name
                  and tr("UnitCard", "Senate") in e["description"] for e in bus.events),
              f"{lang} the new ballot is sent as a description change of '{ballot_name}' naming its seats")
        bus.events.clear()
        reached = None
        for _ in range(4):
            keys("Tab")
            reached = bus.wait_for(lambda: [e for e in bus.focus_events() if e["role"] == "link"], 5)
            if reached:
                break
        check(bool(reached) and reached[0]["name"] == senate,
              f"{lang} Tab from the unit's row reaches the ballot's first seat link, '{senate}', as a focused link",
              seen(bus.focus_events()))
    finally:
        program.terminate()
        try:
            program.wait(timeout=20)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    global bus
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    vantrel, resources, translations = (os.path.abspath(a) for a in sys.argv[1:])
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ or "DISPLAY" not in os.environ:
        sys.exit("FAIL: needs a private D-Bus session and an X display (see tests/CMakeLists.txt)")
    missing = [tool for tool in ("/usr/libexec/at-spi-bus-launcher", "dbus-send", "xdotool") if not shutil.which(tool)]
    if missing or importlib.util.find_spec("pyatspi") is None:
        sys.exit(f"FAIL: {', '.join(missing) or 'pyatspi'} missing: scripts/setup installs at-spi2-core, dbus, "
                 "xdotool and python3-pyatspi")
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    try:
        started = False
        end = time.monotonic() + START_SECONDS
        while not started and time.monotonic() < end:
            started = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                      "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0
            if not started:
                time.sleep(0.2)
        if not started:
            sys.exit(f"FAIL: the accessibility bus did not start within {START_SECONDS} s")
        bus = Bus()
        for language, locale_name in LANGUAGES:
            run_once(vantrel, resources, translations, language, locale_name)
    finally:
        launcher.terminate()
        launcher.wait()
    say(f"{passes} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
