#!/bin/sh
# Draws the graphic editor's tool, menu and element pictures (ImageMagick);
# run in this folder to remake them. The same palette as the editor skin: a
# light glyph with a one-pixel dark rim (readable on light and dark tool
# bars), the accent colour for what a command adds or marks.
set -e
light='#d0d0d0'
rim='#262626'
accent='#3ebff7'
font=DejaVu-Sans-Bold

# icon SIZE NAME DRAW...: the glyph in the light colour with the rim; a draw
# command may switch to "fill $accent" for the marked part.
icon() {
  size=$1; name=$2; shift 2
  convert -size "$size" xc:none -fill "$light" -stroke "$rim" -strokewidth 1 "$@" -strip "$name"
}
d() { printf -- '-draw\n%s\n' "$1"; }
# letter SIZE NAME TEXT [extra]: a letter glyph (the text tools).
letter() {
  convert -size "$1" xc:none -font "$font" -pointsize 13 -fill "$light" -stroke "$rim" \
    -strokewidth 1 -gravity center -annotate +0+0 "$3" ${4:+-draw "$4"} -strip "$2"
}

# Editing: undo and redo, cut, copy, paste, duplicate, select all, edit.
icon 16x16 16x16_Undo.png -fill none -stroke "$rim" -strokewidth 4 -draw 'arc 3.5,4.5 13.5,14.5 200,400' \
  -stroke "$light" -strokewidth 2 -draw 'arc 3.5,4.5 13.5,14.5 200,400' \
  -fill "$accent" -stroke "$rim" -strokewidth 1 -draw 'polygon 0.5,6.5 6.5,6.5 3.5,11.5'
convert 16x16_Undo.png -flop -strip 16x16_Redo.png
icon 16x16 16x16_Cut.png -fill none -draw 'circle 4.5,12.5 4.5,10' -draw 'circle 11.5,12.5 11.5,10' \
  -draw 'line 5.5,10.5 11.5,1.5' -draw 'line 10.5,10.5 4.5,1.5'
icon 16x16 16x16_Copy.png -draw 'rectangle 1.5,1.5 9.5,11.5' -draw 'rectangle 6.5,4.5 14.5,14.5'
icon 16x16 '16x16_Paste from Clipboard.png' -draw 'rectangle 2.5,2.5 12.5,14.5' \
  -fill "$accent" -draw 'rectangle 5.5,0.5 9.5,3.5' -fill "$light" -draw 'rectangle 7.5,7.5 14.5,15.5'
icon 16x16 16x16_duplicate.png -draw 'rectangle 1.5,1.5 9.5,11.5' -draw 'rectangle 6.5,4.5 14.5,14.5' \
  -fill "$accent" -stroke none -draw 'rectangle 10,7 11,12' -draw 'rectangle 8,9 13,10'
icon 16x16 16x16_SelectAll.png -fill none -stroke "$rim" -draw 'rectangle 1.5,1.5 14.5,14.5' \
  -fill "$accent" -draw 'rectangle 4.5,4.5 11.5,11.5'
icon 16x16 '16x16_Remove (Delete).png' -draw 'rectangle 3.5,4.5 12.5,14.5' -draw 'rectangle 1.5,2.5 14.5,3.5' \
  -fill "$accent" -draw 'rectangle 6.5,0.5 9.5,2.5'
icon 16x16 16x16_edit.png -draw 'polygon 2.5,13.5 3.5,10.5 11.5,2.5 13.5,4.5 5.5,12.5' \
  -fill "$accent" -draw 'polygon 10.5,3.5 12.5,1.5 14.5,3.5 12.5,5.5'

# Order and arrangement: to the front and back, up and down, mirroring and
# rotating, fitting.
icon 16x16 16_16_frontbutton.png -draw 'rectangle 1.5,1.5 9.5,9.5' -fill "$accent" -draw 'rectangle 5.5,5.5 14.5,14.5'
icon 16x16 16x16_backbutton.png -fill "$accent" -draw 'rectangle 5.5,5.5 14.5,14.5' -fill "$light" -draw 'rectangle 1.5,1.5 9.5,9.5'
icon 16x16 16x16_up.png -draw 'polygon 8,1.5 14.5,8.5 10.5,8.5 10.5,14.5 5.5,14.5 5.5,8.5 1.5,8.5'
convert 16x16_up.png -flip -strip 16x16_Down.png
icon 16x16 16x16_mirror_x.png -draw 'polygon 1.5,3.5 6.5,8 1.5,12.5' -fill "$accent" \
  -draw 'polygon 14.5,3.5 9.5,8 14.5,12.5' -stroke "$rim" -draw 'line 8,1 8,15'
convert 16x16_mirror_x.png -rotate 90 -strip 16x16_mirror_y.png
icon 16x16 16x16_MirrorForSelection.png -draw 'rectangle 1.5,4.5 6.5,11.5' -fill "$accent" \
  -draw 'rectangle 9.5,4.5 14.5,11.5' -fill none -draw 'line 8,1 8,15'
