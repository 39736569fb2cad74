#!/bin/sh
# Draws the editor skin's pictures, animations and program icon (ImageMagick,
# zip, the DejaVu fonts); run in this folder to remake them, and keep only the
# files whose pictures changed (the animations' archives carry the run's
# time). Checked by pngcheck, unzip -t and icotool -l, and by the shipped-skin
# tests: pictures of things are in colour, each format shows its own screen.
set -e
dark='#262626'
accent='#3ebff7'
line='#3a3a3a'

# A rounded face with a one-pixel rim: button states and toolbar faces.
face() { # size fill rim out
  w=${1%x*}; h=${1#*x}
  convert -size "$1" xc:none -fill "$2" -stroke "$3" \
    -draw "roundrectangle 0,0 $((w - 1)),$((h - 1)) 7,7" -strip "$4"
}
face 64x32 '#4a4a4a' '#7a7a7a' moviebutton_normal.png
face 64x32 '#5a5a5a' "$accent" moviebutton_hover.png
face 64x32 '#2e2e2e' "$accent" moviebutton_pressed.png
face 64x32 '#3a3a3a' '#555555' moviebutton_disabled.png

# Pictures in colour with a dark outline, readable on the light dialogs and on
# the dark editor alike.
picture() { # size name convert-arguments...
  size=$1; name=$2; shift 2
  convert -size "$size" xc:none "$@" -strip "$name"
}
# A tile of the start and finished dialogs in its three states: brighter when
# hovered, darker when pressed.
tile() { # name convert-arguments...
  t=$1; shift
  picture 72x72 "$t.png" "$@"
  convert "$t.png" -modulate 118,110 -strip "${t}_hover.png"
  convert "$t.png" -modulate 78 -strip "${t}_pressed.png"
}

# A landscape (sky, sun and a green hill) of width x height, the picture
# that stands for a photo or a film's frame: written to land.png, laid into
# other pictures with `-geometry +x+y -composite`.
landscape() { # width height
  w=$1; h=$2
  convert -size "${w}x$h" xc:'#7fc4ef' -fill '#f5d040' \
    -draw "circle $((w * 3 / 4)),$((h / 3)) $((w * 3 / 4)),$((h / 3 + h / 7 + 1))" -fill '#5cae4c' \
    -draw "polygon 0,$((h - 1)) 0,$((h * 3 / 5)) $((w / 3)),$((h * 2 / 5)) $((w * 2 / 3)),$((h * 3 / 4)) $((w - 1)),$((h * 3 / 5)) $((w - 1)),$((h - 1))" \
    land.png
}
# A dark screen frame around a landscape: the aspect choices.
screen() { # width height name
  landscape $(($1 - 6)) $(($2 - 6))
  convert -size "$1x$2" xc:none -fill '#2e3640' -stroke "$line" \
    -draw "roundrectangle 0,0 $(($1 - 1)),$(($2 - 1)) 3,3" land.png -geometry +3+3 -composite \
    -strip "$3"
}
# The start page's and the finished dialog's tiles: a new page, a folder with
# a page (a project), a folder holding a film (the produced file), the world
# and a play mark.
tile 72x72_newProject -stroke "$line" -strokewidth 2 -fill '#fafafa' \
  -draw 'polygon 14,6 42,6 54,18 54,64 14,64' -fill '#d8d8d8' -draw 'polygon 42,6 42,18 54,18' \
  -stroke none -fill '#9aa4b0' -draw 'rectangle 21,26 46,28 rectangle 21,33 46,35 rectangle 21,40 36,42' \
  -stroke '#1d6f94' -strokewidth 2 -fill "$accent" -draw 'circle 52,52 52,38' \
  -stroke none -fill white -draw 'rectangle 45,50 59,54 rectangle 50,45 54,59'
tile 72x72_openProject -stroke '#7a5210' -strokewidth 2 -fill '#d99a2b' \
  -draw 'polygon 6,14 26,14 31,20 64,20 64,60 6,60' \
  -stroke "$line" -strokewidth 1 -fill '#fafafa' -draw 'rectangle 14,24 54,48' \
  -stroke none -fill '#9aa4b0' -draw 'rectangle 19,29 48,31 rectangle 19,35 40,37' \
  -stroke '#7a5210' -strokewidth 2 -fill '#f2c14e' -draw 'polygon 4,32 68,32 62,62 8,62'
tile 72x72_openfolder -stroke '#7a5210' -strokewidth 2 -fill '#d99a2b' \
  -draw 'polygon 6,14 26,14 31,20 64,20 64,60 6,60' \
  -stroke '#7a5210' -strokewidth 2 -fill '#f2c14e' -draw 'polygon 4,32 68,32 62,62 8,62' \
  -stroke none -fill "$dark" -draw 'roundrectangle 22,37 50,57 3,3' \
  -fill "$accent" -draw 'polygon 32,41 32,53 42,47'
tile 72x72_openweb -stroke '#1c4f80' -strokewidth 2 -fill '#3a8fd8' -draw 'circle 36,36 36,8' \
  -stroke none -fill '#5cb85c' -draw 'polygon 20,16 34,14 38,24 30,32 22,30 16,22' \
  -draw 'polygon 42,36 56,34 60,46 50,58 42,52' \
  -stroke '#e8f4ff' -strokewidth 1.5 -fill none -draw 'ellipse 36,36 12,27 0,360' \
  -draw 'line 9,36 63,36' -draw 'line 14,22 58,22' -draw 'line 14,50 58,50' \
  -stroke '#1c4f80' -strokewidth 2 -draw 'circle 36,36 36,8'
tile 72x72_finishedEncoding_play -stroke '#1d6f94' -strokewidth 2 -fill "$accent" \
  -draw 'circle 36,36 36,7' -stroke none -fill white -draw 'polygon 28,22 28,50 52,36'

icon32() { # draw-commands name
  convert -size 32x32 xc:none -fill '#d0d0d0' -stroke none -draw "$1" -strip "$2"
}
# Dialog headers: a cog (settings, music), a film strip with a play mark
# (slideshow settings), a film frame (format), rising bars (size) and a page
# with a pen (file name); the burner's, a disc going into a drive, follows the
# disc pictures below.
icon32 'polygon 14,1 18,1 19,6 23,8 27,5 30,9 26,13 27,16 31,18 30,22 26,22 24,26 27,30 22,31 19,27 16,28 12,31 9,29 10,25 6,23 2,25 1,21 5,18 5,14 1,11 3,7 8,8 11,5 fill #262626 circle 16,16 16,11 fill #3ebff7 circle 16,16 16,13' \
  32x32_movieeditor_settings.png
icon32 'rectangle 2,6 29,25 fill #262626 rectangle 4,8 6,10 rectangle 4,21 6,23 rectangle 25,8 27,10 rectangle 25,21 27,23 fill #3ebff7 polygon 12,10 12,21 21,15' \
  32x32_slideshow_settings.png
icon32 'roundrectangle 2,6 29,25 3,3 fill #262626 rectangle 6,10 25,21 fill #3ebff7 rectangle 9,13 22,18' \
  32x32_select_target_format.png
icon32 'rectangle 3,20 8,28 rectangle 11,14 16,28 rectangle 19,8 24,28 fill #3ebff7 rectangle 27,2 30,28' \
  32x32_select_filesize.png
icon32 'polygon 6,2 20,2 26,8 26,30 6,30 fill #262626 rectangle 9,10 20,11 rectangle 9,14 20,15 fill #3ebff7 polygon 14,26 27,13 30,16 17,29 13,30' \
  32x32_choose_output_filename.png

# Element buttons of the editor panels.
convert -size 48x48 xc:none -fill '#c8c8c8' -draw 'rectangle 6,6 42,42' -fill "$dark" \
  -draw 'rectangle 12,12 36,36' -strip Imagebutton.png
convert -size 48x48 xc:none -fill '#c8c8c8' -draw 'polygon 24,6 42,40 6,40' -strip Shapebutton.png
convert -size 48x48 xc:none -fill '#c8c8c8' -draw 'rectangle 10,8 38,14 rectangle 21,8 27,40' \
  -strip TextButton.png

# Larger pictures: the preview monitor (fitted to 120 x 120 when loaded),
# disc kinds, a background gradient and the splash.
convert -size 160x120 xc:'#1a1a1a' -fill '#303030' -draw 'rectangle 8,8 151,99' \
  -fill '#1a1a1a' -draw 'rectangle 70,100 90,112' -strip monitor.png
# A disc of a diameter, written to disc.png: its silver face with the light's
# coloured sheen in four wedges, the clear ring round the hub and the hole.
wedge() { # centre radius from to (degrees, clockwise from the right)
  awk -v c="$1" -v r="$2" -v a0="$3" -v a1="$4" 'BEGIN { printf "%d,%d ", c, c
    for (a = a0; a <= a1 + 0.01; a += 5) { t = a * 3.14159265 / 180; printf "%.1f,%.1f ", c + r * cos(t), c + r * sin(t) } }'
}
disc() { # diameter face sheen1 sheen2 sheen3 sheen4
  c=$(($1 / 2)); r=$((c - 1))
  convert -size "$1x$1" xc:none -fill "$2" -stroke "$line" -draw "circle $c,$c $c,1" -stroke none \
    -fill "$3" -draw "polygon $(wedge $c $((r - 1)) 200 245)" -fill "$4" -draw "polygon $(wedge $c $((r - 1)) 245 290)" \
    -fill "$5" -draw "polygon $(wedge $c $((r - 1)) 20 65)" -fill "$6" -draw "polygon $(wedge $c $((r - 1)) 65 110)" \
    -stroke "$line" -fill '#eef0f4' -draw "circle $c,$c $c,$((c - r * 2 / 5))" -stroke none -fill '#c4c8d0' \
    -draw "circle $c,$c $c,$((c - r / 4))" \( -size "$1x$1" xc:none -fill black \
    -draw "circle $c,$c $c,$((c - r / 7))" \) -compose DstOut -composite -strip disc.png
}
# The disc entries of the production wizard (shown at 96 x 96): the disc of the
# kind, a DVD in silver and rainbow, a Blu-ray in blue and violet, with its name below.
disc_entry() { # label colour name
  convert -size 96x96 xc:none disc.png -geometry +14+0 -composite -fill "$2" -stroke none \
    -font DejaVu-Sans-Bold -pointsize 15 -gravity south -annotate +0+1 "$1" -strip "$3"
}
disc 68 '#d4d8e0' '#9fd4f2' '#d6b4f0' '#f2d49a' '#a8e8b8'
disc_entry DVD '#5a6470' videodvdfile.png
disc 68 '#b4c0d8' '#7fb0f0' '#a890f0' '#90c8f8' '#c0a8f8'
disc_entry 'BD 720' '#4a7ab8' bluray720.png
disc_entry 'BD 1080' '#2d5fa0' bluray1080.png
# The burner pages' header: a disc going into a drive.
disc 24 '#d4d8e0' '#9fd4f2' '#d6b4f0' '#f2d49a' '#a8e8b8'
convert -size 32x32 xc:none disc.png -geometry +4+0 -composite -fill '#3a3f48' -stroke "$line" \
  -draw 'roundrectangle 1,19 30,30 2,2' -stroke none -fill "$dark" -draw 'rectangle 4,22 27,23' \
  -fill "$accent" -draw 'rectangle 23,26 27,27' -strip 32x32_select_burner.png
