// mge/slv/encoder_info_writer.cpp: settings documents printed by TinyXML,
// tab-indented, without declaration.
#include "mge/slv/encoder_info_writer.h"

#include <tinyxml.h>

#include "peru/win32/utf8_text.h"

namespace mge::slv {

namespace {

// TinyXML builds a string from the pointer it is given, so a null must not reach `SetAttribute`.
// The reader skips empty texts, so the field is not set from the "" written here.
const char* orEmpty(const char* text) { return text ? text : ""; }

// Leaves the attribute out for a null text. An empty text is still written, but the reader treats
// absent and empty alike, so the difference does not survive the trip.
void setOptional(TiXmlElement& entry, const char* name, const char* text) {
    if (text)
        entry.SetAttribute(name, text);
}

peru::String print(const TiXmlElement& root) {
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    // Visiting the element, not a document, prints just the root and its children.
    root.Accept(&printer);
    return peru::win32::fromUTF8Bytes(printer.Str());
}

}  // namespace

peru::String writeVideoEncoderInfo(const std::vector<SVideoEncoderInfo>& records,
                                   TListenerMap& listeners) {
    TiXmlElement root("videoencoderinfo");
    // Serves as both the "listener_id" and the map key, so the first record gets 0, the second 1,
    // and so on in the order of the vector.
    int32_t index = 0;
    for (const SVideoEncoderInfo& record : records) {
        TiXmlElement entry("entry");
        entry.SetAttribute("width", record.width);
        entry.SetAttribute("height", record.height);
        entry.SetAttribute("bitrate", record.bitrate);
        // The two bounds travel under each other's names; the worker's
        // reader swaps them back.
        entry.SetAttribute("maxbitrate", record.minBitrate);
        entry.SetAttribute("minbitrate", record.maxBitrate);
        entry.SetAttribute("vbvbufsize", record.vbvBufferSize);
        entry.SetAttribute("numofbframes", record.bFrameCount);
        entry.SetAttribute("gopsize", record.gopSize);
        entry.SetAttribute("bitratetolerance", record.bitrateTolerance);
        entry.SetAttribute("framerate_num", record.frameRateNum);
        entry.SetAttribute("framerate_den", record.frameRateDen);
        entry.SetAttribute("qmin", record.qMin);
        entry.SetAttribute("qmax", record.qMax);
        entry.SetAttribute("infile", orEmpty(record.infile));
        setOptional(entry, "baseuri", record.baseUri);
        setOptional(entry, "filterbaseuri", record.filterBaseUri);
        setOptional(entry, "animationbaseuri", record.animationBaseUri);
        setOptional(entry, "themebaseuri", record.themeBaseUri);
        setOptional(entry, "shaderuri", record.shaderUri);
        setOptional(entry, "tempuri", record.tempUri);
        entry.SetAttribute("pixelaspect_num", record.pixelAspectNum);
        entry.SetAttribute("pixelaspect_den", record.pixelAspectDen);
        entry.SetAttribute("listener_id", index);
        // The map gets a borrowed pointer, so something else must hold the listener for as long as
        // the map is used. A record without one still gets a null entry, and an entry already
        // under this id is replaced.
        listeners[index] = record.processListener.get();
        // `InsertEndChild` stores a copy of the element, so the attributes must all be set before
        // this call; one set afterwards would not reach the printed document.
        root.InsertEndChild(entry);
        ++index;
    }
    return print(root);
}

peru::String writeAudioEncoderInfo(const std::vector<SAudioEncoderInfo>& records,
                                   int32_t videoCount, TListenerMap& listeners) {
    TiXmlElement root("audioencoderinfo");
    // Continues the numbering so that both kinds can share one map: after two video records, three
    // audio records get 2, 3 and 4. A `videoCount` below the number of video records would
    // overwrite video listeners in a shared map.
    int32_t id = videoCount;
    for (const SAudioEncoderInfo& record : records) {
        TiXmlElement entry("entry");
        entry.SetAttribute("bitrate", record.bitrate);
        entry.SetAttribute("samplerate", record.sampleRate);
        entry.SetAttribute("channelcount", record.channelCount);
        entry.SetAttribute("pcmframesperpacket", record.pcmFramesPerPacket);
        entry.SetAttribute("infile", orEmpty(record.infile));
        // Written even when missing, unlike the video entry's "baseuri", which is then left out;
        // the reader gives the same record for both forms.
        entry.SetAttribute("baseuri", orEmpty(record.baseUri));
        // Written as a number because the reader parses this flag with `readInt`; a word such as
        // "true" would be read as false.
        entry.SetAttribute("normalizeaudio", record.normalizeAudio ? 1 : 0);
        entry.SetAttribute("listener_id", id);
        listeners[id] = record.processListener.get();
        root.InsertEndChild(entry);
        ++id;
    }
    return print(root);
}

}  // namespace mge::slv
