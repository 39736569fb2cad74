// brm/filesystem/encode_error.h: the error of one movie description that could
// not be encoded for a disc.
#pragma once

#include "brm/filesystem/error.h"

namespace brm::filesystem {

/// Type "CEncodeError", text "encoding of infile \"<id>\" failed"; keeps the
/// infile id. Thrown by value, copied with `clone`.
class BRM_FILESYSTEM_EXPORT CEncodeError : public CError {
public:
    explicit CEncodeError(const peru::String& infileId);
    CEncodeError(const CEncodeError& other) = default;
    ~CEncodeError() override;
    peru::P<peru::CException> clone() const override;

    peru::String getInfileId() const { return m_infileId; }

private:
    peru::String m_infileId;
};

}  // namespace brm::filesystem
