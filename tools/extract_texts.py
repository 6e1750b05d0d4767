#!/usr/bin/env python3
"""The texts of Korvalen that the user reads, as a gettext template (po/korvalen.pot).

Taken from:
  - resources/korvalen.res: every quoted text (menus, dialog captions, texts, buttons);
  - the C++ sources of ui/, app/ and platform/: the texts given to tr(), trf() and N_(), written with
    textOut or writeText, the captions of button tables ({cmd::Name, "text", ...}), the titles
    of the window kinds ({V::Name, "title", ...}) and message box captions;
  - po/composed.txt: the patterns of texts the program composes as it runs (dates and numbers
    as %1, %2...), one a line.

  extract_texts.py [ROOT]                  writes ROOT/po/korvalen.pot
  extract_texts.py [ROOT] --print          prints it instead
  extract_texts.py [ROOT] --check PO       exit 1, naming each text, when one of the template
                                           has no translation in PO (or a fuzzy one), or when
                                           the template in ROOT/po is not the current one
"""
import os
import re
import sys

STRING = r'"(?:[^"\\\n]|\\.)*"'
LITERALS = r'((?:' + STRING + r'\s*)+)'
CPP_PATTERNS = [
    re.compile(r'\b(?:tr|trf|N_)\(\s*' + LITERALS),
    re.compile(r'\btextOut\([^,;]+,[^,;]+,\s*' + LITERALS),
    re.compile(r'\bwriteText\([^,;]+,[^,;]+,[^,;]+,\s*' + LITERALS),
    re.compile(r'\{\s*cmd::\w+,\s*' + LITERALS),
    re.compile(r'\{\s*V::\w+,\s*' + LITERALS),
    re.compile(r'\b(?:messageBox|confirm)\(\s*' + LITERALS),
]
CPP_FOLDERS = ['ui', 'app', 'platform']


def unescape_cpp(literals):
    out = ''
    for m in re.finditer(STRING, literals):
        body = m.group(0)[1:-1]
        out += re.sub(r'\\(.)', lambda e: {'n': '\n', 't': '\t'}.get(e.group(1), e.group(1)), body)
    return out


def has_letter(text):
    return re.search(r'[A-Za-z]', text) is not None


def from_resources(root, add):
    path = os.path.join(root, 'resources', 'korvalen.res')
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            # Strings outside comments; a FONT's face name is no text of the program.
            for m in re.finditer(r'#.*$|(FONT\s+)?"((?:[^"\\]|\\.)*)"', line):
                if m.group(0).startswith('#'):
                    break
                if not m.group(1):
                    add(re.sub(r'\\(.)', r'\1', m.group(2)), 'resources/korvalen.res:%d' % number)


def from_sources(root, add):
    for folder in CPP_FOLDERS:
        for dirpath, _, files in sorted(os.walk(os.path.join(root, folder))):
            for name in sorted(files):
                if not name.endswith(('.cpp', '.h')):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding='utf-8') as f:
                    text = f.read()
                rel = os.path.relpath(path, root)
                for pattern in CPP_PATTERNS:
                    for m in pattern.finditer(text):
                        line = text.count('\n', 0, m.start(1)) + 1
                        add(unescape_cpp(m.group(1)), '%s:%d' % (rel, line))


def from_composed(root, add):
    path = os.path.join(root, 'po', 'composed.txt')
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if line and not line.startswith('#'):
                add(line.replace('\\n', '\n'), 'po/composed.txt:%d' % number)


def collect(root):
    texts = {}

    def add(text, where):
        text = text.strip(' ')
        if not has_letter(text) or re.fullmatch(r'[A-Za-z]+_\w*', text):
            return
        texts.setdefault(text, []).append(where)

    from_resources(root, add)
    from_sources(root, add)
    from_composed(root, add)
    return texts


def po_string(text):
    escaped = text.replace('\\', '\\\\').replace('"', '\\"').replace('\t', '\\t')
    if '\n' not in escaped:
        return '"%s"' % escaped
    parts = escaped.split('\n')
    lines = ['""'] + ['"%s\\n"' % p for p in parts[:-1]]
    if parts[-1]:
        lines.append('"%s"' % parts[-1])
    return '\n'.join(lines)


def template(texts):
    out = ['# The texts of Korvalen, for translators.',
           '# Made by tools/extract_texts.py; do not edit by hand.',
           'msgid ""',
           'msgstr ""',
           '"Project-Id-Version: korvalen\\n"',
           '"MIME-Version: 1.0\\n"',
           '"Content-Type: text/plain; charset=UTF-8\\n"',
           '"Content-Transfer-Encoding: 8bit\\n"',
           '']
    for text, places in texts.items():
        # Files only, as xgettext --add-location=file writes them: an edit above a text
        # leaves the template as it is.
        files = list(dict.fromkeys(place.rsplit(':', 1)[0] for place in places))
        out.append('#: ' + ' '.join(files[:3]))
        out.append('msgid ' + po_string(text))
        out.append('msgstr ""')
        out.append('')
    return '\n'.join(out)


def read_po(path):
    """msgid -> (msgstr, fuzzy) of a .po file."""
    entries = {}
    msgid = msgstr = None
    fuzzy = False
    current = None

    def flush():
        if msgid is not None and msgstr is not None:
            entries[msgid] = (msgstr, fuzzy)

    def value(s):
        return re.sub(r'\\(.)', lambda e: {'n': '\n', 't': '\t'}.get(e.group(1), e.group(1)),
                      s.strip()[1:-1])

    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if line.startswith('#,') and 'fuzzy' in line:
                flush()
                msgid = msgstr = None
                fuzzy = True
            elif line.startswith('msgid '):
                if msgstr is not None:
                    flush()
                    fuzzy = False
                msgid, msgstr, current = value(line[6:]), None, 'id'
            elif line.startswith('msgstr '):
                msgstr, current = value(line[7:]), 'str'
            elif line.startswith('"'):
                if current == 'id':
                    msgid += value(line)
                elif current == 'str':
                    msgstr += value(line)
            elif not line.strip():
                flush()
                msgid = msgstr = current = None
                fuzzy = False
    flush()
    return entries


def main(argv):
    args = argv[1:]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if args and not args[0].startswith('--'):
        root = args.pop(0)
    texts = collect(root)
    pot = template(texts) + '\n'
    pot_path = os.path.join(root, 'po', 'korvalen.pot')
    if args and args[0] == '--print':
        sys.stdout.write(pot)
        return 0
    if args and args[0] == '--check':
        entries = read_po(args[1])
        faults = []
        for text, places in texts.items():
            found = entries.get(text)
            if found is None or not found[0]:
                faults.append('no translation: %r (%s)' % (text, places[0]))
            elif found[1]:
                faults.append('fuzzy translation: %r (%s)' % (text, places[0]))
        with open(pot_path, encoding='utf-8') as f:
            if f.read() != pot:
                faults.append('po/korvalen.pot is not the current template: run tools/extract_texts.py')
        for fault in faults:
            print(fault)
        return 1 if faults else 0
    with open(pot_path, 'w', encoding='utf-8') as f:
        f.write(pot)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
