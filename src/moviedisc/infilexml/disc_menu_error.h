// moviedisc/infilexml/disc_menu_error.h: `brm::discmenuxml::CDiscMenuError`,
// the error of the disc-menu document readers. It lives here, outside its
// namespace's folder, because the disc-menu document embeds movie
// descriptions: its library sits above this one and raises this class too.
#pragma once

#include "moviedisc_infilexml_export.h"
#include "peru/exception.h"

namespace brm::discmenuxml {

/// A disc-menu or movie description document that cannot be read. Made like
/// `peru::CError` from a text and a type (null gives "Error"); thrown by
/// value, copied with `clone`.
class MOVIEDISC_INFILEXML_EXPORT CDiscMenuError : public peru::CError {
public:
    explicit CDiscMenuError(const peru::String& text,
                            const peru::String& type = peru::String(peru::SNull()));
    CDiscMenuError(const CDiscMenuError& other) = default;
    ~CDiscMenuError() override;
    peru::P<peru::CException> clone() const override;
};

}  // namespace brm::discmenuxml
