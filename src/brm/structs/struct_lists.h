// brm/structs/struct_lists.h: reading, writing and dumping the lists of
// sub-structures the way every table does it, entry after entry.
#pragma once

#include <cstdint>

#include "brm/structs/i_bluray_struct.h"
#include "peru/p.h"

namespace brm::structs {

/// Reads `count` new entries of type `T` and appends each one.
template <class T, class List>
void readEntries(peru::IInStream* in, uint32_t count, List& list) {
    for (; count > 0; --count) {
        peru::P<T> entry = peru::newObject<T>();
        entry->readBinary(in);
        list.push_back(entry);
    }
}

template <class List>
void writeEntries(peru::IOutStream* out, const List& list) {
    for (const auto& entry : list)
        entry->writeBinary(out);
}

template <class List>
void dumpEntries(TiXmlNode* parent, const List& list) {
    for (const auto& entry : list)
        entry->writeXml(parent);
}

}  // namespace brm::structs
