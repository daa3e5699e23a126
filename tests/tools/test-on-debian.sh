#!/usr/bin/env bash
# tools/test-on-debian in a tree of its own, with a debootstrap that makes an empty root and a
# chroot that waits while the test holds it: a run killed while its chroot runs leaves nothing
# mounted and nothing running, a mount inside the old chroot stops the run before anything is
# removed however the tree is reached (through a bind mount of it too, the mount made through
# another path), a second run in the tree refuses while the first runs, and a release name or a
# path it cannot use is refused before anything is made.
#   test-on-debian.sh PATH-OF-tools/test-on-debian
set -uo pipefail
script=$1
# Inside a chroot, whose root is no mount point, a mount namespace cannot be made private.
if [ "$(id -u)" -ne 0 ] || ! unshare --mount --propagation private --pid --fork true 2>/dev/null; then
  echo "needs root, and a mount namespace of its own, to mount"
  exit 77
fi
# The real path: mounts are listed by it, and the clean-up must find every one of them.
work=$(mktemp -d) && work=$(realpath "$work") || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# findmnt writes a space in a path as \x20, a letter outside ASCII as its bytes.
mounted_under() { findmnt -rn -o TARGET | while read -r target; do printf '%b\n' "$target"; done | grep -F "$1/" || true; }
unmount_under() {
  local target
  mounted_under "$1" | sort -r | while IFS= read -r target; do umount -l "$target"; done
}
cleanup() {
  rm -f "$work/hold"
  unmount_under "$work"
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
# Which run made it, told apart from every other.
cat /proc/sys/kernel/random/uuid >"$root/etc/made"
EOF
cat >"$work/fakes/chroot" <<'EOF'
#!/bin/sh
# Stands for the tests running in the chroot: says which chroot it runs in and that it has
# started, then waits while the test holds it.
echo "tests in the chroot made as $(cat "$1/etc/made")"
touch "$1/../chroot.started"
for _ in $(seq 300); do
  [ -e "$HOLD" ] || exit 0
  sleep 0.1
done
EOF
# Lists the mounts as findmnt does and then, asked to, bind-mounts a folder outside the run: a
# mount that comes between the run's look at the mounts and its removal.
cat >"$work/fakes/findmnt" <<EOF
#!/bin/sh
listed=\$($(command -v findmnt) "\$@")
if [ -n "\${MOUNT_AFTER_LOOK:-}" ] && [ ! -e "$work/looked" ]; then
  touch "$work/looked"
  nsenter --mount=/proc/$$/ns/mnt mount --bind \$MOUNT_AFTER_LOOK
fi
printf '%s\n' "\$listed"
EOF
chmod +x "$work/fakes/debootstrap" "$work/fakes/chroot" "$work/fakes/findmnt"

tree() {
  mkdir -p "$1/tools"
  cp "$script" "$1/tools/test-on-debian"
  git -C "$1" init -q
  echo '/build-*/' >"$1/.gitignore"
}
# run FOLDER COMMAND...: called in a subshell of its own, which becomes the run.
run() {
  cd "$1" || exit
  shift
  PATH="$work/fakes:$PATH" DEBOOTSTRAP_DIR="$work/debootstrap" HOLD="$work/hold" exec "$@" </dev/null
}
# wait_until COMMAND...: whether it holds within ten seconds.
wait_until() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# The files of a folder and what they hold, to tell whether anything in it changed.
contents() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k 2); }
# mount_inside KIND ROOT DATA: mounts something of that kind inside the chroot folder ROOT, the
# bound folders made in DATA; kept lists the files that must stay.
mount_inside() {
  local root=$2 data=$3
  mkdir -p "$root"
  case $1 in
    "a bind mount")
      mkdir -p "$data/data" "$root/mnt"
      echo kept >"$data/data/file"
      mount --bind "$data/data" "$root/mnt"
      kept=("$data/data/file")
      ;;
    "a bind inside a bind")
      mkdir -p "$data/data/inner" "$data/more" "$root/mnt"
      echo kept >"$data/data/file"
      echo kept >"$data/more/file"
      mount --bind "$data/data" "$root/mnt"
      mount --bind "$data/more" "$root/mnt/inner"
      kept=("$data/data/file" "$data/more/file")
      ;;
    "a tmpfs")
      mkdir -p "$root/mnt"
      mount -t tmpfs tmpfs "$root/mnt"
      echo kept >"$root/mnt/file"
      kept=("$root/mnt/file")
      ;;
    "a tmpfs on the chroot itself")
      mount -t tmpfs tmpfs "$root"
      echo kept >"$root/file"
      kept=("$root/file")
      ;;
  esac
}
# A tree in BASE/real, bound at BASE/bound too; what is mounted later under either is not seen
# under the other.
bound() {
  tree "$1/real"
  mkdir -p "$1/bound"
  mount --bind "$1/real" "$1/bound"
  mount --make-private "$1/bound"
}
# reach WAY BASE: makes a tree in BASE reached that way; from is the folder the run starts in,
# command how it is started, old the real path of its old chroot.
reach() {
  local base=$2
  old=$base/real/build-debian-fakerel/root
  from=$base/real
  command=(tools/test-on-debian)
  case $1 in
    "its real path")
      tree "$base/real"
      ;;
    "a symlinked folder")
      tree "$base/real"
      ln -s real "$base/link"
      from=$base/link
      ;;
    "a symlink to the script, from another folder")
      tree "$base/real"
      mkdir -p "$base/bin"
      ln -s ../real/tools/test-on-debian "$base/bin/test-on-debian"
      from=$base
      command=("$base/bin/test-on-debian")
      ;;
    "bash on a path through a symlink, from another folder")
      tree "$base/real"
      ln -s real "$base/link"
      from=/
      command=(bash "$base/link/tools/test-on-debian")
      ;;
    "a symlink in a parent of the tree")
      tree "$base/disk/projects/tree"
      ln -s disk "$base/home"
      old=$base/disk/projects/tree/build-debian-fakerel/root
      from=$base/home/projects/tree
      ;;
    "the build folder a symlink")
      tree "$base/real"
      mkdir -p "$base/disk/build"
      ln -s ../disk/build "$base/real/build-debian-fakerel"
      old=$base/disk/build/root
      ;;
    "a bind mount of the tree")
      bound "$base"
      from=$base/bound
      ;;
    "its real path, the mount made through a bind mount of the tree")
      bound "$base"
      old=$base/bound/build-debian-fakerel/root
      ;;
    "a folder whose name findmnt writes escaped")
      tree "$base/Vozidlá/real"
      old=$base/Vozidlá/real/build-debian-fakerel/root
      from=$base/Vozidlá/real
      ;;
  esac
}
n=0

