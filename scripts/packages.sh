# shellcheck shell=bash
# Sourced by the other scripts: what they need of Debian, and how to get it.

PLAY_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev librsvg2-dev libpango1.0-dev
  nlohmann-json3-dev fonts-cabin fonts-vollkorn)
TEST_PACKAGES=("${PLAY_PACKAGES[@]}" libgtest-dev libgmock-dev clang-format git xvfb xauth xdotool x11-apps imagemagick strace
  sox libsox-fmt-mp3)

# Installs those of the named packages that are missing.
install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    # Another kind of system: its owner installs the packages, and CMake finds out whether the libraries are there.
    if command -v cmake >/dev/null && command -v ninja >/dev/null &&
      pkg-config --exists sdl2 SDL2_mixer librsvg-2.0 pangocairo nlohmann_json 2>/dev/null; then
      return
    fi
    echo "There is no apt here. Please install your system's counterparts of these Debian packages:" >&2
    echo "  $*" >&2
    exit 1
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. Please run this as root, then start again:" >&2
      echo "  apt-get update && apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
