"""Counts the presses a window is sent while one key is held down.

A test's X server must not repeat held keys: on a busy machine xdotool's
release can come later than the server's repeat delay, and the key then
arrives twice ("Tessster" for "Tester"). This holds a key well past the
default delay (660 ms) over a window of its own and counts its KeyPress
events: one where the server repeats nothing.

Run as a program, it does so on DISPLAY and prints the count.
"""
import ctypes
import ctypes.util
import os
import subprocess
import time

KEY_PRESS, MAP_NOTIFY = 2, 19
KEY_PRESS_MASK, STRUCTURE_NOTIFY_MASK = 1 << 0, 1 << 17
REVERT_TO_PARENT = 2
# Past the default delay and some twenty of its repeats.
HOLD_SECONDS = 1.5
WAIT_SECONDS = 20.0


def _xlib():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    display, window = ctypes.c_void_p, ctypes.c_ulong
    x11.XOpenDisplay.restype = display
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = window
    x11.XDefaultRootWindow.argtypes = [display]
    x11.XCreateSimpleWindow.restype = window
    x11.XCreateSimpleWindow.argtypes = (
        [display, window] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    )
    x11.XSelectInput.argtypes = [display, window, ctypes.c_long]
    x11.XMapWindow.argtypes = [display, window]
    x11.XSetInputFocus.argtypes = [display, window, ctypes.c_int, ctypes.c_ulong]
    x11.XSync.argtypes = [display, ctypes.c_int]
    x11.XPending.argtypes = [display]
    x11.XNextEvent.argtypes = [display, ctypes.c_void_p]
    x11.XDestroyWindow.argtypes = [display, window]
    x11.XCloseDisplay.argtypes = [display]
    return x11


def _events(x11, connection):
    """The types of the events waiting on the connection."""
    event = (ctypes.c_long * 24)()  # an XEvent: its type is the first int
    types = []
    while x11.XPending(connection):
        x11.XNextEvent(connection, event)
        types.append(ctypes.cast(event, ctypes.POINTER(ctypes.c_int))[0])
    return types


def presses_of_held_key(display, key="a", seconds=HOLD_SECONDS):
    """The KeyPress events a window of its own on display is sent while key
    is held for seconds (xdotool keydown, then keyup)."""
    x11 = _xlib()
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError("cannot open display %s" % display)
    env = dict(os.environ, DISPLAY=display)
    try:
        window = x11.XCreateSimpleWindow(connection, x11.XDefaultRootWindow(connection), 0, 0, 64, 64, 0, 0, 0)
        x11.XSelectInput(connection, window, KEY_PRESS_MASK | STRUCTURE_NOTIFY_MASK)
        x11.XMapWindow(connection, window)
        # Focus goes only to a window that is viewable.
        deadline = time.monotonic() + WAIT_SECONDS
        x11.XSync(connection, 0)
        while MAP_NOTIFY not in _events(x11, connection):
            if time.monotonic() > deadline:
                raise RuntimeError("the window was never mapped")
            time.sleep(0.02)
            x11.XSync(connection, 0)
        x11.XSetInputFocus(connection, window, REVERT_TO_PARENT, 0)
        x11.XSync(connection, 0)
        subprocess.run(["xdotool", "keydown", key], env=env, check=True, timeout=WAIT_SECONDS)
        try:
            time.sleep(seconds)
        finally:
            subprocess.run(["xdotool", "keyup", key], env=env, check=True, timeout=WAIT_SECONDS)
        x11.XSync(connection, 0)
        presses = _events(x11, connection).count(KEY_PRESS)
        x11.XDestroyWindow(connection, window)
        return presses
    finally:
        x11.XCloseDisplay(connection)


if __name__ == "__main__":
    print(presses_of_held_key(os.environ.get("DISPLAY", "")))
