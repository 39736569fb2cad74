// moviedisc/infilexml/disc_menu_error.cpp: the disc-menu document error.
#include "moviedisc/infilexml/disc_menu_error.h"

namespace brm::discmenuxml {

CDiscMenuError::CDiscMenuError(const peru::String& text, const peru::String& type)
    : peru::CError(text, type) {}

CDiscMenuError::~CDiscMenuError() = default;

peru::P<peru::CException> CDiscMenuError::clone() const {
    return peru::newObject<CDiscMenuError>(*this);
}

}  // namespace brm::discmenuxml
