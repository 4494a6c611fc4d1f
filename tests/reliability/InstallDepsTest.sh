#!/usr/bin/env bash
# scripts/install-deps.sh against a stand-in package database: a package another program is
# configuring right now counts as there (./play must not wait for, or fail on, the lock then),
# and only a missing one is installed, waiting for the lock. The script runs from a copy, so the
# real stamp and package manager are never touched.
#   tests/reliability/InstallDepsTest.sh REPOSITORY
set -uo pipefail
repository="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/repo/scripts" "$scratch/bin"
cp "$repository/scripts/install-deps.sh" "$scratch/repo/scripts/"

# dpkg-query -W -f=FORMAT PACKAGE...: each package in the state STATE_<name> names (dashes as
# underscores; "ii" by default), in the two formats a check may ask for.
cat >"$scratch/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
format="${2#-f=}"
shift 2
for package in "$@"; do
    variable="STATE_${package//[-.+]/_}"
    state="${!variable:-ii}"
    case "$state" in
    ii) words="install ok installed" ;;
    iU) words="install ok unpacked" ;;
    iF) words="install ok half-configured" ;;
    *) words="unknown ok not-installed" ;;
    esac
    line="${format//'${Package}'/$package}"
    line="${line//'${db:Status-Abbrev}'/$state }"
    line="${line//'${Status}'/$words}"
    printf "$line"
done
FAKE
# apt-get: notes its arguments; fails as it does while another program holds the lock, unless
# it was told to wait for the lock.
cat >"$scratch/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >>"$APT_LOG"
case " $* " in
*" DPkg::Lock::Timeout="*) exit 0 ;;
*) echo "E: Could not get lock /var/lib/dpkg/lock-frontend" >&2; exit 100 ;;
esac
FAKE
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$scratch/bin/sudo"
chmod +x "$scratch/bin/"*

failures=0
check() {
    local what="$1" expected_status="$2" expected_apt="$3"
    shift 3
    rm -rf "$scratch/repo/build"
    : >"$scratch/apt.log"
    env PATH="$scratch/bin:$PATH" APT_LOG="$scratch/apt.log" "$@" \
        bash "$scratch/repo/scripts/install-deps.sh" >"$scratch/out" 2>&1
    local status=$?
    local apt
    apt="$(cat "$scratch/apt.log")"
    if [ "$status" -ne "$expected_status" ] || ! [[ "$apt" =~ $expected_apt ]]; then
        echo "FAIL $what: status $status (expected $expected_status), apt-get calls: [$apt]"
        sed 's/^/  /' "$scratch/out"
        failures=$((failures + 1))
    fi
}

check "every package installed" 0 '^$'
check "packages being configured by another program" 0 '^$' STATE_cmake=iU STATE_libsdl2_dev=iF
check "a missing package" 0 'Lock::Timeout=.* install -y --no-install-recommends sox$' \
    STATE_sox=un

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "3 passed, 0 failed"
