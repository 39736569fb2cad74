// mge/slv/encoder_info_reader.h: the worker's readers of the
// "videoencoderinfo" and "audioencoderinfo" documents.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "mge/encoder_info.h"
#include "mge_slv_export.h"
#include "peru/string.h"

namespace mge::slv {

/// Records read from a document, with the texts they point into: the
/// records stay valid as long as the list (also after a move). No
/// listeners are set.
template <class TRecord> struct TEncoderInfoList {
    std::vector<TRecord> records;
    std::list<std::string> texts;
};

/// One record per "entry" child of the root (whatever its name), in order.
/// A text that is no XML, or has no entries, gives an empty list; absent or
/// malformed attributes keep the defaults, empty texts stay null. Never
/// throws for bad input.
MGE_SLV_EXPORT TEncoderInfoList<SVideoEncoderInfo>
readVideoEncoderInfos(const peru::String& document);
MGE_SLV_EXPORT TEncoderInfoList<SAudioEncoderInfo>
readAudioEncoderInfos(const peru::String& document);

}  // namespace mge::slv
