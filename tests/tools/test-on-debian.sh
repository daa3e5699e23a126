#!/usr/bin/env bash
# tools/test-on-debian in a tree of its own, with a debootstrap that makes an empty root and a
# chroot that waits: a run killed while its chroot runs leaves nothing mounted and nothing
# running, a mount left inside the folder stops the run before anything is removed, and a
# release name or a path it cannot use is refused before anything is made.
#   test-on-debian.sh PATH-OF-tools/test-on-debian
set -uo pipefail
script=$1
# Inside a chroot, whose root is no mount point, a mount namespace cannot be made private.
if [ "$(id -u)" -ne 0 ] || ! unshare --mount --propagation private --pid --fork true 2>/dev/null; then
  echo "needs root, and a mount namespace of its own, to mount"
  exit 77
fi
work=$(mktemp -d)
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# findmnt writes a space in a path as \x20.
mounted_under() { findmnt -rn -o TARGET | while read -r target; do printf '%b\n' "$target"; done | grep -F "$1/" || true; }
cleanup() {
  local target
  mounted_under "$work" | sort -r | while IFS= read -r target; do umount -l "$target"; done
  pkill -f "$work/fakes/chroot" 2>/dev/null
  # Never through a mount that is still there.
  [ -n "$(mounted_under "$work")" ] || rm -rf --one-file-system "$work"
}
trap cleanup EXIT

mkdir -p "$work/fakes" "$work/debootstrap/scripts"
touch "$work/debootstrap/scripts/fakerel"
cat >"$work/fakes/debootstrap" <<'EOF'
#!/bin/sh
# debootstrap --variant=... --include=... RELEASE ROOT MIRROR
root=$4
mkdir -p "$root/proc" "$root/sys" "$root/dev" "$root/etc" "$root/root"
echo 13.0 >"$root/etc/debian_version"
EOF
cat >"$work/fakes/chroot" <<'EOF'
#!/bin/sh
# Stands for the tests running in the chroot: says it has started, then waits to be killed.
touch "$1/../chroot.started"
for _ in $(seq 30); do sleep 1; done
EOF
chmod +x "$work/fakes/debootstrap" "$work/fakes/chroot"

tree() {
  mkdir -p "$1/tools"
  cp "$script" "$1/tools/test-on-debian"
  git -C "$1" init -q
  echo '/build-*/' >"$1/.gitignore"
}
# Called in a subshell of its own, which becomes the run.
run() {
  cd "$1" || exit
  shift
  PATH="$work/fakes:$PATH" DEBOOTSTRAP_DIR="$work/debootstrap" exec tools/test-on-debian "$@" </dev/null
}

# Killed while its chroot runs, twice over: the second run removes the first one's chroot.
tree "$work/a"
for attempt in 1 2; do
  started=$work/a/build-debian-fakerel/chroot.started
  rm -f "$started"
  (run "$work/a" fakerel) >"$work/a.log" 2>&1 &
  runner=$!
  for _ in $(seq 100); do
    [ -e "$started" ] && break
    sleep 0.1
  done
  if [ ! -e "$started" ]; then
    fail "run $attempt did not reach its chroot: $(cat "$work/a.log")"
    kill -9 "$runner" 2>/dev/null
    break
  fi
  # What a closed terminal or an out-of-memory kill does to it: no trap runs.
  kill -9 "$runner"
  wait "$runner" 2>/dev/null
  for _ in $(seq 50); do
    [ -z "$(mounted_under "$work/a")" ] && ! pgrep -f "$work/fakes/chroot" >/dev/null && break
    sleep 0.1
  done
  left=$(mounted_under "$work/a")
  [ -z "$left" ] || fail "run $attempt, killed, left mounted: $left"
  pgrep -f "$work/fakes/chroot" >/dev/null && fail "run $attempt, killed, left its chroot running"
  [ -z "$left" ] || break
done

# Something mounted inside the old chroot: nothing of it is removed.
tree "$work/b"
mkdir -p "$work/b/build-debian-fakerel/root/mnt"
mount -t tmpfs tmpfs "$work/b/build-debian-fakerel/root/mnt"
echo kept >"$work/b/build-debian-fakerel/root/mnt/file"
(run "$work/b" fakerel) >"$work/b.log" 2>&1
rc=$?
[ "$rc" -ne 0 ] || fail "a run over a mount inside its chroot went on"
[ "$(cat "$work/b/build-debian-fakerel/root/mnt/file" 2>/dev/null)" = kept ] ||
  fail "a run removed what was mounted inside its chroot"
grep -q "still mounted" "$work/b.log" || fail "a run over a mount did not say so: $(cat "$work/b.log")"
umount -l "$work/b/build-debian-fakerel/root/mnt"

# Refused at once, with nothing made.
tree "$work/with space"
while IFS='|' read -r dir release said; do
  (run "$dir" "$release") >"$work/c.log" 2>&1
  rc=$?
  [ "$rc" -eq 2 ] || fail "\"$release\" in $dir ended with $rc, not 2"
  grep -q -- "$said" "$work/c.log" || fail "\"$release\" in $dir did not say \"$said\": $(cat "$work/c.log")"
  [ ! -e "$dir/build-debian-$release/root" ] || fail "\"$release\" in $dir made a chroot"
done <<EOF
$work/with space|fakerel|white space
$work/a|nosuchrelease|knows no release "nosuchrelease"
$work/a|../etc|is not the name of a Debian release
$work/a|Trixie|is not the name of a Debian release
EOF

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "tools/test-on-debian: every case passed"
