// peru/text_cursors.h: cursors over the argument kinds of the string
// operations (UTF-16 text, narrow text read as Latin-1, strings, character
// sets and text lists). Internal to this library.
#pragma once

#include <cstdint>

#include "peru/char_cursor.h"
#include "peru/char_set.h"
#include "peru/text_list.h"

namespace peru {

class IString;

/// Each starts `cursor` forward over the whole text; a null text raises
/// `CInvalidArgError`.
void startTextCursor(CCharCursor& cursor, const char16_t* text);
void startTextCursor(CCharCursor& cursor, const char* text);
void startTextCursor(CCharCursor& cursor, const IString* text);

/// Each counts a set given with the count -1 (storing the count back) and
/// starts `cursor` over its elements; a null set raises `CInvalidArgError`.
void startSetCursor(CCharCursor& cursor, TCharSet<char16_t>* set);
void startSetCursor(CCharCursor& cursor, TCharSet<unsigned char>* set);
void startSetCursor(CCharCursor& cursor, TCharSet<uint32_t>* set);

/// The number of elements of a list, counting one given with -1 up to its
/// first null element and storing the count back; a null list, or a null
/// element inside a counted list, raises `CInvalidArgError`.
template <class T>
int countTextList(TTextList<T>* list);

/// The shared refusal of null arguments.
[[noreturn]] void raiseNullArgument(const char* what);

}  // namespace peru