# The production catalogue's formats and profiles: a screen in the kind's
# colour showing what the kind holds, with its name below, so that the
# entries differ at a glance. The screen is laid out first (screen.png),
# then drawn on by each kind.
format_screen() { # fill label
  convert -size 96x96 xc:none -fill "$1" -stroke "$line" -draw 'roundrectangle 8,6 87,63 6,6' \
    -fill "$dark" -draw 'rectangle 16,13 79,56' -stroke none -fill "$1" -font DejaVu-Sans-Bold \
    -pointsize 17 -gravity south -annotate +0+6 "$2" -gravity northwest screen.png
}
# AVI: a film strip; MPEG-1: the picture with a play mark; MPEG-2: the picture
# on a disc; WMV: a player with its control bar; M2TS: the picture marked HD;
# the video portal: the world with an upload arrow; the standard and high
# definition profiles: a narrow and a wide picture.
format_screen '#8a8a8a' AVI
landscape 56 26
convert screen.png land.png -geometry +20+22 -composite -fill '#d0d0d0' \
  -draw 'rectangle 19,15 22,18 rectangle 29,15 32,18 rectangle 39,15 42,18 rectangle 49,15 52,18 rectangle 59,15 62,18 rectangle 69,15 72,18' \
  -draw 'rectangle 19,51 22,54 rectangle 29,51 32,54 rectangle 39,51 42,54 rectangle 49,51 52,54 rectangle 59,51 62,54 rectangle 69,51 72,54' \
  -strip format_avi.png
