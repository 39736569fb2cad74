#!/usr/bin/env python3
"""Names the test cases behind the failed tests of a ctest run.

Usage: failed_cases.py <LastTest.log> <LastTestsFailed.log>

Prints "<ctest test><TAB><case>" per line. A batch of GoogleTest cases
("--gtest_filter=A.b:C.d" in its command) stands for its cases that did not
report "[       OK ]" or "[  SKIPPED ]": those that failed, the one that
crashed or hung and those it kept from running. When all of them passed (a
leak found at exit, say) the batch stands for all its cases. Any other test
stands for itself.
"""
import re
import sys


def read_blocks(log_path):
    """Command and output of every test in ctest's log, by test name."""
    blocks = {}
    name = None
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            started = re.match(r"^\d+/\d+ Testing: (.*)$", line.rstrip("\n"))
            if started:
                name = started.group(1)
                blocks[name] = {"command": "", "output": []}
            elif name is not None and line.startswith("Command: "):
                blocks[name]["command"] = line
            elif name is not None:
                blocks[name]["output"].append(line)
    return blocks


def cases_of(name, block):
    found = re.search(r'"--gtest_filter=([^"]*)"', block["command"]) if block else None
    if not found:
        return [name]
    cases = found.group(1).split(":")
    finished = set()
    for line in block["output"]:
        done = re.match(r"^\[ {7}OK \] (\S+) \(|^\[  SKIPPED \] (\S+) \(", line)
        if done:
            finished.add(done.group(1) or done.group(2))
    left = [case for case in cases if case not in finished]
    return left or cases


def main():
    log_path, failed_path = sys.argv[1:3]
    blocks = read_blocks(log_path)
    with open(failed_path, encoding="utf-8") as failed:
        for line in failed:
            name = line.rstrip("\n").split(":", 1)[-1]
            if name:
                for case in cases_of(name, blocks.get(name)):
                    print(f"{name}\t{case}")


if __name__ == "__main__":
    main()
