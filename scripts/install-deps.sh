#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test the program, including the
# independent readers and writers that the peer tests check our files against.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build ccache pkg-config clang clang-format libclang-rt-14-dev \
  qt6-base-dev libqt6sql6-sqlite qt6-pdf-dev qt6-translations-l10n libgl-dev libsqlite3-dev sqlite3 \
  libkainjow-mustache-dev libgsf-1-dev libxlsxwriter-dev liborcus-dev libixion-dev libqpdf-dev libssl-dev libarchive-dev \
  libgtest-dev libgmock-dev googletest libbenchmark-dev \
  dpkg-dev file desktop-file-utils appstream \
  fonts-dejavu-core fonts-liberation2 xdg-utils xvfb xauth imagemagick hyperfine \
  python3 python3-xlrd tinyproxy libspreadsheet-writeexcel-perl gnumeric pdftk-java poppler-utils unrtf libreoffice-calc-nogui libreoffice-writer-nogui
