# What a sprite's SVG must be for both of the game's rasterisers: well-formed XML (the browser's image decoder
# refuses anything else, where the window's rasteriser may guess) and attribute values of the kind each attribute
# takes (a colour given where an opacity goes draws nothing in either). The sprite scripts check every document
# they write with it, and the test command checks every file in assets/sprites with it.
import re
import xml.etree.ElementTree as ET

_NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"
_COLOUR = r"#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3}|none|url\(#[A-Za-z_][\w.-]*\)"
_KINDS = {
    "paint": re.compile(rf"(?:{_COLOUR})"),
    "colour": re.compile(r"#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3}"),
    "fraction": re.compile(rf"{_NUMBER}"),
    "number": re.compile(rf"{_NUMBER}"),
    "length": re.compile(rf"{_NUMBER}%?"),
    "linejoin": re.compile(r"miter|round|bevel"),
    "linecap": re.compile(r"butt|round|square"),
    "fillrule": re.compile(r"nonzero|evenodd"),
}
# The attributes the sprite scripts write, by the kind of value each takes.
ATTRIBUTE_KINDS = {
    "fill": "paint", "stroke": "paint", "stop-color": "colour",
    "fill-opacity": "fraction", "stroke-opacity": "fraction", "stop-opacity": "fraction", "opacity": "fraction",
    "stroke-width": "length", "r": "length", "rx": "length", "ry": "length",
    "cx": "length", "cy": "length", "x": "length", "y": "length", "width": "length", "height": "length",
    "x1": "length", "y1": "length", "x2": "length", "y2": "length", "fx": "length", "fy": "length",
    "offset": "length", "stroke-linejoin": "linejoin", "stroke-linecap": "linecap", "fill-rule": "fillrule",
}


def _value_fault(name, value):
    kind = ATTRIBUTE_KINDS.get(name)
    if kind is None or _KINDS[kind].fullmatch(value):
        if kind == "fraction" and not 0 <= float(value) <= 1:
            return f'{name}="{value}" is not between 0 and 1'
        return None
    return f'{name}="{value}" is not a {kind}'


def faults(text):
    """Everything wrong with one SVG document, as lines naming the element and attribute; empty when sound."""
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return [f"not well-formed XML: {e}"]
    found = []
    if root.tag != "{http://www.w3.org/2000/svg}svg":
        found.append(f"the root element is {root.tag}, not an SVG <svg>")
    for element in root.iter():
        tag = element.tag.rsplit("}", 1)[-1]
        for name, value in element.attrib.items():
            fault = _value_fault(name, value)
            if fault:
                found.append(f"<{tag}> {fault}")
    return found
