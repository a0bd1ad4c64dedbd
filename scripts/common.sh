# Shared by scripts/run and scripts/test: installs what is missing.
# shellcheck shell=bash

repo_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }

# Installs the packages of scripts/packages.txt that are not installed yet.
# As root it runs apt-get; otherwise it prints the exact command and stops.
ensure_packages() {
    local root missing=()
    root=$(repo_root)
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done < "$root/scripts/packages.txt"
    ((${#missing[@]} == 0)) && return 0
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
}

# Configures and builds a build directory: build_dir DIR [cmake options...]
build_dir() {
    local dir=$1
    shift
    cmake -S "$(repo_root)" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$(nproc)"
}
