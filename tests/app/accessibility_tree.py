"""Prints what a screen reader finds of one application through AT-SPI, one object a line.

Usage: accessibility_tree.py APPLICATION_NAME
       accessibility_tree.py --renames

The first form prints each object that is showing on screen, depth first in the tree's
order, as "role<TAB>name<TAB>description<TAB>value<TAB>states", where value is the current
value of objects that have one (progress bars) and states lists those of "checked",
"focused", "active" and "enabled" that the object has. It exits with 1 when the
application is not on the accessibility bus.

The second form prints "listening" once it hears the bus, then "role<TAB>name" for each
object whose name changes, as a screen reader hears of it, until it is stopped.
"""
import sys

import pyatspi

REPORTED_STATES = {
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_ACTIVE: "active",
    pyatspi.STATE_ENABLED: "enabled",
}


def value_of(accessible):
    try:
        value = accessible.queryValue().currentValue
    except NotImplementedError:
        return ""
    return f"{value:g}"


def print_showing(accessible):
    states = accessible.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    shown_states = ",".join(name for state, name in REPORTED_STATES.items()
                            if states.contains(state))
    fields = [accessible.getRoleName(), accessible.name, accessible.description,
              value_of(accessible), shown_states]
    print("\t".join(field.replace("\t", " ").replace("\n", " ") for field in fields))
    for child in accessible:
        if child is not None:
            print_showing(child)


def print_renaming(event):
    print(f"{event.source.getRoleName()}\t{event.source.name}", flush=True)


def listen_for_renames():
    pyatspi.Registry.registerEventListener(print_renaming,
                                           "object:property-change:accessible-name")
    print("listening", flush=True)
    pyatspi.Registry.start()
    return 0


def main():
    if sys.argv[1] == "--renames":
        return listen_for_renames()
    wanted = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == wanted:
            for window in application:
                if window is not None:
                    print_showing(window)
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
