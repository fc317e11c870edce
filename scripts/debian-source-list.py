# Prints a deb822 source for the release's main component from the archive apt sources name.
# Arguments: the release's code name, then the apt source files
import os
import sys

codename, files = sys.argv[1], sys.argv[2:]
default_key = "/usr/share/keyrings/debian-archive-keyring.gpg"


def stanzas(text):
    """The fields of each stanza of a deb822 file, comments left out."""
    fields = {}
    for line in text.splitlines() + [""]:
        if line.startswith("#"):
            continue
        if not line.strip():
            if fields:
                yield fields
            fields = {}
            continue
        if ":" in line and not line[0].isspace():
            key, value = line.split(":", 1)
            fields[key.strip().lower()] = value.strip()


def archives():
    """(address, signing key) of every source of the release's own main component."""
    for path in files:
        if not os.path.isfile(path):
            continue
        text = open(path, encoding="utf-8").read()
        if path.endswith(".sources"):
            for fields in stanzas(text):
                if (fields.get("enabled", "yes") != "no"
                        and "deb" in fields.get("types", "").split()
                        and codename in fields.get("suites", "").split()
                        and "main" in fields.get("components", "").split()):
                    for address in fields.get("uris", "").split():
                        yield address, fields.get("signed-by", default_key)
        else:
            for line in text.splitlines():
                words = line.split("#", 1)[0].split()
                if words[:1] != ["deb"]:
                    continue
                words = [w for w in words[1:] if not w.startswith("[")]
                if len(words) >= 3 and words[1] == codename and "main" in words[2:]:
                    yield words[0], default_key


found = next(archives(), None)
if found is None:
    sys.exit(f"debian-source-list: the apt sources name no archive of {codename}, main")
print(f"Types: deb-src\nURIs: {found[0]}\nSuites: {codename}\nComponents: main\nSigned-By: {found[1]}")