icon 16x16 16x16_RotateLeft.png -fill none -stroke "$rim" -strokewidth 4 -draw 'arc 2.5,2.5 13.5,13.5 180,450' \
  -stroke "$light" -strokewidth 2 -draw 'arc 2.5,2.5 13.5,13.5 180,450' \
  -fill "$accent" -stroke "$rim" -strokewidth 1 -draw 'polygon 0.5,6.5 5.5,6.5 3,11.5'
convert 16x16_RotateLeft.png -flop -strip 16x16_RotateRight.png
icon 16x16 16x16_Fit.png -fill none -draw 'rectangle 1.5,1.5 14.5,14.5' -fill "$accent" -draw 'rectangle 4.5,4.5 11.5,11.5'

# Zooming: a magnifier with plus, minus, all or a selection.
magnifier() { # name inner...
  name=$1; shift
  icon 16x16 "$name" -fill none -stroke "$rim" -strokewidth 4 -draw 'line 10,10 14.5,14.5' \
    -stroke "$light" -strokewidth 2 -draw 'line 10,10 14.5,14.5' -stroke "$rim" -strokewidth 1 \
    -fill "$light" -draw 'circle 6.5,6.5 6.5,1' -fill "$accent" -stroke none "$@"
}
magnifier 16x16_Zoom_Plus.png -draw 'rectangle 4,6 9,7' -draw 'rectangle 6,4 7,9'
magnifier 16x16_Zoom_Minus.png -draw 'rectangle 4,6 9,7'
magnifier 16x16_Zoom_All.png -draw 'rectangle 4,4 9,9'
magnifier 16x16_Zoom_Selection.png -fill none -stroke "$accent" -draw 'rectangle 3.5,3.5 9.5,9.5'

# Element kinds: rectangle, text, image, table, symbol, animation, concave
# and convex shapes, backgrounds, links, scanning.
icon 16x16 16x16_Rectangle.png -draw 'rectangle 1.5,3.5 14.5,12.5'
letter 16x16 16x16_TextButton.png T
icon 16x16 16x16_imagebutton.png -draw 'rectangle 0.5,2.5 15.5,13.5' -fill "$accent" \
  -draw 'polygon 2.5,11.5 6.5,6.5 9.5,9.5 11.5,7.5 13.5,11.5' -draw 'circle 11.5,5 11.5,4'
icon 16x16 16x16_Table.png -draw 'rectangle 0.5,2.5 15.5,13.5' -fill none -draw 'line 0.5,6.5 15.5,6.5' \
  -draw 'line 0.5,10 15.5,10' -draw 'line 5.5,2.5 5.5,13.5' -draw 'line 10.5,2.5 10.5,13.5'
icon 16x16 16x16_Symbol.png -fill "$accent" \
  -draw 'polygon 8,0.5 10,5.5 15.5,6 11.5,9.5 12.5,15 8,12 3.5,15 4.5,9.5 0.5,6 6,5.5'
icon 16x16 16x16_Animation.png -fill "$accent" -draw 'circle 11,8 11,3.5' -fill "$light" \
  -draw 'rectangle 0.5,4.5 4.5,5.5' -draw 'rectangle 1.5,7.5 5.5,8.5' -draw 'rectangle 0.5,10.5 4.5,11.5'
icon 16x16 16x16_Concav.png -draw 'path "M 1.5,1.5 L 14.5,1.5 Q 8,8 14.5,14.5 L 1.5,14.5 Q 8,8 1.5,1.5 Z"'
icon 16x16 16x16_Convex.png -draw 'path "M 3.5,1.5 L 12.5,1.5 Q 17,8 12.5,14.5 L 3.5,14.5 Q -1,8 3.5,1.5 Z"'
icon 16x16 16x16_background.png -fill "$accent" -draw 'rectangle 0.5,0.5 15.5,15.5' -fill "$light" \
  -draw 'rectangle 4.5,4.5 11.5,11.5'
icon 16x16 16x16_clear_background.png -fill "$accent" -draw 'rectangle 0.5,0.5 15.5,15.5' -fill none \
  -stroke "$light" -strokewidth 2 -draw 'line 3,3 13,13' -draw 'line 13,3 3,13'
icon 16x16 16x16_clear_content.png -draw 'rectangle 1.5,1.5 14.5,14.5' -fill none -stroke "$accent" \
  -strokewidth 2 -draw 'line 4,4 12,12' -draw 'line 12,4 4,12'
icon 16x16 16x16_url.png -fill none -stroke "$rim" -strokewidth 4 -draw 'roundrectangle 1,5 9,11 3,3' \
  -draw 'roundrectangle 7,5 15,11 3,3' -stroke "$light" -strokewidth 2 \
  -draw 'roundrectangle 1,5 9,11 3,3' -stroke "$accent" -draw 'roundrectangle 7,5 15,11 3,3'
