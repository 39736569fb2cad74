#!/bin/bash
# Builds the language-file fixtures byte by byte: numbers and chunk headers as
# hex through xxd, texts through iconv's UTF-16LE encoder, so that the reader
# is not tested only against our own writer. Run from this folder.
set -euo pipefail

u32() { printf '%02x%02x%02x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
u64() { u32 $(($1 & 0xffffffff)); u32 $(($1 >> 32)); }
ascii() { printf '%s' "$1" | xxd -p | tr -d '\n'; }
# A resource string: unit count with the terminator, the UTF-16LE units, 0000.
rstr() {
    local units
    units=$(printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | xxd -p | tr -d '\n')
    u32 $((${#units} / 4 + 1))
    printf '%s0000' "$units"
}
nullstr() { u32 0; }
# chunk ID HEXDATA
chunk() { ascii "$1"; u64 $((${#2} / 2)); printf '%s' "$2"; }
# file TYPENAME HEXCHUNKS > file
file() { { ascii "$1"; u64 $((${#2} / 2)); printf '%s' "$2"; } | xxd -r -p; }
entry() { u32 "$1"; rstr "$2"; rstr "$3"; rstr ""; nullstr; }

# A complete file: "lang" after two "RSID", duplicate "apid", an author set
# twice, a pair with a null key, and three "STMP" chunks of which only the
# last one with a "data" child counts.
file URESFILE "$(
    chunk RSID "$(u32 1)"
    chunk RSID "$(u32 2)"
    chunk lang "$(rstr de-DE)$(rstr Deutsch)$(rstr Deutschland)"
    chunk apid "$(rstr medit)$(rstr Editor)"
    chunk apid "$(rstr other)$(rstr Anderes)"
    chunk cmnt "$(rstr 'Übersetzt für Tests')"
    chunk xdid "$(u32 3)$(rstr TLM_LANG_AUTHOR)$(rstr Anna)$(rstr TLM_LANG_AUTHOR)$(rstr 'Jörg Bär')$(nullstr)$(rstr ignored)"
    chunk vers "$(u32 7)"
    chunk STMP "$(chunk data "$(u32 1)$(entry 1 Old Alt)")"
    chunk STMP "$(chunk note "$(u32 0)")"
    chunk STMP "$(chunk note "$(u32 0)")$(chunk data "$(u32 3)$(entry 10 OK Gut)$(entry 11 Cancel Abbrechen)$(entry 12 OK Okay)")"
)" > de-DE.tlmLang

# "vers" before "lang" hides the language; the author is set and then removed
# by a value without text; an "STMP" without "data".
file URESFILE "$(
    chunk vers "$(u32 3)"
    chunk lang "$(rstr en-US)$(u32 1)0000$(nullstr)"
    chunk xdid "$(u32 2)$(rstr TLM_LANG_AUTHOR)$(rstr Anna)$(rstr TLM_LANG_AUTHOR)$(nullstr)"
    chunk STMP "$(chunk note "$(u32 0)")"
)" > vers-first.tlmLang

# An empty text (one unit, the terminator) and no text in "lang".
file URESFILE "$(chunk lang "$(rstr fr-FR)$(u32 1)0000$(nullstr)")" > empty-texts.tlmLang

# Hostile counts: a text of 0xfffffff0 units, a table of 0x7fffffff entries,
# a dictionary of 0x7fffffff pairs.
file URESFILE "$(chunk lang "$(u32 0xfffffff0)00000000")" > corrupt-text-count.tlmLang
file URESFILE "$(chunk lang "$(rstr de-DE)$(rstr a)$(rstr b)")$(chunk STMP "$(chunk data "$(u32 0x7fffffff)$(entry 1 a b)")")" > corrupt-table-count.tlmLang
file URESFILE "$(chunk xdid "$(u32 0x7fffffff)$(rstr a)$(rstr b)")" > corrupt-dictionary-count.tlmLang

# Another type name.
file NOTRESFL "$(chunk lang "$(rstr de-DE)$(rstr a)$(rstr b)")" > wrong-type.tlmLang

# Language packs for the language manager: one module in three languages (one
# with its application id in other letter case), another module, a file with
# a one-part tag, and a file whose header is damaged.
mkdir -p packs
pack() { # FILE TAG APID ENTRIES
    file URESFILE "$(chunk lang "$(rstr "$2")$(rstr x)$(rstr y)")$(chunk apid "$(rstr "$3")$(rstr Module)")$(chunk STMP "$(chunk data "$4")")" > "packs/$1"
}
pack MovieEditor-de-DE.tlmLang de-DE MovieEditor "$(u32 2)$(entry 1 menu.open 'Öffnen')$(entry 2 'id:&Cancel' '&Abbrechen')"
pack MovieEditor-de-AT.tlmLang de-AT MovieEditor "$(u32 1)$(entry 1 menu.open Aufmachen)"
pack MovieEditor-en-US.tlmLang en-US movieeditor "$(u32 1)$(entry 1 menu.open Open)"
pack common-de-DE.tlmLang de-DE common "$(u32 1)$(entry 1 common.yes Ja)"
pack MovieEditor-de.tlmLang de MovieEditor "$(u32 1)$(entry 1 menu.open 'Öffnen (de)')"
file URESFILE "$(chunk lang "$(u32 0xfffffff0)00000000")" > packs/MovieEditor-broken.tlmLang
