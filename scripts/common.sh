# Sourced by the scripts of the project, with $root set to its top directory.

build_packages="g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core tzdata"

# `processors` prints how many processors this process may use, which an affinity or a container may hold below those online; macOS
# has no nproc.
processors() {
    nproc 2>/dev/null || getconf _NPROCESSORS_ONLN
}

# `need PACKAGE...` installs those Debian packages that are missing, or says which they are.
need() {
    if ! command -v dpkg-query >/dev/null; then
        command -v cmake >/dev/null && command -v ninja >/dev/null && return 0
        echo "Please install this system's equivalents of these Debian packages: $*" >&2
        return 1
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    # The same options serve the scripts and the line that a user without sudo is given, so both install the same packages.
    local install=(apt-get install -y --no-install-recommends "${missing[@]}")
    local by_hand="As root, run: apt-get update && ${install[*]}"
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}. $by_hand" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -q </dev/null >&2 || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}" -q </dev/null >&2; then
        echo "Could not install the missing packages. $by_hand" >&2
        return 1
    fi
}

# `build PRESET [TARGET]` configures and builds into build/PRESET, and talks on standard error only.
build() {
    {
        [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING
        cmake --build "$root/build/$1" --target "${2:-all}"
    } </dev/null >&2
}
