"""A question answers the keys that it answers without a screen reader, and a file dialog's name box takes every character typed,
while a screen reader's listeners are on the accessibility bus, as every screen reader registers them: one for keystrokes, which Qt's
bridge asks about each key before it passes the key on, and one for the focus, by which this script reads where the keyboard is. The
program runs in a real window under X's virtual frame buffer, with a session bus and an accessibility bus of its own, and takes its
keys from X.

    screen_reader.py PROGRAM

Exit status 0 where the question answers as it should, 1 where it does not, and 77 where this machine cannot run the program so.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

pyatspi = None  # the accessibility bus's client library, which reads the buses' addresses as it is imported

SKIPPED = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"  # where Debian's at-spi2-core puts the accessibility bus's launcher
READING_TIME = 0.4  # as the program's dialogs have it, in seconds
WAIT = 15  # for anything that the program or a bus should have done by then, in seconds


def skip(reason):
    print("skipped: " + reason)
    sys.exit(SKIPPED)


class Processes:
    """The processes that the script starts, each in a group of its own with all that it starts, which all end with the script."""

    def __init__(self):
        self.started = []

    def start(self, arguments, **options):
        process = subprocess.Popen(arguments, start_new_session=True, **options)
        self.started.append(process)
        return process

    def end(self):
        for process in reversed(self.started):
            self.signal(process, signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.signal(process, signal.SIGKILL)
                process.wait()
            self.signal(process, signal.SIGKILL)  # what the group's leader started and left behind

    @staticmethod
    def signal(process, number):
        try:
            os.killpg(process.pid, number)
        except ProcessLookupError:
            pass


def read_line(processes, arguments, what):
    """Starts a process that writes a line to the pipe that it is given, and returns the line."""
    reading, writing = os.pipe()
    processes.start([argument.replace("FD", str(writing)) for argument in arguments], pass_fds=(writing,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(writing)
    line = b""
    deadline = time.monotonic() + WAIT
    with os.fdopen(reading, "rb") as pipe:
        os.set_blocking(pipe.fileno(), False)
        while not line.endswith(b"\n") and time.monotonic() < deadline:
            line += pipe.read() or b""
            time.sleep(0.05)
    if not line.endswith(b"\n"):
        raise RuntimeError(what + " did not start")
    return line.decode().strip()


class Listeners:
    """A keystroke listener that keeps no key, a focus listener, and one for notifications as they show, which Orca says as they do,
    after what it is saying: as a screen reader has."""

    def __init__(self, registry, pyatspi):
        self.pressed = pyatspi.KEY_PRESSED_EVENT
        self.lock = threading.Condition()
        self.keys = []  # (press, name)
        self.focus = []  # (role, name) of each widget that got the keyboard
        self.notices = []  # the name of each notification shown
        registry.registerKeystrokeListener(self.key, mask=list(pyatspi.allModifiers()),
                                           kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT))
        registry.registerEventListener(self.focused, "object:state-changed:focused")
        registry.registerEventListener(self.shown, "object:state-changed:showing")

    def key(self, event):
        with self.lock:
            self.keys.append((event.type == self.pressed, event.event_string))
            self.lock.notify_all()
        return False  # passed on to the program

    def focused(self, event):
        from gi.repository import GLib

        if not event.detail1:
            return
        try:
            widget = (event.source.getRoleName(), event.source.name)
        except GLib.Error:  # gone already, as a file dialog's list of places may be by the time it is read
            return
        with self.lock:
            self.focus.append(widget)
            self.lock.notify_all()

    def shown(self, event):
        from gi.repository import GLib

        try:
            if event.detail1 and event.source.getRoleName() == "notification":
                with self.lock:
                    self.notices.append(event.source.name)
        except GLib.Error:
            pass

    def notices_since(self, since):
        with self.lock:
            return self.notices[since:]

    def await_focus(self, since, role, name=None):
        """The focus that comes to a widget of that role and name after the first `since`, or a failure."""
        deadline = time.monotonic() + WAIT
        with self.lock:
            while True:
                for index in range(since, len(self.focus)):
                    if self.focus[index][0] == role and name in (None, self.focus[index][1]):
                        return index + 1
                if not self.lock.wait(max(0, deadline - time.monotonic())):
                    widget = role + (f" {name!r}" if name else "")
                    raise AssertionError(f"the keyboard did not come to a {widget}; it went to {self.focus[since:] or 'none'}")

    def await_key(self, since, key):
        """The count of keys up to the first that the listener is asked about after the first `since` and is the key, a (press,
        name), or None where none comes. The bus brings the listener each key in turn, some 20 ms apart, so that it hears keys
        typed faster later than they came, though the program need not wait for it."""
        with self.lock:
            if self.lock.wait_for(lambda: key in self.keys[since:], WAIT):
                return self.keys.index(key, since) + 1
            return None

    def key_count(self):
        with self.lock:
            return len(self.keys)

    def focus_count(self):
        with self.lock:
            return len(self.focus)


def press(environment, *keys):
    subprocess.run(["xdotool", *keys], env=environment, check=True, timeout=WAIT)


def await_window(environment, name):
    """Waits until the program's window names the file, saved as it stands."""
    deadline = time.monotonic() + WAIT
    while subprocess.run(["xdotool", "search", "--name", "^" + name.replace(".", "\\.") + " - "], env=environment,
                         stdout=subprocess.DEVNULL).returncode != 0:
        if time.monotonic() > deadline:
            shown = subprocess.run(["xdotool", "search", "--name", "Orvane$", "getwindowname", "%@"], env=environment,
                                   capture_output=True, text=True).stdout.split("\n")
            raise AssertionError(f"the window did not come to show {name}; it shows {shown[0]!r}")
        time.sleep(0.05)


