#!/usr/bin/env python3
"""Writes the help pages of the information window.

Every page is written twice: in Danish into the help folder
(data/Vimlo/Programfiler/Information/Tekstfiler) and in English into its folder "en", under
the same (Danish) file name. The texts are in help_texts.py; this script adds the common
head, the line back to the topic, and the list of sub-topics on a topic page.

Markup of the texts: paragraphs are separated by a blank line; lines starting with "- " form
a list; [[Page]] or [[Page|text]] links to another page; {{picture.png|text}} shows one of the
pictures in the folder "billeder" of the help folder.

The page "Genvejstaster" is not written here: the program makes it from its commands (a test
keeps the shipped page equal to it).

Run from the repository's root: python3 tools/help/make_help.py
"""

import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from help_texts import PAGES, TOPICS  # noqa: E402

HELP = os.path.join("data", "Vimlo", "Programfiler", "Information", "Tekstfiler")

STYLE = (
    "body { font-family: sans-serif; } h1 { color: #1f4e79; } "
    "p.nav { font-size: small; } img { margin: 4px; } li { margin-bottom: 2px; }"
)


def parent_of(name):
    for topic, subs in TOPICS:
        if name in subs:
            return topic
    return None


def title(name, english):
    return PAGES[name][2 if english else 0]


def link(target, text, english):
    if target not in PAGES and target != "Genvejstaster":
        raise SystemExit(f"unknown page in a link: {target}")
    if text is None:
        text = title(target, english) if target in PAGES else ("Shortcut keys" if english else "Genvejstaster")
    return f'<a href="{html.escape(target)}.html">{html.escape(text)}</a>'


def inline(text, english):
    out = []
    pos = 0
    for m in re.finditer(r"\[\[([^\]|]+)(?:\|([^\]]+))?\]\]|\{\{([^}|]+)\|([^}]+)\}\}", text):
        out.append(html.escape(text[pos:m.start()], quote=False))
        if m.group(1):
            out.append(link(m.group(1), m.group(2), english))
        else:
            prefix = "../billeder/" if english else "billeder/"
            out.append(f'<img src="{prefix}{m.group(3)}" alt="{html.escape(m.group(4))}">')
        pos = m.end()
    out.append(html.escape(text[pos:], quote=False))
    return "".join(out)


def body(text, english):
    blocks = []
    for block in text.strip().split("\n\n"):
        lines = [line.strip() for line in block.strip().splitlines()]
        if lines[0].startswith("- "):
            # A list; a line not starting with "- " goes on with the item before it.
            entries = []
            for line in lines:
                if line.startswith("- "):
                    entries.append(line[2:])
                else:
                    entries[-1] += " " + line
            items = "".join(f"<li>{inline(entry, english)}</li>\n" for entry in entries)
            blocks.append(f"<ul>\n{items}</ul>")
        else:
            blocks.append(f"<p>{inline(' '.join(lines), english)}</p>")
    return "\n".join(blocks)


def page(name, english):
    nav = [link("Velkommen", "Vimlo", english)]
    parent = parent_of(name)
    if parent:
        nav.append(link(parent, None, english))
    parts = [
        "<!DOCTYPE html>",
        f'<html lang="{"en" if english else "da"}">',
        "<head>",
        '<meta charset="utf-8">',
        f"<title>{html.escape(title(name, english))}</title>",
        f"<style>{STYLE}</style>",
        "</head>",
        "<body>",
    ]
    if name != "Velkommen":
        parts.append(f'<p class="nav">{" &gt; ".join(nav)}</p>')
    parts.append(f"<h1>{html.escape(title(name, english))}</h1>")
    parts.append(body(PAGES[name][3 if english else 1], english))
    for topic, subs in TOPICS:
        if topic == name and subs:
            heading = "Read more" if english else "Læs mere"
            items = "".join(f"<li>{link(sub, None, english)}</li>\n" for sub in subs)
            parts.append(f"<h2>{heading}</h2>\n<ul>\n{items}</ul>")
    parts += ["</body>", "</html>", ""]
    return "\n".join(parts)


def main():
    missing = [n for topic, subs in TOPICS for n in [topic] + subs if n not in PAGES]
    if missing:
        raise SystemExit(f"pages without a text: {missing}")
    for english in (False, True):
        folder = os.path.join(HELP, "en") if english else HELP
        os.makedirs(folder, exist_ok=True)
        for name in PAGES:
            with open(os.path.join(folder, name + ".html"), "w", encoding="utf-8", newline="\n") as f:
                f.write(page(name, english))


if __name__ == "__main__":
    main()
