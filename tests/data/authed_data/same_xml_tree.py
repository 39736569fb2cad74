#!/usr/bin/env python3
"""Exits 0 when two XML files hold the same tree: the same elements in the
same order, the same attributes (in any order) and the same texts once runs
of white space are taken as one blank; otherwise prints the first difference
and exits 1. Usage: same_xml_tree.py first.xml second.xml"""
import sys
import xml.etree.ElementTree as ElementTree


def words(text):
    return " ".join((text or "").split())


def compare(first, second, path):
    where = f"{path}/{first.tag}"
    if first.tag != second.tag:
        return f"{where}: element {second.tag}"
    if first.attrib != second.attrib:
        return f"{where}: attributes {first.attrib} and {second.attrib}"
    if words(first.text) != words(second.text) or words(first.tail) != words(second.tail):
        return f"{where}: texts differ"
    if len(first) != len(second):
        return f"{where}: {len(first)} and {len(second)} children"
    for a, b in zip(first, second):
        difference = compare(a, b, where)
        if difference:
            return difference
    return None


difference = compare(ElementTree.parse(sys.argv[1]).getroot(),
                     ElementTree.parse(sys.argv[2]).getroot(), "")
if difference:
    print(difference)
    sys.exit(1)
