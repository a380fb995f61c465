#!/usr/bin/env bash
# Renders the PNG sizes of the program icon from its SVG (dist/icons/png/debt-N.png), and
# the splash background and logo (dist/pictures/png/).
# The PNGs are kept in the repository, so building needs no SVG renderer; run this after
# changing the SVG. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../dist/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" com.quorvale.debt.svg -o "png/debt-$size.png"
done
# The splash screen's background and the about box's logo (dist/pictures/png/).
cd ../pictures
rsvg-convert -w 580 -h 355 splash-background.svg -o png/splash-background.png
rsvg-convert -w 120 -h 120 logo.svg -o png/logo.png
