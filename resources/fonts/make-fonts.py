#!/usr/bin/python3
"""Makes the Inter fonts and their licence file, next to this script.

The fonts are unpacked from WOFF2 to TrueType, and their character maps are
pointed at the glyphs of the OpenType feature "tnum" (tabular figures). JUCE
before 8.0.9 cannot ask for that feature; with it built in, old and new
versions draw the same.

Needs npm, python3-fonttools and python3-brotli.
"""

import io
import subprocess
import tarfile
import tempfile
from pathlib import Path

from fontTools.ttLib import TTFont

PACKAGE = "inter-ui@4.1.1"
FONTS = ("Inter-Regular", "Inter-Medium", "Inter-SemiBold")
OUTPUT_DIR = Path(__file__).resolve().parent

SINGLE_LOOKUP = 1
EXTENSION_LOOKUP = 7


def single_substitutions(font, feature_tag):
    """Yields the glyph mapping of each of a feature's lookups, in the order they apply."""
    gsub = font["GSUB"].table
    indices = {
        index
        for record in gsub.FeatureList.FeatureRecord
        if record.FeatureTag == feature_tag
        for index in record.Feature.LookupListIndex
    }
    for index in sorted(indices):
        mapping = {}
        for subtable in gsub.LookupList.Lookup[index].SubTable:
            if subtable.LookupType == EXTENSION_LOOKUP:
                subtable = subtable.ExtSubTable
            if subtable.LookupType == SINGLE_LOOKUP:
                # Within a lookup, the first subtable that covers a glyph wins.
                mapping = subtable.mapping | mapping
        yield mapping


def make_figures_tabular(font):
    for mapping in single_substitutions(font, "tnum"):
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap = {code: mapping.get(glyph, glyph) for code, glyph in table.cmap.items()}


def main():
    with tempfile.TemporaryDirectory() as temp_dir:
        subprocess.run(["npm", "pack", "--loglevel=error", PACKAGE], cwd=temp_dir, check=True)
        (tarball,) = Path(temp_dir).glob("*.tgz")

        with tarfile.open(tarball) as package:
            licence = package.extractfile("package/LICENSE.txt").read()
            (OUTPUT_DIR / "LICENSE.txt").write_bytes(licence)

            for name in FONTS:
                woff2 = package.extractfile(f"package/web/{name}.woff2").read()
                # Keeping the original timestamp makes the output reproducible.
                font = TTFont(io.BytesIO(woff2), recalcTimestamp=False)
                font.flavor = None
                make_figures_tabular(font)
                font.save(OUTPUT_DIR / f"{name}.ttf")


if __name__ == "__main__":
    main()
