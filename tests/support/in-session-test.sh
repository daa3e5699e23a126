#!/usr/bin/env bash
# in-session's verdicts as CTest gives them, for entries declared as the session tests' are
# (InSession.cmake): fake session tools on a PATH of their own, a fake compositor (weston, KWin,
# mutter) that ends when its client asks, and fake test programs. With "number-taken", only
# what a process that takes the session's number as it ends does to the run.
#   in-session-test.sh CMAKE CTEST [number-taken]
set -uo pipefail
cmake=$1
ctest=$2
only=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
  for pid in "$work"/stray.*.pid; do
    [ -s "$pid" ] && kill -- -"$(cat "$pid")" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The commands in-session runs besides the session's own, and nothing else: the real tools are
# in the same folders as these.
mkdir -p "$work/bin" "$work/programs" "$work/hidden"
for command in bash cat cp cut env grep mkdir mkfifo mktemp perl rm sed seq sleep tail touch; do
  ln -s "$(command -v "$command")" "$work/bin/$command"
done
cat >"$work/bin/dbus-run-session" <<'EOF'
#!/bin/sh
[ "$1" = -- ] && shift
exec "$@"
EOF
cat >"$work/bin/xvfb-run" <<'EOF'
#!/bin/sh
while [ $# -gt 0 ]; do
  case $1 in
  -a) shift ;;
  -s) shift 2 ;;
  *) break ;;
  esac
done
DISPLAY=:99 exec "$@"
EOF
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdotool"
# Each compositor takes its socket's name as its own option does, and ends as it does on a
# signal; a client's "crash" makes it crash. KWin is refused as a file with a capability is in a
# container that grants none, and runs as a copy only under its own name.
cat >"$work/bin/weston" <<'EOF'
#!/usr/bin/perl
use strict;
use File::Basename;
use Socket;
if ($0 eq '@bin@/kwin_wayland') {
  print STDERR "kwin_wayland: Operation not permitted\n";
  exit 126;
}
die "no platform plugin for $0\n" if basename($0) =~ /kwin/ && basename($0) ne 'kwin_wayland';
my ($name, $log);
for (my $i = 0; $i < @ARGV; $i++) {
  $name = $1 if $ARGV[$i] =~ /^--socket=(.*)/;
  $name = $ARGV[$i + 1] if $ARGV[$i] =~ /^--(socket|wayland-display)$/;
  $log = $1 if $ARGV[$i] =~ /^--log=(.*)/;
}
socket(my $server, PF_UNIX, SOCK_STREAM, 0) or die "socket: $!";
bind($server, pack_sockaddr_un("$ENV{XDG_RUNTIME_DIR}/$name")) or die "bind: $!";
listen($server, 5) or die "listen: $!";
$SIG{TERM} = sub { exit 0 };
my @clients;
while (accept(my $client, $server)) {
  my $line = <$client> // '';
  if ($line =~ /^crash/) {
    if (defined $log) {
      open(my $out, '>>', $log) or die "$log: $!";
      print $out "caught signal 11\n";
      close $out;
    } else {
      print STDERR "caught signal 11\n";
    }
    $SIG{SEGV} = 'DEFAULT';
    kill 'SEGV', $$;
  }
  push @clients, $client;
}
EOF
sed -i "s|@bin@|$work/bin|" "$work/bin/weston"
# Openbox runs what --startup names once it has started, ends on a signal as the compositors do,
# and crashes when its client leaves the word in the session's folder.
cat >"$work/bin/openbox" <<'EOF'
#!/usr/bin/perl
use strict;
my ($startup) = map { $ARGV[$_ + 1] } grep { $ARGV[$_] eq '--startup' } 0 .. $#ARGV;
system($startup) == 0 or die "--startup: $?";
$SIG{TERM} = sub { exit 0 };
my $crash = "$ENV{IN_SESSION_RUN}/crash-openbox";
until (-e $crash) { select(undef, undef, undef, 0.05); }
print STDERR "caught signal 11\n";
$SIG{SEGV} = 'DEFAULT';
kill 'SEGV', $$;
EOF
cp "$work/bin/weston" "$work/bin/kwin_wayland"
cp "$work/bin/weston" "$work/bin/mutter"
chmod +x "$work/bin/"*

