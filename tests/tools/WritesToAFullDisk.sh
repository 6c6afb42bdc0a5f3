#!/bin/sh
# The examples tool's output sent to a full disk: the tool must say so and fail, not end with status 0
# and a cut-off dump. Usage: WritesToAFullDisk.sh TOOL COMMAND
tool=$1
command=$2
message=$("$tool" "$command" --runs 2000 2>&1 >/dev/full)
status=$?
if [ "$status" -ne 1 ] || [ "$message" != "zorbalit-examples: cannot write the output" ]; then
  echo "$command to /dev/full: status $status, message: $message"
  exit 1
fi
