// med/effects/ken_burns_random_params.h: the source of random Ken Burns movements
// (one of 17 fixed pans and zooms, drawn from the application's generator).
#pragma once

#include <cstdint>
#include <functional>

#include "med/effects/i_extra_params.h"
#include "med/effects/ken_burns.h"
#include "peru/object.h"
#include "med_export.h"

namespace med {

/// Draws one of 17 movements: a start window moved and zoomed into the frame
/// (kinds 1..8), an end window likewise (9..16) or a pan with a zoom into
/// the centre (0). Each draw takes one number from the source, by default
/// the application's MT19937. No state beyond the amplitudes; confined to
/// the thread that draws; raises what the source raises.
class MED_EXPORT CKenBurnsRandomParams : public peru::CObject, public IExtraParams {
public:
    /// A source of uniform 32-bit numbers.
    using TNumberSource = std::function<uint32_t()>;

    /// Draws from `CMovieEditorApp::getRandomGenerator`.
    CKenBurnsRandomParams();
    /// Draws from `source` (tests).
    explicit CKenBurnsRandomParams(TNumberSource source);

    /// Six fresh values.
    void makeRandomRectangles(double& startX, double& startY, double& startZ, double& endX,
                              double& endY, double& endZ);
    /// Draws anew and adds the six values as float parameters.
    void addToFilter(moviedisc::infilexml::CFilter& filter) override;

private:
    void generate(double (&values)[6]);

    // 0.05f and 0.075f widened, as the movements were tuned with them.
    double m_amplitudeX = double(0.05f);
    double m_amplitudeY = double(0.05f);
    double m_amplitudeZ = double(0.075f);
    TNumberSource m_source;
};

/// A random movement from a fresh source; the maker `computeKenBurnsRects`
/// asks for the random kind.
MED_EXPORT SKenBurnsParams makeRandomKenBurnsParams();

}  // namespace med
