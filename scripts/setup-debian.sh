#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Corvane needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-5compat-dev qt6-multimedia-dev qt6-webengine-dev qt6-svg-dev libqt6sql6-sqlite
  qt6-image-formats-plugins
  # Qt's own texts (file dialogs, standard buttons) in the languages the program offers
  qt6-translations-l10n
  libtag1-dev ffmpeg libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libsqlite3-dev
  # DVD and Blu-ray sources of the conversion pages
  libdvdread-dev libdvdnav-dev libbluray-dev
  # the DVD folders the conversion tests make
  dvdauthor
  # the benchmarks' yardsticks: the sqlite3 program beside the device open
  sqlite3
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core
  clang-format
  # scripts/check-translations.sh reads the translation files with Python
  python3
  # scripts/fuzz.sh: clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "setup: all packages are installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