landscape 62 42
format_screen '#7a9a3a' MPEG-1
convert screen.png land.png -geometry +17+14 -composite -fill '#ffffffd8' -stroke "$line" \
  -draw 'polygon 40,24 40,46 58,35' -strip format_mpeg.png
format_screen '#3a9a7a' MPEG-2
convert screen.png land.png -geometry +17+14 -composite -stroke "$line" -fill '#dcdcdc' \
  -draw 'circle 62,40 62,26' -fill '#b8c8e8' -draw 'circle 62,40 62,32' -fill "$dark" \
  -draw 'circle 62,40 62,37' -strip format_mpeg2.png
format_screen '#a0783a' WMV
landscape 62 32
convert screen.png land.png -geometry +17+14 -composite -fill '#50545c' -draw 'rectangle 17,46 78,55' \
  -fill white -draw 'polygon 21,47 21,54 27,50.5' -fill "$accent" -draw 'rectangle 31,49 58,51' \
  -fill '#9aa0aa' -draw 'rectangle 59,49 74,51' -strip format_wmv.png
format_screen '#3a6aa8' M2TS
landscape 62 42
convert screen.png land.png -geometry +17+14 -composite -fill "$dark" -draw 'roundrectangle 50,17 76,33 3,3' \
  -fill white -font DejaVu-Sans-Bold -pointsize 12 -annotate +53+30 HD -strip format_m2ts.png
format_screen '#2a9ad8' WEB
convert screen.png -stroke '#1c4f80' -fill '#3a8fd8' -draw 'circle 40,35 40,17' -fill none \
  -stroke '#e8f4ff' -draw 'ellipse 40,35 8,18 0,360' -draw 'line 22,35 58,35' \
  -stroke '#2d6e2d' -fill '#4cae4c' -draw 'polygon 67,16 77,28 71,28 71,48 63,48 63,28 57,28' \
  -strip format_portal.png
format_screen '#8a8a8a' SD
landscape 36 36
convert screen.png land.png -geometry +30+17 -composite -strip profile_sd.png
format_screen '#2d5fa0' HD
landscape 62 34
convert screen.png land.png -geometry +17+18 -composite -strip profile_hd.png
rm screen.png

convert -size 4x64 gradient:'#999999'-'#818181' -strip gradient.png
convert -size 480x300 gradient:'#303a48'-'#0c0e12' -fill '#ffffff' -pointsize 36 \
  -gravity center -annotate 0 'Lumivista' -strip splash.png

