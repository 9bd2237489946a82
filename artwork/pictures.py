"""The drawings: the installer's windows and buttons, the tick boxes of both
programs' lists and the progress animation. Every function takes a theme
(theme.TRUE_COLOUR or theme.SIXTEEN_COLOUR) and returns a Canvas.

Positions are those of the window layouts, so that a button drawn over a crop
of its window's background sits seamlessly on it."""

import math

from canvas import Canvas

MAIN_SIZE = (650, 383)
MAIN_GO = (437, 305)
MAIN_CANCEL = (525, 305)
MAIN_MINIMISE = (581, 9)
MAIN_CLOSE = (610, 9)
MAIN_LIST = (43, 55, 564, 211)
MAIN_MESSAGE = (54, 295, 354, 46)
MAIN_WIZARD = (52, 0, 147, 32)
MAIN_LOGO = (50, 0, 145, 30)
MAIN_BUTTON_SIZE = (72, 26)
CHROME_SIZE = 19

DIALOG_SIZE = (420, 146)
DIALOG_MESSAGE = (20, 36, 380, 65)
DIALOG_YES = (115, 108)
DIALOG_OK = (167, 108)
DIALOG_NO = (219, 108)
DIALOG_CLOSE = (383, 3)
DIALOG_BUTTON_SIZE = (76, 22)
DIALOG_CLOSE_SIZE = 17

ANIMATION_SIZE = (314, 44)
ANIMATION_FRAMES = 24

BUTTON_STATES = ("n", "o", "d", "ue")


def _outline_shape(canvas, colour, transparent):
    """Gives the opaque pixels next to a transparent one (or the picture's
    edge) the outline colour."""
    w, h = canvas.width, canvas.height
    edge = []
    for y in range(h):
        for x in range(w):
            if canvas.get(x, y) == transparent:
                continue
            for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                if not (0 <= nx < w and 0 <= ny < h) or canvas.get(nx, ny) == transparent:
                    edge.append((x, y))
                    break
    for x, y in edge:
        canvas.set(x, y, colour)


def _shape(canvas, t, radius):
    canvas.cut_rounded_corners(radius, t["transparent"])
    _outline_shape(canvas, t["edge"], t["transparent"])


def _sunken(canvas, t, x, y, width, height):
    canvas.bevel(x - 2, y - 2, width + 4, height + 4, t["sunken_dark"], t["sunken_light"])


_backgrounds = {}


def _cached(draw):
    """Each background is drawn once per theme; the buttons crop it many times."""
    def cached(t):
        key = (draw.__name__, id(t))
        if key not in _backgrounds:
            _backgrounds[key] = draw(t)
        return _backgrounds[key].copy()
    cached.__name__ = draw.__name__
    cached.__doc__ = draw.__doc__
    return cached


