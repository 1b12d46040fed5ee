#!/usr/bin/env bash
# Builds the Debian package of Orvane with CPack, checks it and its desktop
# files with the Debian and freedesktop validators, and prints the path of the
# .deb as its last line. Installs the packaging tools it needs with apt first.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_BUILD_DIR:-$top/build}
"$top/tools/deps.sh"
tools=(dpkg-dev fakeroot lintian desktop-file-utils appstream)
missing=()
for p in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

"$top/tools/build.sh" >&2
(
    # CPack builds and installs from the shared build folder: one at a time.
    exec 9>"/tmp/orvane-build.lock"
    flock 9
    cd "$build"
    rm -f package/orvane_*.deb
    cpack -G DEB >&2
)
deb=$(ls "$build"/package/orvane_*.deb)

# The desktop files as the package holds them.
check=$(mktemp -d)
trap 'rm -rf "$check"' EXIT
dpkg-deb -x "$deb" "$check"
desktop-file-validate "$check"/usr/share/applications/*.desktop >&2
appstreamcli validate --no-net "$check"/usr/share/metainfo/*.metainfo.xml >&2
lintian --fail-on error "$deb" >&2
echo "$deb"
