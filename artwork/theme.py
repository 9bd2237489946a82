"""The colours of the artwork: one set for true-colour displays and one of the
16 VGA colours for 16-colour displays, under the same names."""

from dib import TRANSPARENT

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

TRUE_COLOUR = {
    "transparent": TRANSPARENT,
    "edge": (10, 22, 52),
    "body_top": (44, 88, 160),
    "body_bottom": (18, 40, 92),
    "header_top": (78, 128, 206),
    "header_bottom": (34, 70, 140),
    "accent": (255, 196, 40),
    "title": (214, 226, 246),
    "panel": (235, 235, 235),
    "sunken_dark": (12, 26, 60),
    "sunken_light": (120, 156, 214),
    "tray": (16, 34, 80),
    "message_top": (26, 52, 110),
    "message_bottom": (12, 30, 72),
    "message_edge": (84, 124, 190),
    # Picture buttons, by state: normal, over, down, disabled.
    "n_top": (70, 124, 206), "n_bottom": (32, 70, 150), "n_edge": (200, 216, 242), "n_text": WHITE,
    "o_top": (110, 170, 244), "o_bottom": (56, 112, 206), "o_edge": (255, 196, 40), "o_text": (255, 236, 150),
    "d_top": (18, 40, 96), "d_bottom": (36, 74, 148), "d_edge": (96, 116, 156), "d_text": (220, 228, 240),
    "ue_top": (150, 152, 160), "ue_bottom": (120, 122, 130), "ue_edge": (180, 182, 190), "ue_text": (204, 206, 212),
    # The animation.
    "disc": (196, 200, 210), "disc_ring": (150, 156, 172), "paper": WHITE, "ink": (110, 120, 140),
    "screen": (40, 110, 200), "case": (200, 204, 212), "progress_off": (44, 70, 120),
    "progress_on": (255, 196, 40),
}

SIXTEEN_COLOUR = {
    "transparent": TRANSPARENT,
    "edge": BLACK,
    "body_top": (0, 0, 128),
    "body_bottom": (0, 0, 128),
    "header_top": (0, 0, 255),
    "header_bottom": (0, 0, 255),
    "accent": (255, 255, 0),
    "title": WHITE,
    "panel": (192, 192, 192),
    "sunken_dark": BLACK,
    "sunken_light": (0, 128, 128),
    "tray": BLACK,
    "message_top": (0, 0, 128),
    "message_bottom": (0, 0, 128),
    "message_edge": (0, 128, 128),
    "n_top": (0, 0, 255), "n_bottom": (0, 0, 255), "n_edge": WHITE, "n_text": WHITE,
    "o_top": (0, 128, 128), "o_bottom": (0, 128, 128), "o_edge": (255, 255, 0), "o_text": (255, 255, 0),
    "d_top": (0, 0, 128), "d_bottom": (0, 0, 128), "d_edge": (128, 128, 128), "d_text": WHITE,
    "ue_top": (128, 128, 128), "ue_bottom": (128, 128, 128), "ue_edge": (192, 192, 192), "ue_text": (192, 192, 192),
    "disc": (192, 192, 192), "disc_ring": (128, 128, 128), "paper": WHITE, "ink": (128, 128, 128),
    "screen": (0, 0, 255), "case": (192, 192, 192), "progress_off": (0, 128, 128),
    "progress_on": (255, 255, 0),
}
