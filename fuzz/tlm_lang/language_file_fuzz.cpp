// Reads arbitrary bytes as a language file: its header, as the language
// pack lists files, and then every string table, as activating it does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "peru/exception.h"
#include "peru/string.h"
#include "peru/uri.h"
#include "support/fuzz_input.h"
#include "tlm_lang_manager/language_file.h"
#include "tlm_lang_manager/resource_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace peru;
    if (size > lumi_fuzz::kMaxInput)
        return 0;
    std::string path = lumi_fuzz::writeInputFile(data, size, "input.tlmLang");
    P<IURI> uri = makeURI(String(("file://" + path).c_str()));
    try {
        newObject<tlm_lang::CLanguageFile>(uri.get());
    } catch (const CException&) {
        // The refusal of a bad file is the expected outcome.
    }
    try {
        tlm_lang::CResourceFile file;
        // The folder's path is plain ASCII.
        file.readStringTables(std::u16string(path.begin(), path.end()).c_str());
        file.getAuthor();
    } catch (const CException&) {
        // As above.
    }
    return 0;
}
