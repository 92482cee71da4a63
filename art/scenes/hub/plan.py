"""Where everything stands on the map. At rest the screen shows y 100 to 868; a 4:3 screen shows x 320 to 1343."""

SIZE = (1663, 2060)

# By game number; each house stands on its point.
ENTRIES = {
    1: (528, 548),
    2: (835, 1335),
    3: (476, 1325),
    4: (835, 562),
    5: (1080, 1010),
    6: (520, 1672),
    7: (596, 1010),
    8: (1142, 548),
    9: (1150, 1672),
}
COTTAGES = ((235, 600), (1440, 625), (225, 1180), (1445, 1215))
DECORATIONS = {
    1: (1232, 236),
    2: (1010, 884),
    3: (1185, 1335),
    4: (378, 1005),
    5: (835, 1030),
    6: (446, 170),
    7: (560, 1628),
}

MIREL = (665, 138)
PET = (1020, 138)