def _window(t, size, header_height, panel, gradient_steps):
    """A window's body with its header band and a sunken light panel."""
    w, h = size
    c = Canvas(w, h)
    c.vertical_gradient(0, 0, w, h, t["body_top"], t["body_bottom"], steps=gradient_steps)
    c.vertical_gradient(0, 0, w, header_height, t["header_top"], t["header_bottom"], steps=gradient_steps // 2)
    c.fill(0, header_height, w, 2, t["accent"])
    x, y, pw, ph = panel
    _sunken(c, t, x, y, pw, ph)
    c.fill(x, y, pw, ph, t["panel"])
    return c


@_cached
def main_background(t):
    c = _window(t, MAIN_SIZE, 44, MAIN_LIST, 24)
    c.text(215, 15, "Support CD Setup", t["title"], scale=2)
    mx, my, mw, mh = MAIN_MESSAGE
    _sunken(c, t, mx, my, mw, mh)
    c.fill(mx, my, mw, mh, t["message_bottom"])
    c.fill(427, 297, 180, 42, t["tray"])
    c.bevel(427, 297, 180, 42, t["sunken_dark"], t["sunken_light"])
    _shape(c, t, 18)
    return c


def message_background(t):
    w, h = MAIN_MESSAGE[2:]
    c = Canvas(w, h)
    c.vertical_gradient(0, 0, w, h, t["message_top"], t["message_bottom"], steps=8)
    c.frame(0, 0, w, h, t["message_edge"])
    return c


def _tab(base, t, text, scale):
    """A tab hanging from the window's top edge, with a word on it."""
    c = base.copy()
    c.fill(2, 0, c.width - 4, c.height - 2, t["tray"])
    c.fill(2, c.height - 2, c.width - 4, 2, t["accent"])
    c.fill(0, 0, 2, c.height - 4, t["accent"])
    c.fill(c.width - 2, 0, 2, c.height - 4, t["accent"])
    c.centred_text(text, t["title"], scale=scale, dy=-1)
    return c


def wizard_picture(t):
    x, y, w, h = MAIN_WIZARD
    c = _tab(main_background(t).crop(x, y, w, h), t, "", 1)
    c.centred_text("Setup Wizard", t["accent"], bold=True, dy=-1)
    return c


def product_logo(t):
    x, y, w, h = MAIN_LOGO
    c = _tab(main_background(t).crop(x, y, w, h), t, "", 1)
    c.centred_text("DORVANE", t["accent"], scale=3, dx=1, dy=0)
    c.centred_text("DORVANE", t["title"], scale=3, dx=0, dy=-1)
    return c


def _round_button(base, t, state, word, scale=1):
    """A picture button over a crop of its background: each state has its own
    colours and frame, and the pressed one is drawn one pixel down and right."""
    c = base.copy()
    w, h = c.width, c.height
    c.vertical_gradient(1, 1, w - 2, h - 2, t[state + "_top"], t[state + "_bottom"], steps=6)
    thickness = 2 if state == "o" else 1
    c.frame(1, 1, w - 2, h - 2, t[state + "_edge"], thickness)
    if state == "d":
        c.fill(2, 2, w - 4, 1, t["sunken_dark"])
        c.fill(2, 2, 1, h - 4, t["sunken_dark"])
    for x, y in ((1, 1), (w - 2, 1), (1, h - 2), (w - 2, h - 2)):
        c.set(x, y, base.get(x, y))
    offset = 1 if state == "d" else 0
    if word:
        c.centred_text(word, t[state + "_text"], scale=scale, bold=True, dx=offset, dy=offset)
    return c


def main_button(t, position, word, state):
    return _round_button(main_background(t).crop(*position, *MAIN_BUTTON_SIZE), t, state, word)


def _chrome_button(base, t, glyph, state):
    c = _round_button(base, t, state, "")
    size = c.width
    o = 1 if state == "d" else 0
    ink = t[state + "_text"]
    if glyph == "minimise":
        c.fill(5 + o, size - 7 + o, size - 10, 2, ink)
    else:
        c.line(5 + o, 5 + o, size - 7 + o, size - 7 + o, ink, 2)
        c.line(size - 7 + o, 5 + o, 5 + o, size - 7 + o, ink, 2)
    return c


def main_chrome_button(t, glyph, state):
    position = MAIN_MINIMISE if glyph == "minimise" else MAIN_CLOSE
    base = main_background(t).crop(*position, CHROME_SIZE, CHROME_SIZE)
    return _chrome_button(base, t, glyph, state)


@_cached
def dialog_background(t):
    c = _window(t, DIALOG_SIZE, 26, DIALOG_MESSAGE, 16)
    _shape(c, t, 10)
    return c


def dialog_button(t, position, word, state):
    return _round_button(dialog_background(t).crop(*position, *DIALOG_BUTTON_SIZE), t, state, word)


def dialog_close_button(t, state):
    base = dialog_background(t).crop(*DIALOG_CLOSE, DIALOG_CLOSE_SIZE, DIALOG_CLOSE_SIZE)
    return _chrome_button(base, t, "close", state)


def _tick_box(c, left, ticked, t):
    c.fill(left + 2, 2, 12, 12, (255, 255, 255))
    c.frame(left + 2, 2, 12, 12, (128, 128, 128))
    if ticked:
        green = (0, 128, 0)
        c.line(left + 4, 7, left + 6, 10, green, 2)
        c.line(left + 6, 10, left + 11, 4, green, 2)


def tick_strip(t, boxes):
    """16 x 16 pictures side by side on the transparent colour (the image
    list's mask colour); boxes says per picture: None (empty), False, True."""
    c = Canvas(16 * len(boxes), 16, t["transparent"])
    for i, ticked in enumerate(boxes):
        if ticked is not None:
            _tick_box(c, 16 * i, ticked, t)
    return c


def animation_frames(t):
    """Sheets of paper flying from a disc to a computer, with a progress row."""
    w, h = ANIMATION_SIZE
    base = Canvas(w, h)
    base.vertical_gradient(0, 0, w, h, t["message_top"], t["message_bottom"], steps=6)
    base.disc(24, 21, 17, t["disc"])
    base.disc(24, 21, 7, t["disc_ring"])
    base.disc(24, 21, 3, t["message_bottom"])
    base.fill(262, 6, 40, 28, t["case"])
    base.fill(266, 9, 32, 20, t["screen"])
    base.fill(276, 34, 12, 3, t["case"])
    base.fill(268, 37, 28, 2, t["case"])
    frames = []
    start, end = 46, 244
    for i in range(ANIMATION_FRAMES):
        c = base.copy()
        progress = i / (ANIMATION_FRAMES - 1)
        for step in range(ANIMATION_FRAMES):
            colour = t["progress_on"] if step <= i else t["progress_off"]
            c.fill(start + step * 8, 38, 6, 3, colour)
        x = round(start + (end - start) * progress)
        y = 16 - round(10 * math.sin(math.pi * progress))
        c.fill(x, y, 12, 15, t["paper"])
        for line in range(3):
            c.fill(x + 2, y + 3 + line * 4, 8, 1, t["ink"])
        frames.append(c)
    return frames
