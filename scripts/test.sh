#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, builds everything
# and runs every test; then runs the base library's tests, the image codecs',
# the photo reader's, the Blu-ray structures', the movie description's and the
# authoring data's tests and the replay of every fuzz corpus again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ ccache pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  uuid-dev unicode-data libxml2-utils locales xxd jq libtinyxml-dev iso-codes
  libglib2.0-dev libgdk-pixbuf-2.0-dev librsvg2-common shared-mime-info file libwxgtk3.2-dev xvfb xauth libxrandr-dev x11-utils procps
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev ffmpeg
  libebur128-dev
  imagemagick python3-pil pngcheck gettext fonts-dejavu-core libcairo2-dev
  libmng-dev libjpeg62-turbo-dev zlib1g-dev libjpeg-turbo-progs
  libmagickcore-6.q16-dev libfreeimage-dev libtiff-dev libimage-exiftool-perl
  libbluray-dev libbluray-bin
  xclip gifsicle zip unzip
  portaudio19-dev sox alsa-utils mp3val
  fonts-liberation xdotool
)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# Number texts must not follow the user's locale; the tests check that under
# a German one. Units follow the measurement system: metric German, U.S. English.
for loc in de_DE en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^$loc\.utf-\?8$"; then
    $sudo localedef -i "$loc" -f UTF-8 "$loc.UTF-8"
  fi
done

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMI_SANITIZE=ON \
  -DLUMI_BUILD_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs" --target peru_tests peru_win32_tests peru_gui_format_tests \
  images_freeimage_tests brm_structs_tests brm_discmenuxml_tests moviedisc_infilexml_tests \
  authed_data_tests fuzz_replays kvr2_tests kvr2_samplerateconverter_tests
(cd build-asan && ctest --output-on-failure -j "$jobs" \
  -L '^(peru|images_freeimage|brm_structs|brm_discmenuxml|moviedisc_infilexml|authed_data$|fuzz|kvr2)')
