# shellcheck shell=bash
# What ./run and ./check share. They source it from the root of the checkout.

install_debian_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: assuming that what packages.txt lists is installed." >&2
        return
    fi
    local installed missing=() package command as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    while read -r package command; do
        if [[ -z $package || $package == \#* ]] || { [[ -n $command ]] && command -v "$command" >/dev/null; }; then
            continue
        fi
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done <packages.txt
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq || echo "Going on with the package lists as they are." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_pictures() {
    local installed_from=node_modules/.installed-from.json
    if ! cmp -s package.json "$installed_from"; then
        npm install --no-package-lock --ignore-scripts --no-audit --no-fund
        cp package.json "$installed_from"
    fi
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    install_debian_packages
    install_pictures
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target "$@"
}
