#!/usr/bin/env bash
# Installs everything Zorvan needs to build, test and run on Debian 12.
# Safe to run again: when every package is present and the print tests' queue
# settings are in place it does nothing.
set -euo pipefail

packages=(
  qt6-base-dev libsqlite3-dev libssl-dev libglpk-dev libgtest-dev libbenchmark-dev
  fonts-liberation fontconfig ccache ninja-build cmake g++ pkg-config
  libsm-dev libice-dev libx11-dev libxtst-dev xvfb xauth poppler-utils
  cups printer-driver-cups-pdf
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

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The print tests (tests/print) start a print scheduler of their own with two
# PDF queues, zorv-test-a and zorv-test-b, whose PDF files land in that
# scheduler's folder. The PDF backend reads a queue's settings only from
# /etc/cups/cups-pdf-<queue>.conf, so they are written here.
#
# The queues turn the job into PostScript with pdftocairo, which keeps the
# text searchable but marks every sheet "Portrait"; Ghostscript is told to
# ignore those marks so that it turns each page by the direction of its
# text, and a landscape page shows as landscape in the PDF (/Rotate 90).
print_folder=/tmp/zorv-print-scheduler
for queue in zorv-test-a zorv-test-b; do
  conf=/etc/cups/cups-pdf-$queue.conf
  wanted="# Zorvan's print tests: the PDF queue $queue of the tests' own scheduler.
Out $print_folder/$queue
Spool $print_folder/cups-pdf-spool
Log $print_folder/log
GSTmp $print_folder/tmp
GSCall %s -q -dCompatibilityLevel=%s -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile=\"%s\" -dAutoRotatePages=/PageByPage -dParseDSCComments=false -dAutoFilterColorImages=false -dColorImageFilter=/FlateEncode -dPDFSETTINGS=/prepress -c -f %s"
  if [ ! -f "$conf" ] || [ "$(cat "$conf")" != "$wanted" ]; then
    echo "Writing $conf"
    printf '%s\n' "$wanted" | "${sudo_cmd[@]}" tee "$conf" >/dev/null
  fi
done
