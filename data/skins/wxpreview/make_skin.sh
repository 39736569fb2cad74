#!/bin/sh
# Draws the preview skin's pictures (ImageMagick); run in this folder to remake them.
set -e
# Idle picture: a dark blue-grey gradient with a faint play triangle.
convert -size 640x360 gradient:'#1c2430'-'#06080c' \
  -fill '#ffffff18' -draw 'polygon 290,140 290,220 360,180' -strip background.png
# Border: a dark frame colour with a soft vertical sheen.
convert -size 640x360 gradient:'#3a3f48'-'#15181c' -strip borderbackground.png
# Close-to-minimum control: a light square with a diagonal arrow.
convert -size 16x16 xc:none -fill '#d8dce4' -draw 'rectangle 1,1 14,14' \
  -fill '#20242c' -draw 'polygon 4,4 12,4 12,6 7,6 12,11 11,12 6,7 6,12 4,12' -strip closetomin.png
