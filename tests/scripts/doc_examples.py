# The examples of the README and the manual page, as the documents show them, for the test
# that runs each one. Standard library only.
#
# README.md: in a ```console block every "$ " line is a command and the lines after it are
# what it prints ("..." stands for lines left out; inside a line, for a part left out).
# Both documents: an example block whose first line is "# FILE: COMMAND" is a script,
# written to FILE and run with COMMAND. The manual page: every line of an example block in
# its EXAMPLES section is a command.
import re


class Example:
    def __init__(self, where, command, output=None, script=None):
        self.where = where          # "README.md line 412"
        self.command = command      # a shell command line
        self.output = output or []  # the lines the document shows it printing
        self.script = script        # (file name, text) of a script example, or None


SCRIPT_HEADER = re.compile(r"^# (\S+): (korvalen .*)$")


def _script(where, lines):
    header = SCRIPT_HEADER.match(lines[0]) if lines else None
    if not header:
        return None
    return Example(where, header.group(2), script=(header.group(1), "\n".join(lines) + "\n"))


def readme_examples(text):
    examples = []
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        fence = lines[i]
        if not fence.startswith("```"):
            i += 1
            continue
        start = i + 1
        end = start
        while end < len(lines) and not lines[end].startswith("```"):
            end += 1
        block = lines[start:end]
        if fence == "```console":
            for n, line in enumerate(block):
                if line.startswith("$ "):
                    examples.append(Example("README.md line %d" % (start + n + 1), line[2:]))
                elif examples:
                    examples[-1].output.append(line)
        else:
            example = _script("README.md line %d" % (start + 1), block)
            if example:
                examples.append(example)
        i = end + 1
    return examples


def _roff_text(line):
    """An example line of the manual page as it reads."""
    line = line.replace("\\(aq", "'").replace("\\-", "-").replace("\\%", "")
    return line.replace("\\e", "\\")


def manual_examples(text):
    examples = []
    section = ""
    block = None
    for number, line in enumerate(text.split("\n"), 1):
        if line.startswith(".SH "):
            section = line[4:].strip()
        elif line.startswith(".EX"):
            block = []
            first = number + 1
        elif line.startswith(".EE") and block is not None:
            where = "korvalen.1.in line %d" % first
            example = _script(where, block)
            if example:
                examples.append(example)
            elif section == "EXAMPLES":
                examples += [Example("korvalen.1.in line %d" % (first + k), command)
                             for k, command in enumerate(block)]
            block = None
        elif block is not None:
            block.append(_roff_text(line))
    return examples


def missing_output(shown, printed):
    """The first line the document shows that the command did not print there, or None.
    The lines shown follow each other as printed, from the first; "..." alone stands for any
    lines, "..." inside a line for any text."""
    printed = printed.rstrip("\n").split("\n")
    at, gap = 0, False
    for line in shown:
        if line == "...":
            gap = True
            continue
        pattern = re.compile(".*".join(re.escape(part) for part in line.split("...")) + "$")
        while gap and at < len(printed) and not pattern.match(printed[at]):
            at += 1
        if at == len(printed) or not pattern.match(printed[at]):
            return line
        at, gap = at + 1, False
    return None
