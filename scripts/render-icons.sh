#!/usr/bin/env bash
# Renders the PNG sizes of the program icon from its SVG (dist/icons/png/debt-N.png).
# The PNGs are kept in the repository, so building needs no SVG renderer; run this after
# changing the SVG. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../dist/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" com.quorvale.debt.svg -o "png/debt-$size.png"
done