# Frame animations: ZIP archives of numbered PNG frames (a dot circling, a
# growing bar, a pulsing dot, a disc going into a drive, a disc with a pulsing
# tick or cross), drawn at the size the editor shows them: 120 x 120, the file
# dialog's and the upload's at 64 x 64.
animation() { # name frames kind side
  work=$(mktemp -d)
  s=${4:-120}
  i=0
  while [ $i -lt "$2" ]; do
    case $3 in
      circle) a=$((i * 360 / $2))
              convert -size "${s}x$s" xc:none -fill '#555555' \
                -draw "circle $((s / 2)),$((s / 2)) $((s / 2)),$((s / 8))" -fill "$accent" \
                -draw "translate $((s / 2)),$((s / 2)) rotate $a circle 0,$((-s * 5 / 16)) 0,$((-s * 7 / 32))" \
                -strip "$work/frame$i.png" ;;
      bar) convert -size "${s}x$s" xc:none -fill '#555555' \
             -draw "rectangle $((s / 16)),$((s * 13 / 32)) $((s * 15 / 16 - 1)),$((s * 19 / 32))" -fill "$accent" \
             -draw "rectangle $((s / 16)),$((s * 13 / 32)) $((s / 16 + (s * 7 / 8 - 1) * (i + 1) / $2)),$((s * 19 / 32))" \
             -strip "$work/frame$i.png" ;;
      pulse) r=$((s * 3 / 16 + s * 3 * i / (16 * $2)))
             convert -size "${s}x$s" xc:none -fill "$accent" \
               -draw "circle $((s / 2)),$((s / 2)) $((s / 2)),$((s / 2 - r))" -strip "$work/frame$i.png" ;;
      insert) # the disc sinks into the drive's slot, which hides its lower part
             convert -size "${s}x$s" xc:none disc.png -geometry "+20+$((i * 24 / $2))" -composite \
               -fill '#3a3f48' -stroke "$line" -draw 'roundrectangle 6,84 113,113 5,5' -stroke none \
               -fill "$dark" -draw 'rectangle 16,90 103,94' -fill "$accent" -draw 'rectangle 92,103 101,106' \
               -strip "$work/frame$i.png" ;;
      done|failed) r=$((15 + i))
             if [ "$3" = done ]; then badge='#3aa657'; rim='#1f6b35'; mark='polyline 80,88 87,95 100,80'
             else badge='#d84b3a'; rim='#7a2016'; mark='line 83,81 99,97 line 99,81 83,97'; fi
             convert -size "${s}x$s" xc:none disc.png -geometry +10+6 -composite -fill "$badge" -stroke "$rim" \
               -strokewidth 2 -draw "circle 91,89 91,$((89 - r))" -fill none -stroke white -strokewidth 5 \
               -draw "$mark" -strip "$work/frame$i.png" ;;
    esac
    i=$((i + 1))
  done
  rm -f "$1"
  (cd "$work" && zip -q -X "$OLDPWD/$1" frame*.png)
  rm -r "$work"
}
animation inactive.anm 8 pulse
animation preparing.anm 8 circle
animation burn.anm 8 bar
animation erase_disc.anm 8 bar
animation fileopenanimation.anm 8 circle 64
animation fileuploadanimation.anm 8 bar 64
disc 80 '#d4d8e0' '#9fd4f2' '#d6b4f0' '#f2d49a' '#a8e8b8'
animation insert_disc.anm 8 insert
disc 84 '#d4d8e0' '#9fd4f2' '#d6b4f0' '#f2d49a' '#a8e8b8'
animation burndone.anm 4 done
animation burnfailed.anm 4 failed
rm disc.png

# The program icon: 32 and 16 pixel pictures in one Windows icon file.
convert -size 32x32 xc:none -fill "$accent" -draw 'roundrectangle 1,1 30,30 6,6' -fill '#ffffff' \
  -draw 'polygon 11,8 11,24 24,16' icon32.png
convert icon32.png -resize 16x16 icon16.png
convert icon32.png icon16.png lumivista.ico
rm icon32.png icon16.png

# The music effect list's row icon: a note.
convert -size 16x16 xc:none -fill '#d0d0d0' -draw 'ellipse 5,12 3,2 0,360 rectangle 7,3 8,12' \
  -draw 'polygon 8,3 13,5 13,7 8,5' -strip 16x16_sfx.png
# The text position chooser: a 3 x 3 grid of 30 x 30 cells on a 98 x 98
# picture, one picture per marked cell (the accent colour), the others dim.
position_picture() { # column row name
  draw=''
  r=0
  while [ $r -lt 3 ]; do
    c=0
    while [ $c -lt 3 ]; do
      x=$((c * 32 + 1)); y=$((r * 32 + 1))
      if [ $c -eq "$1" ] && [ $r -eq "$2" ]; then fill="$accent"; else fill='#8a8a8a'; fi
      draw="$draw -fill '$fill' -draw 'roundrectangle $x,$y $((x + 29)),$((y + 29)) 4,4'"
      c=$((c + 1))
    done
    r=$((r + 1))
  done
  eval convert -size 98x98 xc:none "$draw" -strip "text_position_$3.png"
}
position_picture 0 0 top_left
position_picture 1 0 top_center
position_picture 2 0 top_right
position_picture 0 1 left
position_picture 1 1 center
position_picture 2 1 right
position_picture 0 2 bottom_left
position_picture 1 2 bottom_center
position_picture 2 2 bottom_right

