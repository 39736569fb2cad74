// platform/zunet/catalogue.h: what the library knows offline: the product file's
// display version and link template, and the data file's channels, menus
// and messages. Both are read through the system's guarded XML entry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zunet {

struct SProduct {
    std::string displayVersion;
    /// "{key}" and the other placeholders of `zunet_MakeLinkTargetURL`.
    std::string linkTemplate;
};

struct SChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string hint;
    bool enabledByDefault = false;
    bool configurable = false;
};

struct SMenuItem {
    int32_t id = 0;
    std::string text;
    std::string image;
};

struct SMessage {
    int32_t type = 0;
    std::string text;
};

constexpr int kMenuCount = 3;

struct SData {
    std::vector<SChannel> channels;
    std::array<std::vector<SMenuItem>, kMenuCount> menus;
    std::vector<SMessage> messages;
    bool languageSupport = false;
};

/// A missing file leaves `product` empty; a malformed one too, after one
/// line on stderr. Raises nothing.
SProduct readProductFile(const std::string& path);
/// The same for the data file; unknown elements are skipped.
SData readDataFile(const std::string& path);

/// Both parsers over bytes, for the fuzz target: false when refused.
bool parseProduct(const std::string& bytes, SProduct& product);
bool parseData(const std::string& bytes, SData& data);

}  // namespace zunet
