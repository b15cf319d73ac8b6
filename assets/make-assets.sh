#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates Quorvane's image assets in the folder holding this script:
#   quorvane-{16,32,48,64,128,256}.png  the program icon, rendered from quorvane.svg
#   quorvane-{192,512}.png              the icon for the web page's installed app
#   quorvane-maskable-512.png           the same on white, with room around it for the round or
#                                       squircle masks a phone's home screen cuts it with
#   wordmark.png                        300x66 RGB, "Quorvane" hand-lettered in white on black
# Needs: librsvg2-bin (rsvg-convert), imagemagick (convert, composite),
#        fontconfig (fc-match) and fonts-comic-neue.
# The output is deterministic: the roughness of the wordmark comes from fixed
# per-letter offsets and seeded noise, and no time stamps go into the PNGs.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$here"

# One thread, so that seeded noise comes out the same on every run.
export MAGICK_THREAD_LIMIT=1
# Keep dates and times out of the PNGs written by ImageMagick.
png_opts=(-strip -define "png:exclude-chunk=date,time")

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# --- Icon -------------------------------------------------------------------
for size in 16 32 48 64 128 256 192 512; do
    rsvg-convert -w "$size" -h "$size" -f png -o "quorvane-$size.png" quorvane.svg
done
# A mask keeps the centre circle of 80 % of the width; the icon, 62.5 % wide, stays inside it.
rsvg-convert -w 320 -h 320 -f png -o "$tmp/maskable-icon.png" quorvane.svg
convert -size 512x512 xc:white "$tmp/maskable-icon.png" -gravity center -composite \
    "${png_opts[@]}" quorvane-maskable-512.png

# --- Wordmark ---------------------------------------------------------------
font=$(fc-match -f '%{file}' 'Comic Neue:bold')
case "$font" in
    *ComicNeue-Bold*) ;;
    *) echo "make-assets.sh: Comic Neue Bold not found (install fonts-comic-neue)" >&2; exit 1 ;;
esac

word=Quorvane
scale=4                      # draw at 4x, then scale down: smooth but rough-edged strokes
width=$((300 * scale))
height=$((66 * scale))
point=$((68 * scale))

# A little per-letter wobble, as if written by hand: rotation in degrees,
# horizontal and vertical offset in pixels (at 4x).
rot=(-2  2 -1  3 -2  1 -3  2)
dx=(  0  2 -2  1 -1  2  0 -2)
dy=( -4  6 -2  5 -6  3 -3  4)

draw=()
for ((i = 0; i < ${#word}; i++)); do
    # Each letter starts where the text before it ends.
    if ((i > 0)); then
        advance=$(convert -font "$font" -pointsize "$point" label:"${word:0:i}" -format %w info:)
    else
        advance=0
    fi
    r=${rot[i]}
    draw+=(-annotate "${r}x${r}+$((100 + advance + dx[i]))+$((height + dy[i]))" "${word:i:1}")
done
convert -size $((width + 200))x$((height * 2)) xc:black \
    -font "$font" -pointsize "$point" -fill white "${draw[@]}" \
    -trim +repage -background black -gravity center -extent "${width}x${height}" \
    "$tmp/text.png"

# Displacement maps from seeded noise: a coarse one bends the strokes, a fine
# one roughens their edges.
noise() { # seed blur output
    convert -size "${width}x${height}" xc: -seed "$1" +noise Random \
        -channel R -separate +channel -blur "0x$2" -auto-level "$3"
}
noise 13 16 "$tmp/coarse-x.png"
noise 14 16 "$tmp/coarse-y.png"
noise 11 3 "$tmp/fine-x.png"
noise 12 3 "$tmp/fine-y.png"
composite -displace 14x14 "$tmp/coarse-x.png" "$tmp/text.png" "$tmp/coarse-y.png" "$tmp/bent.png"
composite -displace 7x7 "$tmp/fine-x.png" "$tmp/bent.png" "$tmp/fine-y.png" "$tmp/rough.png"

convert "$tmp/rough.png" -resize 300x66\! -alpha off "${png_opts[@]}" \
    -type TrueColor PNG24:wordmark.png

echo "make-assets.sh: assets written to $here"
