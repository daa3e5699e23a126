#!/usr/bin/env bash
# in-session's verdicts as CTest gives them, for entries declared as the session tests' are
# (InSession.cmake): fake session tools on a PATH of their own, a fake weston that ends when its
# client asks, and fake test programs.
#   in-session-test.sh CMAKE CTEST
set -uo pipefail
cmake=$1
ctest=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The commands in-session runs besides the session's own, and nothing else: the real tools are
# in the same folders as these.
mkdir -p "$work/bin" "$work/programs"
for command in bash env mktemp rm seq sleep grep tail tr cat perl; do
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
# Ends as weston does on a signal; a client's "crash" makes it crash.
cat >"$work/bin/weston" <<'EOF'
#!/usr/bin/perl
use strict;
use Socket;
my ($name) = map { /^--socket=(.*)/ ? $1 : () } @ARGV;
my ($log) = map { /^--log=(.*)/ ? $1 : () } @ARGV;
socket(my $server, PF_UNIX, SOCK_STREAM, 0) or die "socket: $!";
bind($server, pack_sockaddr_un("$ENV{XDG_RUNTIME_DIR}/$name")) or die "bind: $!";
listen($server, 5) or die "listen: $!";
$SIG{TERM} = sub { exit 0 };
my @clients;
while (accept(my $client, $server)) {
  my $line = <$client> // '';
  if ($line =~ /^crash/) {
    if (open(my $out, '>>', $log)) {
      print $out "caught signal 11\n";
      close $out;
    }
    $SIG{SEGV} = 'DEFAULT';
    kill 'SEGV', $$;
  }
  push @clients, $client;
}
EOF
chmod +x "$work/bin/"*

# A client of the fake weston: tells it WORD and, once the compositor has gone away, ends with
# STATUS a moment later, as Qt's Wayland plugin notices it.
cat >"$work/programs/client" <<'EOF'
#!/usr/bin/perl
use strict;
use Socket;
my ($word, $status) = @ARGV;
socket(my $s, PF_UNIX, SOCK_STREAM, 0) or die;
connect($s, pack_sockaddr_un($ENV{WAYLAND_DISPLAY})) or die "connect: $!";
syswrite($s, "$word\n");
sysread($s, my $nothing, 1);
select(undef, undef, undef, 0.1);
print STDERR "The Wayland connection broke. Did the Wayland compositor die?\n" if $status;
exit $status;
EOF
printf '#!/bin/sh\necho "[  PASSED  ] 1 test."\n' >"$work/programs/passes"
cat >"$work/programs/fails-beside-a-skip" <<'EOF'
#!/bin/sh
echo "[  SKIPPED ] One.ThatSkips"
echo "[  FAILED  ] One.ThatFails"
exit 1
EOF
chmod +x "$work/programs/"*

# Each entry: a name, its session, what CTest must say, the program and its arguments.
cases=(
  "AFailureBesideASkip x11 Failed fails-beside-a-skip"
  "AFailureBesideASkip wayland Failed fails-beside-a-skip"
  "APass x11 Passed passes"
  "APass wayland Passed passes"
  "WestonEndedBeforeAPass wayland Passed client crash 0"
  "WestonEndedBeforeAFailure wayland Skipped client crash 1"
)
{
  echo "cmake_minimum_required(VERSION 3.25)"
  echo "project(InSessionVerdicts NONE)"
  echo "enable_testing()"
  echo "include($here/InSession.cmake)"
  for entry in "${cases[@]}"; do
    read -r name session _ program arguments <<<"$entry"
    echo "vendrako_session_test($name $session $work/programs/${program} $arguments)"
  done
} >"$work/CMakeLists.txt"
"$cmake" -S "$work" -B "$work/build" >"$work/cmake.log" 2>&1 || {
  cat "$work/cmake.log"
  exit 1
}

verdicts() {
  PATH="$work/bin" "$ctest" --test-dir "$work/build" -V "$@" >"$work/ctest.log" 2>&1
}
verdict() {
  grep -E "Test +#[0-9]+: InSession\.$1 " "$work/ctest.log" | grep -oE 'Passed|Failed|Skipped' ||
    echo "none"
}
verdicts
for entry in "${cases[@]}"; do
  read -r name session want _ <<<"$entry"
  got=$(verdict "$session.$name")
  [ "$got" = "$want" ] || fail "InSession.$session.$name: $got, not $want"
done
grep -q "weston ended (status 139) before the test program" "$work/ctest.log" ||
  fail "the skipped run does not say that weston ended"

# A tool of the session missing fails the run and names it.
rm "$work/bin/xdotool"
verdicts -R '[.]APass$'
for session in x11 wayland; do
  got=$(verdict "$session.APass")
  [ "$got" = Failed ] || fail "InSession.$session.APass without xdotool: $got, not Failed"
done
grep -q "not installed: xdotool" "$work/ctest.log" || fail "the missing xdotool is not named"

[ "$failures" -eq 0 ] || {
  echo "--- the last CTest run:"
  cat "$work/ctest.log"
  exit 1
}
echo "in-session: every verdict as it should be"
