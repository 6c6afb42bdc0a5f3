#!/usr/bin/env bash
# The install check: installs the build into a stage (DESTDIR) the way a packager would, and looks at what
# arrived with the desktop's own validators and by starting the installed program; and builds the Debian
# package twice and looks at that.
#
#   InstallCheck.sh install   SOURCE BUILD STAGE PREFIX CMAKE    install into STAGE/destdir
#   InstallCheck.sh files     SOURCE BUILD STAGE PREFIX VERSION  what was installed, validated
#   InstallCheck.sh offscreen SOURCE BUILD STAGE PREFIX          the binary starts and runs until terminated
#   InstallCheck.sh xserver   SOURCE BUILD STAGE PREFIX          on an X server: its title window, ended by Alt+В
#   InstallCheck.sh debian    SOURCE BUILD STAGE PREFIX VERSION JOBS  the Debian packages, built twice:
#                                                           lintian, the same bytes, what they hold
#
# PREFIX is the build's CMAKE_INSTALL_PREFIX, which the desktop entry names; the files go to
# STAGE/destdir/PREFIX.
#
# A tool it needs and does not find is a failure that names the Debian package to install, never a skip.
set -euo pipefail
# The checks compare Russian text; ctest may run this in the C locale.
export LC_ALL=C.UTF-8

readonly Id=invalid.zorbalit.zorbalit
readonly Sizes=(16 32 48 64 128 256)
# A Russian lower-case letter; ranges of Cyrillic are not portable in bracket expressions.
readonly Russian='[абвгдеёжзийклмнопрстуфхцчшщъыьэюя]'


Step=$1 Source=$2 Build=$3 Stage=$(realpath -m "$4") Prefix=$5
shift 5
Staged=$Stage/destdir
# Where the files of the prefix are in the stage.
Installed=$Staged$Prefix

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 is missing: apt-get install $2"
}

