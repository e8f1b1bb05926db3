# Shared by the scripts beside it: goes to the project's root and offers `need` and `build`.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

game_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libopenal-dev libsndfile1-dev fonts-inter)
development_packages=(libgtest-dev libbenchmark-dev)
window_packages=(xvfb openbox trayer xdotool wmctrl x11-utils)

# need PACKAGE...: installs those that are missing.
need() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. Needed, by their Debian names: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: in CI, warnings are errors.
build() {
    local preset=$1 strict=OFF
    shift
    [[ ${CI:-} != true ]] || strict=ON
    cmake --preset "$preset" --log-level=WARNING -DZORVANE_STRICT=$strict >/dev/null
    cmake --build --preset "$preset" ${1:+--target} "$@"
}
