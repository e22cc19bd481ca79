# What ./play, ./check and .ci/run share. They source it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || return 0
    local installed missing
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null |
        sed -n 's/^installed //p' || true)
    mapfile -t missing < <(printf '%s\n' "$@" | grep --invert-match --line-regexp --fixed-strings "$installed")
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...] installs what is needed, then builds the targets, or everything, into build/PRESET.
build() {
    local preset=$1 packages
    shift
    mapfile -t packages < <(grep '^[a-z0-9]' "$root/packages.txt")
    install_packages "${packages[@]}"
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$root/build/$preset" --parallel "${PURREL_JOBS:-$(nproc)}" --target "${@:-all}"
}
