#!/bin/sh
# Starts Skarvo from its own folder, where its data lies.
cd "$(dirname "$0")" || exit 1
exec ./skarvo "$@"
