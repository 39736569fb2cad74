// zede/izadivaz_ov.cpp: the parts of the hardware identifier and its digest.
#include "zede/izadivaz_ov.h"

#include <string>

#include <glib.h>

#include "peru/win32/utf8_text.h"

namespace zede {
namespace {

using peru::win32::toUTF8Bytes;

std::string number(int value) { return std::to_string(value); }

}  // namespace

DIzadivazOv::DIzadivazOv(const peru::CMacAddress& first, const peru::CMacAddress& second,
                         peru::IProcessorInformation* processor, const peru::String& machineKey)
    : m_first(peru::newObject<peru::CMacAddress>(first.getDescription())),
      m_second(peru::newObject<peru::CMacAddress>(second.getDescription())), m_processor(processor),
      m_machineKey(machineKey) {}

peru::String DIzadivazOv::getIdentifier() const {
    // One field per line, so that no two different sets of parts read alike.
    std::string parts = toUTF8Bytes(m_first->getDescription()) + "\n" +
                        toUTF8Bytes(m_second->getDescription()) + "\n";
    if (m_processor) {
        parts += toUTF8Bytes(m_processor->getVendor()) + "\n" +
                 toUTF8Bytes(m_processor->getBrandString()) + "\n" +
                 number(m_processor->getFamily()) + "\n" + number(m_processor->getModel()) + "\n" +
                 number(m_processor->getSteppingId()) + "\n";
    }
    parts += toUTF8Bytes(m_machineKey);
    gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, parts.data(),
                                                  static_cast<gssize>(parts.size()));
    peru::String identifier = peru::win32::fromUTF8Bytes(digest);
    g_free(digest);
    return identifier;
}

}  // namespace zede