# Killed while its chroot runs, twice over: the second run removes the first one's chroot.
tree "$work/a"
touch "$work/hold"
for attempt in 1 2; do
  started=$work/a/build-debian-fakerel/chroot.started
  rm -f "$started"
  (run "$work/a" tools/test-on-debian fakerel) >"$work/a.log" 2>&1 &
  runner=$!
  if ! wait_until test -e "$started"; then
    fail "run $attempt did not reach its chroot: $(cat "$work/a.log")"
    kill -9 "$runner" 2>/dev/null
    break
  fi
  # What a closed terminal or an out-of-memory kill does to it: no trap runs.
  kill -9 "$runner"
  wait "$runner" 2>/dev/null
  # The next run takes the lock once the last process of this one is gone.
  for _ in $(seq 50); do
    [ -z "$(mounted_under "$work/a")" ] && ! pgrep -f "$work/fakes/chroot" >/dev/null &&
      flock -n "$work/a/build-debian-fakerel/lock" true && break
    sleep 0.1
  done
  left=$(mounted_under "$work/a")
  [ -z "$left" ] || fail "run $attempt, killed, left mounted: $left"
  pgrep -f "$work/fakes/chroot" >/dev/null && fail "run $attempt, killed, left its chroot running"
  [ -z "$left" ] || break
done
rm -f "$work/hold"

# Something mounted inside the old chroot: nothing of it is removed.
tree "$work/b"
mkdir -p "$work/b/build-debian-fakerel/root/mnt"
mount -t tmpfs tmpfs "$work/b/build-debian-fakerel/root/mnt"
echo kept >"$work/b/build-debian-fakerel/root/mnt/file"
(run "$work/b" tools/test-on-debian fakerel) >"$work/b.log" 2>&1
rc=$?
[ "$rc" -ne 0 ] || fail "a run over a mount inside its chroot went on"
[ "$(cat "$work/b/build-debian-fakerel/root/mnt/file" 2>/dev/null)" = kept ] ||
  fail "a run removed what was mounted inside its chroot"
grep -q "still mounted" "$work/b.log" || fail "a run over a mount did not say so: $(cat "$work/b.log")"
umount -l "$work/b/build-debian-fakerel/root/mnt"

