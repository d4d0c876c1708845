# Shared by ./play and ./check: installs what is missing, builds and bakes. Source it from the project's root.

fail() {
    echo "$1" >&2
    exit 1
}

install_packages() {
    local missing=() package sudo=()
    for package in $(sed 's/#.*//' packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "== Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "The packages could not be installed. Check the network, or install those of packages.txt by hand."
}

# build TARGET...
build() {
    echo "== Building"
    [ -f build/build.ninja ] || cmake --preset default >/dev/null ||
        fail "CMake could not set the build up. Delete the folder build/ and try again."
    cmake --build build --target "$@" || fail "The build failed. The first error above names the file."
}

bake() {
    echo "== Baking the content"
    build/bin/bake || fail "The content could not be baked. The error above names the file."
}

# Starts build/bin/services in the background and stops it when the calling script ends. The game finds the services
# through the state file; without it, it plays offline.
start_services() {
    local state=build/run/services.state
    mkdir -p build/run
    rm -f "$state"
    echo "== Starting the local services"
    build/bin/services --state "$state" >build/run/services.log 2>&1 &
    local pid=$!
    trap "kill $pid 2>/dev/null; wait $pid 2>/dev/null" EXIT
    for _ in $(seq 100); do
        [ -f "$state" ] && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "The local services did not start (see build/run/services.log), so the game plays offline." >&2
}

stop_services() {
    rm -f build/run/services.state
}