# Headers of the small editing dialogs.
icon32 'rectangle 4,6 28,10 rectangle 14,6 18,26' 32x32_text_effect.png
icon32 'rectangle 4,12 28,20' 32x32_edit_title.png
icon32 'rectangle 4,20 28,28 rectangle 10,4 22,16' 32x32_edit_graphical_element.png
icon32 'roundrectangle 4,6 28,26 3,3' 32x32_edit_empty_item.png
icon32 'rectangle 2,4 30,7 rectangle 2,25 30,28 rectangle 8,10 22,22' 32x32_kenburns_settings.png
convert -size 48x48 xc:none -fill "$accent" -draw 'rectangle 4,8 44,40' -fill '#262626' \
  -draw 'rectangle 12,14 30,28' -strip 48x48_kenburns_usertemplate.png

# The credits wizard: the pictures of its choices (credits before or after
# the movie's frames, one scrolling page or fading pages).
credits_choice() { # draw-commands name
  convert -size 160x90 xc:'#1c1c1c' -fill '#4a4a4a' -draw 'rectangle 0,0 159,7 rectangle 0,82 159,89' \
    -fill "$accent" -stroke none -draw "$1" -strip "$2"
}
credits_choice 'rectangle 8,16 56,74 fill #8a8a8a rectangle 64,16 104,74 rectangle 112,16 152,74' \
  credits_beginning.png
credits_choice 'rectangle 104,16 152,74 fill #8a8a8a rectangle 8,16 48,74 rectangle 56,16 96,74' \
  credits_ending.png
credits_choice 'rectangle 50,20 110,24 rectangle 60,32 100,35 rectangle 60,43 100,46 rectangle 60,54 100,57 polygon 130,30 140,18 150,30 rectangle 137,30 143,70' \
  credits_scrolling.png
credits_choice 'fill #5a5a5a rectangle 30,14 110,64 fill #8a8a8a rectangle 40,20 120,70 fill '"$accent"' rectangle 50,26 130,76' \
  credits_fading.png
# The credits wizard's headers: credits after the film's pictures, rolling
# white lines on black, a picture behind them, and the page being written.
landscape 9 10
holes='rectangle 2,8 3,9 rectangle 7,8 8,9 rectangle 12,8 13,9 rectangle 17,8 18,9 rectangle 22,8 23,9 rectangle 27,8 28,9'
convert -size 32x32 xc:none -fill "$dark" -draw 'rectangle 0,6 31,25' -fill '#d0d0d0' \
  -draw "$holes" -draw "translate 0,14 $holes" land.png -geometry +1+11 -composite \
  land.png -geometry +11+11 -composite -fill black -stroke "$accent" -draw 'rectangle 21,11 30,20' \
  -stroke none -fill white -draw 'rectangle 23,13 28,13 rectangle 24,16 27,16 rectangle 23,18 28,18' \
  -strip 32x32_creditswizard_selectposition.png
picture 32x32 32x32_creditswizard_selecttype.png -fill black -stroke '#808080' \
  -draw 'roundrectangle 1,2 24,29 2,2' -stroke none -fill white \
  -draw 'rectangle 6,7 19,8 rectangle 8,11 17,12 rectangle 5,16 20,17 rectangle 8,20 17,21 rectangle 6,24 19,25' \
  -fill "$accent" -draw 'polygon 28,3 32,10 29.5,10 29.5,28 26.5,28 26.5,10 24,10'
landscape 24 18
convert -size 32x32 xc:none -fill '#8a6a3a' -stroke '#4a3418' -draw 'rectangle 1,4 30,27' \
  land.png -geometry +4+7 -composite -fill none -stroke '#4a3418' -draw 'rectangle 3,6 28,25' \
  -strip 32x32_creditswizard_selectbackground.png
picture 32x32 32x32_creditswizard_editscrolling.png -fill '#fafafa' -stroke "$line" \
  -draw 'polygon 3,2 17,2 23,8 23,30 3,30' -fill '#d8d8d8' -draw 'polygon 17,2 17,8 23,8' \
  -stroke none -fill '#9aa4b0' -draw 'rectangle 7,12 18,13 rectangle 7,16 18,17 rectangle 7,20 14,21' \
  -stroke '#7a4a10' -fill '#f2a13a' -draw 'polygon 27,8 31,12 18,25 14,21' \
  -fill '#f3d9b0' -draw 'polygon 14,21 18,25 12,27' -stroke none -fill "$dark" -draw 'polygon 12,27 13,24 15,26'

# The record dialog's header: a microphone.
icon32 'roundrectangle 12,3 20,19 4,4 rectangle 15,22 17,27 rectangle 10,27 22,29' 32x32_recording.png

# The transition dialogs: their header icons, and the two sample pictures
# their previews join by the chosen transition (far apart in colour, so that
# every transition shows).
# The transition icon: a dark picture giving way to a light one in front of it.
icon32 'rectangle 1,3 19,19 fill #262626 rectangle 3,5 17,17 rectangle 11,11 31,29 fill #3ebff7 rectangle 13,13 29,27' \
  32x32_transition_settings.png
icon32 'rectangle 4,4 28,9 rectangle 4,13 22,18 rectangle 4,22 16,27' 32x32_selectfileorder.png
convert -size 640x360 gradient:'#1d3f8a'-'#58c2e8' -fill '#f2f2f2' -draw 'circle 200,180 200,80' \
  -strip -quality 90 preview_transition_first_image.jpg
