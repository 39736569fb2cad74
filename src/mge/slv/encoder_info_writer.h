// mge/slv/encoder_info_writer.h: the encoder settings records written as the
// "videoencoderinfo" and "audioencoderinfo" documents that carry them to
// the worker, with the numbers of their progress listeners.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "mge/encoder_info.h"
#include "mge_slv_export.h"
#include "peru/string.h"

namespace mge::slv {

/// Listener id to the record's progress listener (null when it has none);
/// the map does not own them.
using TListenerMap = std::map<int32_t, ::moviedisc::kvrstatus::IProcessListener*>;

/// One "entry" per record; listener ids 0, 1, 2 ... entered in `listeners`.
/// A record without movie description gets an empty "infile".
MGE_SLV_EXPORT peru::String writeVideoEncoderInfo(const std::vector<SVideoEncoderInfo>& records,
                                                  TListenerMap& listeners);
/// Listener ids follow the `videoCount` video records'. Missing texts are
/// written empty.
MGE_SLV_EXPORT peru::String writeAudioEncoderInfo(const std::vector<SAudioEncoderInfo>& records,
                                                  int32_t videoCount, TListenerMap& listeners);

}  // namespace mge::slv
