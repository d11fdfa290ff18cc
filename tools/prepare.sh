# Shared by ./play and ./check, which source it from the repository's root: installs what is missing,
# then configures, builds and bakes. CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs.

zub_say() { echo "zub: $*" >&2; }

# Runs a command as root: directly when root, else through sudo.
zub_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    zub_say "root is needed to run: $*"
    return 1
  fi
}

# The packages of the list that are not installed, neither by name nor as what another provides.
zub_missing_packages() {
  local installed
  installed=$(dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' 2>/dev/null |
    awk -F'|' '$1 ~ /^ii/ { print $2; n = split($3, p, ", "); for (i = 1; i <= n; i++) { sub(/ .*/, "", p[i]); print p[i] } }' |
    LC_ALL=C sort -u)
  sed 's/#.*//' tools/packages.txt | tr -s ' \t' '\n' | grep -v '^$' | LC_ALL=C sort -u |
    LC_ALL=C comm -23 - <(echo "$installed")
}

zub_install_packages() {
  local missing
  missing=$(zub_missing_packages | tr '\n' ' ')
  [ -n "${missing// /}" ] || return 0
  zub_say "installing Debian packages: $missing"
  zub_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086 # one word a package
  zub_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
}

# The source art's npm packages, when the lock file is newer than what node_modules holds.
zub_install_npm_packages() {
  [ -f package.json ] || return 0
  if [ -f package-lock.json ]; then
    [ node_modules/.package-lock.json -nt package-lock.json ] && return 0
    zub_say "installing npm packages (npm ci)"
    npm ci --no-audit --no-fund
  elif [ ! -d node_modules ] || [ package.json -nt node_modules ]; then
    zub_say "installing npm packages (npm install)"
    npm install --no-audit --no-fund
  fi
}

# The build folder of a CMake preset.
zub_build_dir() {
  case $1 in
    default) echo build ;;
    sanitize) echo build-sanitize ;;
    *) zub_say "no build folder for preset $1" && return 1 ;;
  esac
}

zub_has_target() { ninja -C "$1" -t query "$2" >/dev/null 2>&1; }

# Installs, configures (once: Ninja reconfigures by itself when a CMake file changes), builds, bakes.
zub_prepare() {
  local preset=$1 dir
  dir=$(zub_build_dir "$preset")
  zub_install_packages
  zub_install_npm_packages
  [ -f "$dir/build.ninja" ] || cmake --preset "$preset"
  cmake --build --preset "$preset"
  zub_has_target "$dir" zub-bake && zub_bake "$dir"
  return 0
}

# Bakes the build folder's assets (where its programs look for them) again when the bake, the content
# or the source art changed since the last bake.
zub_bake() {
  local stamp=$1/assets/.baked inputs=() input
  for input in "$1/zub-bake" content package-lock.json node_modules/.package-lock.json; do
    [ -e "$input" ] && inputs+=("$input")
  done
  if [ -f "$stamp" ] && [ -z "$(find "${inputs[@]}" -newer "$stamp" -print -quit)" ]; then
    return 0
  fi
  zub_say "baking assets"
  # Under the sanitizers the software GL driver of the crowd pictures leaves its own allocations.
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$1/zub-bake" --out "$1/assets"
  touch "$stamp"
}