convert -size 640x360 gradient:'#e8a33a'-'#8a2d1d' -fill '#202020' \
  -draw 'rectangle 360,90 560,270' -strip -quality 90 preview_transition_second_image.jpg

# The timeline: the bar background of music effects, recordings and
# subtitles (a grey mask the editor tints: its red channel scales the
# colour), the stand-in of a missing picture, the time scale's background
# and the zoom buttons.
convert -size 32x16 xc:none -fill '#f0f0f0' -draw 'roundrectangle 0,0 31,15 5,5' \
  -fill '#c8c8c8' -draw 'roundrectangle 1,8 30,14 4,4' -strip subtitle.png
convert -size 128x96 xc:'#5a5a5a' -fill none -stroke '#b0b0b0' -strokewidth 3 \
  -draw 'line 16,12 112,84' -draw 'line 112,12 16,84' -draw 'rectangle 8,6 119,89' \
  -strip PictureDummy.png
convert -size 64x24 gradient:'#3c3c3c'-'#262626' -strip timelinerow_background.png
zoom_button() { # fill out plus
  if [ "$3" = plus ]; then bar='rectangle 9,5 10,14'; else bar='point 10,9'; fi
  convert -size 20x20 xc:none -fill "$1" -draw 'roundrectangle 0,0 19,19 4,4' \
    -fill white -draw 'rectangle 5,9 14,10' -draw "$bar" -strip "$2"
}
zoom_button '#505050' Zoom_out_normal.png minus
zoom_button "$accent" Zoom_out_hover.png minus
zoom_button '#505050' Zoom_in_normal.png plus
zoom_button "$accent" Zoom_in_hover.png plus

# The clip editor's overlay buttons: the two rotation arrows and the
# transition button's drop-down mark (the new text, image and shape buttons
# use the pictures above).
rotate_arrow() { # mirror name
  convert -size 24x24 xc:none -stroke white -strokewidth 3 -fill none \
    -draw 'arc 4,4 20,20 200,480' -stroke none -fill white \
    -draw 'polygon 1,9 9,9 5,15' $1 -strip "$2"
}
rotate_arrow '' rotate_left.png
rotate_arrow -flop rotate_right.png
convert -size 16x16 xc:none -fill white -draw 'polygon 3,6 12,6 7,11' -strip 16x16_dropdown.png

# The timeline's marks: the play and edit marker flags, the background of the
# time under the mouse (its label is drawn over it), the drop marker's two
# halves and the auto-scroll arrows.
convert -size 9x12 xc:none -fill '#40d040' -draw 'polygon 0,0 8,0 8,7 4,11 0,7' \
  -strip timeline_marking_play.png
convert -size 9x12 xc:none -fill "$accent" -draw 'polygon 0,0 8,0 8,7 4,11 0,7' \
  -strip timeline_marking_edit.png
convert -size 46x22 xc:none -fill '#b01818' -draw 'roundrectangle 0,0 45,21 3,3' \
  -fill '#d82020' -draw 'rectangle 44,0 45,21' -strip timeline_marking_select.png
convert -size 15x10 xc:none -fill white -stroke '#202020' -draw 'polygon 0,0 14,0 7,9' \
  -strip strip_movie_marking_top.png
convert -size 15x10 xc:none -fill white -stroke '#202020' -draw 'polygon 7,0 14,9 0,9' \
  -strip strip_movie_marking_bottom.png
convert -size 24x48 xc:none -fill '#000000a0' -draw 'roundrectangle 0,0 23,47 4,4' \
  -fill white -draw 'polygon 6,24 17,12 17,36' -strip strip_arrows_left.png
convert strip_arrows_left.png -flop -strip strip_arrows_right.png
convert strip_arrows_left.png -rotate 90 -strip strip_arrows_top.png
convert strip_arrows_top.png -flip -strip strip_arrows_bottom.png

# The preview panel's control bar: its background, the play and stop buttons
# (plain and hover), the volume slider (track and filled part) and the
# separator line.
convert -size 16x40 gradient:'#2a2e36'-'#0c0e12' -strip player_bottompanel_background.png
play_button() { # colour name
  convert -size 20x20 xc:none -fill "$1" -draw 'polygon 5,3 5,16 16,10' -strip "$2"
}
play_button '#d8dce4' player_play.png
play_button "$accent" player_play_hover.png
stop_button() { # colour name
  convert -size 20x20 xc:none -fill "$1" -draw 'rectangle 4,4 15,15' -strip "$2"
}
stop_button '#d8dce4' player_stop.png
stop_button "$accent" player_stop_hover.png
convert -size 64x12 xc:none -fill '#50545c' -draw 'polygon 0,11 63,0 63,11' -strip player_volume.png
convert -size 64x12 xc:none -fill "$accent" -draw 'polygon 0,11 63,0 63,11' -strip player_volume_hover.png
convert -size 2x30 xc:'#60646c' -strip player_v-line.png

# The main window: the title strip's fixed left part (a play mark and the
# program's name) and its stretched background, the
# blue face of the produce button in its four states, the 16 x 16 menu and
# tool icons and the 32 x 32 icons of the three produce commands.
convert -size 360x48 gradient:'#2c3440'-'#161a20' -fill "$accent" \
  -draw 'roundrectangle 12,8 44,40 6,6' -fill '#ffffff' -draw 'polygon 23,15 23,33 37,24' \
  -font DejaVu-Sans-Bold -pointsize 24 -annotate +56+33 'Lumivista' -strip title_fixed.png
