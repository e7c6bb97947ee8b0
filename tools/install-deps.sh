#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the application need,
# and only those that are missing. Runs `apt-get update` at most once.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ make pkg-config
  clang libclang-rt-14-dev lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev libsqlite3-dev nlohmann-json3-dev libhowardhinnant-date-dev
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev qt6-l10n-tools
  xvfb xauth locales fonts-noto-core fonts-noto-cjk fonts-material-design-icons-iconfont qt6-translations-l10n
  libcanberra-dev sound-theme-freedesktop dbus-daemon
  python3-pil python3-icalendar
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
