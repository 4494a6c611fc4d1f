#!/usr/bin/env bash
# Prints the JDK 17 home that the build and the launcher use: $JAVA_HOME when it is set, else
# Debian's OpenJDK 17 (CMake's JNI search does not find it on its own beside other JDKs).
set -euo pipefail

if [ -n "${JAVA_HOME:-}" ]; then
    echo "$JAVA_HOME"
    exit 0
fi
jdk="/usr/lib/jvm/java-17-openjdk-$(dpkg --print-architecture)"
if [ ! -x "$jdk/bin/javac" ]; then
    echo "java-home: no JDK 17 at $jdk; run scripts/install-deps.sh or set JAVA_HOME" >&2
    exit 1
fi
echo "$jdk"
