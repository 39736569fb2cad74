// mge/slv/encoder_info_reader.cpp: settings documents read through the
// guarded XML entry.
#include "mge/slv/encoder_info_reader.h"

#include <tinyxml.h>

#include "peru/guarded_xml.h"
#include "peru/win32/utf8_text.h"

namespace mge::slv {

namespace {

/// Calls `readEntry` for each "entry" child of the document's root.
template <class TRecord, class TReadEntry>
TEncoderInfoList<TRecord> readEntries(const peru::String& document, TReadEntry readEntry) {
    // Both early returns below hand back this still empty list, so a caller can't tell a document
    // that failed to parse from one without entries.
    TEncoderInfoList<TRecord> list;
    std::string bytes = peru::win32::toUTF8Bytes(document);
    TiXmlDocument xml;
    int errorRow = 0;
    if (!peru::parseXmlGuarded(xml, bytes, TIXML_ENCODING_UNKNOWN, errorRow))
        return list;
    // A document that parses may still have no element, for example one holding only a comment;
    // the root is then null and must not be walked.
    const TiXmlElement* root = xml.RootElement();
    if (!root)
        return list;
    for (const TiXmlElement* entry = root->FirstChildElement("entry"); entry;
         entry = entry->NextSiblingElement("entry")) {
        TRecord record;
        // The callback gets the texts of the very list that is returned, so the pointers it stores
        // in the record refer to strings that travel with the record.
        readEntry(*entry, record, list.texts);
        // Moving a record copies its raw text pointers, and growth of the vector doesn't disturb
        // them, because the characters live in `list.texts` and not in the record.
        list.records.push_back(std::move(record));
    }
    return list;
}

// Parses into a local first and assigns only on success, so an absent attribute or one that is no
// number leaves the field as the record's constructor set it.
void readInt(const TiXmlElement& entry, const char* name, int32_t& field) {
    int value = 0;
    if (entry.QueryIntAttribute(name, &value) == TIXML_SUCCESS)
        field = value;
}

// The attribute's characters belong to the TinyXML document, which is destroyed when `readEntries`
// returns, so the text is copied into `texts` and the field points at the copy.
void readText(const TiXmlElement& entry, const char* name, const char*& field,
              std::list<std::string>& texts) {
    const char* value = entry.Attribute(name);
    if (value && *value) {
        // A `std::list` never relocates its strings, so `c_str()` pointers taken earlier survive
        // later additions. In a vector, growth would move the strings, and short ones kept inside
        // the string object would leave their records with dangling pointers.
        texts.emplace_back(value);
        field = texts.back().c_str();
    }
}

}  // namespace

TEncoderInfoList<SVideoEncoderInfo> readVideoEncoderInfos(const peru::String& document) {
    // The attribute names here have to match those in `writeVideoEncoderInfo`. A name changed on
    // one side only raises no error: the field just keeps its default.
    return readEntries<SVideoEncoderInfo>(
        document,
        [](const TiXmlElement& entry, SVideoEncoderInfo& record, std::list<std::string>& texts) {
            readInt(entry, "width", record.width);
            readInt(entry, "height", record.height);
            readInt(entry, "bitrate", record.bitrate);
            // With a minimum of 1000 and a maximum of 5000 the document holds maxbitrate="1000"
            // and minbitrate="5000"; reading 1000 into `minBitrate` restores the record. Reader
            // and writer must change together, or the bounds end up exchanged.
            readInt(entry, "maxbitrate", record.minBitrate);  // swapped by the writer
            readInt(entry, "minbitrate", record.maxBitrate);
            readInt(entry, "vbvbufsize", record.vbvBufferSize);
            readInt(entry, "numofbframes", record.bFrameCount);
            readInt(entry, "gopsize", record.gopSize);
            readInt(entry, "bitratetolerance", record.bitrateTolerance);
            readInt(entry, "framerate_num", record.frameRateNum);
            readInt(entry, "framerate_den", record.frameRateDen);
            readInt(entry, "pixelaspect_num", record.pixelAspectNum);
            readInt(entry, "pixelaspect_den", record.pixelAspectDen);
            // Only the number crosses to the worker; it is the key under which the writer entered
            // the record's listener in its `TListenerMap`.
            readInt(entry, "listener_id", record.listenerId);
            readInt(entry, "qmin", record.qMin);
            readInt(entry, "qmax", record.qMax);
            readText(entry, "infile", record.infile, texts);
            readText(entry, "baseuri", record.baseUri, texts);
            readText(entry, "filterbaseuri", record.filterBaseUri, texts);
            readText(entry, "animationbaseuri", record.animationBaseUri, texts);
            readText(entry, "themebaseuri", record.themeBaseUri, texts);
            readText(entry, "shaderuri", record.shaderUri, texts);
            readText(entry, "tempuri", record.tempUri, texts);
        });
}

TEncoderInfoList<SAudioEncoderInfo> readAudioEncoderInfos(const peru::String& document) {
    return readEntries<SAudioEncoderInfo>(
        document,
        [](const TiXmlElement& entry, SAudioEncoderInfo& record, std::list<std::string>& texts) {
            readInt(entry, "bitrate", record.bitrate);
            readInt(entry, "samplerate", record.sampleRate);
            readInt(entry, "channelcount", record.channelCount);
            readInt(entry, "listener_id", record.listenerId);
            readInt(entry, "pcmframesperpacket", record.pcmFramesPerPacket);
            // `readInt` needs an `int32_t`, so the flag goes through a local. Starting at 0, it
            // makes an absent or malformed attribute give false, whatever default the record has;
            // any number but 0 gives true.
            int32_t normalize = 0;
            readInt(entry, "normalizeaudio", normalize);
            record.normalizeAudio = normalize != 0;
            readText(entry, "infile", record.infile, texts);
            readText(entry, "baseuri", record.baseUri, texts);
        });
}

}  // namespace mge::slv
