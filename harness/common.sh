# What the project's shell scripts share: failing with the script's name, commands run when the
# script ends, a scratch folder that goes with it, waiting for a condition, Debian packages
# installed when missing, a command whose output shows only when it fails, and the script run
# again inside a session or a root. Sourced, never run:
#   source "$(dirname "$0")/../harness/common.sh"
# It sets script (the script's name, which its messages begin with), harness (this folder) and
# checkout (the project's top folder), all before the script changes folder.
# shellcheck shell=bash disable=SC2034 # the variables set here are the scripts' to read

script=$(basename "$0")
script_path=$(realpath "$0")
harness=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
checkout=$(dirname "$harness")

# fail MESSAGE...: says what went wrong, then each log in fail_logs ("LABEL=FILE") that holds
# anything, each line marked with its label, and ends the script with status 1.
fail_logs=()
fail() {
    echo "$script: $*" >&2
    local log
    for log in "${fail_logs[@]}"; do
        [[ -s ${log#*=} ]] && sed "s/^/$script: ${log%%=*}: /" "${log#*=}" >&2
    done
    exit 1
}

# at_exit COMMAND: evaluated when the script ends, however it ends, the latest added first. A
# script stopped by TERM or INT ends through its exit commands too.
exit_commands=()
run_exit_commands() {
    local exit_command
    for exit_command in "${exit_commands[@]}"; do
        eval "$exit_command"
    done
}
at_exit() {
    exit_commands=("$1" "${exit_commands[@]}")
    trap run_exit_commands EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
}

# make_scratch: a new folder of the script's own in $scratch, removed when the script ends.
make_scratch() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/$script.XXXXXX")
    # shellcheck disable=SC2016 # expanded when the script ends
    at_exit 'unmount_under "$scratch"; rm -rf "$scratch"'
}

# unmount_under FOLDER: detaches whatever is mounted inside the folder, the deepest first. A
# desktop portal that a program under test woke mounts its document store (xdg-document-portal,
# through FUSE) in the runtime folder, which is a session's scratch; the folder could not be
# removed with it mounted there.
unmount_under() {
    local target
    while read -r target; do
        fusermount3 -uz "$target" 2>/dev/null || umount -l "$target" 2>/dev/null || true
    done < <(awk -v folder="$1/" 'index($5, folder) == 1 { print $5 }' /proc/self/mountinfo | sort -r)
}

# wait_for SECONDS COMMAND...: waits for the command to succeed, trying every tenth of a second,
# up to SECONDS of a usual machine's time: as many times longer as this machine is slower (see
# slowness); fails (status 1) if it never does. The limit it waited is left in $waited.
wait_for() {
    [[ -n ${slowness:-} ]] || measure_slowness
    waited=$(($1 * slowness))
    shift
    for _ in $(seq $((waited * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# measure_slowness: sets $slowness to how many times longer than a usual machine this one takes to
# start a program, never less than 1. An emulator translates each program's code before it first
# runs it, and a build machine under load waits for a core: either way the programs a test waits
# for start as much later (tests/support/MachineTime.h and tests/e2e/waiting.py measure alike).
measure_slowness() {
    local start=$EPOCHREALTIME
    for _ in {1..20}; do /bin/true; done
    local took=$((${EPOCHREALTIME//[.,]/} - ${start//[.,]/}))
    # Twenty starts take about 20 ms on a usual machine.
    slowness=$(((took + 19999) / 20000))
    ((slowness >= 1)) || slowness=1
}

# use_test_home BUILD_DIR: takes the tests' own home in that build folder (tests/CMakeLists.txt),
# so that a tool drawing windows as the tests do meets none of the user's settings either.
use_test_home() {
    local home=$1/test-home
    mkdir -p "$home"
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
    export XDG_CACHE_HOME=$home/.cache XDG_STATE_HOME=$home/.local/state
}

# as_root COMMAND...: runs the command as root, through sudo unless the script already is root.
as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"
    elif command -v sudo >/dev/null; then sudo "$@"
    else fail "need root (or sudo) to run: $*"
    fi
}

# apt_get ARGUMENT...: apt-get as root, quiet and asking nothing, the package lists updated first
# (once a run).
apt_lists_updated=false
apt_get() {
    $apt_lists_updated || as_root apt-get update -qq
    apt_lists_updated=true
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -y -qq --no-install-recommends "$@" >/dev/null
}

# installed PACKAGE: whether dpkg has the package installed.
installed() {
    [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]
}

# install_missing PACKAGE...: installs those of the packages that are not installed yet.
install_missing() {
    local package missing=()
    for package; do
        installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "$script: installing ${missing[*]}"
    apt_get install "${missing[@]}"
}

# quietly [--log FILE] COMMAND...: runs the command with its output held back; should it fail, the
# output is shown (with --log, where all of it is kept, its last 150 lines) and the script fails.
quietly() {
    local log=
    if [[ $1 == --log ]]; then
        log=$2
        shift 2
    fi
    local output status=0
    if [[ -n $log ]]; then
        "$@" >"$log" 2>&1 || status=$?
    else
        output=$("$@" 2>&1) || status=$?
    fi
    ((status)) || return 0
    if [[ -n $log ]]; then
        tail -n 150 "$log" >&2
        fail "$* failed with status $status (all of its output: $log)"
    fi
    printf '%s\n' "$output" >&2
    fail "$* failed with status $status"
}

# compositor_packages RELEASE: the Debian packages that harness/compositor-session needs in a root
# of RELEASE (tools/release-root --packages): the compositors, what their sessions take from their
# desktops (the screen-scale tool, the X settings daemon, the X resources tool), and what the
# sharpness measurement takes pictures and reads them with.
compositor_packages() {
    local screen_tool=libkscreen-bin
    # Debian 12's is a Qt 5 program, and reaches KWin through Qt 5's Wayland platform.
    [[ $1 == bookworm ]] && screen_tool="libkf5screen-bin qtwayland5"
    echo "gnome-shell gnome-settings-daemon kwin-wayland $screen_tool sway grim xwayland x11-apps
        x11-xserver-utils dbus-daemon python3-gi python3-numpy python3-pil"
}

# rerun_inside WRAPPER... -- ARGUMENT...: runs this script again through WRAPPER (harness/x-session,
# tools/release-root RELEASE, ...) with --inside before the arguments, and ends with its status. The
# script begins by taking that --inside away:
#   if [[ ${1:-} == --inside ]]; then shift; else ...; rerun_inside "$harness/x-session" -- "$@"; fi
# It is named by its path from the current folder, which a session keeps and a release root
# repeats in its clone when that folder is the checkout.
rerun_inside() {
    local wrapper=()
    while [[ $1 != -- ]]; do
        wrapper+=("$1")
        shift
    done
    shift
    local self
    self=$(realpath --relative-to=. "$script_path")
    [[ $self == */* ]] || self=./$self
    exec "${wrapper[@]}" "$self" --inside "$@"
}

# rerun_in_compositor_root USAGE [--keep] RELEASE ARGUMENT...: runs this script again (rerun_inside)
# in a root of RELEASE with the compositors' packages (tools/release-root --packages; --keep keeps
# the root for the next run), where it begins with --inside RELEASE ARGUMENT...; USAGE is the
# script's usage line, shown when no release is named.
rerun_in_compositor_root() {
    local usage=$1 keep=()
    shift
    if [[ ${1:-} == --keep ]]; then
        keep=(--keep)
        shift
    fi
    : "${1:?usage: $usage}"
    rerun_inside "$checkout/tools/release-root" "${keep[@]}" --packages "$(compositor_packages "$1")" "$1" -- "$@"
}