def type_name(environment, listeners, seen, shortcut, name, delay=30):
    """Opens the file dialog by its shortcut, and types the name into its name box once it could be read, as fast as xdotool types:
    about 17 ms a character at its delay of 30, as it splits the delay between press and release. Returns once the window has the
    keyboard back."""
    press(environment, "key", shortcut)
    seen = listeners.await_focus(seen, "text", "File name:")
    time.sleep(2 * READING_TIME)
    press(environment, "key", "ctrl+a")
    press(environment, "type", "--delay", str(delay), name)
    press(environment, "key", "Return")
    try:
        return listeners.await_focus(seen, "text")
    except AssertionError as failure:
        raise AssertionError(f"the dialog of {shortcut} did not take {name!r} and Return: {failure}") from None


def await_end(program, what):
    try:
        status = program.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        raise AssertionError(what + " did not end the program") from None
    if status != 0:
        raise AssertionError(f"the program ended with status {status}")


def scenario(launch, environment, listeners, register_late, folder, outcome):
    """Leaves its failure, if any, in `outcome`, and the accessibility bus's main loop ends."""
    try:
        program = launch("t1212")
        # The program's first entry has the keyboard, and takes an amount: the work is unsaved.
        seen = listeners.await_focus(0, "text")
        press(environment, "type", "--delay", "60", "900")
        time.sleep(READING_TIME)

        # A path typed into Save As' name box, past where the list of completions shows, saves under the whole name, and so does a
        # name typed into Open's, which starts in that file's folder, open that file: the screen reader's listener, slower than the
        # keys, loses none of them.
        seen = type_name(environment, listeners, seen, "ctrl+shift+s", "returns/tax-2024-final-return.orvane")
        await_window(environment, "tax-2024-final-return.orvane")
        shutil.copy(os.path.join(folder, "returns", "tax-2024-final-return.orvane"),
                    os.path.join(folder, "returns", "tax-2023-final-return.orvane"))
        seen = type_name(environment, listeners, seen, "ctrl+o", "tax-2023-final-return.orvane")
        await_window(environment, "tax-2023-final-return.orvane")

        press(environment, "key", "ctrl+a")
        press(environment, "type", "--delay", "60", "800")
        time.sleep(READING_TIME)

        # Ctrl+Q asks, and Escape, pressed once the question could be read, answers it: the keyboard goes back to the entry. The
        # question opened by one shortcut tells of no key held back, though the shortcut's release comes once it shows.
        noticed = len(listeners.notices)
        press(environment, "key", "ctrl+q")
        seen = listeners.await_focus(seen, "push button", "Save")
        time.sleep(2 * READING_TIME)
        asked = listeners.key_count()
        press(environment, "key", "Escape")
        seen = listeners.await_focus(seen, "text")
        asked = listeners.await_key(asked, (True, "Escape"))
        if asked is None:
            raise AssertionError("the keystroke listener was not asked about Escape, which then went past it")
        if listeners.notices_since(noticed):
            raise AssertionError(f"the question opened by Ctrl+Q alone told of keys held back: {listeners.notices_since(noticed)}")

        # Escape pressed as the question shows is held back, and the question says so, once, in a notification of its line that a
        # screen reader speaks: the question stays, and Escape once the keyboard has been still answers it.
        noticed = len(listeners.notices)
        press(environment, "key", "ctrl+q")
        seen = listeners.await_focus(seen, "push button", "Save")
        press(environment, "key", "Escape")
        time.sleep(3 * READING_TIME)
        if program.poll() is not None or listeners.focus_count() != seen:
            raise AssertionError("Escape pressed as the question showed answered it")
        if listeners.notices_since(noticed) != ["Keys are held back until you stop typing."]:
            raise AssertionError("the question did not tell once, as a notification, that it held Escape back; it told"
                                 f" {listeners.notices_since(noticed)}")
        press(environment, "key", "Escape")
        seen = listeners.await_focus(seen, "text")

        # Return, pressed as Ctrl+Q asks again and held down until its keys repeat, answers nothing.
        press(environment, "key", "ctrl+q", "keydown", "Return", "sleep", "1.5", "keyup", "Return")
        seen = listeners.await_focus(seen, "push button", "Save")
        time.sleep(2 * READING_TIME)
        if program.poll() is not None or listeners.focus_count() != seen:
            raise AssertionError("the held Return answered the question")
        # The screen reader is told of every key, also those that the question holds back: else it would take Return as down.
        if listeners.await_key(asked, (False, "Return")) is None:  # after Escape, as the keys come in their order
            raise AssertionError("the keystroke listener was not told of the held Return's release, which the question held back")

        # A listener registered while the question stands puts the bridge's filter before the question's own; Tab and Return once
        # the keyboard has been still answer all the same: Discard, and the program ends.
        register_late()
        time.sleep(2 * READING_TIME)
        press(environment, "key", "Tab")
        seen = listeners.await_focus(seen, "push button", "Discard")
        press(environment, "key", "Return")
        await_end(program, "Return on Discard")

        # A file named as the program starts is the window's own: Ctrl+S saves it at once, asking nothing.
        saved = os.path.join("returns", "tax-2024-final-return.orvane")
        with open(os.path.join(folder, saved), "rb") as file:
            before = file.read()
        program = launch(saved)
        seen = listeners.await_focus(seen, "text")
        press(environment, "key", "ctrl+a")
        press(environment, "type", "--delay", "60", "700")
        time.sleep(READING_TIME)
        press(environment, "key", "ctrl+s")
        try:
            await_window(environment, "tax-2024-final-return.orvane")
        except AssertionError as failure:
            with listeners.lock:
                went = listeners.focus[seen:] or "no other widget"
            raise AssertionError(f"Ctrl+S did not save the file named as the program started: {failure}; the keyboard went to"
                                 f" {went}") from None
        with open(os.path.join(folder, saved), "rb") as file:
            if file.read() == before:
                raise AssertionError("Ctrl+S left the file named as the program started as it was")

        # A path typed past the name of a file that it starts with saves under the whole name: typed at 16 ms a key, its list of
        # completions takes the dialog's activation as it shows, where no window manager gives it, and gives it back.
        seen = type_name(environment, listeners, seen, "ctrl+shift+s", "aaa/bb-c123.orvane", delay=16)
        await_window(environment, "bb-c123.orvane")
        if not os.path.isfile(os.path.join(folder, "returns", "aaa", "bb-c123.orvane")):
            raise AssertionError("Save As did not save returns/aaa/bb-c123.orvane")
        press(environment, "key", "ctrl+q")
        await_end(program, "Ctrl+Q with nothing unsaved")

        # Shift+F6 brings the keyboard to the list of forms, and F6 to the messages past the pages and the supplied values: after
        # each list itself, its current row has the focus, which a screen reader reads last. A list of one row is read only so: no
        # key moves to another.
        program = launch("sch15")
        seen = listeners.await_focus(seen, "check box")
        for keys, row, where in ((["shift+F6"], "Schedule 15 First Home Savings Account (FHSA)", "the forms"),
                                 (["F6", "F6", "F6"], "Schedule 15 is only valid for tax payer aged between 18 and 71.", "the messages")):
            press(environment, "key", *keys)
            seen = listeners.await_focus(seen, "list")
            try:
                seen = listeners.await_focus(seen, "list item", row)
            except AssertionError as failure:
                raise AssertionError(f"{' '.join(keys)} to {where}, after the list: {failure}") from None
        press(environment, "key", "ctrl+q")
        await_end(program, "Ctrl+Q on Schedule 15 unchanged")
    except Exception as failure:  # whatever it is, the main loop must end
        outcome.append(failure)
    finally:
        pyatspi.Registry.stop()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    if not sys.platform.startswith("linux"):
        skip("the accessibility bus and X's virtual frame buffer are Linux's")
    for tool, package in (("Xvfb", "xvfb"), ("xdotool", "xdotool"), ("dbus-daemon", "dbus-daemon"), (LAUNCHER, "at-spi2-core")):
        if not shutil.which(tool):
            skip(f"{tool} is not installed (Debian's {package})")
    try:
        import gi

        gi.require_version("Gio", "2.0")
        from gi.repository import Gio, GLib
    except (ImportError, ValueError):
        skip("this Python has no GObject introspection (Debian's python3-gi)")

    processes = Processes()
    home = tempfile.mkdtemp(prefix="screen-reader-")
    try:
        environment = {key: value for key, value in os.environ.items() if not key.startswith(("AT_SPI_", "DBUS_", "QT_"))}
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        environment.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_DATA_HOME=os.path.join(home, ".local/share"))
        environment["DISPLAY"] = ":" + read_line(processes, ["Xvfb", "-displayfd", "FD", "-screen", "0", "1280x1024x24",
                                                             "-nolisten", "tcp"], "Xvfb")
        environment["DBUS_SESSION_BUS_ADDRESS"] = read_line(
            processes, ["dbus-daemon", "--session", "--nofork", "--print-address=FD"], "the session bus")
        os.environ.clear()
        os.environ.update(environment)  # which the accessibility bus's client library reads
        processes.start([LAUNCHER, "--launch-immediately"], env=environment, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)

        # As a screen reader does: the accessibility bus is on, which Qt reads as the program starts.
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        deadline = time.monotonic() + WAIT
        while not session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                                    GLib.Variant("(s)", ("org.a11y.Bus",)), None, Gio.DBusCallFlags.NONE, -1).unpack()[0]:
            if time.monotonic() > deadline:
                raise RuntimeError("the accessibility bus's launcher did not start")
            time.sleep(0.05)
        session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                          GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))), None,
                          Gio.DBusCallFlags.NONE, -1)

        global pyatspi
        import pyatspi

        listeners = Listeners(pyatspi.Registry, pyatspi)
        log = open(os.path.join(home, "program.log"), "w+")
        # Qt's bridge never frees the copies of the keys that are still on their way as the program ends: where the program runs under
        # the address sanitizer, the leak check, which the other tests make, is not this one's.
        leaks = ":".join(filter(None, [environment.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        # Names that share their start with those typed, which the list of completions offers.
        for name in ("reports", "receipts", "returns", "returns/tax", "returns/taxes", "returns/tax-2022", "returns/aaa"):
            os.mkdir(os.path.join(home, name))
        open(os.path.join(home, "returns", "aaa", "bb-c1.orvane"), "w").close()

        def launch(argument):
            return processes.start([program, argument], env=dict(environment, QT_QPA_PLATFORM="xcb", ASAN_OPTIONS=leaks), cwd=home,
                                   stdout=log, stderr=log)

        outcome = []
        def register_late():  # in the main loop, which the listeners answer from
            GLib.idle_add(lambda: pyatspi.Registry.registerEventListener(lambda event: None, "window:activate"))

        thread = threading.Thread(target=scenario, args=(launch, environment, listeners, register_late, home, outcome), daemon=True)
        GLib.timeout_add_seconds(10 * WAIT, lambda: outcome.append(AssertionError("timed out")) or pyatspi.Registry.stop())
        thread.start()
        pyatspi.Registry.start()
        if outcome:
            log.seek(0)
            print(f"{outcome[0]}\nkeys that the listener was asked about: {listeners.keys}\nthe program said:\n{log.read()}")
            return 1
        print("With a screen reader's listeners on the accessibility bus, Save As and Open took every character of a name typed"
              " past its completions, a question answered a key pressed once it had been read, a held Return answered nothing, and"
              " Ctrl+S saved the file named as the program started at once, and F6 to a list read its current row.")
        return 0
    finally:
        processes.end()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
