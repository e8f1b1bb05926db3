"""The game's sound events as its table gives them by default: title, file names and the factor of the volume."""

import re
from pathlib import Path

TABLE = Path(__file__).resolve().parents[2] / "src/audio/AudioEventTable.cpp"


def default_events():
    """Title, file names and factor of every effect event that sounds by default."""
    text = TABLE.read_text()
    lists = {name: "".join(re.findall(r'"([^"]*)"', body)) for name, body in
             re.findall(r"constexpr std::string_view (\w+) =\s*((?:\"[^\"]*\"\s*)+);", text)}  # fmt: skip
    rows = re.findall(r'\{AUDIO_EVENT_\w+, "\w{3}", "([^"]+)"(?:, ("[^"]*"|\w+))?(?:, ([\d.]+))?', text)
    for title, files, factor in rows:
        files = files.strip('"') if files.startswith('"') else lists.get(files, "")
        if files and not title.startswith("Music Track"):
            yield title, files.split("/"), float(factor or 1)


def factors():
    """The factor at which each file sounds; where two events share one, the smaller. The fanfare has none."""
    found = {}
    for _, files, factor in default_events():
        for name in files:
            found[name] = min(factor, found.get(name, factor))
    return found
