# Every Debian package that the scripts need, beyond the essential ones.

packages=(
  cmake ninja-build g++-mingw-w64-x86-64-win32 # The build.
  g++ libgtest-dev libgmock-dev clang-format   # The host tests.
  wine wine64 libxcursor1 fonts-wine           # Wine, its colour cursors and its text.
  xvfb xauth xdotool imagemagick icoutils      # A screen, a mouse, pictures.
)

install_missing_packages() {
  local package missing=() as_root=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -Wf '${db:Status-Status} ' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}; this can take a few minutes..."
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}
