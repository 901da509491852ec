# The building blocks of the generated scene files: objects with rectangles and the common
# widgets, as the scene loader reads them.

def obj(name, rect=None, comps=None, children=None, active=True):
    o = {"name": name}
    if not active: o["active"] = False
    if rect: o["rect"] = rect
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o

def at(anchor, pos, size, pivot=None):
    r = {"anchor": anchor, "pos": pos, "size": size}
    if pivot: r["pivot"] = pivot
    return r

def stretch(l=0, r=0, t=0, b=0):
    return {"stretch": [l, r, t, b]}

def image(sprite="white", color=None, target=None, **kw):
    c = {"type": "Image", "sprite": sprite}
    if color: c["color"] = color
    if target is not None: c["raycastTarget"] = target
    c.update(kw)
    return c

# A text without a colour (None) takes the component's own.
def text(t, size=36, color="#FFFFFFFF", align="MiddleCenter", bold=False, **kw):
    c = {"type": "Text", "text": t, "fontSize": size, "alignment": align}
    if color: c["color"] = color
    if bold: c["bold"] = True
    c.update(kw)
    return c

def label(name, t, rect, size=36, color="#FFFFFFFF", align="MiddleCenter", bold=False, active=True, **kw):
    return obj(name, rect, [text(t, size, color, align, bold, **kw)], active=active)

def button(target, method, argument=None, **kw):
    b = {"target": target, "method": method}
    if argument is not None: b["argument"] = argument
    c = {"type": "Button", "onClick": b}
    c.update(kw)
    return c