# However the tree is reached, the run finds the mounts where the kernel has them, and removes
# nothing of the old chroot.
while IFS='|' read -r way kind; do
  n=$((n + 1))
  base=$work/reached$n
  reach "$way" "$base"
  # The old chroot's own, beside what is mounted there, or beneath it.
  mkdir -p "$old/etc"
  echo kept >"$old/etc/beside"
  mount_inside "$kind" "$old" "$base"
  (run "$from" "${command[@]}" fakerel) >"$base.log" 2>&1
  rc=$?
  said="$way, $kind inside the old chroot"
  [ "$rc" -ne 0 ] || fail "$said: the run went on"
  grep -q "still mounted" "$base.log" || fail "$said: the run did not say so: $(cat "$base.log")"
  for file in "${kept[@]}"; do
    [ "$(cat "$file" 2>/dev/null)" = kept ] || fail "$said: the run removed $file"
  done
  unmount_under "$(dirname "$old")"
  [ "$(cat "$old/etc/beside" 2>/dev/null)" = kept ] || fail "$said: the run removed the old chroot's own"
  unmount_under "$base"
done <<EOF
a symlinked folder|a bind mount
a symlink to the script, from another folder|a bind mount
bash on a path through a symlink, from another folder|a bind mount
a symlink in a parent of the tree|a bind inside a bind
the build folder a symlink|a tmpfs
a folder whose name findmnt writes escaped|a bind mount
its real path|a tmpfs on the chroot itself
a bind mount of the tree|a bind mount
a bind mount of the tree|a tmpfs on the chroot itself
its real path, the mount made through a bind mount of the tree|a bind inside a bind
EOF

# A mount that comes after the run looked, before it removes the old chroot: never reached.
tree "$work/d"
mkdir -p "$work/d/build-debian-fakerel/root/mnt" "$work/d-data"
echo kept >"$work/d-data/file"
(
  export MOUNT_AFTER_LOOK="$work/d-data $work/d/build-debian-fakerel/root/mnt"
  run "$work/d" tools/test-on-debian fakerel
) >"$work/d.log" 2>&1
[ -e "$work/looked" ] || fail "a run did not look at the mounts with findmnt: $(cat "$work/d.log")"
[ "$(cat "$work/d-data/file" 2>/dev/null)" = kept ] ||
  fail "a run removed what was mounted inside its chroot after it looked"
unmount_under "$work/d"

# Two runs at once in one tree: the second refuses at once, naming the first, and changes nothing
# of the first one's chroot, logs or lock, whichever way it is reached and whatever is mounted.
while IFS='|' read -r way kind; do
  n=$((n + 1))
  base=$work/twice$n
  out=$base/real/build-debian-fakerel
  reach "$way" "$base"
  touch "$work/hold"
  (run "$base/real" tools/test-on-debian fakerel) >"$base.first.log" 2>&1 &
  first=$!
  said="a second run by $way, $kind inside the first one's chroot"
  # Its log as well, which tee writes on its own time.
  if ! wait_until test -e "$out/chroot.started" || ! wait_until test -s "$out/test.log"; then
    fail "$said: the first did not reach its chroot: $(cat "$base.first.log")"
    kill -9 "$first" 2>/dev/null
    wait "$first"
    rm -f "$work/hold"
    continue
  fi
  kept=()
  [ "$kind" = nothing ] || mount_inside "$kind" "$out/root" "$base"
  before=$(contents "$out")
  started=$SECONDS
  (run "$from" timeout 10 "${command[@]}" fakerel) >"$base.second.log" 2>&1
  rc=$?
  # 124: timeout ended it, still going.
  case $rc in 0 | 124) fail "$said: the second went on" ;; esac
  [ $((SECONDS - started)) -le 5 ] || fail "$said: the second took $((SECONDS - started)) s to refuse"
  grep -q "another run (PID $first, started " "$base.second.log" ||
    fail "$said: the second did not name the first: $(cat "$base.second.log")"
  [ "$(contents "$out")" = "$before" ] || fail "$said: the second changed the first one's folder"
  for file in "${kept[@]}"; do
    [ "$(cat "$file" 2>/dev/null)" = kept ] || fail "$said: the second removed $file"
  done
  kill -0 "$first" 2>/dev/null || fail "$said: the first did not outlive the second"
  rm -f "$work/hold"
  wait "$first"
  rc=$?
  [ "$rc" -eq 0 ] || fail "$said: the first ended with $rc: $(cat "$base.first.log")"
  unmount_under "$base"
done <<EOF
its real path|nothing
a symlinked folder|a bind mount
a symlink to the script, from another folder|a tmpfs
EOF

# Refused at once, with nothing made.
tree "$work/with space"
while IFS='|' read -r dir release said; do
  (run "$dir" tools/test-on-debian "$release") >"$work/c.log" 2>&1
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
