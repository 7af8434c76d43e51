#!/bin/sh
# Stands first on PATH in every test, under the names of the desktop's own
# programs that the platform layer looks up (xdg-open, the calculators, the
# sound players, the PDF viewers). Tests give stand-ins for all of them, so a
# test that reaches one of these would start a real program on a desktop:
# it is refused loudly and recorded (in $KOVA_OUTSIDE_LEAKS, else beside
# the guard's folder), and the recording fails the test.
name=$(basename "$0")
echo "test guard: the real outside program $name was started: $name $*" >&2
log=${KOVA_OUTSIDE_LEAKS:-$(dirname "$0")/../outside-leaks.txt}
echo "$name $*" >> "$log"
exit 127