icon 16x16 16x16_acquire.png -draw 'rectangle 0.5,6.5 15.5,13.5' -fill "$accent" -draw 'polygon 2.5,6.5 13.5,2.5 14.5,4.5 5.5,6.5'
icon 16x16 16x16_play_normal.png -fill "$accent" -draw 'polygon 3.5,1.5 3.5,14.5 14.5,8'
icon 16x16 16x16_stop_normal.png -draw 'rectangle 2.5,2.5 13.5,13.5'

# Text: font, bold, italic, underline, alignment and indents.
letter 16x16 16x16_font.png A
letter 16x16 16x16_bold.png B
convert -size 16x16 xc:none -font DejaVu-Sans-Bold-Oblique -pointsize 13 -fill "$light" -stroke "$rim" \
  -strokewidth 1 -gravity center -annotate +0+0 I -strip 16x16_italic.png
letter 16x16 16x16_underline.png U 'fill #3ebff7 stroke none rectangle 2,14 13,15'
lines() { # name x1,w1 x2,w2 x3,w3 x4,w4: four text lines
  args=''
  y=2
  for extent in $2 $3 $4 $5; do
    x=${extent%,*}; w=${extent#*,}
    args="$args rectangle $x.5,$y.5 $((x + w)).5,$((y + 1)).5"
    y=$((y + 3))
  done
  icon 16x16 "$1" -draw "$args"
}
lines 16x16_align_left.png 1,13 1,9 1,13 1,7
lines 16x16_align_center.png 1,13 3,9 1,13 4,7
lines 16x16_align_right.png 1,13 5,9 1,13 7,7
icon 16x16 16x16_indent_more.png -draw 'rectangle 6.5,1.5 14.5,2.5 rectangle 6.5,6.5 14.5,7.5 rectangle 6.5,11.5 14.5,12.5' \
  -fill "$accent" -draw 'polygon 0.5,4.5 4.5,7 0.5,9.5'
icon 16x16 16x16_indent_less.png -draw 'rectangle 6.5,1.5 14.5,2.5 rectangle 6.5,6.5 14.5,7.5 rectangle 6.5,11.5 14.5,12.5' \
  -fill "$accent" -draw 'polygon 4.5,4.5 0.5,7 4.5,9.5'

# Tables: a grid with the added (accent) or removed (struck) row or column.
grid() { # name draw...
  name=$1; shift
  icon 16x16 "$name" -draw 'rectangle 0.5,0.5 15.5,15.5' -fill none -draw 'line 0.5,5.5 15.5,5.5' \
    -draw 'line 0.5,10.5 15.5,10.5' -draw 'line 5.5,0.5 5.5,15.5' -draw 'line 10.5,0.5 10.5,15.5' "$@"
}
grid 16x16_add_row.png -fill "$accent" -draw 'rectangle 0.5,10.5 15.5,15.5'
grid 16x16_insert_row.png -fill "$accent" -draw 'rectangle 0.5,5.5 15.5,10.5'
grid 16x16_insert_col.png -fill "$accent" -draw 'rectangle 5.5,0.5 10.5,15.5'
grid 16x16_delete_row.png -stroke "$accent" -strokewidth 2 -draw 'line 0,8 16,8'
grid 16x16_delete_col.png -stroke "$accent" -strokewidth 2 -draw 'line 8,0 8,16'

# The empty element markers ("click to add"), the open button of the picture
# chooser and the direction arrows of flying elements.
icon 22x22 22x22_ClickImage.png -draw 'rectangle 1.5,3.5 20.5,18.5' -fill "$accent" \
  -draw 'polygon 3.5,16.5 8.5,9.5 12.5,13.5 15.5,10.5 18.5,16.5' -draw 'circle 16,7 16,5.5'
icon 22x22 22x22_ClickTable.png -draw 'rectangle 1.5,3.5 20.5,18.5' -fill none -draw 'line 1.5,8.5 20.5,8.5' \
  -draw 'line 1.5,13.5 20.5,13.5' -draw 'line 7.5,3.5 7.5,18.5' -draw 'line 14.5,3.5 14.5,18.5'
convert -size 22x22 xc:none -font "$font" -pointsize 18 -fill "$light" -stroke "$rim" -strokewidth 1 \
  -gravity center -annotate +0+0 T -strip 22x22_ClickText.png
icon 24x24 24x24_Open.png -draw 'rectangle 1.5,6.5 22.5,20.5' -draw 'rectangle 1.5,3.5 9.5,6.5' \
  -fill "$accent" -draw 'polygon 4.5,20.5 7.5,10.5 23.5,10.5 20.5,20.5'
icon 24x24 arrows_left.png -fill "$accent" -draw 'polygon 1.5,12 11.5,2.5 11.5,8.5 22.5,8.5 22.5,15.5 11.5,15.5 11.5,21.5'
convert arrows_left.png -flop -strip arrows_right.png
convert arrows_left.png -rotate 90 -strip arrows_top.png
convert arrows_top.png -flip -strip arrows_bottom.png

# The ground of the recent pictures' thumbnails.
convert -size 96x72 xc:'#3a3a3a' -fill '#4a4a4a' -stroke "$rim" -draw 'rectangle 0.5,0.5 95.5,71.5' \
  -strip template_background.png
