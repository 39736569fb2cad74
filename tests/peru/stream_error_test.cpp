// Tests of the stream errors' fixed texts.
#include "peru/stream_error.h"

#include <gtest/gtest.h>

#include "peru/uri.h"
#include "support/string_printer.h"

namespace peru {
namespace {

TEST(CStreamErrorTest, Texts) {
    CURI uri(String("pipe://plugin/host"));
    EXPECT_EQ(CEndOfStreamError().getText(), String("Unexpected end of data stream."));
    EXPECT_EQ(CEndOfStreamError(&uri).getText(),
              String("Unexpected end of data stream (uri: 'pipe://plugin/host')."));
    EXPECT_EQ(CStreamClosedError().getText(), String("The stream has been closed."));
    EXPECT_EQ(CStreamClosedError(&uri).getText(),
              String("The stream has been closed (uri: 'pipe://plugin/host')."));
    CEndOfStreamError error(&uri);
    P<CException> clone = error.clone();
    auto* end = dynamic_cast<CEndOfStreamError*>(clone.get());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getURI().get(), error.getURI().get());
}

}  // namespace
}  // namespace peru
