// med/effects/ken_burns_params.h: the six values of one Ken Burns movement with the
// kind they stand for, their XML form and their filter parameters. The
// random source is in ken_burns_random_params.h.
#pragma once

#include <cstdint>

#include <wx/gdicmn.h>

#include "med/effects/i_extra_params.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

class wxXmlNode;

namespace med {

/// Start and end window as (x, y, zoom) and the kind (`EKenBurnsType`, 4
/// custom unless given). Belongs to a picture item or a template; the Ken
/// Burns dialog edits it in place. No range is enforced. Made with
/// `createKenBurnsParams` or `newObject`; main thread; raises nothing.
class MED_EXPORT CKenBurnsParams : public IExtraParams, public peru::CObject {
public:
    CKenBurnsParams() = default;
    explicit CKenBurnsParams(int32_t type) : m_type(type) {}

    double getStartX() const { return m_startX; }
    double getStartY() const { return m_startY; }
    double getStartZ() const { return m_startZ; }
    double getEndX() const { return m_endX; }
    double getEndY() const { return m_endY; }
    double getEndZ() const { return m_endZ; }
    void setStart(double x, double y, double z);
    void setEnd(double x, double y, double z);
    int32_t getType() const { return m_type; }
    void setType(int32_t type) { m_type = type; }

    /// Appends six "float" children ("name", "value" as "%f") to `parent`.
    virtual void writeXml(wxXmlNode* parent) const;
    /// Reads the "float" children of `element` by exact name; missing or
    /// unreadable values are 0, a later duplicate wins; the kind becomes 4.
    virtual void readXml(const wxXmlNode* element);

    /// Six float parameters "startx" ... "endz"; the kind is not added.
    void addToFilter(moviedisc::infilexml::CFilter& filter) override;

private:
    double m_startX = 0, m_startY = 0, m_startZ = 0;
    double m_endX = 0, m_endY = 0, m_endZ = 0;
    int32_t m_type = 4;
};

MED_EXPORT peru::P<CKenBurnsParams> createKenBurnsParams(int32_t type);
/// A movement of `type` for a picture of `pictureSize` in the frame the timeline computes
/// movements in: 128 pixels wide, 128 / `aspectRatio` high (truncated).
MED_EXPORT peru::P<CKenBurnsParams> createDefaultKenBurnsEffect(int32_t type,
                                                                const wxSize& pictureSize,
                                                                double aspectRatio);

/// Adds the six values as float parameters in the order of their names.
MED_EXPORT void addKenBurnsValuesToFilter(moviedisc::infilexml::CFilter& filter,
                                          const double (&values)[6]);

}  // namespace med