convert -size 8x48 gradient:'#2c3440'-'#161a20' -strip title.png
blue_face() { # fill rim out
  convert -size 180x40 xc:none -fill "$1" -stroke "$2" \
    -draw 'roundrectangle 0,0 179,39 8,8' -strip "$3"
}
blue_face '#1f6fb8' '#5aa9e6' moviebutton_blue_normal.png
blue_face '#2a86d8' '#9fd4ff' moviebutton_blue_hover.png
blue_face '#164f86' '#5aa9e6' moviebutton_blue_pressed.png
blue_face '#3a4450' '#56606c' moviebutton_blue_disabled.png
icon16() { # draw-commands name
  convert -size 16x16 xc:none -fill '#d0d0d0' -stroke none -draw "$1" -strip "$2"
}
icon16 'rectangle 3,1 11,14 polygon 11,1 13,3 11,3' 16x16_New.png
icon16 'rectangle 1,5 14,13 rectangle 1,3 6,5' 16x16_Open.png
icon16 'rectangle 2,2 13,13 fill #262626 rectangle 4,3 11,6' 16x16_Save.png
icon16 'rectangle 2,2 13,13 fill #3ebff7 rectangle 8,8 14,14' '16x16_Save As.png'
icon16 'polygon 3,2 8,7 13,2 14,3 9,8 14,13 13,14 8,9 3,14 2,13 7,8 2,3' 16x16_close.png
icon16 'circle 8,8 8,2 fill #262626 circle 8,8 8,6' 16x16_movieeditor_settings.png
icon16 'circle 8,8 8,1 fill #262626 rectangle 2,7 14,8 rectangle 7,2 8,14' \
  16x16_language_id_tool.png
icon16 'circle 8,8 8,1 fill #262626 rectangle 7,7 8,12 rectangle 7,4 8,5' 16x16_about.png
icon16 'rectangle 1,3 11,12 polygon 11,6 15,3 15,12 11,9' 16x16_video_add.png
icon16 'rectangle 1,2 3,13 rectangle 12,2 14,13 polygon 5,7 10,4 10,11' 16x16_video_beginend.png
icon16 'rectangle 0,1 9,10 fill #262626 rectangle 1,2 8,9 rectangle 5,5 15,14 fill #3ebff7 rectangle 6,6 14,13' \
  16x16_transition_settings.png
icon16 'rectangle 3,4 12,14 rectangle 2,2 13,3 rectangle 6,1 9,2' '16x16_Remove (Delete).png'
icon16 'rectangle 1,10 14,14 rectangle 4,2 11,8' 16x16_edit_graphical_element.png
icon32 'rectangle 6,2 24,30 polygon 24,2 28,6 24,6 fill #3ebff7 polygon 12,12 12,24 22,18' \
  32x32_produce_file.png
# Burning a disc: the disc with the show's play mark being written onto it.
disc 28 '#d4d8e0' '#9fd4f2' '#d6b4f0' '#f2d49a' '#a8e8b8'
convert -size 32x32 xc:none disc.png -geometry +0+0 -composite -fill "$accent" -stroke '#1d6f94' \
  -draw 'polygon 19,17 31,24 19,31' -strip 32x32_burn_disc.png
rm disc.png
icon32 'roundrectangle 2,8 30,28 4,4 fill #3ebff7 polygon 16,4 24,14 19,14 19,22 13,22 13,14 8,14' \
  32x32_upload_portal.png

# Theme thumbnails: the tile every theme is drawn on, and the ground laid
# under the transparent thumbnails of the theme lists.
convert -size 128x96 xc:'#2a2a2a' -fill '#3a3a3a' -stroke '#5a5a5a' \
  -draw 'roundrectangle 0,0 127,95 6,6' -alpha off -strip theme_thumb_background.png
convert -size 128x96 xc:none -fill '#303030' -stroke '#4a4a4a' \
  -draw 'roundrectangle 0,0 127,95 6,6' -fill '#454545' -stroke none \
  -draw 'rectangle 8,8 119,87' -strip theme_thumb_dynamic_background.png
# New-project wizard and service commands: tiles (a cog, a shop, a download,
# two turning arrows, a warning sign), page icons, aspect icons,
# the notification badge, the About picture and the language title.
tile 72x72_service -fill none -stroke '#4f7aa8' -strokewidth 11 \
  -draw 'stroke-dasharray 7.3 5 circle 36,36 36,12' -stroke '#24405e' -strokewidth 2 -fill '#6f98c4' \
  -draw 'circle 36,36 36,15' -fill '#24405e' -draw 'circle 36,36 36,27' \
  -stroke none -fill "$accent" -draw 'circle 36,36 36,31'
