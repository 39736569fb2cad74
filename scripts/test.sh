#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, builds everything
# and runs every test; then runs the base library's tests, the image codecs',
# the photo reader's, the Blu-ray structures', the movie description's and the
# authoring data's tests and the replay of every fuzz corpus again under
# AddressSanitizer and UndefinedBehaviorSanitizer. The test cases run in
# batches, a few per process, and a failed case once more on its own
# (scripts/test_reruns.sh). Ends with a table of the wall time of each phase,
# so that CI logs show where time goes.
set -euo pipefail
cd "$(dirname "$0")/.."

phase_names=()
phase_seconds=()
run_start=$SECONDS
# phase <name> <command...>: runs the command and keeps its wall time, also
# when it fails.
phase() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  phase_names+=("$name")
  phase_seconds+=($((SECONDS - start)))
  return $status
}
print_phases() {
  local status=$? i
  echo
  printf '%-22s %8s\n' phase "m:ss"
  for i in "${!phase_names[@]}"; do
    printf '%-22s %5d:%02d\n' "${phase_names[$i]}" \
      $((phase_seconds[i] / 60)) $((phase_seconds[i] % 60))
  done
  printf '%-22s %5d:%02d\n' total $(((SECONDS - run_start) / 60)) $(((SECONDS - run_start) % 60))
  return $status
}
source scripts/display_pool.sh
source scripts/test_reruns.sh
trap 'status=$?; stop_display_pool; print_phases; print_unsteady_tests; exit $status' EXIT

packages=(
  cmake ninja-build g++ ccache mold pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  uuid-dev unicode-data libxml2-utils locales xxd jq libtinyxml-dev iso-codes
  libglib2.0-dev libgdk-pixbuf-2.0-dev librsvg2-common shared-mime-info file libwxgtk3.2-dev xvfb xauth libxrandr-dev x11-utils procps
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev ffmpeg
  libebur128-dev
  imagemagick python3-pil pngcheck gettext fonts-dejavu-core libcairo2-dev
  libmng-dev libjpeg62-turbo-dev zlib1g-dev libjpeg-turbo-progs
  libmagickcore-6.q16-dev libfreeimage-dev libtiff-dev libimage-exiftool-perl
  libbluray-dev libbluray-bin libbluray-bdj openjdk-17-jdk-headless
  xclip gifsicle zip unzip xdotool uuid-runtime
  portaudio19-dev sox libsox-fmt-mp3 alsa-utils mp3val
  libfftw3-dev jackd2
  libsecret-1-dev libsecret-tools gnome-keyring dbus wx-common
  fonts-liberation
  libvips-tools
  dnsmasq dnsutils python3-dnslib tinyproxy curl gsettings-desktop-schemas
  icoutils
  libcurl4-openssl-dev ca-certificates openssl nghttp2-server
  libburn-dev libisofs-dev genisoimage xorriso udftools lsdvd dvdauthor
  dvdbackup libdvdread-dev libdvdnav-dev
  libsane-dev sane-utils
  openbox wmctrl libgtk-3-dev libxext-dev
  libpango1.0-dev libpixman-1-dev
  python3-oauthlib
  libwxgtk-webview3.2-dev libwebkit2gtk-4.0-dev iproute2
  xmlstarlet libglib2.0-bin
)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

install_packages() {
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
}
phase packages install_packages

jobs=$(nproc)
# Most of a test's time is waiting (for a window, the worker, a timer): twice
# as many tests as cores keep the cores busy.
test_jobs=$((jobs * 2))
# One X server per parallel test, taken by the GUI tests in turn; the build
# lists the GUI programs' tests on them too, without an Xvfb start for each.
phase displays start_display_pool "$test_jobs"
# Line tables are enough for the reports of failed tests and sanitizers, and
# much cheaper to compile and link than full debug information.
phase configure cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMI_LEAN_DEBUG_INFO=ON
phase build cmake --build build -j "$jobs"
phase tests run_tests build -j "$test_jobs"

phase "sanitizer configure" cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DLUMI_SANITIZE=ON -DLUMI_BUILD_BENCHMARKS=OFF -DLUMI_LEAN_DEBUG_INFO=ON
phase "sanitizer build" cmake --build build-asan -j "$jobs" --target peru_tests peru_win32_tests peru_gui_format_tests \
  images_freeimage_tests brm_structs_tests brm_discmenuxml_tests moviedisc_infilexml_tests \
  authed_data_tests fuzz_replays kvr2_tests kvr2_samplerateconverter_tests med_profile_tests \
  common_dialog_wx_collector_tests common_dialog_wx_file_dialog_tests graphics_components_animator_tests \
  peru_net_tests moviedisc_preview_tests platform_zunet_tests web_tests brm_filesystem_tests \
  brm_filesystem_dvd_tests platform_dskb2_tests brm_filesystem_bluray_tests \
  peru_gui_tests platform_win32ui_tests brm_filesystem_bluray_disc_tests \
  peru_gui_win32_tests lsan_dynamic_tls_probe
phase "sanitizer tests" run_tests build-asan -j "$test_jobs" \
  -L '^(peru|images_freeimage|brm_structs|brm_discmenuxml|moviedisc_infilexml|authed_data$|fuzz|kvr2|med_profile$|common_dialog_wx_collector$|common_dialog_wx_file_dialog$|graphics_components_animator$|moviedisc_preview$|platform_zunet$|web$|brm_filesystem|platform_dskb2$|peru_gui$|platform_win32ui$|sanitizer$)'
