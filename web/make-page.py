#!/usr/bin/env python3
"""Writes the page's index.html and form.css from the main window's form.

    make-page.py FORM.ui TEMPLATE.html OUT-FOLDER

The form is the one source of the main window's layout and texts: the page's caption, its labels
and the places and sizes of its controls come from it, as the window's do. The template names a
text by @name.property@ (@Form1.windowTitle@, @Label2.text@)."""
import re
import sys
import xml.etree.ElementTree as ET

form_path, template_path, out = sys.argv[1:4]
root = ET.parse(form_path).getroot()
texts = {}
places = {}
for widget in root.iter("widget"):
    name = widget.get("name")
    for prop in widget.findall("property"):
        key = prop.get("name")
        string = prop.find("string")
        if string is not None:
            texts[f"{name}.{key}"] = string.text or ""
        rect = prop.find("rect")
        if key == "geometry" and rect is not None:
            places[name] = {field: int(rect.find(field).text)
                            for field in ("x", "y", "width", "height")}

def text(match):
    key = match.group(1)
    if key not in texts:
        sys.exit(f"make-page: the form has no {key}")
    return texts[key].replace("&", "&amp;").replace("<", "&lt;")

page = re.sub(r"@([A-Za-z0-9_]+\.[A-Za-z]+)@", text, open(template_path, encoding="utf-8").read())
open(f"{out}/index.html", "w", encoding="utf-8").write(page)

# Each control where the form puts it, inside a box of the form's own size. The picture is square,
# as wide as the form's picture is high (the window makes it so before it draws).
form = places.pop("Form1")
css = [f"#Form1 {{ width: {form['width']}px; height: {form['height']}px; }}"]
for name, place in sorted(places.items()):
    width = place["height"] if name == "Image1" else place["width"]
    css.append(f"#{name} {{ left: {place['x']}px; top: {place['y']}px; "
               f"width: {width}px; height: {place['height']}px; }}")
open(f"{out}/form.css", "w", encoding="utf-8").write("\n".join(css) + "\n")