# The value of KEY in the desktop entry's main group.
entry_value() {
    local Key=${2//[/\\[}
    Key=${Key//]/\\]}
    sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$Key=//p}" "$1" | head -n 1
}

# The date of the newest release in debian/changelog, in UTC, as the manual pages and the metainfo give it.
release_date() {
    date --utc --date="@$(dpkg-parsechangelog --file "$Source/debian/changelog" --show-field Timestamp)" +%Y-%m-%d
}

# The width and height stored in a PNG's header, as "WxH"; empty when the file is no PNG.
png_size() {
    local Bytes
    Bytes=$(od -An -v -tx1 -N24 "$1" | tr -d ' \n')
    [ "${Bytes:0:16}" = 89504e470d0a1a0a ] && [ "${Bytes:24:8}" = 49484452 ] || return 0
    echo "$((16#${Bytes:32:8}))x$((16#${Bytes:40:8}))"
}

# The files of a plain install, relative to the prefix; the Debian package has the licence in its copyright
# file instead, the manual pages compressed and the changelog (debian_files).
installed_files() {
    printf '%s\n' bin/zorbalit "share/applications/$Id.desktop" "share/metainfo/$Id.metainfo.xml" \
        "share/icons/hicolor/scalable/apps/$Id.svg" share/man/man6/zorbalit.6 share/man/ru/man6/zorbalit.6 \
        share/doc/zorbalit/LICENSE
    for Size in "${Sizes[@]}"; do echo "share/icons/hicolor/${Size}x$Size/apps/$Id.png"; done
}

# Fails unless the files under ROOT, relative to it and one a line, are the lines of EXPECTED.
check_file_list() {
    local Root=$1 Expected=$2 Actual
    Actual=$(cd "$Root" && find . -type f -printf '%P\n' | sort)
    diff <(sort <<<"$Expected") <(echo "$Actual") >&2 ||
        fail "$Root holds other files than expected (< missing, > not expected)"
}

install_step() {
    local CMake=$1
    rm -rf "$Stage"
    mkdir -p "$Stage"
    DESTDIR=$Staged "$CMake" --install "$Build" >"$Stage/install.log" ||
        fail "DESTDIR=$Staged cmake --install failed: $(cat "$Stage/install.log")"
    # Whatever the install wrote went into the stage, under the prefix, and nowhere on the machine.
    local Outside
    Outside=$(sed -n 's/^-- \(Installing\|Up-to-date\): //p' "$Stage/install.log" |
        awk -v Inside="$Installed/" 'index($0, Inside) != 1')
    [ -z "$Outside" ] || fail "cmake --install wrote outside DESTDIR=$Staged: $Outside"
    check_file_list "$Staged" "$(installed_files | sed "s|^|${Prefix#/}/|")"
    local Exec
    Exec=$(entry_value "$Installed/share/applications/$Id.desktop" Exec)
    [ "$Exec" = "$Prefix/bin/zorbalit" ] ||
        fail "the desktop entry runs '$Exec', not $Prefix/bin/zorbalit (DESTDIR must stay out of it)"
}

files_step() {
    local Version=$1
    need desktop-file-validate desktop-file-utils
    need appstreamcli appstream
    need man man-db
    need groff groff-base

    [ -x "$Installed/bin/zorbalit" ] || fail "bin/zorbalit is not executable"
    cmp -s "$Source/LICENSE" "$Installed/share/doc/zorbalit/LICENSE" || fail "the installed licence is not LICENSE"

    # The desktop entry: valid, and pointing at what was installed.
    local Entry=$Installed/share/applications/$Id.desktop Report
    Report=$(desktop-file-validate "$Entry" 2>&1) || fail "desktop-file-validate: $Report"
    [ -z "$Report" ] || fail "desktop-file-validate has remarks: $Report"
    local Key Expected
    while IFS='|' read -r Key Expected; do
        [ "$(entry_value "$Entry" "$Key")" = "$Expected" ] ||
            fail "desktop entry: $Key is '$(entry_value "$Entry" "$Key")', expected '$Expected'"
    done <<EOF
Name|Зорбалит
Exec|$Prefix/bin/zorbalit
TryExec|$Prefix/bin/zorbalit
Icon|$Id
Categories|Education;Math;
EOF
    for Key in Comment Keywords; do
        [[ "$(entry_value "$Entry" "$Key")" =~ ^[[:print:]]+$ ]] || fail "desktop entry: no English $Key"
        [[ "$(entry_value "$Entry" "$Key[ru]")" =~ $Russian ]] ||
            fail "desktop entry: no Russian $Key[ru]"
    done

    # The metainfo: valid without warnings, and naming the same id, desktop entry and release.
    local Metainfo=$Installed/share/metainfo/$Id.metainfo.xml
    Report=$(appstreamcli validate --no-net --explain "$Metainfo" 2>&1) || fail "appstreamcli validate: $Report"
    ! grep -qE '^[EW]: ' <<<"$Report" || fail "appstreamcli validate has warnings: $Report"
    local Pattern
    while IFS= read -r Pattern; do
        grep -qE -- "$Pattern" "$Metainfo" || fail "metainfo: nothing matches '$Pattern'"
    done <<EOF
<component type="desktop-application">
<id>$Id</id>
<launchable type="desktop-id">$Id.desktop</launchable>
<project_license>GPL-3.0-or-later</project_license>
<metadata_license>CC0-1.0</metadata_license>
<name>Зорбалит</name>
<name xml:lang="en">Zorbalit</name>
<summary>[[:print:]]+</summary>
<summary xml:lang="ru">.*$Russian.*</summary>
<content_rating type="oars-1.1"/>
<release version="$Version" date="$(release_date)"
EOF
    if grep -q '<content_attribute' "$Metainfo"; then fail "metainfo: the content rating has categories"; fi
    # Every screenshot is a picture of the repository's docs/ with an English and a Russian caption.
    local Images Captions Image
    Images=$(grep -c '<image>' "$Metainfo" || true)
    [ "$Images" -ge 1 ] || fail "metainfo: no screenshots"
    Captions=$(grep -c '<caption xml:lang="ru">' "$Metainfo" || true)
    [ "$Images" -eq "$Captions" ] || fail "metainfo: $Images screenshots but $Captions Russian captions"
    Captions=$(grep -c '<caption>' "$Metainfo" || true)
    [ "$Images" -eq "$Captions" ] || fail "metainfo: $Images screenshots but $Captions English captions"
    for Image in $(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$Metainfo"); do
        [ -f "$Source/docs/$Image" ] || fail "metainfo: the screenshot $Image is not in docs/"
    done

    # The icon: the SVG it is drawn in and a PNG of each size, truly of that size.
    grep -q '<svg' "$Installed/share/icons/hicolor/scalable/apps/$Id.svg" || fail "the scalable icon is no SVG"
    local Size Png
    for Size in "${Sizes[@]}"; do
        Png=$Installed/share/icons/hicolor/${Size}x$Size/apps/$Id.png
        [ "$(png_size "$Png")" = "${Size}x$Size" ] ||
            fail "icon ${Size}x$Size: the PNG is '$(png_size "$Png")'"
    done

    # The manual pages: they format without a warning and list the program's options and Qt's.
    local Page Heading Words Text
    while IFS='|' read -r Page Heading Words; do
        Text=$(MANWIDTH=80 man --warnings=w -E UTF-8 -l "$Installed/share/man/$Page" \
            2>"$Stage/man.err") || fail "man -l $Page failed: $(cat "$Stage/man.err")"
        if [ -s "$Stage/man.err" ]; then fail "man -l $Page warns: $(cat "$Stage/man.err")"; fi
        grep -q "^ZORBALIT(6)" <<<"$Text" || fail "$Page is not a section 6 page"
        grep -q "^$Heading" <<<"$Text" || fail "$Page has no $Heading section"
        # Justification spreads words apart and lines break anywhere: compare with the spaces squeezed.
        grep -q -- "$Words" <<<"$(tr -s ' \n' '  ' <<<"$Text")" || fail "$Page does not say '$Words'"
    done <<EOF
man6/zorbalit.6|OPTIONS|-h, --help Print a short help
man6/zorbalit.6|OPTIONS|--version Print the program's name and version
man6/zorbalit.6|OPTIONS|accepts the standard options of the Qt toolkit
ru/man6/zorbalit.6|ПАРАМЕТРЫ|-h, --help Вывести краткую справку
ru/man6/zorbalit.6|ПАРАМЕТРЫ|--version Вывести название и версию программы
ru/man6/zorbalit.6|ПАРАМЕТРЫ|принимает стандартные параметры библиотеки Qt
EOF
    for Page in man6/zorbalit.6 ru/man6/zorbalit.6; do
        grep -q "^\.TH ZORBALIT 6 $(release_date) " "$Installed/share/man/$Page" ||
            fail "$Page is not dated $(release_date), the newest release's date"
    done

    # The installed program tells its version without a display, as a packager's script would ask it.
    local Answer
    Answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$Installed/bin/zorbalit" --version 2>&1) ||
        fail "zorbalit --version failed: $Answer"
    [ "$Answer" = "zorbalit (Зорбалит) $Version" ] || fail "zorbalit --version says '$Answer'"
}

# The command the desktop's menu would run, as the desktop entry gives it, in the stage.
installed_command() {
    local Exec
    Exec=$(entry_value "$Installed/share/applications/$Id.desktop" Exec)
    [ -x "$Staged$Exec" ] || fail "the desktop entry's Exec '$Exec' is no executable in $Staged"
    echo "$Staged$Exec"
}

# A scratch XDG_RUNTIME_DIR of the program's own, as a desktop session gives it one.
runtime_dir() {
    local Dir=$Stage/runtime-$1
    rm -rf "$Dir"
    mkdir -m 0700 -p "$Dir"
    echo "$Dir"
}

# The program has nothing to be asked from outside but to end, so on the offscreen platform the check is
# that it comes up, keeps running without a word on stderr, and ends when terminated.
offscreen_step() {
    local Command Runtime Pid Status=0
    Command=$(installed_command)
    Runtime=$(runtime_dir offscreen)
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$Runtime" \
        "$Command" >"$Stage/offscreen.out" 2>"$Stage/offscreen.err" &
    Pid=$!
    sleep 2
    if ! kill -0 "$Pid" 2>/dev/null; then
        wait "$Pid" || Status=$?
        fail "zorbalit ended by itself with status $Status: $(cat "$Stage/offscreen.err")"
    fi
    kill -TERM "$Pid"
    wait "$Pid" || Status=$?
    [ "$Status" -eq $((128 + 15)) ] || fail "zorbalit ended with status $Status, not by SIGTERM"
    if [ -s "$Stage/offscreen.err" ]; then fail "zorbalit wrote to stderr: $(cat "$Stage/offscreen.err")"; fi
}

Server=0 Manager=0 Program=0
end_session() {
    local Pid
    for Pid in "$Program" "$Manager" "$Server"; do
        if [ "$Pid" -gt 0 ]; then
            kill "$Pid" 2>/dev/null || true
            wait "$Pid" 2>/dev/null || true
        fi
    done
}

# Waits up to SECONDS for COMMAND to succeed.
wait_for() {
    local Seconds=$1
    shift
    local Deadline=$((SECONDS + Seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$Deadline" ] || return 1
        sleep 0.1
    done
}

openbox_owns_screen() {
    [ "$(xprop -root _OPENBOX_PID 2>/dev/null | sed -n 's/.*= //p')" = "$Manager" ]
}

active_window_is() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

program_ended() {
    ! kill -0 "$Program" 2>/dev/null
}

# The windows shown on the screen, one id a line. The program goes on making its other windows while the
# title is up, and makes and drops windows it never shows to ask the window manager about frames; xdotool
# gives up with BadWindow when a window it walks goes away under it, so such a walk is taken again.
shown_windows() {
    local Try
    for Try in 1 2 3 4 5 6 7 8 9 10; do
        if xdotool search --onlyvisible --name '.' 2>/dev/null; then return 0; fi
        sleep 0.1
    done
    return 1
}

# On a real X server with a window manager, as on a pupil's desktop: the program opens one window, the
# title window, and its menu's Выход (Alt+В, the only Выход of the program) ends it with status 0.
xserver_step() {
    need Xvfb xvfb
    need openbox openbox
    need xdotool xdotool
    need xprop x11-utils
    local Command Runtime Pipe Display Windows Status=0
    Command=$(installed_command)
    Runtime=$(runtime_dir xserver)
    trap end_session EXIT

    Pipe=$Stage/display
    rm -f "$Pipe"
    mkfifo "$Pipe"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$Pipe" 2>"$Stage/xvfb.err" &
    Server=$!
    read -r -t 20 Display <"$Pipe" || fail "Xvfb did not start: $(cat "$Stage/xvfb.err")"
    export DISPLAY=:$Display XDG_RUNTIME_DIR=$Runtime
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    openbox >"$Stage/openbox.log" 2>&1 &
    Manager=$!
    wait_for 20 openbox_owns_screen || fail "openbox did not take the screen: $(cat "$Stage/openbox.log")"

    "$Command" >"$Stage/xserver.out" 2>"$Stage/xserver.err" &
    Program=$!
    wait_for 20 xdotool search --onlyvisible --name '^Зорбалит$' ||
        fail "no window named Зорбалит appeared: $(cat "$Stage/xserver.err")"
    Windows=$(shown_windows) || fail "the windows on the screen could not be listed"
    [ "$(wc -l <<<"$Windows")" -eq 1 ] || fail "the program opened more than one window"
    wait_for 20 active_window_is "$Windows" || fail "the title window did not become active"

    # xdotool types В by mapping a spare key to it for the moment of the press; a program slow to read the
    # event (the sanitizer build under load) may read it after the mapping is put back and see no key at
    # all. A press that is lost so does nothing, so pressing again is the same command given again.
    local Press
    for Press in 1 2 3 4 5; do
        xdotool key --clearmodifiers alt+Cyrillic_ve
        if wait_for 3 program_ended; then break; fi
    done
    program_ended || fail "Alt+В, pressed $Press times, did not end the program"
    wait "$Program" || Status=$?
    Program=0
    [ "$Status" -eq 0 ] || fail "the program ended with status $Status: $(cat "$Stage/xserver.err")"
}

# The files the Debian package holds, relative to its root.
debian_files() {
    installed_files | sed -e 's|^|usr/|' -e '/LICENSE$/d' -e 's|/man/.*\.6$|&.gz|'
    printf '%s\n' usr/share/doc/zorbalit/copyright usr/share/doc/zorbalit/changelog.gz
}

# The packages scripts/package makes, built twice at once, each from a copy of the source tree in a folder
# of its own: lintian --pedantic has nothing to say (scripts/package fails otherwise), the
# two builds give the same bytes, and the packages hold what they should. The source tree stays as it was.
debian_step() {
    local Version=$1 Jobs=$2
    need dpkg-buildpackage dpkg-dev
    need dh debhelper
    need lintian lintian
    need readelf binutils
    local Git=no Before='' After
    if [ -e "$Source/.git" ]; then
        need git git
        Git=yes
        Before=$(git -C "$Source" status --porcelain)
    fi
    # As many jobs as ctest keeps free for this test, unless the caller asks for a number of its own.
    case " ${DEB_BUILD_OPTIONS:-} " in
    *" parallel="*) ;;
    *) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$Jobs" ;;
    esac
    rm -rf "$Stage"
    mkdir -p "$Stage"
    # Side by side, the second started a few seconds after the first, so that every time stamp either
    # build could leak differs between them. lintian's verdict is on the same sources and, when the bytes
    # are the same, on the same packages.
    "$Source/scripts/package" --out "$Stage/first" >"$Stage/first.log" 2>&1 &
    local First=$!
    sleep 3
    local SecondStatus=0 FirstStatus=0
    "$Source/scripts/package" --out "$Stage/second" --no-lintian >"$Stage/second.log" 2>&1 || SecondStatus=$?
    wait "$First" || FirstStatus=$?
    [ "$FirstStatus" -eq 0 ] ||
        fail "scripts/package failed (all of it in $Stage/first.log): $(tail -n 30 "$Stage/first.log")"
    [ "$SecondStatus" -eq 0 ] ||
        fail "scripts/package failed (all of it in $Stage/second.log): $(tail -n 30 "$Stage/second.log")"
    if [ "$Git" = yes ]; then
        After=$(git -C "$Source" status --porcelain)
        [ "$Before" = "$After" ] || fail "building the packages changed the source tree: $After"
    fi

    local Arch Name
    Arch=$(dpkg-architecture --query DEB_HOST_ARCH)
    local Deb=zorbalit_${Version}_$Arch.deb Dbgsym=zorbalit-dbgsym_${Version}_$Arch.deb
    for Name in "$Deb" "$Dbgsym"; do
        [ -f "$Stage/first/$Name" ] || fail "scripts/package made no $Name: $(ls "$Stage/first")"
        cmp -s "$Stage/first/$Name" "$Stage/second/$Name" ||
            fail "$Name differs between two builds (diffoscope shows where); the files that differ:" \
                "$(diff <(dpkg-deb -I "$Stage/first/$Name" md5sums) <(dpkg-deb -I "$Stage/second/$Name" md5sums))"
    done
    # The .dsc holds the source tarball's checksums.
    cmp -s "$Stage/first/zorbalit_$Version.dsc" "$Stage/second/zorbalit_$Version.dsc" ||
        fail "the source package differs between two builds"

    # The fields apt goes by. The libraries come from dpkg-shlibdeps; the rest are needs it cannot see.
    local Package=$Stage/first/$Deb Field Expected Depends
    while IFS='|' read -r Field Expected; do
        [ "$(dpkg-deb -f "$Package" "$Field")" = "$Expected" ] ||
            fail "package: $Field is '$(dpkg-deb -f "$Package" "$Field")', expected '$Expected'"
    done <<EOF
Package|zorbalit
Version|$Version
Architecture|$Arch
Section|education
Priority|optional
Maintainer|The Zorbalit team <team@zorbalit.invalid>
Recommends|qt6-wayland
EOF
    Depends=$(dpkg-deb -f "$Package" Depends)
    for Expected in fonts-liberation2 qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libc6; do
        [[ ", $Depends," =~ ", $Expected"[\ ,] ]] || fail "package: Depends lacks $Expected: $Depends"
    done
    [ -n "$(dpkg-deb -f "$Package" Description | sed -n 2p)" ] || fail "package: no long description"

    # What it holds: the files of a plain install less the licence, and debian/'s copyright and changelog.
    local Root=$Stage/unpacked
    dpkg-deb -x "$Package" "$Root"
    check_file_list "$Root" "$(debian_files)"
    cmp -s "$Source/debian/copyright" "$Root/usr/share/doc/zorbalit/copyright" ||
        fail "package: the copyright file is not debian/copyright"
    cmp -s "$Source/debian/changelog" <(gzip -dc "$Root/usr/share/doc/zorbalit/changelog.gz") ||
        fail "package: changelog.gz is not debian/changelog"
    local Exec
    Exec=$(entry_value "$Root/usr/share/applications/$Id.desktop" Exec)
    [ "$Exec" = /usr/bin/zorbalit ] || fail "package: the desktop entry runs '$Exec', not /usr/bin/zorbalit"
    local Page
    for Page in man6/zorbalit.6.gz ru/man6/zorbalit.6.gz; do
        gzip -dc "$Root/usr/share/man/$Page" | grep -q "^\.TH ZORBALIT 6 $(release_date) " ||
            fail "package: $Page is not dated $(release_date), the newest release's date"
    done

    # The program as built for the package, hardened, starts and tells its version.
    local Binary=$Root/usr/bin/zorbalit Answer
    Answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$Binary" --version 2>&1) ||
        fail "the package's zorbalit --version failed: $Answer"
    [ "$Answer" = "zorbalit (Зорбалит) $Version" ] || fail "the package's zorbalit --version says '$Answer'"

    # The binary is stripped, and its debug symbols are in zorbalit-dbgsym under its build id.
    local BuildId Debug
    BuildId=$(readelf --notes "$Binary" | sed -n 's/^ *Build ID: //p')
    [ -n "$BuildId" ] || fail "package: usr/bin/zorbalit has no build id"
    if readelf --sections --wide "$Binary" | grep -qE '\.(debug_info|symtab) '; then
        fail "package: usr/bin/zorbalit is not stripped"
    fi
    Package=$Stage/first/$Dbgsym
    while IFS='|' read -r Field Expected; do
        [ "$(dpkg-deb -f "$Package" "$Field")" = "$Expected" ] ||
            fail "dbgsym package: $Field is '$(dpkg-deb -f "$Package" "$Field")', expected '$Expected'"
    done <<EOF
Package|zorbalit-dbgsym
Depends|zorbalit (= $Version)
Build-Ids|$BuildId
EOF
    Root=$Stage/unpacked-dbgsym
    dpkg-deb -x "$Package" "$Root"
    Debug=usr/lib/debug/.build-id/${BuildId:0:2}/${BuildId:2}.debug
    check_file_list "$Root" "$Debug"
    readelf --sections --wide "$Root/$Debug" | grep -q '\.debug_info ' ||
        fail "dbgsym package: $Debug has no debug information"
}

case $Step in
install) install_step "$@" ;;
files) files_step "$@" ;;
offscreen) offscreen_step ;;
xserver) xserver_step ;;
debian) debian_step "$@" ;;
*) fail "unknown step $Step" ;;
esac
