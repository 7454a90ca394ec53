# Shared by the scripts: installs what is missing on Debian 12, and builds. Sourced, not run.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

readonly deps_dir="$PWD/build/deps"

# Debian 12 has JUCE 7 and no VST3 SDK, so both come as source packages from Debian 13.
readonly source_suite=trixie

readonly packages=(
    g++ cmake ninja-build pkgconf ccache
    dpkg-dev debian-archive-keyring
    libfreetype-dev libfontconfig-dev libpng-dev libjpeg-dev zlib1g-dev
    libx11-dev libxext-dev libxcursor-dev libxinerama-dev libxrandr-dev libxrender-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool fonts-dejavu-core
)

fail() {
    echo "error: $*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        command -v sudo >/dev/null || fail "sudo is missing; run this as root: $*"
        sudo "$@"
    fi
}

install_packages() {
    command -v apt-get >/dev/null || fail "apt-get is missing; on other systems than Debian, use plain CMake"

    local package missing=()
    for package in "$@"; do
        [[ "$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null)" == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    as_root apt-get update || echo "warning: some package lists could not be updated" >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "these packages are missing and could not be installed: ${missing[*]}"
}

# Prints the address of the Debian mirror that this machine's apt uses.
find_mirror() {
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' 'Identifier: Packages' | sed -n 1p
}

# Runs `apt-get source` in the current folder, with an apt state of its own in ./apt, so that the
# machine's sources and lists stay as they are.
download_source() {
    local mirror
    mirror=$(find_mirror)

    if [[ -z "$mirror" ]]; then
        as_root apt-get update || true
        mirror=$(find_mirror)
    fi
    [[ -n "$mirror" ]] || fail "this machine's apt knows no Debian mirror"

    mkdir -p apt/lists/partial apt/cache/archives/partial apt/parts
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $source_suite main" >apt/sources.list

    local options=(
        -o "Dir::Etc::sourcelist=$PWD/apt/sources.list" -o "Dir::Etc::sourceparts=$PWD/apt/parts"
        -o "Dir::State::lists=$PWD/apt/lists" -o "Dir::Cache=$PWD/apt/cache"
        -o "APT::Sandbox::User=$(id -un)" -o Acquire::Retries=3
    )

    apt-get "${options[@]}" update --error-on=any || fail "the list of Debian's $source_suite sources could not be fetched"
    apt-get "${options[@]}" source "$@" || fail "the source package ${*: -1} could not be fetched from $source_suite"
}

# provide NAME RECIPE: makes build/deps/NAME unless it is there. The recipe runs in a scratch folder
# and leaves its work in ./result, which is moved into place only when it is complete.
provide() {
    local name=$1 recipe=$2
    [[ ! -e "$deps_dir/$name" ]] || return 0

    echo "Fetching $name"
    mkdir -p "$deps_dir"
    (
        scratch=$(mktemp -d "$deps_dir/.$name.XXXXXX")
        trap 'rm -rf "$scratch"' EXIT
        cd "$scratch"
        "$recipe"
        mv -T result "$deps_dir/$name"
    )
}

unpack_juce() {
    download_source juce
    mv juce-*/ result
}

build_validator() {
    # The mirror may lack the package's .dsc file, so the tarballs are unpacked by hand.
    download_source --download-only --tar-only vst3sdk

    local part
    for part in orig:. orig-base:base orig-cmake:cmake orig-pluginterfaces:pluginterfaces orig-public-sdk:public.sdk; do
        mkdir -p "sdk/${part#*:}"
        tar -xf vst3sdk_*."${part%:*}".tar.* -C "sdk/${part#*:}" --strip-components=1 --no-same-owner ||
            fail "the VST3 SDK's ${part%:*} tarball is missing or damaged"
    done

    {
        cmake -S sdk -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSMTG_ENABLE_VSTGUI_SUPPORT=OFF \
            -DSMTG_ENABLE_VST3_PLUGIN_EXAMPLES=OFF -DSMTG_ENABLE_VST3_HOSTING_EXAMPLES=OFF &&
            cmake --build build --target validator
    } >build.log 2>&1 || {
        cat build.log >&2
        fail "the VST3 validator could not be built"
    }

    mv build/bin/Release/validator result
}

# build PRESET [arguments of `cmake --build`]
build() {
    local preset=$1
    shift

    install_packages "${packages[@]}"
    provide juce unpack_juce

    # Lets every checkout of the project share one compiler cache.
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

    cmake --preset "$preset" \
        -DFETCHCONTENT_SOURCE_DIR_JUCE="$deps_dir/juce" \
        -DQUORVEL_VALIDATOR="$deps_dir/validator" \
        -DQUORVEL_WARNINGS_AS_ERRORS="${CI:-OFF}"
    cmake --build --preset "$preset" --parallel "$(nproc)" "$@"
}
