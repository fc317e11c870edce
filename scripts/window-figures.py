# Writes the store's and each skin item's figures into the window description's text.
# Arguments: TEXT ORIGINAL_SIZE SIZE 'RATIO', then FILE_NAME FILE_SIZE SIZE 'RATIO' per item
import re
import sys

path, original, size, ratio, *figures = sys.argv[1:]
text = open(path, encoding="latin-1").read()
for i in range(0, len(figures), 4):
    file_name, file_size, item_size, item_ratio = figures[i : i + 4]
    pattern = (
        r"(FileName = '" + re.escape(file_name) + r"'\n\s+FileSize = )\d+(\n\s+Size = )\d+"
        r"(\n\s+Ratio = )'[^']*'"
    )
    replacement = r"\g<1>" + file_size + r"\g<2>" + item_size + r"\g<3>" + item_ratio
    text, count = re.subn(pattern, replacement, text, count=1)
    if count != 1:
        sys.exit(f"update-window-figures: no figures for {file_name} in {path}")
store = r"(object Grafika: TDane\n\s+OriginalSize = )\d+(\n\s+Ratio = )'[^']*'(\n\s+Size = )\d+"
text, count = re.subn(store, r"\g<1>" + original + r"\g<2>" + ratio + r"\g<3>" + size, text)
if count != 1:
    sys.exit(f"update-window-figures: no store figures in {path}")
open(path, "w", encoding="latin-1").write(text)
