# Shared set-up of ./play and ./check: makes sure the Debian packages the build needs are there,
# and that the tree is built by the user who owns it. Sourced, not run.

# What ./play needs to build and run the game.
TORCHDEEP_PLAY_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libvorbis-dev libogg-dev
  fonts-dejavu-core fonts-noto-color-emoji
)
# What ./check needs besides: the test and benchmark libraries and the validators of the files
# `cmake --install` puts in place.
TORCHDEEP_CHECK_PACKAGES=(
  "${TORCHDEEP_PLAY_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream
)

# Prints the packages of the list named by $1 that are not installed. TORCHDEEP_ASSUME_MISSING
# (package names, space-separated) counts those as missing too, to try the set-up on a machine
# that has everything.
torchdeep_missing_packages() {
  local -n wanted=$1
  local missing=() p
  for p in "${wanted[@]}"; do
    if [[ " ${TORCHDEEP_ASSUME_MISSING:-} " == *" $p "* ]] ||
      ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

# Turns apt-get's status lines (APT::Status-Fd) into one line of progress.
torchdeep_apt_progress() {
  local kind pkg percent rest shown=-1 now label
  while IFS=: read -r kind pkg percent rest; do
    case $kind in
      dlstatus) label="downloading" ;;
      pmstatus) label="installing" ;;
      *) continue ;;
    esac
    now=${percent%%.*}
    [[ $now =~ ^[0-9]+$ ]] || continue
    now=$((now / 10 * 10))
    [ "$label:$now" = "$shown" ] && continue
    shown="$label:$now"
    if [ -t 1 ]; then
      printf '\r  %s %3d%%' "$label" "$now"
    else
      printf '  %s %d%%\n' "$label" "$now"
    fi
  done
  [ -t 1 ] && [ "$shown" != -1 ] && printf '\n'
  return 0
}

# The one-line cause of a failed apt-get run, read from its output in $1.
torchdeep_apt_cause() {
  local log=$1
  if grep -qiE 'Temporary failure resolving|Could not resolve|Network is unreachable|Could not connect|Connection (timed out|refused)|Failed to fetch' "$log"; then
    echo "the Debian mirrors could not be reached. Check the network connection (and the mirrors in /etc/apt/sources.list), then run this command again."
  elif grep -qiE 'Could not get lock|is held by process' "$log"; then
    echo "another package manager is running. Wait for it (or for the automatic updates) to finish, then run this command again."
  elif grep -qiE 'No space left on device' "$log"; then
    echo "the disk is full. Free some space (about 4 GB for ./check), then run this command again."
  elif grep -qiE 'Unable to locate package|has no installation candidate' "$log"; then
    echo "the package lists do not have every package. This needs Debian 12 with its main section in /etc/apt/sources.list."
  elif grep -qiE 'dpkg was interrupted' "$log"; then
    echo "an earlier installation was interrupted. Run 'dpkg --configure -a' as root, then this command again."
  else
    echo "apt-get failed. Its messages are in $log."
  fi
}

# Installs the packages in $@ as root, showing progress; on failure prints the cause and exits.
torchdeep_install_packages() {
  local log status
  log=$(mktemp "${TMPDIR:-/tmp}/torchdeep-apt.XXXXXX.log")
  export DEBIAN_FRONTEND=noninteractive
  echo "Installing the packages the build needs: $*"
  echo "  updating the package lists"
  set +e
  apt-get update -q --error-on=any >"$log" 2>&1
  status=$?
  if [ "$status" = 0 ]; then
    apt-get install -y -qq --no-install-recommends --print-uris "$@" 2>>"$log" |
      awk '{ n++; s += $3 } END { if (n) printf "  %d files, %.0f MB to download\n", n, s / 1048576 }'

    apt-get install -y -q --no-install-recommends -o APT::Status-Fd=3 "$@" 3>&1 >>"$log" 2>&1 |
      torchdeep_apt_progress
    status=${PIPESTATUS[0]}
  fi
  set -e
  if [ "$status" != 0 ]; then
    echo "Could not install the packages: $(torchdeep_apt_cause "$log") (apt-get's messages: $log)" >&2
    exit 1
  fi
  rm -f "$log"
  echo "  done"
}

# Makes sure the packages of the list named by $1 are there: installs them as root, or prints
# the line that installs them.
torchdeep_ensure_packages() {
  local missing
  missing=$(torchdeep_missing_packages "$1")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    # shellcheck disable=SC2086
    torchdeep_install_packages $missing
    return 0
  fi
  cat >&2 <<EOF
Some Debian packages the build needs are missing: $missing
Install them with
  sudo apt-get update && sudo apt-get install --no-install-recommends $missing
or, where sudo is not set up, with root's password:
  su -c 'apt-get update && apt-get install --no-install-recommends $missing'
then run $TORCHDEEP_COMMAND again. (Run as root, $TORCHDEEP_COMMAND installs them itself.)
EOF
  exit 1
}

# The tree is built by the user who owns it, so that root never leaves files in a user's clone
# that the user then cannot change. Run through sudo by the owner, the command goes on as the
# owner once the packages are in; run as root in another user's clone otherwise, it stops.
# Arguments: the command's own arguments, to run it again.
torchdeep_build_as_owner() {
  local owner home
  owner=$(stat -c %U .)
  if [ "$(id -u)" = 0 ] && [ "$owner" != root ]; then
    if [ "${SUDO_USER:-}" = "$owner" ]; then
      home=$(getent passwd "$owner" | cut -d: -f6)
      echo "The packages are in; building as $owner, who owns this clone."
      exec runuser -u "$owner" -- env HOME="$home" USER="$owner" LOGNAME="$owner" \
        "$TORCHDEEP_SCRIPT" "$@"
    fi
    echo "This clone belongs to $owner: run $TORCHDEEP_COMMAND as $owner (building it as root would leave files $owner cannot change)." >&2
    exit 1
  fi
  if [ -e build ] && [ ! -w build ]; then
    echo "build/ belongs to $(stat -c %U build), not to you: remove it (sudo rm -rf build, or rm -rf build as its owner) and run $TORCHDEEP_COMMAND again." >&2
    exit 1
  fi
}

# The whole set-up of a command: $1 names its package list, the rest are its own arguments.
# Leaves the current directory at the top of the tree.
torchdeep_setup() {
  local list=$1
  shift
  TORCHDEEP_COMMAND=${TORCHDEEP_COMMAND:-$0}
  TORCHDEEP_SCRIPT=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
  cd "$(dirname "$TORCHDEEP_SCRIPT")"
  torchdeep_ensure_packages "$list"
  torchdeep_build_as_owner "$@"
}
