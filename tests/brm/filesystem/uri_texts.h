// brm/filesystem/uri_texts.h: the texts of a disc creator's created-folders or created-files
// list, for comparing them with expected names.
#pragma once

#include <string>
#include <vector>

#include "peru/i_array.h"
#include "peru/i_uri.h"
#include "support/string_printer.h"

namespace lumi_test {

/// The texts of an array of URIs, in order.
inline std::vector<std::string> uriTexts(peru::IArray& array) {
    std::vector<std::string> texts;
    for (int32_t i = 0; i < array.getCount(); ++i)
        texts.push_back(peru::utf8Of(dynamic_cast<peru::IURI*>(array.get(i))->toEscapedString()));
    return texts;
}

}  // namespace lumi_test
