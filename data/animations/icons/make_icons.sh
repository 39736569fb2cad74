#!/bin/sh
# Draws the transition icons (32x24, small enough for a transition tile of the
# timeline and for the badge in the preview's corner) and their menu icons
# (24x24): a light and a dark half joined the way the transition moves, drawn
# on 64x48 and scaled, with a one-pixel rim. Run in this folder.
set -e
rimmed() {  # picture on 64x48, name
    convert "$1" -resize 30x22! -bordercolor "#404040" -border 1 -depth 8 -strip "$2.png"
    convert "$1" -resize 22x22! -bordercolor "#404040" -border 1 -depth 8 -strip "$2_menu.png"
}
draw() {  # name, colour, ImageMagick drawing of the dark part on 64x48
    convert -size 64x48 xc:"#e8e8e8" -fill "$2" -draw "$3" "png:$1.tmp"
    rimmed "png:$1.tmp" "$1"
    rm "$1.tmp"
}
# No transition: a crossed-out circle.
draw none "none" "stroke #4a6c8f stroke-width 5 circle 32,24 32,8 line 21,13 43,35"
draw picture "#6a8caf" "rectangle 8,8 55,39"
draw kenburns "#6a8caf" "rectangle 16,12 47,35"
# The cross-fade blends the light half into the dark one over the width.
convert -size 48x64 gradient:"#e8e8e8"-"#4a6c8f" -rotate -90 png:crossfade.tmp
rimmed png:crossfade.tmp crossfade
rm crossfade.tmp
draw wipe "#4a6c8f" "rectangle 0,0 31,47"
draw push "#4a6c8f" "rectangle 20,0 63,47"
draw iris "#4a6c8f" "circle 32,24 32,8"
draw clock "#4a6c8f" "path 'M 32,24 L 32,0 A 24,24 0 0,1 56,24 Z'"
draw bars "#4a6c8f" "rectangle 0,0 63,7 rectangle 0,16 63,23 rectangle 0,32 63,39"
draw cube3d "#4a6c8f" "polygon 8,8 32,14 32,40 8,34"
draw flip3d "#4a6c8f" "polygon 24,4 40,10 40,38 24,44"
draw page3d "#4a6c8f" "polygon 40,0 63,0 63,30"
