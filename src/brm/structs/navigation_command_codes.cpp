// brm/structs/navigation_command_codes.cpp: the 108 HDMV navigation command
// words (operand count, group, sub-group, immediate flags and options; every
// other bit zero) and their dump names, sorted by word for a binary search.
// In the compare and set groups bit 22 names "op1i" and bit 23 "op2i"; in
// the other groups it is the other way round. The dump names keep that.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "brm/structs/enumerations.h"

namespace brm::structs {

namespace {

// One row pairs an exact 32-bit word with its dump name. The word is unsigned to keep comparisons
// free of sign effects, and the name points to a string literal, so it stays valid for the whole
// run of the program.
struct SCommandName {
    uint32_t word;
    const char* name;
};

// Rows must stay in strictly ascending order of word, because findCommand bisects them; a row put
// in the wrong place can hide itself or its neighbours from the search. A name cannot be composed
// from the flag bits alone: bit 22 reads as op1i in 0x50400001, but as op2i in 0x51400001 and
// 0x42410000. Not every combination has a row either: the swap command exists only as 0x50000002,
// with no immediate form.
const SCommandName kCommands[] = {
    {0x00000000, "nc_nop"},
    {0x00020000, "nc_break"},
    {0x01040000, "nc_resume"},
    {0x02030000, "nc_terminate_pl"},
    {0x11000007, "nc_popupmenuoff"},
    {0x11000008, "nc_stillon"},
    {0x11000009, "nc_stilloff"},
    {0x20010000, "nc_goto_op1r"},
    {0x20810000, "nc_goto_op1i"},
    {0x21000000, "nc_jump_obj_op1r"},
    {0x21010000, "nc_jump_title_op1r"},
    {0x21020000, "nc_call_obj_op1r"},
    {0x21030000, "nc_call_title_op1r"},
    {0x21800000, "nc_jump_obj_op1i"},
    {0x21810000, "nc_jump_title_op1i"},
    {0x21820000, "nc_call_obj_op1i"},
    {0x21830000, "nc_call_title_op1i"},
    {0x22000000, "nc_play_pl_op1r"},
    {0x22040000, "nc_link_pl_op1r"},
    {0x22050000, "nc_link_mk_op1r"},
    {0x22800000, "nc_play_pl_op1i"},
    {0x22840000, "nc_link_pl_op1i"},
    {0x22850000, "nc_link_mk_op1i"},
    {0x31000004, "nc_enablebutton_op1r"},
    {0x31000005, "nc_disablebutton_op1r"},
    {0x31800004, "nc_enablebutton_op1i"},
    {0x31800005, "nc_disablebutton_op1i"},
    {0x42010000, "nc_play_platpl_op1r_op2r"},
    {0x42020000, "nc_play_platmk_op1r_op2r"},
    {0x42410000, "nc_play_platpl_op1r_op2i"},
    {0x42420000, "nc_play_platmk_op1r_op2i"},
    {0x42810000, "nc_play_platpl_op1i_op2r"},
    {0x42820000, "nc_play_platmk_op1i_op2r"},
    {0x42C10000, "nc_play_platpl_op1i_op2i"},
    {0x42C20000, "nc_play_platmk_op1i_op2i"},
    {0x48000100, "nc_bc_op1r_op2r"},
    {0x48000200, "nc_eq_op1r_op2r"},
    {0x48000300, "nc_ne_op1r_op2r"},
    {0x48000400, "nc_ge_op1r_op2r"},
    {0x48000500, "nc_gt_op1r_op2r"},
    {0x48000600, "nc_le_op1r_op2r"},
    {0x48000700, "nc_lt_op1r_op2r"},
    {0x48400100, "nc_bc_op1i_op2r"},
    {0x48400200, "nc_eq_op1i_op2r"},
    {0x48400300, "nc_ne_op1i_op2r"},
    {0x48400400, "nc_ge_op1i_op2r"},
    {0x48400500, "nc_gt_op1i_op2r"},
    {0x48400600, "nc_le_op1i_op2r"},
    {0x48400700, "nc_lt_op1i_op2r"},
    {0x48800100, "nc_bc_op1r_op2i"},
    {0x48800200, "nc_eq_op1r_op2i"},
    {0x48800300, "nc_ne_op1r_op2i"},
    {0x48800400, "nc_ge_op1r_op2i"},
    {0x48800500, "nc_gt_op1r_op2i"},
    {0x48800600, "nc_le_op1r_op2i"},
    {0x48800700, "nc_lt_op1r_op2i"},
    {0x48C00100, "nc_bc_op1i_op2i"},
    {0x48C00200, "nc_eq_op1i_op2i"},
    {0x48C00300, "nc_ne_op1i_op2i"},
    {0x48C00400, "nc_ge_op1i_op2i"},
    {0x48C00500, "nc_gt_op1i_op2i"},
    {0x48C00600, "nc_le_op1i_op2i"},
    {0x48C00700, "nc_lt_op1i_op2i"},
    {0x50000001, "nc_move_op1r_op2r"},
    {0x50000002, "nc_swap_op1r_op2r"},
    {0x50000003, "nc_add_op1r_op2r"},
    {0x50000004, "nc_sub_op1r_op2r"},
    {0x50000005, "nc_mul_op1r_op2r"},
    {0x50000006, "nc_div_op1r_op2r"},
    {0x50000007, "nc_mod_op1r_op2r"},
    {0x50000008, "nc_rnd_op1r_op2r"},
    {0x50000009, "nc_and_op1r_op2r"},
    {0x5000000A, "nc_or_op1r_op2r"},
    {0x5000000B, "nc_xor_op1r_op2r"},
    {0x5000000C, "nc_bitset_op1r_op2r"},
    {0x5000000D, "nc_bitclear_op1r_op2r"},
    {0x5000000E, "nc_sl_op1r_op2r"},
    {0x5000000F, "nc_sr_op1r_op2r"},
    {0x50400001, "nc_move_op1i_op2r"},
    {0x50400003, "nc_add_op1i_op2r"},
    {0x50400004, "nc_sub_op1i_op2r"},
    {0x50400005, "nc_mul_op1i_op2r"},
    {0x50400006, "nc_div_op1i_op2r"},
    {0x50400007, "nc_mod_op1i_op2r"},
    {0x50400008, "nc_rnd_op1i_op2r"},
    {0x50400009, "nc_and_op1i_op2r"},
    {0x5040000A, "nc_or_op1i_op2r"},
    {0x5040000B, "nc_xor_op1i_op2r"},
    {0x5040000C, "nc_bitset_op1i_op2r"},
    {0x5040000D, "nc_bitclear_op1i_op2r"},
    {0x5040000E, "nc_sl_op1i_op2r"},
    {0x5040000F, "nc_sr_op1i_op2r"},
    {0x51000001, "nc_setstream_op1r_op2r"},
    {0x51000002, "nc_setnvtimer_op1r_op2r"},
    {0x51000003, "nc_setbutton_op1r_op2r"},
    {0x51000006, "nc_setsecondarystream_op1r_op2r"},
    {0x51400001, "nc_setstream_op1r_op2i"},
    {0x51400002, "nc_setnvtimer_op1r_op2i"},
    {0x51400003, "nc_setbutton_op1r_op2i"},
    {0x51400006, "nc_setsecondarystream_op1r_op2i"},
    {0x51800001, "nc_setstream_op1i_op2r"},
    {0x51800002, "nc_setnvtimer_op1i_op2r"},
    {0x51800003, "nc_setbutton_op1i_op2r"},
    {0x51800006, "nc_setsecondarystream_op1i_op2r"},
    {0x51C00001, "nc_setstream_op1i_op2i"},
    {0x51C00002, "nc_setnvtimer_op1i_op2i"},
    {0x51C00003, "nc_setbutton_op1i_op2i"},
    {0x51C00006, "nc_setsecondarystream_op1i_op2i"},
};

// Looks for an exact match of the whole word and gives nullptr if there is none, so one stray bit
// makes a command unknown. The pointer refers into the static table and needs no release.
const SCommandName* findCommand(int32_t code) {
    // Table words are unsigned, so the code is converted before comparing. A negative code becomes
    // 0x80000000 or more, which lies past the last row, 0x51C00006, and is therefore not found.
    const uint32_t word = uint32_t(code);
    const SCommandName* end = std::end(kCommands);
    // Finds the first row whose word is not less than the key. That need not be a match:
    // 0x50400002 has no row, so the search stops at 0x50400003.
    const SCommandName* found =
        std::lower_bound(std::begin(kCommands), end, word,
                         [](const SCommandName& entry, uint32_t key) { return entry.word < key; });
    // The end test has to come first, because a key above the last word yields the end pointer,
    // which must not be dereferenced. The equality test then rejects a mere neighbour.
    return found != end && found->word == word ? found : nullptr;
}

}  // namespace

// Gives "nc_undefined" for the undefined marker, the table name for a known word and an empty
// string for anything else. The result is never null, so callers can use it as text directly. Code
// 0 is a real command, nc_nop, and not a sign of a missing value.
const char* navigationCommandName(int32_t code) {
    if (code == kUndefined)
        return "nc_undefined";
    const SCommandName* command = findCommand(code);
    return command ? command->name : "";
}

// The undefined marker passes as valid, so a true result does not prove that the code is a command
// from the table. The answer is true for exactly those codes to which navigationCommandName gives
// a non-empty name.
bool isValidNavigationCommand(int32_t code) {
    return code == kUndefined || findCommand(code) != nullptr;
}

}  // namespace brm::structs