# A client of the fake compositor or window manager: makes it crash and ends with STATUS a moment
# after it went away, as Qt's Wayland plugin notices it; a failed test told before it asked, or
# after.
cat >"$work/programs/client" <<'EOF'
#!/usr/bin/perl
use strict;
use Socket;
my ($status, $failed) = (@ARGV, 'never');
$| = 1;
print "[  FAILED  ] One.ThatFails (1 ms)\n" if $failed eq 'before';
if ($ENV{WAYLAND_DISPLAY}) {
  socket(my $s, PF_UNIX, SOCK_STREAM, 0) or die;
  connect($s, pack_sockaddr_un($ENV{WAYLAND_DISPLAY})) or die "connect: $!";
  syswrite($s, "crash\n");
  sysread($s, my $nothing, 1);
} else {
  open(my $word, '>', "$ENV{IN_SESSION_RUN}/crash-openbox") or die "$!";
  close $word;
}
select(undef, undef, undef, 0.5);
print "[  FAILED  ] One.ThatFails (1 ms)\n" if $failed eq 'after';
print STDERR "The Wayland connection broke. Did the Wayland compositor die?\n" if $status;
exit $status;
EOF
# Passes where it is told the session it was started in.
cat >"$work/programs/passes" <<'EOF'
#!/bin/sh
want=$1
[ "$want" = wayland ] && want=weston
[ "$VENDRAKO_SESSION" = "$want" ] || { echo "VENDRAKO_SESSION is \"$VENDRAKO_SESSION\", not $want"; exit 1; }
echo "[  PASSED  ] 1 test."
EOF
cat >"$work/programs/fails-beside-a-skip" <<'EOF'
#!/bin/sh
echo "[  SKIPPED ] One.ThatSkips"
echo "[  FAILED  ] One.ThatFails"
exit 1
EOF
# Leaves a process of its own that would outlive the session for a while, holding the session's
# output, in a process group and session of its own, as an Xvfb left behind by xvfb-run did.
cat >"$work/programs/leaves-a-stray" <<EOF
#!/bin/sh
stray=$work/stray.\$1
$(command -v setsid) $(command -v sh) -c 'echo \$\$ >"\$0.pid"; $(command -v sleep) 20; >"\$0.outlived"' "\$stray" &
while [ ! -s "\$stray.pid" ]; do $(command -v sleep) 0.1; done
echo "[  PASSED  ] 1 test."
EOF
# Passes, and as its session ends a process outside it takes the number of the session's first
# process and keeps it a while, as one may on a loaded machine: with the number after the one
# before it, the next to come in a namespace of processes of its own. Leaves the word "taken"
# once it has.
cat >"$work/programs/gives-its-number-away" <<'EOF'
#!/usr/bin/perl
use strict;
use POSIX qw(setsid _exit);
use Time::HiRes qw(time sleep);
# The taker runs as a program of its own, with no mark of the session in its environment, which
# a process keeps from its start whatever it changes later: in-session ends what it started, and
# the taker is not of it.
if (@ARGV == 3 && $ARGV[0] eq '--take') {
  my (undef, $number, $taken) = @ARGV;
  open(my $ready, '>', "$taken.ready") or _exit(1);
  close $ready;
  sleep 0.001 while kill 0, $number;
  # The session's own last commands may take the number first; it is free again once they end.
  for (my $until = time + 10; time < $until;) {
    open(my $last, '>', '/proc/sys/kernel/ns_last_pid') or _exit(1);
    print $last $number - 1;
    close $last;
    defined(my $child = fork) or _exit(1);
    if ($child == 0) {
      if ($$ == $number) {
        open(my $word, '>', $taken);
        close $word;
        sleep 20;
      }
      _exit(0);
    }
    _exit(0) if $child == $number;
    waitpid($child, 0);
    sleep 0.001;
  }
  _exit(1);
}
sub parent {
  open(my $stat, '<', "/proc/$_[0]/stat") or return 0;
  (my $fields = <$stat>) =~ s/.*\) //;
  return (split ' ', $fields)[1];
}
sub in_the_session {
  open(my $environ, '<', "/proc/$_[0]/environ") or return 0;
  local $/;
  return grep { /^IN_SESSION_RUN=/ } split /\0/, <$environ>;
}
my $number = $$;
$number = parent($number) while in_the_session(parent($number));
# Beside the session's folder, which is gone by the time the number is taken.
(my $taken = $ENV{IN_SESSION_RUN}) =~ s{/[^/]+/?$}{/taken};
defined(my $taker = fork) or die "fork: $!";
if ($taker == 0) {
  setsid();
  delete $ENV{IN_SESSION_RUN};
  open(STDIN, '<', '/dev/null');
  open(STDOUT, '>', '/dev/null');
  open(STDERR, '>', '/dev/null');
  exec { $^X } 'perl', $0, '--take', $number, $taken;
  _exit(1);
}
# Till then the taker is still of the session, which ends it as the session ends.
for (my $until = time + 10; !-e "$taken.ready" && time < $until;) {
  sleep 0.01;
}
print "[  PASSED  ] 1 test.\n";
EOF
chmod +x "$work/programs/"*

