// brm/structs/counted_table.h: the shape the clip file's sequence and
// program tables share: a 32-bit length, a reserved byte, an 8-bit count
// and the entries.
#pragma once

#include <vector>

#include "brm/structs/binary_io.h"
#include "brm/structs/struct_lists.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

template <class T>
void readCountedTable(peru::IInStream* in, std::vector<peru::P<T>>& entries) {
    readUint32(*in);  // length
    skipBytes(*in, 1);
    readEntries<T>(in, readUint8(*in), entries);
}

template <class T>
void writeCountedTable(peru::IOutStream* out, const std::vector<peru::P<T>>& entries) {
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeUint8(*body, 0);
    writeUint8(*body, checkedCount8(entries.size()));
    writeEntries(body, entries);
    writeLengthAndBody(*out, *body);
}

}  // namespace brm::structs
