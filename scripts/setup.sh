# What the commands share. Source it from the top of the repository.

build_packages=(
    g++ cmake ninja-build pkg-config flatbuffers-compiler libflatbuffers-dev
    libsdl2-dev libx11-dev libcairo2-dev libpango1.0-dev librsvg2-dev libfontconfig-dev fonts-sil-andika
    libmpg123-dev libavformat-dev libavcodec-dev libavutil-dev libswresample-dev libswscale-dev
    libyaml-cpp-dev libpugixml-dev nlohmann-json3-dev
)
check_packages=(clang-format libgtest-dev libgmock-dev ffmpeg xvfb openbox libxtst-dev)

announce() {
    printf '\n== %s\n' "$*"
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    local package missing=()
    for package; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    announce "Installing ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

install_picture_set() {
    [[ node_modules/.package-lock.json -nt package-lock.json ]] && return 0
    # An npm from elsewhere serves as well, and Debian's may clash with it.
    command -v npm >/dev/null || install_packages nodejs npm ca-certificates
    announce "Installing the picture set"
    npm ci --ignore-scripts --no-audit --no-fund
}

# Installs what a build needs, and the packages named.
set_up() {
    install_packages "${build_packages[@]}" "$@"
    install_picture_set
}
