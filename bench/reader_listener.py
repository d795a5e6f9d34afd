# Stands in for a screen reader on the accessibility bus: listens to every event a reader
# listens to, so that the toolkit's bridge sends them all, and says "ready" once it does.
import pyatspi


def heard(event):
    pass


pyatspi.Registry.registerEventListener(heard, "object:", "window:", "focus:")
print("ready", flush=True)
pyatspi.Registry.start()
