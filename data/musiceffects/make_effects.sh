#!/bin/sh
# Makes the shipped jingles with sox (and its MP3 format) and checks their
# descriptions with xmllint; run in this folder to remake them.
set -e
mkdir -p romance holidays sports
sox -n -r 44100 -c 2 -C 96 romance/harp_rise.mp3 \
  synth 2 pluck C4 pluck E4 pluck G4 remix - \
  fade 0 2 0.8 vol 0.7
sox -n -r 22050 -c 1 romance/soft_chime.wav synth 2 sine 880 sine 1320 fade 0.05 2 1.5 vol 0.5
sox -n -r 22050 -c 1 holidays/sleigh_bells.wav \
  synth 1.5 square 2637 tremolo 12 90 fade 0 1.5 0.6 vol 0.3
sox -n -r 44100 -c 2 -C 96 sports/whistle.mp3 \
  synth 1.2 sine 2800-3200 tremolo 25 60 fade 0.02 1.2 0.1 vol 0.5
xmllint --noout ./*.xml ./*/*.xml