tile 72x72_service_marketplace -stroke '#5a4020' -strokewidth 2 -fill '#f3e6c8' \
  -draw 'rectangle 12,30 60,64' -fill '#8a5a2a' -draw 'rectangle 30,44 42,64' \
  -stroke '#3a6f8a' -fill '#9fd8f5' -draw 'rectangle 46,38 56,50 rectangle 16,38 26,50' \
  -stroke '#7a2016' -fill '#d84b3a' -draw 'polygon 8,20 64,20 66,32 6,32' \
  -stroke none -fill white -draw 'polygon 18,21 26,21 26,31 16,31 polygon 34,21 40,21 42,31 33,31 polygon 48,21 55,21 58,31 50,31'
tile 72x72_service_more_downloads -stroke '#3a4450' -strokewidth 2 -fill '#8a97a6' \
  -draw 'polygon 8,46 20,46 24,54 48,54 52,46 64,46 64,64 8,64' \
  -stroke '#2d6e2d' -fill '#4cae4c' -draw 'polygon 29,6 43,6 43,28 54,28 36,48 18,28 29,28'
# A band along a circle of 72 x 72 around its middle, from angle $1 to $2
# (degrees, clockwise from the right): the points of a polygon to fill.
arc_band() { # from to
  awk -v a0="$1" -v a1="$2" 'BEGIN {
    for (a = a0; a <= a1 + 0.01; a += 5) { r = a * 3.14159265 / 180; printf "%.1f,%.1f ", 36 + 26.5 * cos(r), 36 + 26.5 * sin(r) }
    for (a = a1; a >= a0 - 0.01; a -= 5) { r = a * 3.14159265 / 180; printf "%.1f,%.1f ", 36 + 19.5 * cos(r), 36 + 19.5 * sin(r) } }'
}
tile 72x72_service_update -stroke '#1c4f80' -strokewidth 1 -fill '#2a78c0' \
  -draw "polygon $(arc_band 195 330)" -draw "polygon $(arc_band 15 150)" \
  -draw 'polygon 64,20 48,29 61.5,35' -draw 'polygon 8,52 24,43 10.5,37'
tile 72x72_service_problemreport -stroke '#7a5210' -strokewidth 2 -fill '#f2c14e' \
  -draw 'polygon 36,6 67,62 5,62' \
  -stroke none -fill "$dark" -draw 'roundrectangle 32,24 40,46 2,2' -draw 'circle 36,54 36,50'

screen 64 36 16_9_icon.png
screen 48 36 4_3_icon.png
# The aspect page's header: a wide screen with the narrower picture marked in it.
landscape 28 16
convert -size 32x32 xc:none -fill '#2e3640' -stroke "$line" -draw 'roundrectangle 0,6 31,25 2,2' \
  land.png -geometry +2+8 -composite -fill none -stroke "$accent" -strokewidth 2 \
  -draw 'rectangle 9,8 22,23' -strip 32x32_select_aspect_ratio.png
convert 72x72_newProject.png -resize 32x32 -strip 32x32_create_new_project.png
convert 72x72_service.png -resize 32x32 -strip 32x32_service.png

convert -size 20x20 xc:none -fill '#d84b3a' -draw 'circle 10,10 10,1' -strip notification_icon.png
convert -size 420x160 gradient:'#303a48'-'#0c0e12' -fill '#ffffff' -pointsize 32 \
  -gravity center -annotate 0 'Lumivista' -strip aboutdialog.png
convert -size 420x60 gradient:'#303a48'-'#0c0e12' -fill '#ffffff' -pointsize 20 \
  -gravity west -annotate +16+0 'Language' -strip SelectLanguageTitle.png

# The timeline's film edges above and below the slides: only their heights
# count (they widen the gaps), so one-pixel lines keep the rows together.
# Then the credits page editor's frame: a monitor bezel whose middle stays
# clear, stretched around the page by its corner slices.
convert -size 32x1 xc:'#3a3a3a' -strip strip_movie_top.png
convert strip_movie_top.png -strip strip_movie_bottom.png
convert -size 200x240 xc:none -fill '#1a1a1a' -stroke '#4a4a4a' -draw 'roundrectangle 0,0 199,239 10,10' \
  -stroke none -fill '#303030' -draw 'rectangle 80,200 119,216' -fill "$accent" -draw 'circle 100,190 100,187' \
  \( -size 154x150 xc:black \) -geometry +23+23 -compose DstOut -composite -strip creditsoverlay.png

# The Ken Burns templates: the picture's frame with the part the movement
# ends on, or the direction it pans.
ken_burns() { # draw-commands name
  convert -size 48x48 xc:none -fill "$accent" -draw 'rectangle 4,8 44,40' -fill "$dark" \
    -draw 'rectangle 6,10 42,38' -fill '#d0d0d0' -draw "$1" -strip "48x48_kenburns_$2.png"
}
ken_burns 'rectangle 18,18 30,30' zoomin
ken_burns 'rectangle 9,13 39,35 fill #262626 rectangle 12,16 36,32' zoomout
ken_burns 'rectangle 9,13 23,23' zoomtopleft
ken_burns 'rectangle 25,25 39,35' zoombottomright
ken_burns 'polygon 10,24 20,15 20,21 38,21 38,27 20,27 20,33' panleft
ken_burns 'polygon 38,24 28,15 28,21 10,21 10,27 28,27 28,33' panright
ken_burns 'polygon 24,12 33,21 27,21 27,36 21,36 21,21 15,21' panup
ken_burns 'polygon 24,36 33,27 27,27 27,12 21,12 21,27 15,27' pandown
rm -f land.png
