"""What the screen-reader tests share: their checks, waiting while the bus's
events are pumped, and a private D-Bus session whose every process is collected
and checked at the end."""

import ctypes
import os
import signal
import subprocess
import sys
import time

# Debian's python: the one pyatspi is installed for.
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PR_SET_CHILD_SUBREAPER = 36
# ctest's mark of a test that could not run here.
SKIPPED = 77

failures = []
passes = []


def check(condition, what):
    print(("ok     " if condition else "FAILED ") + what, flush=True)
    (passes if condition else failures).append(what)
    return condition


def wait_for(probe, seconds=20.0):
    """Polls probe until it gives something true, pumping the bus's events meanwhile."""
    deadline = time.monotonic() + seconds
    while True:
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        value = probe()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def bus_name_owned(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", (name,)), None,
                          Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def children():
    """Ids of this process's children that are still running."""
    found = []
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if int(fields[1]) == os.getpid() and fields[0] != "Z":
            found.append(int(entry))
    return found


def reap():
    """Collects every child that has ended; True once there are none left."""
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return True
        if pid == 0:
            return False


def find(root, predicate, depth=0):
    if root is None or depth > 12:
        return None
    if predicate(root):
        return root
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout.strip()


def stop(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def report():
    """The failures again at the end, and the exit status they make."""
    for what in failures:
        print("FAILED " + what, file=sys.stderr)
    return 1 if failures else 0


def run_session(script, program, what):
    """Runs script --on-bus program in a private D-Bus session (dbus-run-session),
    then checks that nothing it started is left running. Returns the exit status;
    SKIPPED when the session did not run its checks."""
    # Whatever the session starts and leaves behind (the bus daemons, the registry)
    # comes to this process when its parent ends, so it can be collected and checked.
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), os.strerror(ctypes.get_errno()))
    session = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(script),
                              "--on-bus", program])
    skipped = session.returncode == SKIPPED
    if not skipped:
        check(session.returncode == 0, f"{what} (exit status {session.returncode})")
    deadline = time.monotonic() + 10
    while not reap() and time.monotonic() < deadline:
        time.sleep(0.05)
    left = children()
    check(not left, f"nothing that was started is left running ({left})")
    for pid in left:
        os.kill(pid, signal.SIGKILL)
    while not reap():
        time.sleep(0.05)
    if skipped and not failures:
        return SKIPPED
    print(f"{len(passes)} passed, {len(failures)} failed", flush=True)
    return 1 if failures else 0