# A run whose session's number is taken as it ends ends with it, in a namespace of processes
# of its own (whose numbers only root may choose).
if [ "$only" = number-taken ]; then
  if [ "$(id -u)" -ne 0 ] || ! unshare --pid --fork --mount --mount-proc true 2>/dev/null; then
    echo "needs root, and a namespace of processes of its own, to choose a process's number"
    exit 77
  fi
  for session in x11 openbox wayland; do
    mkdir "$work/$session"
    start=$SECONDS
    # The namespace, and the taker with it, ends with its first process: that waits a while for
    # the taker, which a loaded machine may start late.
    # shellcheck disable=SC2016 # expanded by the namespace's shell
    PATH=$work/bin TMPDIR=$work/$session "$(command -v timeout)" 60 \
      "$(command -v unshare)" --pid --fork --mount --mount-proc \
      "$(command -v bash)" -c '"$@"; echo "status $?"
        for _ in $(seq 100); do [ -e "$0" ] && break; sleep 0.1; done' "$work/$session/taken" \
      "$here/in-session" "$session" "$work/programs/gives-its-number-away" >"$work/$session.log" 2>&1
    took=$((SECONDS - start))
    if ! grep -q '^status 0$' "$work/$session.log"; then
      fail "$session: the run failed"
      cat "$work/$session.log"
    elif [ ! -e "$work/$session/taken" ]; then
      fail "$session: no process took the number of the session's first process"
    elif [ "$took" -ge 10 ]; then
      fail "$session: the run ended $took s after its session had, when the taker did"
    fi
  done
  [ "$failures" -eq 0 ] || exit 1
  echo "in-session: a run ends with its program, whoever takes its number"
  exit 0
fi

# Each row: a name, its sessions, what CTest must say, the program and its arguments; @session@
# stands for the session.
compositors="openbox wayland kwin mutter"
cases=(
  "AFailureBesideASkip|x11 $compositors|Failed|fails-beside-a-skip"
  "APass|x11 $compositors|Passed|passes @session@"
  "TheCompositorEndedBeforeAPass|$compositors|Passed|client 0"
  "TheCompositorEndedBeforeAFailure|$compositors|Skipped|client 1"
  "AFailureThenTheCompositorEnded|$compositors|Failed|client 1 before"
  "TheCompositorEndedThenAFailure|$compositors|Skipped|client 1 after"
  "AStrayOutlivesTheProgram|x11 $compositors|Passed|leaves-a-stray @session@"
)
{
  echo "cmake_minimum_required(VERSION 3.25)"
  echo "project(InSessionVerdicts NONE)"
  echo "enable_testing()"
  echo "include($here/InSession.cmake)"
  for entry in "${cases[@]}"; do
    IFS='|' read -r name sessions _ program <<<"$entry"
    for session in $sessions; do
      echo "vendrako_session_test($name $session $work/programs/${program//@session@/$session})"
    done
  done
} >"$work/CMakeLists.txt"
"$cmake" -S "$work" -B "$work/build" >"$work/cmake.log" 2>&1 || {
  cat "$work/cmake.log"
  exit 1
}

verdicts() {
  PATH="$work/bin" "$ctest" --test-dir "$work/build" -V --parallel 4 "$@" >"$work/ctest.log" 2>&1
}
verdict() {
  grep -E "Test +#[0-9]+: InSession\.$1 " "$work/ctest.log" | grep -oE 'Passed|Failed|Skipped' ||
    echo "none"
}
verdicts
for entry in "${cases[@]}"; do
  IFS='|' read -r name sessions want _ <<<"$entry"
  for session in $sessions; do
    got=$(verdict "$session.$name")
    [ "$got" = "$want" ] || fail "InSession.$session.$name: $got, not $want"
  done
done
for compositor in openbox weston kwin_wayland mutter; do
  grep -q "$compositor ended (status 139) before the test program told of any failed test" \
    "$work/ctest.log" || fail "no skipped run says that $compositor ended"
  grep -q "$compositor ended (status 139) after the test program had told of a failed test" \
    "$work/ctest.log" || fail "no failed run says that $compositor ended after the failure"
done
# Each stray ran, and its session ended it rather than waiting for it; ended, it may stay a
# zombie a while, whose parent went first.
for session in x11 $compositors; do
  stray=$work/stray.$session
  if [ ! -s "$stray.pid" ]; then
    fail "InSession.$session.AStrayOutlivesTheProgram: the stray never started"
  elif [ -e "$stray.outlived" ] || ps -o stat= -p "$(cat "$stray.pid")" | grep -qv Z; then
    fail "InSession.$session.AStrayOutlivesTheProgram: the stray outlived its session"
  fi
done
# None can hang CTest.
entries=$("$ctest" --test-dir "$work/build" --show-only=json-v1 | grep -c '"name" : "InSession\.')
timed=$("$ctest" --test-dir "$work/build" --show-only=json-v1 | grep -c '"name" : "TIMEOUT"')
[ "$timed" -eq "$entries" ] || fail "$((entries - timed)) of $entries session entries have no timeout"

# A tool of the session missing fails the run and names it.
while IFS='|' read -r tool sessions; do
  mv "$work/bin/$tool" "$work/hidden/"
  verdicts -R '[.]APass$'
  for session in $sessions; do
    got=$(verdict "$session.APass")
    [ "$got" = Failed ] || fail "InSession.$session.APass without $tool: $got, not Failed"
  done
  grep -q "not installed: $tool" "$work/ctest.log" || fail "the missing $tool is not named"
  mv "$work/hidden/$tool" "$work/bin/"
done <<EOF
xdotool|x11 $compositors
openbox|openbox
weston|wayland
kwin_wayland|kwin
mutter|mutter
EOF

[ "$failures" -eq 0 ] || {
  echo "--- the last CTest run:"
  cat "$work/ctest.log"
  exit 1
}
echo "in-session: every verdict as it should be"
