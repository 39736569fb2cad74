// The first cause of each error family, in the words a person is shown.
#include "med/production/status/error_entries.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "brm/filesystem/encode_error.h"
#include "med/core/error.h"
#include "med/media/movie_disc_error.h"
#include "mge/i_error.h"
#include "peru/exception.h"

namespace {

// Throws one exception per case and lets writeCurrentError sort it inside the handler, then checks
// the cause, the abnormal flag and that something was logged. The class below supplies the graph
// error case, with an error text of two lines, of which only the first may become the cause. Its
// missing log, given as null, must not stop the entries from being written.
class CGraphErrorForTesting : public mge::IError {
public:
    const char* getErrorString() const override {
        return "Error during encode: libx264 refused the size\nsecond line";
    }
    const char* getAdditionalErrorString() const override { return "node 2"; }
    const char* getGraphXml() const override { return "<graph/>"; }
    const char* getKvrLog() const override { return nullptr; }
    int32_t getErrorCode() const override { return 3; }
};

TEST(WriteCurrentErrorTest, NamesTheFirstCauseOfEachFamily) {
    // The cause is the first line without its outer blanks: "  no disc\nin drive 0" gives "no
    // disc". A first line that ends in a colon only introduces the cause, so the next line with
    // text is joined to it. Code 12 is the one case here that is not abnormal, and an error
    // without text is named by its type.
    const struct {
        const char* name;
        std::function<void()> raise;
        const char* cause;
        bool abnormal;
    } cases[] = {
        {"editor error", [] { throw med::CError(18, "  no disc\nin drive 0"); }, "no disc", true},
        {"editor error 12", [] { throw med::CError(12, "project"); }, "project", false},
        {"movie engine refusal without text", [] { throw med::CMovieDiscError(nullptr); },
         "CMovieDiscError", true},
        {"graph error", [] { throw CGraphErrorForTesting(); },
         "Error during encode: libx264 refused the size", true},
        {"encode error", [] { throw brm::filesystem::CEncodeError(peru::String("title-2")); },
         "encoding of infile \"title-2\" failed", true},
        {"base error", [] { throw peru::CError(peru::String("no file"), peru::String("io")); },
         "no file", true},
        {"standard exception", [] { throw std::runtime_error("disk full"); }, "disk full", true},
        {"introduced cause",
         [] { throw std::runtime_error("Error in vornexa:\n\ncannot load libquorvane.so\nmore"); },
         "Error in vornexa: cannot load libquorvane.so", true},
        {"int", [] { throw 7; }, "unknown exception", true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> entries;
        med::SErrorEntries found;
        try {
            // writeCurrentError is given no exception and works on the one being handled, so it
            // has to be called within the catch block.
            c.raise();
        } catch (...) {
            found = med::writeCurrentError([&](bool, const wxString& text) {
                entries.push_back(std::string(text.utf8_str().data()));
            });
        }
        EXPECT_EQ(c.cause, std::string(found.cause.utf8_str().data())) << c.name;
        EXPECT_EQ(c.abnormal, found.abnormal) << c.name;
        // Even a thrown int, which carries no text, must leave a trace in the log.
        EXPECT_FALSE(entries.empty()) << c.name;
    }
}

}  // namespace
