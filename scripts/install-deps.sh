#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the program and its tests need and is
# missing. Runs as root (apt-get); does nothing when everything is already there.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  ccache           # rebuilds share compiled files between the builds and checkouts
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6sql6-sqlite libgl-dev
  qt6-base-private-dev  # the tests give input through the window system's entry, as a real mouse does
  qcoro-qt6-dev    # coroutines on the Qt event loop: the line's waits without nested loops
  clang-format     # the test command checks that every file is formatted
  libsimpleini-dev
  lrzsz            # a real XMODEM sender for the simulated boot loader's tests
  xvfb xauth       # to show the window where no desktop is running
  fonts-liberation # Liberation Sans, the reports' font (metrics of Arial)
  poppler-utils    # pdftotext and pdftoppm read the reports' PDF files back in the tests
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
